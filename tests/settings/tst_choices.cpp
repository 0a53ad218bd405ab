// The choices of operation, whole tens and layout: what each change starts,
// and what becomes of the points of the exercise that a change replaces.
#include "support/WindowTest.h"

#include <algorithm>

class ChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void whatAChangeStarts_data();
    void whatAChangeStarts();
    void activationMakesTwoExercises();
    void subtractionKeepsMax1WithinMax();
    void term1WholeTensRaisesForBothOperations();
    void bothOperationsChangeTheBoxesPerExercise();
    void uncheckingTerm1StillRaisesForSubtraction();
    void choiceWhileABoxHasTheFocus();
    void arrowKeysSelectTheNextOperation();
    void selectedRadioButtonRunsNothing_data();
    void selectedRadioButtonRunsNothing();
    void checkBoxesReportEveryChange_data();
    void checkBoxesReportEveryChange();
    void finishedExerciseReplacedByAChoice_data();
    void finishedExerciseReplacedByAChoice();
    void openExerciseReplacedByAChoice_data();
    void openExerciseReplacedByAChoice();
};

void ChoicesTest::whatAChangeStarts_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("max1");
    QTest::addColumn<bool>("newSeries");

    QTest::newRow("addition only") << QStringList{"Aftrekken"} << "Optellen" << QList<int>{6, 4} << "7 + 5"
                                   << "10" << "10" << false;
    QTest::newRow("subtraction only") << QStringList{} << "Aftrekken" << QList<int>{11, 4} << "12 - 5" << "20"
                                      << "10" << false;
    QTest::newRow("both") << QStringList{} << "OptellenEnAftrekken" << QList<int>{9, 11, 4} << "12 - 5" << "20"
                          << "10" << false;
    QTest::newRow("Term1 ticked, addition") << QStringList{} << "Term1AlleenTientallen" << QList<int>{16, 4}
                                            << "10 + 5" << "20" << "10" << true;
    QTest::newRow("Term1 ticked, subtraction") << QStringList{"Aftrekken"} << "Term1AlleenTientallen"
                                               << QList<int>{22, 4} << "20 - 5" << "30" << "10" << true;
    QTest::newRow("Term1 unticked, addition") << QStringList{"Term1AlleenTientallen"} << "Term1AlleenTientallen"
                                              << QList<int>{6, 4} << "7 + 5" << "10" << "10" << true;
    QTest::newRow("Term2 ticked, addition") << QStringList{} << "Term2AlleenTientallen" << QList<int>{6, 14}
                                            << "7 + 10" << "10" << "20" << true;
    QTest::newRow("Term2 ticked, subtraction") << QStringList{"Aftrekken"} << "Term2AlleenTientallen"
                                               << QList<int>{11, 4} << "12 - 0" << "20" << "20" << true;
    QTest::newRow("Term2 unticked, addition") << QStringList{"Term2AlleenTientallen"} << "Term2AlleenTientallen"
                                              << QList<int>{6, 4} << "7 + 5" << "10" << "10" << true;
    QTest::newRow("layout 2") << QStringList{} << "Model2" << QList<int>{6, 4} << "7 + 5" << "10" << "10" << false;
    QTest::newRow("layout 1") << QStringList{"Model2"} << "Model1" << QList<int>{6, 4} << "7 + 5" << "10" << "10"
                              << false;
}

// Each change makes exactly one exercise (the scripted draws of one, no
// more, no fewer), adjusts the limits as shown and keeps or restarts the
// series. The series stood at exercise 2 with one point.
void ChoicesTest::whatAChangeStarts()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    QFETCH(QList<int>, draws);
    QFETCH(QString, exercise);
    QFETCH(QString, max);
    QFETCH(QString, max1);
    QFETCH(bool, newSeries);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose(before);
    f.finishRight();
    f.pressOk();
    QCOMPARE(f.series(), (Series{"2", "1", "2"}));

    ScriptedRandom random = WindowFixture::scripted(draws);
    RandomSourceGuard guard(random);
    f.click(change);
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(f.exerciseShown(), exercise);
    QCOMPARE(f.invariants().Exercise(), QString());
    QCOMPARE(f->Max->Text(), max);
    QCOMPARE(f->Max1->Text(), max1);
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
    QCOMPARE(f.series(), (newSeries ? Series{"1", "0", "1"} : Series{"2", "1", "2"}));
}

