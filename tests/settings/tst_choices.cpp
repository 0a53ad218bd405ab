// The choices of operation, whole tens and layout: what each change starts.
#include "SettingsDriver.h"

using namespace settings_test;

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
    FormFixture f;
    NoMessageBoxes noBoxes;
    for (const QString& name : before)
        Click(f, f->Find<TControl>(name)->Widget());
    FinishRight(f);
    PressOk(f);
    QCOMPARE(SeriesOf(f), (Series{"2", "1", "2"}));

    ScriptedRandom random{};
    Script(random, draws);
    RandomSourceGuard guard(random);
    Click(f, f->Find<TControl>(change)->Widget());
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(ExerciseShown(f), exercise);
    QVERIFY(ExerciseIsWhole(f));
    QCOMPARE(Box(f, "Max")->Text(), max);
    QCOMPARE(Box(f, "Max1")->Text(), max1);
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
    QCOMPARE(SeriesOf(f), (newSeries ? Series{"1", "0", "1"} : Series{"2", "1", "2"}));
}

// Applying the layout makes one exercise and the activation another: the
// learner sees the second.
void ChoicesTest::activationMakesTwoExercises()
{
    NoMessageBoxes noBoxes;
    ScriptedRandom random{6, 4, 2, 8};
    RandomSourceGuard guard(random);
    FormFixture f;
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(ExerciseShown(f), QStringLiteral("3 + 9"));
    QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
}

void ChoicesTest::subtractionKeepsMax1WithinMax()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    SetLimit(f, "Max", QStringLiteral("30"));
    SetLimit(f, "Max1", QStringLiteral("50"));
    ScriptedRandom random{22, 4};
    RandomSourceGuard guard(random);
    Choose(f, "Aftrekken");
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("30"));
    QCOMPARE(Box(f, "Max1")->Text(), QStringLiteral("30"));
    QCOMPARE(ExerciseShown(f), QStringLiteral("23 - 5"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("50"));
}

// Term1 whole tens with Max at 20: choosing both operations raises it to 30.
void ChoicesTest::term1WholeTensRaisesForBothOperations()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    Choose(f, "Term1AlleenTientallen");
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("20"));
    ScriptedRandom random{9, 22, 4};
    RandomSourceGuard guard(random);
    Choose(f, "OptellenEnAftrekken");
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("30"));
    QCOMPARE(ExerciseShown(f), QStringLiteral("20 - 5"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

// With both operations the boxes show the remembered limits after an
// addition and the subtraction's limits after a subtraction.
void ChoicesTest::bothOperationsChangeTheBoxesPerExercise()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    ScriptedRandom random{9, 11, 4};
    RandomSourceGuard guard(random);
    Choose(f, "OptellenEnAftrekken");
    QCOMPARE(ExerciseShown(f), QStringLiteral("12 - 5"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("20"));
    random.Append({0, 6, 4});
    Finish(f);
    PressOk(f);
    QCOMPARE(ExerciseShown(f), QStringLiteral("7 + 5"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("10"));
    random.Append({7, 11, 4});
    Finish(f);
    PressOk(f);
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("20"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

void ChoicesTest::uncheckingTerm1StillRaisesForSubtraction()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    Choose(f, "Term1AlleenTientallen");
    ScriptedRandom random{0, 16, 4};
    RandomSourceGuard guard(random);
    // Both operations, and an addition drawn: it leaves Max at 20.
    Choose(f, "OptellenEnAftrekken");
    QCOMPARE(ExerciseShown(f), QStringLiteral("10 + 5"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("20"));
    random.Append({9, 11, 4});
    Click(f, f.find<TCheckBox>("Term1AlleenTientallen"));
    QVERIFY(!f.find<TCheckBox>("Term1AlleenTientallen")->Checked());
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("30"));
    QCOMPARE(ExerciseShown(f), QStringLiteral("12 - 5"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

// The box is left first, with its own new exercise and new series; then
// the choice makes its exercise.
void ChoicesTest::choiceWhileABoxHasTheFocus()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    FinishRight(f);
    PressOk(f);
    Click(f, Box(f, "Max"));
    Type(f, QStringLiteral("50"));
    ScriptedRandom random{26, 4, 31, 4};
    RandomSourceGuard guard(random);
    Click(f, f.find<TRadioButton>("Aftrekken"));
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("50"));
    QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
    QVERIFY(f.find<TRadioButton>("Aftrekken")->Checked());
    QCOMPARE(ExerciseShown(f), QStringLiteral("32 - 5"));
    QCOMPARE(random.Remaining(), std::size_t(0));
}

// The keyboard selects as the mouse does: the arrow key moves the
// selection within the group, and the newly selected button reports.
void ChoicesTest::arrowKeysSelectTheNextOperation()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    auto* optellen = f.find<TRadioButton>("Optellen");
    optellen->SetFocus();
    ScriptedRandom random{11, 4};
    RandomSourceGuard guard(random);
    QTest::keyClick(f.window(), Qt::Key_Down);
    QVERIFY(f.find<TRadioButton>("Aftrekken")->Checked());
    QVERIFY(!optellen->Checked());
    QCOMPARE(ExerciseShown(f), QStringLiteral("12 - 5"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("20"));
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
    FormFixture f;
    NoMessageBoxes noBoxes;
    auto* radio = f->Find<TRadioButton>(button);
    Choose(f, qPrintable(button));
    Type(f, QStringLiteral("7"));
    ScriptedRandom random{};
    RandomSourceGuard guard(random);
    Click(f, radio);
    QVERIFY(radio->Checked());
    for (const char* group : {"GroupBox1", "Scherm"}) {
        int selected = 0;
        for (auto* r : f.find<TGroupBox>(group)->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly))
            selected += r->Checked();
        QCOMPARE(selected, 1);
    }
    QCOMPARE(f.find<TEdit>("Som")->Text(), QStringLiteral("7"));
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
    FormFixture f;
    NoMessageBoxes noBoxes;
    auto* check = f->Find<TCheckBox>(box);
    for (bool ticked : {true, false, true}) {
        FinishRight(f);
        PressOk(f);
        QCOMPARE(SeriesOf(f).number, QStringLiteral("2"));
        Click(f, check);
        QCOMPARE(check->Checked(), ticked);
        QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
        QCOMPARE(f.find<TBitBtn>("VolgendeOefening")->Visible(), false);
    }
}

QTEST_MAIN(ChoicesTest)
#include "tst_choices.moc"
