// The pages of a worksheet as a printer gets them: a sheet made from a fixed
// seed is written as a PDF, read back with poppler-utils (pdfinfo, pdffonts,
// pdftotext for the words and where they stand, pdftoppm for the pixels),
// and checked against the draw of that seed and the layout of the sheet:
// A4 with its fonts embedded, every term and every answer where it belongs,
// the boxes and arrows of each exercise inside its cell, the loop around the
// first step and clear of the rest, and nothing in the margins.
#include "worksheet/SheetFile.h"
#include "worksheet/SheetPages.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <vector>

Q_DECLARE_METATYPE(StartInstellingen)

namespace {

constexpr qreal kPuntPerMm = 72 / 25.4;
constexpr int kDpi = 150;
constexpr qreal kPixelPerMm = kDpi / 25.4;

QString Uitvoer(const QString& programma, const QStringList& argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A word of a page and where it stands, in millimetres.
struct Woord
{
    QString tekst;
    QRectF plaats;
};

// A written sheet, read back.
class Pdf
{
public:
    explicit Pdf(QString pad) : pad_(std::move(pad)) {}

    QString Info() const { return Uitvoer(QStringLiteral("pdfinfo"), {pad_}); }
    QString Lettertypen() const { return Uitvoer(QStringLiteral("pdffonts"), {pad_}); }

    QList<Woord> Woorden(int bladzijde) const
    {
        static const QRegularExpression woord(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        const QString n = QString::number(bladzijde);
        QList<Woord> woorden;
        auto it = woord.globalMatch(
            Uitvoer(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                                  QStringLiteral("-l"), n, pad_, QStringLiteral("-")}));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QPointF linksBoven(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF rechtsOnder(m.captured(3).toDouble(), m.captured(4).toDouble());
            woorden.append({m.captured(5), QRectF(linksBoven / kPuntPerMm, rechtsOnder / kPuntPerMm)});
        }
        return woorden;
    }

    QImage Beeld(int bladzijde) const
    {
        const QString n = QString::number(bladzijde);
        const QString voorvoegsel = pad_ + QStringLiteral("-") + n;
        Uitvoer(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"), n,
                                             QStringLiteral("-l"), n, QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pad_, voorvoegsel});
        return QImage(voorvoegsel + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

private:
    QString pad_;
};

// The words whose middle lies in a place of the page.
QStringList WoordenIn(const QList<Woord>& woorden, const QRectF& plaats)
{
    QStringList gevonden;
    for (const Woord& w : woorden)
        if (plaats.contains(w.plaats.center()))
            gevonden << w.tekst;
    return gevonden;
}

QRect InPixels(const QRectF& mm)
{
    return QRectF(mm.topLeft() * kPixelPerMm, mm.size() * kPixelPerMm).toAlignedRect();
}

QPoint InPixels(QPointF mm)
{
    return (mm * kPixelPerMm).toPoint();
}

bool Wit(QRgb p)
{
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}

// The black of the terms, the signs, the boxes and the arrows.
bool Donker(QRgb p)
{
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

// The green of the loop's line (80, 160, 60), apart from the pure green of
// the captions and the answers, whose edges, paled by the white around
// them, have as much red as blue.
bool Lus(QRgb p)
{
    return std::abs(qRed(p) - 80) < 30 && std::abs(qGreen(p) - 160) < 30 && std::abs(qBlue(p) - 60) < 30 &&
           qRed(p) - qBlue(p) > 8;
}

// The pixels of a cell that can be reached from its corner without crossing
// the loop's line: those outside the loop.
class Buiten
{
public:
    Buiten(const QImage& beeld, const QRect& cel) : cel_(cel), bereikt_(std::size_t(cel.width()) * cel.height())
    {
        std::deque<QPoint> rij{cel.bottomRight() - QPoint(8, 8)};
        Markeer(rij.front());
        while (!rij.empty()) {
            const QPoint p = rij.front();
            rij.pop_front();
            for (const QPoint stap : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + stap;
                if (cel_.contains(q) && !Bereikt(q) && !Lus(beeld.pixel(q))) {
                    Markeer(q);
                    rij.push_back(q);
                }
            }
        }
    }
    bool Bereikt(QPoint p) const { return bereikt_[Index(p)]; }

private:
    std::size_t Index(QPoint p) const { return std::size_t(p.y() - cel_.top()) * cel_.width() + (p.x() - cel_.left()); }
    void Markeer(QPoint p) { bereikt_[Index(p)] = true; }

    QRect cel_;
    std::vector<bool> bereikt_;
};

// The pixels of a place for which `kies` holds, and how many of them lie
// outside the loop.
struct Telling
{
    int pixels = 0;
    int buiten = 0;
};

template <class Kies>
Telling Tel(const QImage& beeld, const Buiten& buiten, const QRect& plaats, Kies kies)
{
    Telling t;
    for (int y = plaats.top(); y <= plaats.bottom(); ++y)
        for (int x = plaats.left(); x <= plaats.right(); ++x)
            if (kies(beeld.pixel(x, y))) {
                ++t.pixels;
                t.buiten += buiten.Bereikt(QPoint(x, y));
            }
    return t;
}

// The outline of a box: its four sides, each dark all along.
bool Omlijnd(const QImage& beeld, const QRectF& vak)
{
    const QRect r = InPixels(vak);
    for (int i = 2; i < r.width() - 2; ++i)
        if (!Donker(beeld.pixel(r.left() + i, r.top())) || !Donker(beeld.pixel(r.left() + i, r.bottom())))
            return false;
    for (int i = 2; i < r.height() - 2; ++i)
        if (!Donker(beeld.pixel(r.left(), r.top() + i)) || !Donker(beeld.pixel(r.right(), r.top() + i)))
            return false;
    return true;
}

bool Leeg(const QImage& beeld, const QRectF& plaats)
{
    const QRect r = InPixels(plaats);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!Wit(beeld.pixel(x, y)))
                return false;
    return true;
}

StartInstellingen Settings(int term1, int term2, bool tens1, bool tens2, Bewerking bewerking)
{
    return {term1, term2, tens1, tens2, bewerking, 1};
}

QString Minteken(const QString& teken)
{
    return teken == QLatin1String("-") ? QStringLiteral("\u2212") : teken;
}

}  // namespace

class SheetPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void a4WithItsFontsInside_data();
    void a4WithItsFontsInside();
    void termsAndAnswersAreTheDraw_data();
    void termsAndAnswersAreTheDraw();
    void eachExerciseInItsCell_data();
    void eachExerciseInItsCell();
    void titleSaysTheSettings_data();
    void titleSaysTheSettings();

private:
    // A sheet written for the settings, the count and the seed.
    Werkblad Schrijf(const QString& naam, const StartInstellingen& settings, int count, bool answers = true)
    {
        const Werkblad blad = MaakWerkblad(settings, count, 2024);
        if (const Schrijffout fout = SchrijfPdf(dir_.filePath(naam), blad, answers))
            qFatal("%s", qPrintable(AlsRegel(fout, kBladVoorbeeld)));
        return blad;
    }

    QTemporaryDir dir_;
};

void SheetPagesTest::initTestCase()
{
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/packages.sh lists it for the tests)");
    QVERIFY(dir_.isValid());
}

