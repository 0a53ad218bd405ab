// The limit boxes Max and Max1, driven by real typing and clicking: what
// each way of leaving a box keeps, a box left unfinished when the OK button
// takes Enter, and no error box on any settings path.
#include "support/WindowTest.h"
#include "toolkit/SysUtils.h"

#include <QClipboard>

class LimitFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void workedTable_data();
    void workedTable();
    void term1WholeTens_data();
    void term1WholeTens();
    void additionWritesTheLimitBack();
    void enterAppliesAtOnce();
    void leavingUntouchedStillStartsOver();
    void clickingAFocusedBoxEmptiesItAgain();
    void clickFromBoxToBoxKeepsTheLimits_data();
    void clickFromBoxToBoxKeepsTheLimits();
    void boxToBoxRunsEachLeaveOnce();
    void reachingABoxFromTheOtherKeepsItsLimit_data();
    void reachingABoxFromTheOtherKeepsItsLimit();
    void focusHidesTheOkButton();
    void okButtonClickedFromABoxIsNotHeldDown();
    void max1AboveMaxIsAccepted();
    void noMoreThanTwoCharacters();
    void unfinishedBoxAndTheOkButton_data();
    void unfinishedBoxAndTheOkButton();
    void emptiedMax1MakesAProperSubtraction();
    void subtractionRaisesAnUnfinishedLimit_data();
    void subtractionRaisesAnUnfinishedLimit();
    void unfinishedLimitStaysInItsBox_data();
    void unfinishedLimitStaysInItsBox();
    void leftWithoutANumberAcrossASubtraction_data();
    void leftWithoutANumberAcrossASubtraction();
    void noMessageBoxOnAnySettingsPath();
};

void LimitFieldsTest::workedTable_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const std::pair<const char*, const char*> rows[] = {
        {"47", "40"}, {"99", "90"}, {"30", "30"}, {"12", "10"}, {"5", "10"}, {" 5", "10"},
        {"5 ", "10"}, {"09", "10"}, {"0", "10"}, {"-3", "10"}, {"+5", "10"}, {"", "40"},
        {"  ", "40"}, {"ab", "40"}, {"4.", "40"}, {"-", "40"}};
    for (const char* box : {"Max", "Max1"}) {
        for (bool byEnter : {true, false}) {
            for (const auto& [typed, kept] : rows) {
                QTest::addRow("%s '%s' %s", box, typed, byEnter ? "Enter" : "click")
                    << QString::fromLatin1(box) << byEnter << QString::fromLatin1(typed) << QString::fromLatin1(kept);
            }
        }
    }
}

// The box showed 40 when it gained the focus; the series had moved on.
void LimitFieldsTest::workedTable()
{
    QFETCH(QString, box);
    QFETCH(bool, byEnter);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    TEdit* edit = f.find<TEdit>(box);
    f.setLimit(box, QStringLiteral("40"));
    QCOMPARE(edit->Text(), QStringLiteral("40"));
    f.finish();
    f.pressOk();
    QCOMPARE(f.series().number, QStringLiteral("2"));

    f.click(edit);
    QCOMPARE(edit->Text(), QString());
    f.type(typed);
    if (byEnter)
        f.enter();
    else
        f.click("Som");

    QVERIFY(f->Som->Focused());
    const QString& remembered = box == QLatin1String("Max") ? f->Oefening.GeldigeMax : f->Oefening.GeldigeMax1;
    QCOMPARE(remembered, kept);
    QCOMPARE(edit->Text(), kept);
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
    QCOMPARE(f.invariants().Exercise(), QString());
}

void LimitFieldsTest::term1WholeTens_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("shown");
    // The raise to 30 lasts with subtraction, which reads the box as it is;
    // an addition writes the remembered limit back and raises it to 20 only.
    QTest::newRow("subtraction 20") << "Aftrekken" << "20" << "20" << "30";
    QTest::newRow("subtraction 5") << "Aftrekken" << "5" << "10" << "30";
    QTest::newRow("subtraction 40") << "Aftrekken" << "40" << "40" << "40";
    QTest::newRow("addition 20") << "Optellen" << "20" << "20" << "20";
    QTest::newRow("addition 5") << "Optellen" << "5" << "10" << "20";
    QTest::newRow("addition 40") << "Optellen" << "40" << "40" << "40";
}

