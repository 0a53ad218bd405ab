// One exercise taken apart as a teacher counts it: the first wrong step is
// the cause, the wrong steps after it follow from it, n.v.t. is neither
// right nor wrong, an empty field is not a wrong one, and a right result
// over a wrong split is a cause of its own. And no rate under ten.
#include "results/Counting.h"

#include <QTest>

Q_DECLARE_METATYPE(Oorzaak)

namespace {

constexpr Oordeel G = Oordeel::Goed, F = Oordeel::Fout, L = Oordeel::Leeg, N = Oordeel::NietVanToepassing;
using Velden = std::array<Oordeel, kVelden>;  // splits1, splits2, lus, rest, uitkomst
using Vervolg = std::array<bool, kStappen>;   // splitsing, lus, rest, uitkomst

}  // namespace

Q_DECLARE_METATYPE(Velden)
Q_DECLARE_METATYPE(Vervolg)

class CountingTest : public QObject
{
    Q_OBJECT

private slots:
    void firstWrongStepIsTheCause_data()
    {
        QTest::addColumn<Velden>("velden");
        QTest::addColumn<Oorzaak>("oorzaak");
        QTest::addColumn<Vervolg>("vervolg");
        QTest::newRow("all right") << Velden{G, G, G, G, G} << Oorzaak::Geen << Vervolg{};
        QTest::newRow("wrong split, all after it wrong")
            << Velden{F, F, F, F, F} << Oorzaak::Splitsing << Vervolg{false, true, true, true};
        QTest::newRow("half the split wrong") << Velden{G, F, F, G, F} << Oorzaak::Splitsing
                                              << Vervolg{false, true, false, true};
        QTest::newRow("right result over a wrong split")
            << Velden{F, G, F, G, G} << Oorzaak::UitkomstGoedSplitsingFout << Vervolg{false, true, false, false};
        QTest::newRow("loop") << Velden{G, G, F, G, F} << Oorzaak::Lus << Vervolg{false, false, false, true};
        QTest::newRow("rest") << Velden{G, G, G, F, F} << Oorzaak::Rest << Vervolg{false, false, false, true};
        QTest::newRow("only the result") << Velden{G, G, G, G, F} << Oorzaak::Uitkomst << Vervolg{};
        QTest::newRow("empty is not wrong") << Velden{L, L, L, L, G} << Oorzaak::Geen << Vervolg{};
        QTest::newRow("empty split, wrong loop") << Velden{L, G, F, N, F} << Oorzaak::Lus
                                                 << Vervolg{false, false, false, true};
        QTest::newRow("no split: only the result counts") << Velden{N, N, N, N, F} << Oorzaak::Uitkomst << Vervolg{};
        QTest::newRow("layout 1: no rest") << Velden{G, G, G, N, G} << Oorzaak::Geen << Vervolg{};
    }
    void firstWrongStepIsTheCause()
    {
        QFETCH(Velden, velden);
        QFETCH(Oorzaak, oorzaak);
        QFETCH(Vervolg, vervolg);
        const Ontleding o = Ontleed(velden);
        QCOMPARE(o.oorzaak, oorzaak);
        QCOMPARE(o.vervolgfout, vervolg);
        // At most one cause, and never a follow-on error before it or on a
        // step that is not wrong.
        for (int s = 0; s < kStappen; ++s)
            if (o.vervolgfout[s])
                QCOMPARE(o.stap[s], F);
    }

    void stepsNotShownAreNeitherRightNorWrong()
    {
        Telling t;
        t.Tel(true, 1, 0, 10, {N, N, N, N, G});
        t.Tel(true, 0, 1, 10, {G, G, G, N, F});
        QCOMPARE(t.stap[int(Stap::Splitsing)].getoond, 1);
        QCOMPARE(t.stap[int(Stap::Rest)].getoond, 0);
        QCOMPARE(t.stap[int(Stap::Uitkomst)].getoond, 2);
        QCOMPARE(t.stap[int(Stap::Uitkomst)].oorzaak, 1);
        QCOMPARE(t.zonderHulp, 1);
    }

    void unfinishedIsNotInTheMaximum()
    {
        Telling t;
        t.Tel(false, 0, 2, 30, {N, N, N, N, N});
        t.Tel(true, 1, 2, 30, {G, G, G, G, G});
        QCOMPARE(t.afgemaakt, 1);
        QCOMPARE(t.nietAfgemaakt, 1);
        QCOMPARE(t.punten, 1);
        QCOMPARE(t.zonderHulp, 0);  // a point after "?" is a point with help
        QCOMPARE(t.seconden, 60);
        QCOMPARE(t.Minuten(), 1);
    }

    void noRateUnderTen()
    {
        QCOMPARE(Percentage(9, 9), std::nullopt);
        QCOMPARE(Percentage(0, 10), 0);
        QCOMPARE(Percentage(3, 11), 27);
    }

    void mostFrequentCauseTakesTheEarlierStepOnATie()
    {
        Telling t;
        t.Tel(true, 0, 0, 1, {G, G, F, G, F});
        t.Tel(true, 0, 0, 1, {F, F, F, F, F});
        QCOMPARE(MeestVoorkomend(t), Oorzaak::Splitsing);
        Telling goed;
        goed.Tel(true, 1, 0, 1, {G, G, G, G, G});
        QCOMPARE(MeestVoorkomend(goed), Oorzaak::Geen);
    }
};

QTEST_GUILESS_MAIN(CountingTest)
#include "tst_counting.moc"
