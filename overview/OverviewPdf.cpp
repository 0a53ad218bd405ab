/*
 * Lays out the class page and the children's pages on a paged paint device, measured in
 * millimetres, and can save them as a PDF. TekenOverzicht opens one QPainter and passes it to a
 * Blad, which keeps the height reached on the page and begins a new page when the next text would
 * cross the bottom margin. The drawing functions share that one Blad, so the order of the calls is
 * the order on paper. Text moves the height on by itself; bars, axes and dots go straight to its
 * Papier, after which the caller must move on with Verder.
 */
#include "overview/OverviewPdf.h"

#include "paper/Paper.h"
#include "paper/PaperFile.h"
#include "paper/PaperPainter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

constexpr qreal kMarge = 15;
constexpr qreal kBreedte = kA4.width() - 2 * kMarge;
// The lowest point that text may reach: 297 - 15 = 282 mm on A4.
constexpr qreal kOnder = kA4.height() - kMarge;

const QColor kNavy(0, 0, 128);
const QColor kBalkKleur(120, 160, 220);
const QColor kFoutKleur(220, 90, 80);
const QColor kGoedKleur(40, 130, 60);

// Widths of lines and the size of a dot, in millimetres.
constexpr qreal kAsLijn = 0.3;
constexpr qreal kTrendLijn = 0.5;
constexpr qreal kStip = 0.9;

// The overview's typeface, at a size in points.
QFont Letter(qreal punten, bool vet = false, bool schuin = false)
{
    return ::Letter(QStringLiteral("Liberation Sans"), punten, vet, schuin);
}

// The overview's pages as they fill: each text below the last, and a new
// page when the page is full.
class Blad
{
public:
    Blad(QPainter& p, QPagedPaintDevice& apparaat) : papier_(p), apparaat_(apparaat) {}

    // A painter that has just begun already stands on a first page, so the first call only clears
    // eerste_; asking for newPage there would leave a blank sheet in front. On false y_ stays
    // where it was.
    bool Nieuw()
    {
        if (eerste_) {
            eerste_ = false;
        } else if (!apparaat_.newPage()) {
            return false;
        }
        y_ = kMarge;
        return true;
    }

    // Room for `hoogte` millimetres more, or a new page.
    bool Ruimte(qreal hoogte) { return y_ + hoogte <= kOnder || Nieuw(); }

    // A paragraph across the page (from `links`), wrapped; the line moves on.
    void Tekst(const QString& tekst, const QFont& font, const QColor& kleur, qreal links = 0, qreal naLijn = 1.5)
    {
        constexpr int kSchikking = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        // Measured first in a box 1000 mm high, so that the wrapped height comes out uncut and
        // decides whether the paragraph still fits. One that doesn't fit moves to the next page
        // whole.
        const qreal hoogte = papier_.Hoogte({kMarge + links, y_, kBreedte - links, 1000}, tekst, font, kSchikking);
        if (!Ruimte(hoogte))
            return;
        papier_.Tekst({kMarge + links, y_, kBreedte - links, hoogte + 1}, tekst, font, kleur, kSchikking);
        y_ += hoogte + naLijn;
    }

    Papier& papier() { return papier_; }
    qreal y() const { return y_; }
    void Verder(qreal mm) { y_ += mm; }

private:
    Papier papier_;
    QPagedPaintDevice& apparaat_;
    qreal y_ = kMarge;
    bool eerste_ = true;
};