void LimitFieldsTest::term1WholeTens()
{
    QFETCH(QString, operation);
    QFETCH(QString, typed);
    QFETCH(QString, remembered);
    QFETCH(QString, shown);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose(operation);
    f.click("Term1AlleenTientallen");
    QVERIFY(f->Term1AlleenTientallen->Checked());

    f.setLimit("Max", typed);
    QCOMPARE(f->Oefening.GeldigeMax, remembered);
    QCOMPARE(f->Max->Text(), shown);
    const int term1 = StrToInt(f->lblTerm1->Caption());
    QVERIFY(term1 % 10 == 0 && term1 < StrToInt(shown));
}

// After 47 the box shows 40, and the new addition keeps Term1 below it.
void LimitFieldsTest::additionWritesTheLimitBack()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    for (int i = 0; i < 20; ++i) {
        f.setLimit("Max", QStringLiteral("47"));
        QCOMPARE(f->Max->Text(), QStringLiteral("40"));
        QVERIFY(StrToInt(f->lblTerm1->Caption()) < 40);
    }
}

void LimitFieldsTest::enterAppliesAtOnce()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.click("Max1");
    f.type(QStringLiteral("30"));
    QVERIFY(f->Max1->Focused());
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
    f.enter();
    QVERIFY(f->Som->Focused());
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("30"));
}

// Clicking into a box and leaving it as it is: the old limit, but a new
// exercise and a new series all the same.
void LimitFieldsTest::leavingUntouchedStillStartsOver()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.finishRight();
    f.pressOk();
    QCOMPARE(f.series(), (Series{"2", "1", "2"}));
    f.type(QStringLiteral("7"));
    QCOMPARE(f->Som->Text(), QStringLiteral("7"));

    f.click("Max");
    f.click("Som");
    QCOMPARE(f->Max->Text(), QStringLiteral("10"));
    QCOMPARE(f->Som->Text(), QString());
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
}

void LimitFieldsTest::clickingAFocusedBoxEmptiesItAgain()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.setLimit("Max", QStringLiteral("60"));
    f.click("Max");
    f.type(QStringLiteral("4"));
    f.click("Max");
    QCOMPARE(f->Max->Text(), QString());
    QVERIFY(f->Max->Focused());
    // The second click did not enter the box again: 60 is still the text
    // to go back to.
    f.enter();
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("60"));
}

// Leaving one box for the other with a click makes a new exercise, which
// puts the focus in the result field before the click reaches the other
// box; that box still goes back to its own limit when nothing is typed.
void LimitFieldsTest::clickFromBoxToBoxKeepsTheLimits_data()
{
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("max1");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("maxAfter");
    QTest::addColumn<QString>("max1After");
    QTest::newRow("from Max into Max1") << "10" << "50" << QStringList{"Max", "30", "Max1", "Enter"} << "30" << "50";
    QTest::newRow("from Max1 into Max") << "50" << "10" << QStringList{"Max1", "30", "Max", "Enter"} << "50" << "30";
    QTest::newRow("back and forth without typing")
        << "40" << "60" << QStringList{"Max", "Max1", "Max", "Max1", "Enter"} << "40" << "60";
    QTest::newRow("back and forth, then typed")
        << "40" << "60" << QStringList{"Max", "Max1", "Max", "70", "Max1", "Enter"} << "70" << "60";
}

void LimitFieldsTest::clickFromBoxToBoxKeepsTheLimits()
{
    QFETCH(QString, max);
    QFETCH(QString, max1);
    QFETCH(QStringList, steps);
    QFETCH(QString, maxAfter);
    QFETCH(QString, max1After);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.setLimit("Max", max);
    f.setLimit("Max1", max1);
    for (const QString& step : steps) {
        if (step == QLatin1String("Enter"))
            f.enter();
        else if (step.startsWith(u'M'))
            f.click(step);
        else
            f.type(step);
    }
    QCOMPARE(f->Max->Text(), maxAfter);
    QCOMPARE(f->Max1->Text(), max1After);
    QCOMPARE(f->Oefening.GeldigeMax, maxAfter);
    QCOMPARE(f->Oefening.GeldigeMax1, max1After);
}