void SheetPagesTest::a4WithItsFontsInside_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("pages");
    QTest::newRow("12 and the answers") << 12 << true << 2;
    QTest::newRow("12 without the answers") << 12 << false << 1;
    QTest::newRow("one more than fits a page") << 13 << true << 4;
    QTest::newRow("40") << 40 << true << 8;
    QTest::newRow("1") << 1 << false << 1;
}

void SheetPagesTest::a4WithItsFontsInside()
{
    QFETCH(int, count);
    QFETCH(bool, answers);
    QFETCH(int, pages);
    const QString name = QStringLiteral("a4-%1.pdf").arg(QTest::currentDataTag());
    Schrijf(name, StartInstellingen{}, count, answers);
    const Pdf pdf(dir_.filePath(name));
    const QString info = pdf.Info();
    // Qt writes the page in whole points, 595 by 842, which is A4 as
    // printers and poppler take it.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+595 x 842 pts \(A4\))"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
    // Every font is in the file: the sheet prints the same on any computer.
    const QStringList fonts = pdf.Lettertypen().split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) {
        QVERIFY2(font.startsWith(QLatin1String("LiberationSans")), qPrintable(font));
        QVERIFY2(font.split(u' ', Qt::SkipEmptyParts).at(4) == QLatin1String("yes"), qPrintable(font));
    }
}

void SheetPagesTest::termsAndAnswersAreTheDraw_data()
{
    QTest::addColumn<StartInstellingen>("settings");
    QTest::newRow("additions") << StartInstellingen{};
    QTest::newRow("both below 90") << Settings(90, 90, false, false, Bewerking::OptellenEnAftrekken);
    QTest::newRow("subtractions, Term2 whole tens") << Settings(50, 50, false, true, Bewerking::Aftrekken);
}

