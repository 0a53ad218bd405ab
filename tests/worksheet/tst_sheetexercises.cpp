// The exercises of a worksheet are the window's. For a seed and settings,
// a sheet holds exactly the series that the window shows when the program
// starts it with the same settings and its generator in the same seeded
// mode, each exercise worked with real clicks on "?!" and OK. And whatever
// the seed, every exercise of a sheet keeps the rules of the draw.
#include "settings/SettingValues.h"
#include "support/WindowTest.h"
#include "worksheet/SheetExercises.h"

Q_DECLARE_METATYPE(StartInstellingen)

namespace {

StartInstellingen Settings(int term1, int term2, bool tens1, bool tens2, Bewerking bewerking, int model = 1)
{
    return {term1, term2, tens1, tens2, bewerking, model};
}

// What the learner reads of an exercise, what "?!" reveals and the limits
// in the boxes, as one line.
QString Line(const QString& exercise, const QString& result, const QStringList& split, const QString& max,
             const QString& max1)
{
    QString line = exercise + QStringLiteral(" = ") + result;
    if (!split.isEmpty())
        line += QStringLiteral(", split %1 %2, loop %3").arg(split[0], split[1], split[2]);
    return line + QStringLiteral(", below %1 and %2").arg(max, max1);
}

QStringList Lines(const Werkblad& sheet)
{
    QStringList lines;
    for (const BladOefening& o : sheet.oefeningen)
        lines << Line(o.term1 + u' ' + o.teken + u' ' + o.term2, o.uitkomst,
                      o.splitsing ? QStringList{o.splits1, o.splits2, o.lus} : QStringList{}, o.grensTerm1,
                      o.grensTerm2);
    return lines;
}

// The finished exercise on the window: the solutions that "?!" showed.
QString Line(const WindowFixture& f)
{
    const TForm1& w = f.form();
    QStringList split;
    if (w.Term2Invul1->Visible())
        split << w.Term2Kontrol1->Caption() << w.Term2Kontrol2->Caption() << w.Kontrol3->Caption();
    if (!w.Kontrol5->Visible())
        return QStringLiteral("the result's solution is not shown after \"?!\"");
    return Line(f.exerciseShown(), w.Kontrol5->Caption(), split, w.Max->Text(), w.Max1->Text());
}

void AddSettingsRows()
{
    QTest::addColumn<StartInstellingen>("settings");
    const auto add = Bewerking::Optellen;
    const auto sub = Bewerking::Aftrekken;
    const auto both = Bewerking::OptellenEnAftrekken;
    QTest::newRow("the designed settings") << StartInstellingen{};
    QTest::newRow("additions below 40 and 20, layout 2") << Settings(40, 20, false, false, add, 2);
    QTest::newRow("subtractions below 50, Term2 whole tens") << Settings(50, 50, false, true, sub);
    QTest::newRow("subtractions, Term1 whole tens, Term2 above Term1") << Settings(30, 60, true, false, sub);
    QTest::newRow("both below 90") << Settings(90, 90, false, false, both);
    // Additions put the remembered limits back into the boxes and
    // subtractions raise them, so the limits change along the series.
    QTest::newRow("both, Term1 whole tens, Term2 below 30") << Settings(10, 30, true, false, both);
    QTest::newRow("both, both whole tens") << Settings(60, 40, true, true, both);
}

}  // namespace

class SheetExercisesTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowsSeries_data();
    void theWindowsSeries();
    void everyExerciseKeepsTheRules_data();
    void everyExerciseKeepsTheRules();
    void aSeedMakesTheSameSheet();
};

void SheetExercisesTest::theWindowsSeries_data()
{
    AddSettingsRows();
}