void TekenKlas(Blad& blad, const Klaspagina& k)
{
    blad.Tekst(k.titel, Letter(18, true), kZwart, 0, 1);
    blad.Tekst(k.periode, Letter(10), kGrijs, 0, 4);
    for (const Klaspagina::Groep& g : k.groepen) {
        // Asks for 20 mm at once, so that a group's heading isn't left alone at the foot of a
        // page. The children below it find their own room and may run on to the next page.
        blad.Ruimte(20);
        blad.Tekst(QStringLiteral("%1 (%2)").arg(g.kop).arg(g.kinderen.size()), Letter(13, true), kNavy, 0, 0.5);
        blad.Tekst(g.uitleg, Letter(9, false, true), kGrijs, 0, 1.5);
        for (const Klaspagina::Kind& kind : g.kinderen) {
            blad.Tekst(kind.naam, Letter(11, true), kZwart, 4, 0.3);
            blad.Tekst(QStringLiteral("nu: ") + kind.nu, Letter(10), kZwart, 8, 0.2);
            blad.Tekst(QStringLiteral("ervoor: ") + kind.vorig, Letter(10), kGrijs, 8, 1.5);
        }
        blad.Verder(3);
    }
}

// The weeks as bars of the exercises made, with the share that was
// all right as dots on a line over them.
void TekenTrend(Blad& blad, const QList<Kindpagina::Week>& weken)
{
    constexpr qreal kHoogte = 45;
    // The 63 mm is for the two lines of text, the chart and its caption together, as axes and bars
    // stand at fixed heights and can't break over a page.
    if (weken.isEmpty() || !blad.Ruimte(kHoogte + 18))
        return;
    blad.Tekst(QStringLiteral("Per week"), Letter(12, true), kNavy, 0, 0.5);
    blad.Tekst(QStringLiteral("Balken: oefeningen gemaakt. Groene lijn: hoeveel daarvan helemaal goed."),
               Letter(9, false, true), kGrijs, 0, 2);
    const qreal boven = blad.y(), onder = boven + kHoogte, links = kMarge + 10;
    const qreal breedte = kBreedte - 10;
    // Starts at 1, so that a period without exercises doesn't divide by 0.
    int meest = 1;
    for (const Kindpagina::Week& w : weken)
        meest = std::max(meest, w.gemaakt);
    Papier& papier = blad.papier();
    papier.Lijn({links, onder, links + breedte, onder}, kZwart, kAsLijn);
    papier.Lijn({links, boven, links, onder}, kZwart, kAsLijn);
    papier.Tekst({kMarge, boven - 2, 9, 4}, QStringLiteral("100%"), Letter(7), kGoedKleur, Qt::AlignRight);
    papier.Tekst({kMarge, onder - 2, 9, 4}, QStringLiteral("0"), Letter(7), kGrijs, Qt::AlignRight);
    const qreal stap = breedte / weken.size();
    std::optional<QPointF> vorige;
    for (int i = 0; i < weken.size(); ++i) {
        const Kindpagina::Week& w = weken[i];
        const qreal x = links + i * stap;
        // Scaled to the busiest week: with meest 8, a week of 4 gives 45 * 4 / 8 = 22.5 mm. The
        // share uses the same 45 mm for 0 to 100%, so 80% lies at 36 mm.
        const qreal h = kHoogte * w.gemaakt / meest;
        papier.Vlak({x + stap * 0.15, onder - h, stap * 0.7, h}, kBalkKleur);
        // Beyond 26 weeks only every second number is written, as the steps get narrow: 170 mm
        // over 34 weeks leaves 5 mm each. The number is cut from a name such as "week 12".
        if (weken.size() <= 26 || i % 2 == 0)
            papier.Tekst({x, onder + 0.5, stap, 4}, QString::number(w.naam.section(u' ', 1).toInt()), Letter(6),
                         kGrijs, Qt::AlignHCenter | Qt::AlignTop);
        // A week without a share gets no dot, and vorige keeps the last one, so the line runs
        // straight over the gap to the next dot.
        if (w.goed) {
            const QPointF punt(x + stap / 2, onder - kHoogte * *w.goed / 100.0);
            if (vorige)
                papier.Lijn({*vorige, punt}, kGoedKleur, kTrendLijn);
            papier.Stip(punt, kStip, kGoedKleur);
            vorige = punt;
        }
    }
    blad.Verder(kHoogte + 5);
    blad.Tekst(QStringLiteral("weeknummer; de meeste oefeningen in een week: %1").arg(meest), Letter(7), kGrijs, 10, 4);
}

