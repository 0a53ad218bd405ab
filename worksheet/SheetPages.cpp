#include "worksheet/SheetPages.h"

#include "paper/PaperPainter.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>

namespace {

using namespace bladindeling;

constexpr qreal kCelBreedte = kRaster.width() / kKolommen;

// The loop's colour on paper; the other lines and texts of the sheet have
// the colours of every page (paper/Paper.h), the exercises the window's
// (Schrift).
const QColor kLusGroen(80, 160, 60);

// Widths of lines, in millimetres.
constexpr qreal kVakLijn = 0.35;
constexpr qreal kPijlLijn = 0.5;
constexpr qreal kLusLijn = 0.6;
constexpr qreal kCelLijn = 0.25;
constexpr qreal kSchrijfLijn = 0.3;

Oefeningdelen MaakDelen()
{
    Oefeningdelen d;
    d.nummer = {1, 1, 8, 4};
    d.term1 = {4, 8, 12, 8};
    d.teken = {20.5, 8, 6, 8};
    d.term2 = {28, 8, 12, 8};
    d.is = {40, 8, 5, 8};
    d.uitkomstKop = {46, 3, 14, 4};
    d.uitkomst = {47, 7.5, 12, 9};
    d.lusKop = {11, 22, 10, 3.5};
    d.lus = {11, 25.5, 10, 9};
    d.splits1Kop = {22, 33, 10, 3.5};
    d.splits1 = {21, 37, 12, 9};
    d.splits2Kop = {38, 33, 10, 3.5};
    d.splits2 = {37, 37, 12, 9};
    const QPointF onderTerm2(d.term2.center().x(), d.term2.bottom() - 0.5);
    d.pijl1 = {onderTerm2, QPointF(d.splits1Kop.center().x(), d.splits1Kop.top())};
    d.pijl2 = {onderTerm2, QPointF(d.splits2Kop.center().x(), d.splits2Kop.top())};
    // As in the window, an ellipse that lies along the first step, from
    // Term1 through the loop value to the first box of the split, tilted
    // just enough to pass under the sign and between the split's boxes.
    const QPointF midden(19, 29.5);
    QPainterPath ellips;
    ellips.addEllipse(QPointF(), 26.7, 10.7);
    d.lijn = QTransform().translate(midden.x(), midden.y()).rotate(58).map(ellips);
    return d;
}

// A box for an answer, white over whatever lies under it.
void Vak(Papier& papier, const QRectF& vak)
{
    QPainter& p = papier.painter();
    p.setPen(QPen(kZwart, kVakLijn));
    p.setBrush(Qt::white);
    p.drawRect(vak);
}

// A line that ends in a filled arrowhead at its tip.
void Pijl(Papier& papier, const QLineF& pijl)
{
    constexpr qreal kPunt = 2.4;
    constexpr qreal kBreedte = 2.2;
    const QPointF richting = (pijl.p2() - pijl.p1()) / pijl.length();
    const QPointF opzij(-richting.y(), richting.x());
    const QPointF voet = pijl.p2() - richting * kPunt;
    papier.Lijn(QLineF(pijl.p1(), voet + richting * 0.2), kZwart, kPijlLijn, Qt::FlatCap);
    QPainter& p = papier.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(kZwart);
    p.drawPolygon(QPolygonF{pijl.p2(), voet + opzij * kBreedte / 2, voet - opzij * kBreedte / 2});
}

void Lus(Papier& papier, const QPainterPath& lijn)
{
    QPainter& p = papier.painter();
    p.setPen(QPen(kLusGroen, kLusLijn, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lijn);
}

// The window shows a hyphen for minus; on paper a real minus sign reads
// better.
QString Teken(const QString& teken)
{
    return teken == QLatin1String("-") ? QStringLiteral("\u2212") : teken;
}

void TekenOefening(Papier& papier, const Schrift& schrift, const QRectF& cel, int nummer, const BladOefening& o,
                   bool antwoorden)
{
    const Oefeningdelen& d = Delen();
    QPainter& p = papier.painter();
    p.save();
    p.translate(cel.topLeft());

    p.setPen(QPen(kLichtGrijs, kCelLijn));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(QPointF(0.5, 0.5), cel.size() - QSizeF(1, 1)), 2, 2);

    const QString& familie = schrift.familie;
    const QFont getal = Letter(familie, 16, true);
    const QFont kop = Letter(familie, 9, true, true);
    // A lone sign over a box needs to be larger than a word to be read.
    const QFont tekenKop = Letter(familie, 12, true);
    const QFont oplossing = Letter(familie, 14, true, true);
    papier.Tekst(d.nummer, QString::number(nummer) + u'.', Letter(familie, 8, true), kGrijs,
                 Qt::AlignLeft | Qt::AlignTop);
    papier.Tekst(d.term1, o.term1, getal, schrift.getal);
    papier.Tekst(d.teken, Teken(o.teken), getal, schrift.getal);
    papier.Tekst(d.term2, o.term2, getal, schrift.getal);
    papier.Tekst(d.is, QStringLiteral("="), getal, schrift.getal);
    papier.Tekst(d.uitkomstKop, o.uitkomstKop, kop, schrift.kop);

    const auto vak = [&](const QRectF& plaats, const QString& antwoord) {
        Vak(papier, plaats);
        if (antwoorden)
            papier.Tekst(plaats, antwoord, oplossing, schrift.oplossing);
    };
    vak(d.uitkomst, o.uitkomst);
    if (o.splitsing) {
        Pijl(papier, d.pijl1);
        Pijl(papier, d.pijl2);
        // Over the arrow that it crosses: the loop is closed all round.
        Lus(papier, d.lijn);
        papier.Tekst(d.splits1Kop, Teken(o.teken), tekenKop, schrift.bijschrift);
        papier.Tekst(d.splits2Kop, o.splits2Kop, kop, schrift.bijschrift);
        papier.Tekst(d.lusKop, o.lusKop, kop, schrift.bijschrift);
        vak(d.splits1, o.splits1);
        vak(d.splits2, o.splits2);
        vak(d.lus, o.lus);
    }
    p.restore();
}

// The title, the line under it, the footer.
void TekenKopEnVoet(Papier& papier, const Werkblad& blad, bool antwoorden, int bladzijde, int bladzijden)
{
    const QString& familie = blad.schrift.familie;
    papier.Tekst(kTitel, InstellingInWoorden(blad), Letter(familie, 13, true), kZwart,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    const QFont regel = Letter(familie, 11, false);
    if (antwoorden) {
        papier.Tekst(kNaamEnDatum, QStringLiteral("Antwoorden"), Letter(familie, 11, true), blad.schrift.oplossing,
                     Qt::AlignLeft | Qt::AlignBottom);
    } else {
        // Room to write a name and a date on the line after each, two
        // thirds of the width for the name.
        const qreal onder = kNaamEnDatum.bottom() - 1;
        const QRectF naam(kNaamEnDatum.topLeft(), QSizeF(16, kNaamEnDatum.height()));
        const QRectF datum(kNaamEnDatum.left() + kNaamEnDatum.width() * 2 / 3, kNaamEnDatum.top(), 16,
                           kNaamEnDatum.height());
        papier.Tekst(naam, QStringLiteral("Naam:"), regel, kZwart, Qt::AlignLeft | Qt::AlignBottom);
        papier.Lijn(QLineF(naam.right(), onder, datum.left() - 8, onder), kZwart, kSchrijfLijn, Qt::FlatCap);
        papier.Tekst(datum, QStringLiteral("Datum:"), regel, kZwart, Qt::AlignLeft | Qt::AlignBottom);
        papier.Lijn(QLineF(datum.right(), onder, kNaamEnDatum.right(), onder), kZwart, kSchrijfLijn, Qt::FlatCap);
    }
    const QFont voet = Letter(familie, 8, false);
    papier.Tekst(kVoet, QStringLiteral("Rekenbrug \u00b7 werkblad nr. %1").arg(blad.nummer), voet, kGrijs,
                 Qt::AlignLeft | Qt::AlignVCenter);
    papier.Tekst(kVoet, QStringLiteral("bladzijde %1 van %2").arg(bladzijde).arg(bladzijden), voet, kGrijs,
                 Qt::AlignRight | Qt::AlignVCenter);
}

// The highest limit of one term over the additions or the subtractions of
// a sheet, 0 when it has none of them.
int HoogsteGrens(const Werkblad& blad, bool aftrekkingen, QString BladOefening::*grens)
{
    int hoogste = 0;
    for (const BladOefening& o : blad.oefeningen)
        if ((o.teken == QLatin1String("-")) == aftrekkingen)
            hoogste = std::max(hoogste, (o.*grens).toInt());
    return hoogste;
}

// "Term1 kleiner dan 10", and where subtractions were drawn below another
// limit than additions, "Term1 kleiner dan 10 (bij aftrekken 20)".
QString GrensInWoorden(const Werkblad& blad, const QString& term, QString BladOefening::*grens)
{
    const int optellen = HoogsteGrens(blad, false, grens);
    const int aftrekken = HoogsteGrens(blad, true, grens);
    QString woorden = QStringLiteral("%1 kleiner dan %2").arg(term).arg(optellen ? optellen : aftrekken);
    if (optellen && aftrekken && optellen != aftrekken)
        woorden += QStringLiteral(" (bij aftrekken %1)").arg(aftrekken);
    return woorden;
}

}  // namespace

const Oefeningdelen& Delen()
{
    static const Oefeningdelen delen = MaakDelen();
    return delen;
}

int BladzijdenVoor(int aantal)
{
    return std::max(1, (aantal + kPerBladzijde - 1) / kPerBladzijde);
}

QRectF Cel(int index)
{
    const int plaats = index % kPerBladzijde;
    return {kRaster.left() + (plaats % kKolommen) * kCelBreedte, kRaster.top() + (plaats / kKolommen) * kCelHoogte,
            kCelBreedte, kCelHoogte};
}

QString InstellingInWoorden(const Werkblad& blad)
{
    const StartInstellingen& s = blad.instellingen;
    QStringList delen;
    switch (s.bewerking) {
    case Bewerking::Optellen:
        delen << QStringLiteral("Optellen");
        break;
    case Bewerking::Aftrekken:
        delen << QStringLiteral("Aftrekken");
        break;
    case Bewerking::OptellenEnAftrekken:
        delen << QStringLiteral("Optellen en aftrekken");
        break;
    }
    delen << GrensInWoorden(blad, QStringLiteral("Term1"), &BladOefening::grensTerm1)
          << GrensInWoorden(blad, QStringLiteral("Term2"), &BladOefening::grensTerm2);
    if (s.term1Tientallen)
        delen << QStringLiteral("Term1 alleen tientallen");
    if (s.term2Tientallen)
        delen << QStringLiteral("Term2 alleen tientallen");
    return delen.join(QStringLiteral(", "));
}

bool TekenWerkblad(QPagedPaintDevice& apparaat, const Werkblad& blad, bool metAntwoorden)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    Papier papier(p);
    const int bladzijden = BladzijdenVoor(int(blad.oefeningen.size()));
    const int totaal = metAntwoorden ? 2 * bladzijden : bladzijden;
    for (int bladzijde = 0; bladzijde < totaal; ++bladzijde) {
        if (bladzijde > 0 && !apparaat.newPage())
            return false;
        const bool antwoorden = bladzijde >= bladzijden;
        TekenKopEnVoet(papier, blad, antwoorden, bladzijde + 1, totaal);
        const int eerste = (bladzijde % bladzijden) * kPerBladzijde;
        const int laatste = std::min(int(blad.oefeningen.size()), eerste + kPerBladzijde);
        for (int i = eerste; i < laatste; ++i)
            TekenOefening(papier, blad.schrift, Cel(i), i + 1, blad.oefeningen[i], antwoorden);
    }
    return p.end();
}