void SheetExercisesTest::theWindowsSeries()
{
    QFETCH(StartInstellingen, settings);
    constexpr std::uint32_t seed = 31337;
    constexpr int count = 12;
    const QStringList sheet = Lines(MaakWerkblad(settings, count, seed));

    // The window as the program starts it, from the same start of the draw.
    RandomizeFrom(seed);
    WindowFixture f([&settings](TForm1& form) { form.ZetStartInstellingen(settings); });
    NoMessageBoxes noBoxes;
    QStringList window;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            f.pressOk();
        f.finish();
        window << Line(f);
    }
    RandomizeFromClock();
    QCOMPARE(sheet, window);
}

void SheetExercisesTest::everyExerciseKeepsTheRules_data()
{
    AddSettingsRows();
}

void SheetExercisesTest::everyExerciseKeepsTheRules()
{
    QFETCH(StartInstellingen, settings);
    for (std::uint32_t seed = 0; seed < 25; ++seed) {
        const Werkblad sheet = MaakWerkblad(settings, 12, seed);
        QCOMPARE(sheet.oefeningen.size(), 12);
        QCOMPARE(sheet.nummer, seed);
        for (const BladOefening& o : sheet.oefeningen) {
            const QString what = QStringLiteral("seed %1: %2 %3 %4").arg(seed).arg(o.term1, o.teken, o.term2);
            const int term1 = o.term1.toInt();
            const int term2 = o.term2.toInt();
            const int result = o.uitkomst.toInt();
            const bool addition = o.teken == QLatin1String("+");
            QVERIFY2(addition || o.teken == QLatin1String("-"), qPrintable(what));
            if (settings.bewerking == Bewerking::Optellen)
                QVERIFY2(addition, qPrintable(what));
            if (settings.bewerking == Bewerking::Aftrekken)
                QVERIFY2(!addition, qPrintable(what));

            // Below the limits in the boxes, which are whole tens.
            const int max = o.grensTerm1.toInt();
            const int max1 = o.grensTerm2.toInt();
            QVERIFY2(max % 10 == 0 && max >= 10 && max <= 90 && max1 % 10 == 0 && max1 >= 10 && max1 <= 90,
                     qPrintable(what));
            QVERIFY2(term1 >= 0 && term1 < max && term2 >= 0 && term2 < max1, qPrintable(what));
            if (settings.term1Tientallen)
                QVERIFY2(term1 % 10 == 0, qPrintable(what));
            if (settings.term2Tientallen)
                QVERIFY2(term2 % 10 == 0, qPrintable(what));

            QCOMPARE(result, addition ? term1 + term2 : term1 - term2);
            QVERIFY2(result >= 0 && result < 100, qPrintable(what));

            // The split: Term2 in two, the first taking Term1 to the
            // loop value and the second from there to the result. A whole
            // ten is added or taken away without one; a whole ten minus
            // more than ten (60 - 45) still has one.
            if (settings.term2Tientallen || (addition && settings.term1Tientallen))
                QVERIFY2(!o.splitsing, qPrintable(what));
            if (!o.splitsing)
                continue;
            const int first = o.splits1.toInt();
            const int rest = o.splits2.toInt();
            const int loop = o.lus.toInt();
            QVERIFY2(first >= 1 && rest >= 1 && first + rest == term2, qPrintable(what));
            QCOMPARE(loop, addition ? term1 + first : term1 - first);
            QCOMPARE(result, addition ? loop + rest : loop - rest);
        }
    }
}

void SheetExercisesTest::aSeedMakesTheSameSheet()
{
    const StartInstellingen both = Settings(90, 90, false, false, Bewerking::OptellenEnAftrekken);
    const Werkblad sheet = MaakWerkblad(both, 20, 4711);
    QCOMPARE(Lines(MaakWerkblad(both, 20, 4711)), Lines(sheet));
    QVERIFY(Lines(MaakWerkblad(both, 20, 4712)) != Lines(sheet));
    // A shorter sheet from the same seed is the start of the longer one.
    QCOMPARE(Lines(MaakWerkblad(both, 5, 4711)), Lines(sheet).mid(0, 5));
}

QTEST_MAIN(SheetExercisesTest)
#include "tst_sheetexercises.moc"
