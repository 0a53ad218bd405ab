// The rules of drawing apart from the window: the ten to be crossed, the
// splits, and long runs of draws over every setting.
#include "exercise/Drawing.h"

#include <QTest>

namespace {

// Its state runs on from one test to the next, so the draws a test gets depend on which tests ran
// before it.
PcgRandom generator;

// A plain function, so that it can be handed to TrekOptelling and TrekAftrekking as their source
// of draws.
int Draw(int n)
{
    return generator.Next(n);
}

}  // namespace

// Checks the drawing functions directly, without a window. Small tables fix the ten to be crossed
// and the two ways of splitting Term2; the long runs then draw thousands of exercises and test the
// rules that must hold for each of them. The long runs also add up the pair counts returned by the
// drawing functions, because refused pairs are drawn again and the average shows how long that
// takes.
class DrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The fixed seed makes a full run repeat the
    // same draws.
    void initTestCase() { generator.Seed(20261216); }
    void tenToCross_data();
    void tenToCross();
    void additionSplit_data();
    void additionSplit();
    void subtractionSplit_data();
    void subtractionSplit();
    void additionsOverEverySetting();
    void additionPassesAsDesigned_data();
    void additionPassesAsDesigned();
    void subtractionsOverEverySetting();
};

// When exactly one term has a single digit, the other one decides: 25 gives 30 and 11 gives 20,
// but a Term2 of exactly 10 gives 10. A Term1 of 10, or two terms from ten on, leaves the old
// value standing.
void DrawingTest::tenToCross_data()
{
    QTest::addColumn<int>("term1");
    QTest::addColumn<int>("term2");
    QTest::addColumn<int>("expected");
    // 55 is the value in force.
    QTest::newRow("both one digit") << 4 << 3 << 10;
    QTest::newRow("one digit and ten") << 9 << 10 << 10;
    QTest::newRow("one digit and 11") << 7 << 11 << 20;
    QTest::newRow("one digit and 25") << 7 << 25 << 30;
    QTest::newRow("one digit and 89") << 1 << 89 << 90;
    QTest::newRow("11 and one digit") << 11 << 9 << 20;
    QTest::newRow("27 and one digit") << 27 << 5 << 30;
    QTest::newRow("Term1 ten") << 10 << 8 << 55;
    QTest::newRow("Term1 ten, Term2 large") << 10 << 40 << 55;
    QTest::newRow("both from ten on") << 34 << 25 << 55;
    QTest::newRow("Term2 exactly ten") << 34 << 10 << 55;
}

// 55 is no multiple of ten, so it cannot be mistaken for a computed result.
void DrawingTest::tenToCross()
{
    QFETCH(int, term1);
    QFETCH(int, term2);
    QFETCH(int, expected);
    QCOMPARE(TePasserenTientalNa(term1, term2, 55), expected);
}

// A Term2 with tens gives those first, so 34 + 25 goes 34, 54, 59. A one-digit Term2 first fills
// Term1 up to the next ten, so 27 + 5 goes 27, 30, 32.
void DrawingTest::additionSplit_data()
{
    QTest::addColumn<int>("term1");
    QTest::addColumn<int>("term2");
    QTest::addColumn<int>("splits1");
    QTest::addColumn<int>("lus");
    QTest::addColumn<int>("splits2");
    QTest::newRow("27 + 5") << 27 << 5 << 3 << 30 << 2;
    QTest::newRow("7 + 25") << 7 << 25 << 20 << 27 << 5;
    QTest::newRow("25 + 7") << 25 << 7 << 5 << 30 << 2;
    QTest::newRow("34 + 25") << 34 << 25 << 20 << 54 << 5;
    QTest::newRow("25 + 14") << 25 << 14 << 10 << 35 << 4;
    QTest::newRow("9 + 2") << 9 << 2 << 1 << 10 << 1;
}

void DrawingTest::additionSplit()
{
    QFETCH(int, term1);
    QFETCH(int, term2);
    const Splitsing s = SplitsingVan(Oefensoort::Optelling, term1, term2);
    QTEST(s.Splits1, "splits1");
    QTEST(s.Lus, "lus");
    QTEST(s.Splits2, "splits2");
}