void TekenStappen(Blad& blad, const QList<Kindpagina::Balk>& stappen)
{
    // The rows below are placed directly and don't ask for room themselves, so these 50 mm have to
    // hold the heading and all the rows of 7 mm.
    if (!blad.Ruimte(50))
        return;
    blad.Tekst(QStringLiteral("Waar de eerste fout zit, per stap"), Letter(12, true), kNavy, 0, 2);
    constexpr qreal kNaam = 25, kLengte = 90;
    Papier& papier = blad.papier();
    for (const Kindpagina::Balk& b : stappen) {
        const qreal y = blad.y();
        papier.Tekst({kMarge, y, kNaam, 6}, b.stap, Letter(10, true), kZwart, Qt::AlignLeft | Qt::AlignVCenter);
        papier.Vlak({kMarge + kNaam, y + 1, kLengte, 4}, QColor(235, 235, 235));
        QString uitleg;
        // A step that wasn't shown and one shown too seldom both lack a red bar, but the words
        // differ. Otherwise red covers its share of the grey bar: 40% of 90 mm is 36 mm.
        if (b.getoond == 0) {
            uitleg = QStringLiteral("n.v.t.");
        } else if (!b.fout) {
            uitleg = QStringLiteral("te weinig gemaakt");
        } else {
            papier.Vlak({kMarge + kNaam, y + 1, kLengte * *b.fout / 100.0, 4}, kFoutKleur);
            uitleg = QStringLiteral("%1% van %2").arg(*b.fout).arg(b.getoond);
        }
        if (b.getoond > 0)
            uitleg += QStringLiteral("; daarna nog fout %1, leeg %2").arg(b.vervolgfout).arg(b.leeg);
        papier.Tekst({kMarge + kNaam + kLengte + 3, y, kBreedte - kNaam - kLengte - 3, 6}, uitleg, Letter(8), kGrijs,
                     Qt::AlignLeft | Qt::AlignVCenter);
        blad.Verder(7);
    }
    blad.Verder(3);
}

void TekenKind(Blad& blad, const Kindpagina& k)
{
    blad.Tekst(QStringLiteral("Rekenbrug: ") + k.naam, Letter(18, true), kZwart, 0, 1);
    blad.Tekst(k.periode, Letter(10), kGrijs, 0, 4);
    for (const QString& zin : k.zinnen)
        blad.Tekst(zin, Letter(11), kZwart, 0, 1.5);
    blad.Verder(4);
    TekenTrend(blad, k.weken);
    TekenStappen(blad, k.stappen);
    if (!k.voorbeeld.isEmpty()) {
        blad.Tekst(k.voorbeeldKop, Letter(12, true), kNavy, 0, 2);
        blad.Tekst(k.voorbeeld.front(), Letter(13, true), kZwart, 4, 1.5);
        for (qsizetype i = 1; i < k.voorbeeld.size(); ++i)
            blad.Tekst(k.voorbeeld[i], Letter(11), kZwart, 4, 1);
    }
}

}  // namespace

bool TekenOverzicht(QPagedPaintDevice& apparaat, const std::optional<Klaspagina>& klas,
                    const QList<Kindpagina>& kinderen)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    Blad blad(p, apparaat);
    if (klas) {
        if (!blad.Nieuw())
            return false;
        TekenKlas(blad, *klas);
    }
    for (const Kindpagina& k : kinderen) {
        if (!blad.Nieuw())
            return false;
        TekenKind(blad, k);
    }
    return p.end();
}

Schrijffout SchrijfOverzichtPdf(const QString& pad, const std::optional<Klaspagina>& klas,
                                const QList<Kindpagina>& kinderen)
{
    // The pages are drawn inside the callback, and its result tells SchrijfA4Pdf whether the
    // painting worked.
    return SchrijfA4Pdf(pad, QStringLiteral("Rekenbrug: overzicht"),
                        [&](QPagedPaintDevice& pdf) { return TekenOverzicht(pdf, klas, kinderen); });
}