// Applying the layout makes one exercise and the activation another: the
// learner sees the second.
void ChoicesTest::activationMakesTwoExercises()
{
    NoMessageBoxes noBoxes;
    ScriptedRandom random{6, 4, 2, 8};
    RandomSourceGuard guard(random);
    WindowFixture f;
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(f.exerciseShown(), QStringLiteral("3 + 9"));
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
}

void ChoicesTest::subtractionKeepsMax1WithinMax()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.setLimit("Max", QStringLiteral("30"));
    f.setLimit("Max1", QStringLiteral("50"));
    ScriptedRandom random{22, 4};
    RandomSourceGuard guard(random);
    f.choose("Aftrekken");
    QCOMPARE(f->Max->Text(), QStringLiteral("30"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("30"));
    QCOMPARE(f.exerciseShown(), QStringLiteral("23 - 5"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("50"));
}

// Term1 whole tens with Max at 20: choosing both operations raises it to 30.
void ChoicesTest::term1WholeTensRaisesForBothOperations()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("Term1AlleenTientallen");
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    ScriptedRandom random{9, 22, 4};
    RandomSourceGuard guard(random);
    f.choose("OptellenEnAftrekken");
    QCOMPARE(f->Max->Text(), QStringLiteral("30"));
    QCOMPARE(f.exerciseShown(), QStringLiteral("20 - 5"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

// With both operations the boxes show the remembered limits after an
// addition and the subtraction's limits after a subtraction.
void ChoicesTest::bothOperationsChangeTheBoxesPerExercise()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    ScriptedRandom random{9, 11, 4};
    RandomSourceGuard guard(random);
    f.choose("OptellenEnAftrekken");
    QCOMPARE(f.exerciseShown(), QStringLiteral("12 - 5"));
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    random.Append({0, 6, 4});
    f.finish();
    f.pressOk();
    QCOMPARE(f.exerciseShown(), QStringLiteral("7 + 5"));
    QCOMPARE(f->Max->Text(), QStringLiteral("10"));
    random.Append({7, 11, 4});
    f.finish();
    f.pressOk();
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

void ChoicesTest::uncheckingTerm1StillRaisesForSubtraction()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("Term1AlleenTientallen");
    ScriptedRandom random{0, 16, 4};
    RandomSourceGuard guard(random);
    // Both operations, and an addition drawn: it leaves Max at 20.
    f.choose("OptellenEnAftrekken");
    QCOMPARE(f.exerciseShown(), QStringLiteral("10 + 5"));
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    random.Append({9, 11, 4});
    f.click("Term1AlleenTientallen");
    QVERIFY(!f->Term1AlleenTientallen->Checked());
    QCOMPARE(f->Max->Text(), QStringLiteral("30"));
    QCOMPARE(f.exerciseShown(), QStringLiteral("12 - 5"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

// The box is left first, with its own new exercise and new series; then
// the choice makes its exercise.
void ChoicesTest::choiceWhileABoxHasTheFocus()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.finishRight();
    f.pressOk();
    f.click("Max");
    f.type(QStringLiteral("50"));
    ScriptedRandom random{26, 4, 31, 4};
    RandomSourceGuard guard(random);
    f.click("Aftrekken");
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("50"));
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
    QVERIFY(f->Aftrekken->Checked());
    QCOMPARE(f.exerciseShown(), QStringLiteral("32 - 5"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

// The keyboard selects as the mouse does: the arrow key moves the
// selection within the group, and the newly selected button reports.
void ChoicesTest::arrowKeysSelectTheNextOperation()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    auto* optellen = f->Optellen;
    optellen->SetFocus();
    ScriptedRandom random{11, 4};
    RandomSourceGuard guard(random);
    QTest::keyClick(f.window(), Qt::Key_Down);
    QVERIFY(f->Aftrekken->Checked());
    QVERIFY(!optellen->Checked());
    QCOMPARE(f.exerciseShown(), QStringLiteral("12 - 5"));
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

void ChoicesTest::selectedRadioButtonRunsNothing_data()
{
    QTest::addColumn<QString>("button");
    for (const char* name : {"Optellen", "Aftrekken", "OptellenEnAftrekken", "Model1", "Model2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A radio button reports only when it becomes selected: clicking the one
// that is selected makes no exercise (the empty script would fail) and
// leaves one button of each group selected.
void ChoicesTest::selectedRadioButtonRunsNothing()
{
    QFETCH(QString, button);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    auto* radio = f->Find<TRadioButton>(button);
    f.choose(button);
    f.type(QStringLiteral("7"));
    ScriptedRandom random{};
    RandomSourceGuard guard(random);
    f.click(radio);
    QVERIFY(radio->Checked());
    // Qt makes the radio buttons of one parent a group: all of them, of
    // whatever class, not only the toolkit's.
    for (const char* group : {"GroupBox1", "Scherm"}) {
        const auto buttons = f.find<TGroupBox>(group)->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        QVERIFY(buttons.size() > 1);
        QCOMPARE(std::count_if(buttons.begin(), buttons.end(), [](QRadioButton* r) { return r->isChecked(); }), 1);
    }
    QCOMPARE(f->Som->Text(), QStringLiteral("7"));
}

void ChoicesTest::checkBoxesReportEveryChange_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("Term1") << "Term1AlleenTientallen";
    QTest::newRow("Term2") << "Term2AlleenTientallen";
}

// Ticking and unticking alike restart the series with one new exercise.
void ChoicesTest::checkBoxesReportEveryChange()
{
    QFETCH(QString, box);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    auto* check = f->Find<TCheckBox>(box);
    for (bool ticked : {true, false, true}) {
        f.finishRight();
        f.pressOk();
        QCOMPARE(f.series().number, QStringLiteral("2"));
        f.click(check);
        QCOMPARE(check->Checked(), ticked);
        QCOMPARE(f.series(), (Series{"1", "0", "1"}));
        QCOMPARE(f->VolgendeOefening->Visible(), false);
    }
}

void ChoicesTest::finishedExerciseReplacedByAChoice_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("change");
    QTest::newRow("subtraction only") << QStringList{} << "Aftrekken";
    QTest::newRow("both") << QStringList{} << "OptellenEnAftrekken";
    QTest::newRow("addition only") << QStringList{"Aftrekken"} << "Optellen";
    QTest::newRow("layout 2") << QStringList{} << "Model2";
    QTest::newRow("layout 1") << QStringList{"Model2"} << "Model1";
}

// "?!", a change, "?!" again: two exercises, two points, and the exercise
// number moves on as after OK.
void ChoicesTest::finishedExerciseReplacedByAChoice()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose(before);
    f.finishRight();
    QCOMPARE(f.series(), (Series{"1", "1", "1"}));
    f.choose(change);
    QCOMPARE(f.series(), (Series{"2", "1", "2"}));
    QVERIFY(!f->VolgendeOefening->Visible());
    f.finishRight();
    QCOMPARE(f.series(), (Series{"2", "2", "2"}));
    f.pressOk();
    QCOMPARE(f.series(), (Series{"3", "2", "3"}));
}

void ChoicesTest::openExerciseReplacedByAChoice_data()
{
    finishedExerciseReplacedByAChoice_data();
}

// An exercise replaced before "?!" earns nothing and keeps its place.
void ChoicesTest::openExerciseReplacedByAChoice()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose(before);
    f.answerRight();
    f.choose(change);
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
    f.finishRight();
    QCOMPARE(f.series(), (Series{"1", "1", "1"}));
}

QTEST_MAIN(ChoicesTest)
#include "tst_choices.moc"