// The handlers that a click from one box into the other runs, in order:
// the first box is left, its new exercise puts the focus in the result
// field, and the click takes it from there into the second box. The
// second box, which never had the focus before the click, is not left.
void LimitFieldsTest::boxToBoxRunsEachLeaveOnce()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    QStringList handlers;
    const auto log = [&handlers](TControl* control, TNotifyEvent TControl::*event, const char* name) {
        control->*event = [&handlers, name, handler = control->*event](TObject* sender) {
            handlers << QString::fromLatin1(name);
            if (handler)
                handler(sender);
        };
    };
    log(f->Max, &TControl::OnEnter, "MaxEnter");
    log(f->Max, &TControl::OnClick, "MaxClick");
    log(f->Max, &TControl::OnExit, "MaxExit");
    log(f->Max1, &TControl::OnEnter, "Max1Enter");
    log(f->Max1, &TControl::OnClick, "Max1Click");
    log(f->Max1, &TControl::OnExit, "Max1Exit");
    log(f->Som, &TControl::OnExit, "SomExit");

    f.click("Max");
    QCOMPARE(handlers, (QStringList{"SomExit", "MaxEnter", "MaxClick"}));
    handlers.clear();
    f.click("Max1");
    QCOMPARE(handlers, (QStringList{"MaxExit", "Max1Click", "SomExit", "Max1Enter"}));
    handlers.clear();
    f.enter();
    QCOMPARE(handlers, (QStringList{"Max1Exit"}));
}

// With whole tens for Term1, Max shows 20 and remembers 10 while additions
// are made. Max1 has the focus when Max is reached: by a click, by a right
// click, or by a press that is dragged off before it is let go. Max is
// then clicked and left without a key typed: it keeps the 20 it showed.
void LimitFieldsTest::reachingABoxFromTheOtherKeepsItsLimit_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("click") << "click";
    QTest::newRow("right click") << "right click";
    QTest::newRow("press dragged off") << "press dragged off";
}

void LimitFieldsTest::reachingABoxFromTheOtherKeepsItsLimit()
{
    QFETCH(QString, way);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.click("Term1AlleenTientallen");
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    f.click("Max1");

    if (way == QLatin1String("click")) {
        f.click("Max");
    } else if (way == QLatin1String("right click")) {
        // The box's menu comes up at the press, and is closed at once.
        f.press(f->Max, Qt::RightButton);
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        f.release(f->Max, Qt::RightButton);
    } else {
        f.press(f->Max);
        f.moveTo(f->lblTerm1);
        f.release(f->lblTerm1);
    }
    // Max was not left: it remembers what it did, and shows what it did
    // unless the click emptied it.
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));
    QCOMPARE(f->Max->Text(), way == QLatin1String("click") ? QString() : QStringLiteral("20"));

    f.click("Max");
    f.click("Som");
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("20"));
    QCOMPARE(f->Max->Text(), QStringLiteral("20"));
    QVERIFY(WindowInvariants::IsLimit(f->Max1->Text()));
}

void LimitFieldsTest::focusHidesTheOkButton()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    auto* ok = f->VolgendeOefening;
    f.finish();
    QVERIFY(ok->Visible());
    f.click("Max1");
    QVERIFY(!ok->Visible());
    // A label takes no focus: the box keeps it.
    f.click("Label3");
    QVERIFY(!ok->Visible());
    QVERIFY(f->Max1->Focused());
    f.enter();
    QVERIFY(!ok->Visible());
    // Only "?!" shows it again while a box has the focus.
    f.click("Max");
    f.finish();
    QVERIFY(ok->Visible());
    QVERIFY(f->Max->Focused());
}