// A one-digit Term2 first takes away the units of Term1, so 32 - 5 goes 32, 30, 27. A larger one
// gives its tens first, so 43 - 17 goes 43, 33, 26.
void DrawingTest::subtractionSplit_data()
{
    QTest::addColumn<int>("term1");
    QTest::addColumn<int>("term2");
    QTest::addColumn<int>("splits1");
    QTest::addColumn<int>("lus");
    QTest::addColumn<int>("splits2");
    QTest::newRow("32 - 5") << 32 << 5 << 2 << 30 << 3;
    QTest::newRow("15 - 7") << 15 << 7 << 5 << 10 << 2;
    QTest::newRow("43 - 17") << 43 << 17 << 10 << 33 << 7;
    QTest::newRow("60 - 45") << 60 << 45 << 40 << 20 << 5;
}

void DrawingTest::subtractionSplit()
{
    QFETCH(int, term1);
    QFETCH(int, term2);
    const Splitsing s = SplitsingVan(Oefensoort::Aftrekking, term1, term2);
    QTEST(s.Splits1, "splits1");
    QTEST(s.Lus, "lus");
    QTEST(s.Splits2, "splits2");
}

// Every pair of limits, with and without whole tens, many exercises each,
// the value in force carried from one to the next as in the program.
void DrawingTest::additionsOverEverySetting()
{
    constexpr int kExercises = 2000;
    // Starting values beyond the expected averages, so that the first setting replaces both.
    double fewest = 100, most = 0;
    for (int max = 10; max <= 90; max += 10) {
        for (int max1 = 10; max1 <= 90; max1 += 10) {
            for (int options = 0; options < 4; ++options) {
                // The two lowest bits of options stand for the two whole-tens boxes, so 0 to 3
                // covers each combination.
                const bool t1 = options & 1, t2 = options & 2;
                // The addition raises a whole-tens limit below 20 to 20.
                const Grenzen g{t1 ? std::max(max, 20) : max, t2 ? std::max(max1, 20) : max1, t1, t2};
                TOefening o;
                long pairs = 0;
                for (int i = 0; i < kExercises; ++i) {
                    pairs += TrekOptelling(o, g, Draw);
                    // The limits alone do not ensure this: with 90 and 90 the terms can reach 89 +
                    // 89 = 178, so such pairs have to be refused.
                    QVERIFY(o.Uitkomst < 100);
                    QCOMPARE(o.Uitkomst, o.Term1 + o.Term2);
                    QVERIFY(o.Term1 >= 0 && o.Term1 < g.Max);
                    QVERIFY(o.Term2 >= 0 && o.Term2 < g.Max1);
                    QVERIFY(!t1 || IsHeelTiental(o.Term1));
                    QVERIFY(!t2 || IsHeelTiental(o.Term2));
                    QCOMPARE(o.SplitsingToegestaan, !IsHeelTiental(o.Term1) && !IsHeelTiental(o.Term2));
                    QVERIFY(o.TePasserenTiental % 10 == 0);
                    // Rounding comes after acceptance, so the rule below need not hold for rounded
                    // terms: 27 + 5 is accepted with 30 in force but ends as 20 + 5 = 25.
                    if (t1 || t2)
                        continue;
                    // The drawn pair itself obeys the acceptance rule.
                    QVERIFY(o.Uitkomst > o.TePasserenTiental);
                    if (o.SplitsingToegestaan) {
                        const Splitsing s = SplitsingVan(Oefensoort::Optelling, o.Term1, o.Term2);
                        QCOMPARE(s.Splits1 + s.Splits2, o.Term2);
                        // The acceptance rule keeps the second part above zero. 25 + 4 would need
                        // 5 to reach 30, but 29 is not above 30 and the pair is refused.
                        QVERIFY(s.Splits1 >= 1 && s.Splits2 >= 1);
                        QCOMPARE(s.Lus, o.Term1 + s.Splits1);
                        QCOMPARE(s.Lus + s.Splits2, o.Uitkomst);
                    }
                }
                const double average = double(pairs) / kExercises;
                fewest = std::min(fewest, average);
                most = std::max(most, average);
            }
        }
    }
    qInfo("pairs per addition, averaged per setting: %.2f to %.2f", fewest, most);
    QVERIFY(fewest >= 1.2);
    QVERIFY(most <= 4.9);
}