void SheetPagesTest::termsAndAnswersAreTheDraw()
{
    QFETCH(StartInstellingen, settings);
    const QString name = QStringLiteral("draw-%1.pdf").arg(QTest::currentDataTag());
    const Werkblad blad = Schrijf(name, settings, 24);
    const Pdf pdf(dir_.filePath(name));
    const Oefeningdelen& d = Delen();
    const int sheetPages = BladzijdenVoor(24);
    QCOMPARE(sheetPages, 2);
    for (int page = 1; page <= 2 * sheetPages; ++page) {
        const bool answers = page > sheetPages;
        const QList<Woord> words = pdf.Woorden(page);
        for (int i = (page - 1) % sheetPages * bladindeling::kPerBladzijde, n = i + bladindeling::kPerBladzijde;
             i < n; ++i) {
            const BladOefening& o = blad.oefeningen[i];
            const QString what = QStringLiteral("page %1, exercise %2").arg(page).arg(i + 1);
            const auto at = [&](const QRectF& deel) { return WoordenIn(words, deel.translated(Cel(i).topLeft())); };
            QCOMPARE(at(d.nummer), QStringList{QString::number(i + 1) + u'.'});
            QCOMPARE(at(d.term1), QStringList{o.term1});
            QCOMPARE(at(d.teken), QStringList{Minteken(o.teken)});
            QCOMPARE(at(d.term2), QStringList{o.term2});
            QCOMPARE(at(d.is), QStringList{QStringLiteral("=")});
            QCOMPARE(at(d.uitkomstKop), QStringList{o.teken == QLatin1String("+") ? QStringLiteral("Som")
                                                                                  : QStringLiteral("Verschil")});
            // The boxes: empty on the sheet, their answers on the answers'
            // pages; the split's only where the exercise has one.
            const auto box = [&](const QRectF& deel, const QString& answer) {
                return at(deel) == (answers ? QStringList{answer} : QStringList{});
            };
            QVERIFY2(box(d.uitkomst, o.uitkomst), qPrintable(what));
            if (o.splitsing) {
                QVERIFY2(box(d.splits1, o.splits1) && box(d.splits2, o.splits2) && box(d.lus, o.lus),
                         qPrintable(what));
                QCOMPARE(at(d.lusKop), QStringList{QStringLiteral("lus")});
                QCOMPARE(at(d.splits1Kop), QStringList{Minteken(o.teken)});
                QCOMPARE(at(d.splits2Kop), QStringList{QStringLiteral("rest")});
            } else {
                for (const QRectF& deel : {d.splits1, d.splits2, d.lus, d.lusKop, d.splits1Kop, d.splits2Kop})
                    QVERIFY2(at(deel).isEmpty(), qPrintable(what));
            }
        }
        const QString footer = QStringLiteral("bladzijde %1 van %2").arg(page).arg(2 * sheetPages);
        QVERIFY(WoordenIn(words, bladindeling::kVoet).join(u' ').endsWith(footer));
        QVERIFY(WoordenIn(words, bladindeling::kVoet).join(u' ').contains(QStringLiteral("werkblad nr. 2024")));
    }
}

void SheetPagesTest::eachExerciseInItsCell_data()
{
    termsAndAnswersAreTheDraw_data();
}