// The OK button is clicked while a box has the focus: the press leaves the
// box, whose new exercise hides the button before the press reaches it.
// The button does not stay held down: when "?!" later shows it under a
// double click, the second half of the double click does not click it.
void LimitFieldsTest::okButtonClickedFromABoxIsNotHeldDown()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.click("Max1");
    f.finish();
    QVERIFY(f->VolgendeOefening->Visible());
    f.pressOk();
    QVERIFY(!f->VolgendeOefening->Visible());
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));

    f.answerRight();
    QTest::mouseDClick(f.window(), Qt::LeftButton, {}, f.at(f->Label10));
    QCOMPARE(f.series(), (Series{"1", "1", "1"}));
    QVERIFY(f->VolgendeOefening->Visible());
    QVERIFY(f->Kontrol5->Visible());
}

void LimitFieldsTest::max1AboveMaxIsAccepted()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.setLimit("Max1", QStringLiteral("50"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("50"));
    QCOMPARE(f->Max1->Text(), QStringLiteral("50"));
    QCOMPARE(f->Max->Text(), QStringLiteral("10"));
}

void LimitFieldsTest::noMoreThanTwoCharacters()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.click("Max");
    f.type(QStringLiteral("123"));
    QCOMPARE(f->Max->Text(), QStringLiteral("12"));
    f.enter();
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));

    QApplication::clipboard()->setText(QStringLiteral("345"));
    f.click("Max1");
    QTest::keyClick(f.window(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f->Max1->Text(), QStringLiteral("34"));
    f.enter();
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("30"));
}

void LimitFieldsTest::unfinishedBoxAndTheOkButton_data()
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
void LimitFieldsTest::unfinishedBoxAndTheOkButton()
{
    QFETCH(QString, operation);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose(operation);
    TEdit* edit = f.find<TEdit>(box);
    const QString before = edit->Text();
    f.click(edit);
    f.type(typed);
    f.finish();
    QVERIFY(f->VolgendeOefening->Visible());
    QVERIFY(edit->Focused());
    f.enter();

    QVERIFY(f->Som->Focused());
    QCOMPARE(f.invariants().Exercise(), QString());
    QVERIFY(WindowInvariants::IsLimit(f->Max->Text()));
    QVERIFY(WindowInvariants::IsLimit(f->Max1->Text()));
    const QString& remembered = box == QLatin1String("Max") ? f->Oefening.GeldigeMax : f->Oefening.GeldigeMax1;
    QVERIFY(WindowInvariants::IsLimit(remembered));
    // An addition puts the remembered limit back before the box is left.
    if (operation == QLatin1String("Optellen"))
        QCOMPARE(remembered, before);
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
}

// The exercise of the OK button is drawn from the remembered limits (a
// draw below 10 for Term2), and the box's own leave handling follows with
// the next exercise.
void LimitFieldsTest::emptiedMax1MakesAProperSubtraction()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("Aftrekken");
    f.click("Max1");
    f.finish();
    ScriptedRandom random{11, 8, 12, 5};
    RandomSourceGuard guard(random);
    f.enter();
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(f.exerciseShown(), QStringLiteral("13 - 6"));
    QCOMPARE(f.invariants().Exercise(), QString());
    QCOMPARE(f->Max1->Text(), QStringLiteral("10"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
}

// Subtraction chosen and the boxes left at Max 40 and Max1 30. A box is
// clicked and given a text, "?!" shows the OK button, and Enter in the box
// makes the next subtraction from what the box holds: a whole number is
// raised as a subtraction raises a limit (Max to at least 20; Max1 to 10
// when it leaves no Term2 to draw), any other text gives way to the box's
// remembered limit. Leaving the box then keeps that limit, corrected as
// every limit is, and makes the exercise on screen with it.
void LimitFieldsTest::subtractionRaisesAnUnfinishedLimit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Max 5") << "Max" << "5" << "20";
    QTest::newRow("Max 09") << "Max" << "09" << "20";
    QTest::newRow("Max 0") << "Max" << "0" << "20";
    QTest::newRow("Max -5") << "Max" << "-5" << "20";
    QTest::newRow("Max +5") << "Max" << "+5" << "20";
    QTest::newRow("Max 25") << "Max" << "25" << "20";
    QTest::newRow("Max 75") << "Max" << "75" << "70";
    QTest::newRow("Max empty") << "Max" << "" << "40";
    QTest::newRow("Max ab") << "Max" << "ab" << "40";
    QTest::newRow("Max lone minus") << "Max" << "-" << "40";
    QTest::newRow("Max1 5") << "Max1" << "5" << "10";
    QTest::newRow("Max1 0") << "Max1" << "0" << "10";
    QTest::newRow("Max1 -5") << "Max1" << "-5" << "10";
    QTest::newRow("Max1 25") << "Max1" << "25" << "20";
    QTest::newRow("Max1 empty") << "Max1" << "" << "30";
    QTest::newRow("Max1 4.") << "Max1" << "4." << "30";
}