void DrawingTest::additionPassesAsDesigned_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("max1");
    QTest::addColumn<int>("inForce");
    QTest::addColumn<double>("expected");
    // Of the 81 pairs of terms from 1 to 9, 36 have a sum above 10, and 81 / 36 = 2.25.
    QTest::newRow("10 and 10") << 10 << 10 << 0 << 2.25;
    // A refused pair can lower the value in force: 34 + 25 fails against 90, but passes once 7 +
    // 11 has put 20 in its place.
    QTest::newRow("90 and 90, 90 in force") << 90 << 90 << 90 << 4.8;
}

// The average number of pairs for one exercise from a given value in force.
void DrawingTest::additionPassesAsDesigned()
{
    QFETCH(int, max);
    QFETCH(int, max1);
    QFETCH(int, inForce);
    QFETCH(double, expected);
    constexpr int kExercises = 200000;
    long pairs = 0;
    for (int i = 0; i < kExercises; ++i) {
        // A new exercise each time, so that every count starts from inForce and not from the ten
        // the previous exercise left.
        TOefening o;
        o.TePasserenTiental = inForce;
        pairs += TrekOptelling(o, {max, max1, false, false}, Draw);
    }
    const double average = double(pairs) / kExercises;
    qInfo("%d and %d, %d in force: %.3f pairs", max, max1, inForce, average);
    // For 10 and 10 the standard error over 200000 exercises is about 0.004, so the margin leaves
    // ample room for chance.
    QVERIFY(qAbs(average - expected) < 0.06);
}

void DrawingTest::subtractionsOverEverySetting()
{
    constexpr int kExercises = 2000;
    for (int max = 10; max <= 90; max += 10) {
        for (int max1 = 10; max1 <= 90; max1 += 10) {
            for (int options = 0; options < 4; ++options) {
                const bool t1 = options & 1, t2 = options & 2;
                // The limits as the subtraction adjusts them.
                const int m1 = std::max(max, 20);
                // Capped by the raised m1, not by max: limits 10 and 50 give 20 and 20. Raising m2
                // to 20 afterwards cannot lift it above m1, which is at least 20 itself.
                int m2 = std::min(max1, m1);
                if (t2)
                    m2 = std::max(m2, 20);
                TOefening o;
                long pairs = 0;
                for (int i = 0; i < kExercises; ++i) {
                    pairs += TrekAftrekking(o, {m1, m2, t1, t2}, Draw);
                    QCOMPARE(o.Uitkomst, o.Term1 - o.Term2);
                    // Rounding Term1 down can put it below Term2, as when 37 - 35 becomes 30 - 35,
                    // so this also covers the new Term2 drawn in that case.
                    QVERIFY(o.Uitkomst >= 0);
                    QVERIFY(o.Term1 >= 10 && o.Term1 < m1);
                    QVERIFY(o.Term2 >= 0 && o.Term2 < m2);
                    QCOMPARE(o.TePasserenTiental, o.Tiental1);
                    QVERIFY(!t1 || IsHeelTiental(o.Term1));
                    QVERIFY(!t2 || (IsHeelTiental(o.Term2) && !o.SplitsingToegestaan));
                    // Without rounding each subtraction goes below the ten of Term1, as 32 - 5 =
                    // 27 does. With whole tens for Term2 it becomes 32 - 0 = 32, which does not.
                    if (!t1 && !t2)
                        QVERIFY(o.Uitkomst < Tiental(o.Term1));
                    // Whole tens for Term1 can still lead here: 30 - 17 splits into 10 and 7.
                    if (o.SplitsingToegestaan) {
                        const Splitsing s = SplitsingVan(Oefensoort::Aftrekking, o.Term1, o.Term2);
                        QCOMPARE(s.Splits1 + s.Splits2, o.Term2);
                        QVERIFY(s.Splits1 >= 1 && s.Splits2 >= 1);
                        QCOMPARE(o.Term1 - s.Splits1, s.Lus);
                        QCOMPARE(s.Lus - s.Splits2, o.Uitkomst);
                    }
                }
                // At least one in four pairs is accepted.
                QVERIFY(double(pairs) / kExercises < 4.5);
            }
        }
    }
}

// No application object is created, since nothing here needs a window or an event loop.
QTEST_APPLESS_MAIN(DrawingTest)
#include "tst_drawing.moc"