void SheetPagesTest::eachExerciseInItsCell()
{
    QFETCH(StartInstellingen, settings);
    const QString name = QStringLiteral("cells-%1.pdf").arg(QTest::currentDataTag());
    const Werkblad blad = Schrijf(name, settings, 12);
    const Pdf pdf(dir_.filePath(name));
    const Oefeningdelen& d = Delen();
    for (int page = 1; page <= 2; ++page) {
        const QImage image = pdf.Beeld(page);
        const QSize a4 = InPixels(QRectF(QPointF(), kA4)).size();
        QVERIFY(std::abs(image.width() - a4.width()) <= 1 && std::abs(image.height() - a4.height()) <= 1);

        // Nothing within 10 mm of the edge, where printers do not print.
        const QRect printed = InPixels(QRectF(QPointF(), kA4).adjusted(10, 10, -10, -10));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!printed.contains(x, y) && !Wit(image.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("page %1: ink in the margin at %2, %3").arg(page).arg(x).arg(y)));

        for (int i = 0; i < 12; ++i) {
            const BladOefening& o = blad.oefeningen[i];
            const QRectF cel = Cel(i);
            const QString what = QStringLiteral("page %1, exercise %2").arg(page).arg(i + 1);
            // The line between two cells is blank: what an exercise draws
            // stays inside its own.
            QVERIFY2(Leeg(image, QRectF(cel.right() - 0.25, cel.top() + 1, 0.1, cel.height() - 2)), qPrintable(what));
            QVERIFY2(Leeg(image, QRectF(cel.left() + 1, cel.bottom() - 0.25, cel.width() - 2, 0.1)), qPrintable(what));

            const auto inCel = [&cel](const QRectF& deel) { return deel.translated(cel.topLeft()); };
            QVERIFY2(Omlijnd(image, inCel(d.uitkomst)), qPrintable(what));
            const QImage cell = image.copy(InPixels(cel));
            if (!o.splitsing) {
                // As the window shows it: the result's box alone.
                for (const QRectF& deel : {d.splits1, d.splits2, d.lus, QRectF(d.pijl1.p1(), d.pijl1.p2()).normalized()})
                    QVERIFY2(Leeg(image, inCel(deel)), qPrintable(what));
                int loop = 0;
                for (int y = 0; y < cell.height(); ++y)
                    for (int x = 0; x < cell.width(); ++x)
                        loop += Lus(cell.pixel(x, y));
                QVERIFY2(loop == 0, qPrintable(what));
                continue;
            }
            for (const QRectF& deel : {d.splits1, d.splits2, d.lus})
                QVERIFY2(Omlijnd(image, inCel(deel)), qPrintable(what));
            // The arrows, from under Term2 to the captions over the boxes.
            for (const QLineF& arrow : {d.pijl1, d.pijl2})
                for (qreal t : {0.1, 0.35, 0.6, 0.85, 0.97})
                    QVERIFY2(!Wit(image.pixel(InPixels(cel.topLeft() + arrow.pointAt(t)))), qPrintable(what));

            // The loop: around Term1, the loop value and the first box of
            // the split; Term1's sign, Term2, the rest and the result outside.
            const Buiten outside(image, InPixels(cel.adjusted(1, 1, -1, -1)));
            const auto enclosed = [&](const QRectF& deel, auto kies) {
                const Telling t = Tel(image, outside, InPixels(inCel(deel)), kies);
                return t.pixels > 0 && t.buiten == 0;
            };
            const auto clear = [&](const QRectF& deel, auto kies) {
                const Telling t = Tel(image, outside, InPixels(inCel(deel)), kies);
                return t.pixels > 0 && t.buiten == t.pixels;
            };
            const auto any = [](QRgb) { return true; };
            QVERIFY2(enclosed(d.term1, Donker), qPrintable(what + QStringLiteral(": Term1")));
            QVERIFY2(enclosed(d.lus, any), qPrintable(what + QStringLiteral(": the loop value")));
            QVERIFY2(enclosed(d.splits1, any), qPrintable(what + QStringLiteral(": the split's first box")));
            QVERIFY2(clear(d.teken, Donker), qPrintable(what + QStringLiteral(": the sign")));
            QVERIFY2(clear(d.term2, Donker), qPrintable(what + QStringLiteral(": Term2")));
            QVERIFY2(clear(d.splits2, any), qPrintable(what + QStringLiteral(": the rest")));
            QVERIFY2(clear(d.uitkomst, any), qPrintable(what + QStringLiteral(": the result")));
        }
    }
}

void SheetPagesTest::titleSaysTheSettings_data()
{
    QTest::addColumn<StartInstellingen>("settings");
    QTest::addColumn<QStringList>("exercises");  // sign and the limits in the boxes
    QTest::addColumn<QString>("title");
    QTest::newRow("the designed settings") << StartInstellingen{} << QStringList{"+ 10 10", "+ 10 10"}
                                           << "Optellen, Term1 kleiner dan 10, Term2 kleiner dan 10";
    QTest::newRow("the guide's series")
        << Settings(50, 50, false, true, Bewerking::Aftrekken) << QStringList{"- 50 50"}
        << "Aftrekken, Term1 kleiner dan 50, Term2 kleiner dan 50, Term2 alleen tientallen";
    QTest::newRow("subtractions raise the limits")
        << Settings(10, 30, true, false, Bewerking::OptellenEnAftrekken)
        << QStringList{"+ 20 30", "- 30 30", "+ 20 30", "- 20 20"}
        << "Optellen en aftrekken, Term1 kleiner dan 20 (bij aftrekken 30), Term2 kleiner dan 30, Term1 alleen "
           "tientallen";
    QTest::newRow("both, as far as drawn") << Settings(40, 40, false, true, Bewerking::OptellenEnAftrekken)
                                           << QStringList{"+ 40 40", "+ 40 40"}
                                           << "Optellen en aftrekken, Term1 kleiner dan 40, Term2 kleiner dan 40, "
                                              "Term2 alleen tientallen";
}

void SheetPagesTest::titleSaysTheSettings()
{
    QFETCH(StartInstellingen, settings);
    QFETCH(QStringList, exercises);
    QFETCH(QString, title);
    Werkblad blad{settings, 1, {}, {}};
    for (const QString& e : exercises) {
        BladOefening o;
        o.teken = e.section(u' ', 0, 0);
        o.grensTerm1 = e.section(u' ', 1, 1);
        o.grensTerm2 = e.section(u' ', 2, 2);
        blad.oefeningen << o;
    }
    QCOMPARE(InstellingInWoorden(blad), title);
}

QTEST_MAIN(SheetPagesTest)
#include "tst_sheetpages.moc"