void LimitFieldsTest::subtractionRaisesAnUnfinishedLimit()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("Aftrekken");
    f.setLimit("Max", QStringLiteral("40"));
    f.setLimit("Max1", QStringLiteral("30"));
    const bool term1 = box == QLatin1String("Max");
    TEdit* edit = f.find<TEdit>(box);

    f.click(edit);
    f.type(typed);
    f.finish();
    QVERIFY(edit->Focused());
    f.enter();
    QCOMPARE(edit->Text(), kept);
    QCOMPARE(term1 ? f->Oefening.GeldigeMax : f->Oefening.GeldigeMax1, kept);
    const int term = StrToInt((term1 ? f->lblTerm1 : f->lblTerm2)->Caption());
    QVERIFY2(term < StrToInt(kept), qPrintable(f.exerciseShown()));
    QCOMPARE(f.invariants().Exercise(), QString());
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
}

void LimitFieldsTest::unfinishedLimitStaysInItsBox_data()
{
    QTest::addColumn<bool>("tens1");
    QTest::addColumn<bool>("tens2");
    QTest::addColumn<QString>("max");  // after Max is left
    QTest::newRow("no whole tens") << false << false << "20";
    QTest::newRow("Term2 whole tens") << false << true << "20";
    QTest::newRow("Term1 whole tens") << true << false << "30";
    QTest::newRow("both whole tens") << true << true << "30";
}

// Subtraction with the limits 40 and 30. "265" typed into Max leaves "26"
// in it, "?!" shows the OK button and Enter in the box makes the next
// subtraction before the box is left: Max1 takes no more than Max's limit,
// never the "26" typed so far, and both boxes show limits once Max is left.
void LimitFieldsTest::unfinishedLimitStaysInItsBox()
{
    QFETCH(bool, tens1);
    QFETCH(bool, tens2);
    QFETCH(QString, max);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("Aftrekken");
    if (tens1)
        f.click(f->Term1AlleenTientallen);
    if (tens2)
        f.click(f->Term2AlleenTientallen);
    f.setLimit("Max", QStringLiteral("40"));
    f.setLimit("Max1", QStringLiteral("30"));

    f.click(f->Max);
    f.type(QStringLiteral("265"));
    QCOMPARE(f->Max->Text(), QStringLiteral("26"));
    f.finish();
    f.enter();
    QVERIFY(f->Som->Focused());
    QCOMPARE(f->Max->Text(), max);
    QCOMPARE(f->Max1->Text(), QStringLiteral("20"));
    QCOMPARE(f.invariants().All(), QString());
}

void LimitFieldsTest::leftWithoutANumberAcrossASubtraction_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("limits");     // remembered, and shown by the addition on screen
    QTest::addColumn<QList<int>>("draws");      // the subtraction of the OK button, then that of the leave
    QTest::addColumn<QString>("remembered");    // the box's limit after it is left
    QTest::addColumn<QString>("shown");         // and what it shows in the subtraction
    // 32 - 5 under Max 80 and Max1 80; 15 - 7 under Max 20 and Max1 10.
    const QList<int> below80{9, 31, 4, 9, 31, 4}, below20{9, 14, 6, 9, 14, 6};
    QTest::newRow("Max1 90, nothing typed") << "Max1" << "" << QList<int>{80, 90} << below80 << "90" << "80";
    QTest::newRow("Max1 90, letters") << "Max1" << "ab" << QList<int>{80, 90} << below80 << "90" << "80";
    QTest::newRow("Max 10, nothing typed") << "Max" << "" << QList<int>{10, 10} << below20 << "10" << "20";
    QTest::newRow("Max 10, a sign") << "Max" << "-" << QList<int>{10, 10} << below20 << "10" << "20";
}

