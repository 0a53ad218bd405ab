// A limit box left unfinished when the OK button takes Enter, the points
// of an exercise replaced after "?!", and no error box on any settings path.
#include "SettingsDriver.h"

using namespace settings_test;

class MendedFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void unfinishedBoxAndTheOkButton_data();
    void unfinishedBoxAndTheOkButton();
    void emptiedMax1MakesAProperSubtraction();
    void finishedExerciseReplacedByAChoice_data();
    void finishedExerciseReplacedByAChoice();
    void openExerciseReplacedByAChoice_data();
    void openExerciseReplacedByAChoice();
    void noMessageBoxOnAnySettingsPath();
};

void MendedFaultsTest::unfinishedBoxAndTheOkButton_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    for (const char* operation : {"Aftrekken", "OptellenEnAftrekken", "Optellen"}) {
        for (const char* box : {"Max", "Max1"}) {
            for (const char* typed : {"", "0", "-5", "-", "+", "ab", "5", "4.", "70"})
                QTest::addRow("%s %s '%s'", operation, box, typed) << operation << box << typed;
        }
    }
}

// The box has the focus, "?!" shows the OK button, and Enter in the box
// goes to that button: a new exercise is made from whatever the box holds,
// and the box is left after it.
void MendedFaultsTest::unfinishedBoxAndTheOkButton()
{
    QFETCH(QString, operation);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    FormFixture f;
    NoMessageBoxes noBoxes;
    Choose(f, qPrintable(operation));
    TEdit* edit = Box(f, qPrintable(box));
    const QString before = edit->Text();
    Click(f, edit);
    Type(f, typed);
    Finish(f);
    QVERIFY(f.find<TBitBtn>("VolgendeOefening")->Visible());
    QVERIFY(edit->Focused());
    PressEnter(f);

    QVERIFY(f.find<TEdit>("Som")->Focused());
    QVERIFY(ExerciseIsWhole(f));
    QVERIFY(IsLimit(Box(f, "Max")->Text()));
    QVERIFY(IsLimit(Box(f, "Max1")->Text()));
    const QString& remembered = box == QLatin1String("Max") ? f->Oefening.GeldigeMax : f->Oefening.GeldigeMax1;
    QVERIFY(IsLimit(remembered));
    // An addition puts the remembered limit back before the box is left.
    if (operation == QLatin1String("Optellen"))
        QCOMPARE(remembered, before);
    QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
}

// The exercise of the OK button is drawn from the remembered limits (a
// draw below 10 for Term2), and the box's own leave handling follows with
// the next exercise.
void MendedFaultsTest::emptiedMax1MakesAProperSubtraction()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    Choose(f, "Aftrekken");
    Click(f, Box(f, "Max1"));
    Finish(f);
    ScriptedRandom random{11, 8, 12, 5};
    RandomSourceGuard guard(random);
    PressEnter(f);
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(ExerciseShown(f), QStringLiteral("13 - 6"));
    QVERIFY(ExerciseIsWhole(f));
    QCOMPARE(Box(f, "Max1")->Text(), QStringLiteral("10"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
}

void MendedFaultsTest::finishedExerciseReplacedByAChoice_data()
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
void MendedFaultsTest::finishedExerciseReplacedByAChoice()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    FormFixture f;
    NoMessageBoxes noBoxes;
    for (const QString& name : before)
        Choose(f, qPrintable(name));
    FinishRight(f);
    QCOMPARE(SeriesOf(f), (Series{"1", "1", "1"}));
    Choose(f, qPrintable(change));
    QCOMPARE(SeriesOf(f), (Series{"2", "1", "2"}));
    QVERIFY(!f.find<TBitBtn>("VolgendeOefening")->Visible());
    FinishRight(f);
    QCOMPARE(SeriesOf(f), (Series{"2", "2", "2"}));
    PressOk(f);
    QCOMPARE(SeriesOf(f), (Series{"3", "2", "3"}));
}

void MendedFaultsTest::openExerciseReplacedByAChoice_data()
{
    finishedExerciseReplacedByAChoice_data();
}

// An exercise replaced before "?!" earns nothing and keeps its place.
void MendedFaultsTest::openExerciseReplacedByAChoice()
{
    QFETCH(QStringList, before);
    QFETCH(QString, change);
    FormFixture f;
    NoMessageBoxes noBoxes;
    for (const QString& name : before)
        Choose(f, qPrintable(name));
    AnswerRight(f);
    Choose(f, qPrintable(change));
    QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
    FinishRight(f);
    QCOMPARE(SeriesOf(f), (Series{"1", "1", "1"}));
}

// Every setting state, every box, texts of every kind and every way of
// leaving a box; the exercise on screen must always add up, and the boxes
// hold limits once they are left.
void MendedFaultsTest::noMessageBoxOnAnySettingsPath()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    auto* term1 = f.find<TCheckBox>("Term1AlleenTientallen");
    auto* term2 = f.find<TCheckBox>("Term2AlleenTientallen");
    const QStringList texts = {"", "0", "-9", "+", "a", "5", "25", "99", " 4"};
    int steps = 0;
    auto verify = [&](const char* how) {
        ++steps;
        const QString where = QStringLiteral("step %1 (%2): %3 / %4").arg(steps).arg(how)
                                  .arg(Box(f, "Max")->Text(), Box(f, "Max1")->Text());
        QVERIFY2(ExerciseIsWhole(f), qPrintable(where));
        QVERIFY2(IsLimit(Box(f, "Max")->Text()) && IsLimit(Box(f, "Max1")->Text()), qPrintable(where));
        if (f.find<TLabel>("Label5")->Caption() == QLatin1String("-"))
            QVERIFY2(StrToInt(Box(f, "Max1")->Text()) <= StrToInt(Box(f, "Max")->Text()), qPrintable(where));
    };
    for (const char* operation : {"Optellen", "Aftrekken", "OptellenEnAftrekken"}) {
        Choose(f, operation);
        verify(operation);
        for (const char* layout : {"Model1", "Model2"}) {
            Choose(f, layout);
            verify(layout);
            for (int ticks = 0; ticks < 4; ++ticks) {
                if (term1->Checked() != bool(ticks & 1))
                    Click(f, term1);
                if (term2->Checked() != bool(ticks & 2))
                    Click(f, term2);
                verify("ticks");
                for (const char* box : {"Max", "Max1"}) {
                    const char* other = box == QLatin1String("Max") ? "Max1" : "Max";
                    for (const QString& text : texts) {
                        SetLimit(f, box, text);
                        verify("Enter");

                        Click(f, Box(f, box));
                        Type(f, text);
                        Click(f, f.find<TEdit>("Som"));
                        verify("click");

                        Click(f, Box(f, box));
                        Type(f, text);
                        Finish(f);
                        PressEnter(f);
                        verify("OK");

                        Click(f, Box(f, box));
                        Type(f, text);
                        Click(f, Box(f, other));
                        PressEnter(f);
                        verify("other box");

                        Click(f, Box(f, box));
                        Type(f, text);
                        Click(f, term2);
                        Click(f, term2);
                        verify("check box");
                    }
                }
            }
        }
    }
}

QTEST_MAIN(MendedFaultsTest)
#include "tst_mendedfaults.moc"