// Additions and subtractions, an addition on screen. A box is clicked,
// nothing that is a number typed, "?!" shows the OK button and Enter in the
// box makes a subtraction, which lowers Max1 to Max or raises Max to 20 in
// what the boxes show. Leaving the box puts back the limit that it showed,
// as leaving it without typing always does: the limit is not the one that
// this subtraction needed.
void LimitFieldsTest::leftWithoutANumberAcrossASubtraction()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QList<int>, limits);
    QFETCH(QList<int>, draws);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    f.choose("OptellenEnAftrekken");
    f.rememberLimits(limits[0], limits[1]);
    f.makeExercise({0, 6, 8});  // 7 + 9
    TEdit* edit = f.find<TEdit>(box);

    f.click(edit);
    f.type(typed);
    f.finish();
    {
        ScriptedRandom script = WindowFixture::scripted(draws);
        RandomSourceGuard guard(script);
        f.enter();
        QCOMPARE(script.Remaining(), std::size_t(0));
    }
    QCOMPARE(f.exerciseShown(), QStringLiteral("%1 - %2").arg(draws[1] + 1).arg(draws[2] + 1));
    QTEST(box == QLatin1String("Max") ? f->Oefening.GeldigeMax : f->Oefening.GeldigeMax1, "remembered");
    QTEST(edit->Text(), "shown");
    QCOMPARE(f.invariants().All(), QString());
}

// Every setting state, every box, texts of every kind and every way of
// leaving a box; the exercise on screen must always add up, and the boxes
// hold limits once they are left.
void LimitFieldsTest::noMessageBoxOnAnySettingsPath()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    auto* term1 = f->Term1AlleenTientallen;
    auto* term2 = f->Term2AlleenTientallen;
    const QStringList texts = {"", "0", "-9", "+", "a", "5", "25", "99", " 4"};
    int steps = 0;
    auto verify = [&](const char* how) {
        ++steps;
        const QString where = QStringLiteral("step %1 (%2): %3 / %4").arg(steps).arg(how)
                                  .arg(f->Max->Text(), f->Max1->Text());
        const QString broken = f.invariants().Exercise();
        QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(": ") + broken));
        QVERIFY2(WindowInvariants::IsLimit(f->Max->Text()) && WindowInvariants::IsLimit(f->Max1->Text()),
                 qPrintable(where));
        if (f->Label5->Caption() == QLatin1String("-"))
            QVERIFY2(StrToInt(f->Max1->Text()) <= StrToInt(f->Max->Text()), qPrintable(where));
    };
    for (const char* operation : {"Optellen", "Aftrekken", "OptellenEnAftrekken"}) {
        f.choose(operation);
        verify(operation);
        for (const char* layout : {"Model1", "Model2"}) {
            f.choose(layout);
            verify(layout);
            for (int ticks = 0; ticks < 4; ++ticks) {
                if (term1->Checked() != bool(ticks & 1))
                    f.click(term1);
                if (term2->Checked() != bool(ticks & 2))
                    f.click(term2);
                verify("ticks");
                for (const char* box : {"Max", "Max1"}) {
                    const char* other = box == QLatin1String("Max") ? "Max1" : "Max";
                    for (const QString& text : texts) {
                        f.setLimit(box, text);
                        verify("Enter");

                        f.click(box);
                        f.type(text);
                        f.click("Som");
                        verify("click");

                        f.click(box);
                        f.type(text);
                        f.finish();
                        f.enter();
                        verify("OK");

                        f.click(box);
                        f.type(text);
                        f.click(other);
                        f.enter();
                        verify("other box");

                        f.click(box);
                        f.type(text);
                        f.click(term2);
                        f.click(term2);
                        verify("check box");
                    }
                }
            }
        }
    }
}

QTEST_MAIN(LimitFieldsTest)
#include "tst_limitfields.moc"
