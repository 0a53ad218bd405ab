// The keys for a child without a mouse: F2 stands for the mouse held on
// "?", F3 for a click on "?!", F4 for the mouse held on the "?" in the
// loop, and a key each for a click on the swapper, the info picture, the
// info panel's OK and STOP. Real key events, sent to the window as the
// window system sends them, with the repeats of a key that is held down.
#include "support/WindowTest.h"

class MouseKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void checkLastsAsLongAsTheKey();
    void finishCountsOnce();
    void loopValueLastsAsLongAsTheKey();
    void keysReachOnlyWhatTheMouseReaches_data();
    void keysReachOnlyWhatTheMouseReaches();
    void typingKeepsItsMeaning();
    void ctrlOrAltMakesAnotherKey();
    void leavingTheWindowLetsGo();
    void keysClickTheirControl_data();
    void keysClickTheirControl();
    void finishBrokenOffIsNoFinish_data();
    void finishBrokenOffIsNoFinish();
    void pressThatBreaksAHoldLandsWhereAimed();
    void holdAcrossANewExerciseClicksNothing_data();
    void holdAcrossANewExerciseClicksNothing();
};

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRight(131, 236, 192);
const QColor kWrong(255, 138, 138);

QColor ColourOf(const WindowFixture& f, const char* field)
{
    return f.find<TEdit>(field)->Color().ToQColor();
}

// Every shown answer field: the result in the colour given, the others
// right.
bool Coloured(const WindowFixture& f, const QColor& result)
{
    for (const auto& [field, solution] : kAnswerFields) {
        Q_UNUSED(solution);
        if (!f.find<TEdit>(field)->Visible())
            continue;
        if (ColourOf(f, field) != (QLatin1String(field) == QLatin1String("Som") ? result : kRight))
            return false;
    }
    return true;
}

bool AllWhite(const WindowFixture& f)
{
    for (const auto& [field, solution] : kAnswerFields) {
        Q_UNUSED(solution);
        if (ColourOf(f, field) != kWhite)
            return false;
    }
    return true;
}

// What a key held down sends while it is held: a release and a press,
// both marked as repeats.
void Repeat(const WindowFixture& f, Qt::Key key)
{
    QTest::simulateEvent(f.window(), false, key, {}, QString(), true);
    QTest::simulateEvent(f.window(), true, key, {}, QString(), true);
}

}  // namespace

void MouseKeysTest::checkLastsAsLongAsTheKey()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.answerRight();
    f.click(f->Som);
    // A result that its exit would clean: the check sees it as it stands.
    f->Som->SetText(QStringLiteral(" 5"));
    const Series before = f.series();

    QTest::keyPress(f.window(), Qt::Key_F2);
    QVERIFY(Coloured(f, kWrong));
    for (int i = 0; i < 5; ++i) {
        Repeat(f, Qt::Key_F2);
        QVERIFY2(Coloured(f, kWrong), "the colours flicker while the key is held");
    }
    QTest::keyRelease(f.window(), Qt::Key_F2);
    QVERIFY(AllWhite(f));

    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(f->Som->Text(), QStringLiteral(" 5"));
    QCOMPARE(f.series(), before);
    QVERIFY(f->Label3->Visible() && f->Label10->Visible() && !f->VolgendeOefening->Visible());
}

void MouseKeysTest::finishCountsOnce()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.answerRight();
    QTest::keyPress(f.window(), Qt::Key_F3);
    for (int i = 0; i < 5; ++i)
        Repeat(f, Qt::Key_F3);
    // A click is counted when the button is let go.
    QVERIFY(f->Label10->Visible());
    QTest::keyRelease(f.window(), Qt::Key_F3);

    QCOMPARE(f.series(), (Series{"1", "1", "1"}));
    QVERIFY(!f->Label3->Visible() && !f->Label10->Visible() && f->VolgendeOefening->Visible());
    QVERIFY(f->Kontrol5->Visible());
    QVERIFY(Coloured(f, kRight));
    // Enter goes on, as after a click on "?!".
    f.enter();
    QCOMPARE(f.series(), (Series{"2", "1", "2"}));
}

void MouseKeysTest::loopValueLastsAsLongAsTheKey()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QVERIFY(f->Label15->Visible());
    QVERIFY(!f->Label4->Visible());
    QTest::keyPress(f.window(), Qt::Key_F4);
    QVERIFY(f->Label4->Visible());
    for (int i = 0; i < 5; ++i) {
        Repeat(f, Qt::Key_F4);
        QVERIFY2(f->Label4->Visible(), "the loop value flickers while the key is held");
    }
    QTest::keyRelease(f.window(), Qt::Key_F4);
    QVERIFY(!f->Label4->Visible());
    QVERIFY(AllWhite(f));
}

void MouseKeysTest::keysReachOnlyWhatTheMouseReaches_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("finished");  // else the info panel lies over the exercise

    QTest::newRow("F2 after '?!'") << Qt::Key_F2 << true;
    QTest::newRow("F3 after '?!'") << Qt::Key_F3 << true;
    QTest::newRow("F2 under the info panel") << Qt::Key_F2 << false;
    QTest::newRow("F3 under the info panel") << Qt::Key_F3 << false;
    QTest::newRow("F4 under the info panel") << Qt::Key_F4 << false;
}

void MouseKeysTest::keysReachOnlyWhatTheMouseReaches()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, finished);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.answerRight();
    if (finished)
        f.finish();
    else
        f.click(f->Image1);
    const Series before = f.series();
    const QStringList shown = f.shownControls();
    const QColor result = ColourOf(f, "Som");

    QTest::keyPress(f.window(), key);
    QCOMPARE(f.shownControls(), shown);
    QCOMPARE(ColourOf(f, "Som"), result);
    QTest::keyRelease(f.window(), key);
    QCOMPARE(f.series(), before);
    QCOMPARE(f.shownControls(), shown);
    QCOMPARE(ColourOf(f, "Som"), result);
}

void MouseKeysTest::typingKeepsItsMeaning()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    f.type(QStringLiteral("1"));
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) {
        QTest::keyPress(f.window(), key);
        QTest::keyRelease(f.window(), key);
        if (key == Qt::Key_F3)
            break;  // the exercise is finished now
    }
    f.type(QStringLiteral("2"));
    QCOMPARE(f->Som->Text(), QStringLiteral("12"));
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    // Enter still goes to the OK button of the finished exercise.
    f.enter();
    QCOMPARE(f.series().number, QStringLiteral("2"));
    // And in an open one it still walks the fields.
    f.enter();
    QCOMPARE(f.focusName(), f->Model1->Checked() ? QStringLiteral("Invul3") : QStringLiteral("Term2Invul1"));
}

void MouseKeysTest::ctrlOrAltMakesAnotherKey()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QTest::keyPress(f.window(), Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(AllWhite(f));
    QTest::keyRelease(f.window(), Qt::Key_F2, Qt::ControlModifier);
    // Held without, let go with Ctrl down: the key is let go all the same.
    QTest::keyPress(f.window(), Qt::Key_F2);
    QVERIFY(!AllWhite(f));
    QTest::keyRelease(f.window(), Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(AllWhite(f));
}

void MouseKeysTest::leavingTheWindowLetsGo()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QTest::keyPress(f.window(), Qt::Key_F2);
    QVERIFY(!AllWhite(f));
    // The key is let go in another window, which this one never hears of.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(AllWhite(f));
    f->activateWindow();
    QApplication::setActiveWindow(&f.form());
    QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    QTest::keyRelease(f.window(), Qt::Key_F2);
    QVERIFY(AllWhite(f));
}

void MouseKeysTest::keysClickTheirControl_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("infoOpen");
    QTest::newRow("F5: the swapper") << Qt::Key_F5 << false << "Image5" << false;
    QTest::newRow("F6: the info picture") << Qt::Key_F6 << false << "Image1" << false;
    QTest::newRow("Escape: OK of the info panel") << Qt::Key_Escape << false << "OKKnop" << true;
    QTest::newRow("Ctrl+Q: STOP") << Qt::Key_Q << true << "Image3" << false;
    // The info panel covers the middle of STOP but not its left edge,
    // where the mouse can still click it.
    QTest::newRow("Ctrl+Q: STOP beside the info panel") << Qt::Key_Q << true << "Image3" << true;
}

// A key clicks its control when it is let go, as the mouse's button does,
// once however long it is held.
void MouseKeysTest::keysClickTheirControl()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, ctrl);
    QFETCH(QString, control);
    QFETCH(bool, infoOpen);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    // 7 + 25 offers the swapper.
    f.rememberLimits(10, 30);
    f.makeExercise({6, 24});
    if (infoOpen)
        f.click(f->Image1);
    QStringList clicks;
    f.find(control)->OnClick = [&clicks](TObject* sender) { clicks << static_cast<QWidget*>(sender)->objectName(); };

    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyPress(f.window(), key, modifiers);
    QTest::simulateEvent(f.window(), false, key, modifiers, QString(), true);
    QTest::simulateEvent(f.window(), true, key, modifiers, QString(), true);
    QCOMPARE(clicks, QStringList());
    QTest::keyRelease(f.window(), key, modifiers);
    QCOMPARE(clicks, QStringList{control});
}

void MouseKeysTest::finishBrokenOffIsNoFinish_data()
{
    QTest::addColumn<QString>("breaking");
    QTest::newRow("the window loses the keyboard") << "window";
    QTest::newRow("a mouse button is pressed") << "mouse";
    QTest::newRow("F2 is pressed") << "F2";
    QTest::newRow("F4 is pressed") << "F4";
}

// F3 held down and then broken off lets "?!" go away from it, as a mouse
// taken off it before its button comes up: the exercise is not finished,
// neither then nor when F3 comes up after.
void MouseKeysTest::finishBrokenOffIsNoFinish()
{
    QFETCH(QString, breaking);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.answerRight();
    QTest::keyPress(f.window(), Qt::Key_F3);
    QWidget other;
    if (breaking == QLatin1String("window")) {
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&f.form());
        QVERIFY(QTest::qWaitForWindowActive(&f.form()));
    } else if (breaking == QLatin1String("mouse")) {
        const QPoint corner = f.at(f->Panel1, QPoint(8, 8));
        QTest::mousePress(f.window(), Qt::LeftButton, {}, corner);
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, corner);
    } else {
        const Qt::Key other = breaking == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_F4;
        QTest::keyPress(f.window(), other);
        QTest::keyRelease(f.window(), other);
    }
    QTest::keyRelease(f.window(), Qt::Key_F3);

    QVERIFY(f->Label10->Visible() && !f->VolgendeOefening->Visible());
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
    QVERIFY(AllWhite(f));
}

// The press of the mouse that breaks off what a key holds is the mouse's
// own: it gives the focus to the field that it lands on, as ever.
void MouseKeysTest::pressThatBreaksAHoldLandsWhereAimed()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QVERIFY(f->Term2Invul1->Visible());
    QTest::keyPress(f.window(), Qt::Key_F2);
    QVERIFY(!AllWhite(f));
    f.click(f->Term2Invul1);
    QCOMPARE(f.focusName(), QStringLiteral("Term2Invul1"));
    QVERIFY(AllWhite(f));
    QTest::keyRelease(f.window(), Qt::Key_F2);
    QCOMPARE(f.focusName(), QStringLiteral("Term2Invul1"));
}

void MouseKeysTest::holdAcrossANewExerciseClicksNothing_data()
{
    QTest::addColumn<bool>("key");         // F5, else the mouse's button
    QTest::addColumn<bool>("limitBox");    // Enter leaves a limit box, else it clicks OK
    QTest::addColumn<QList<int>>("next");  // the draws of the exercise that Enter starts
    QTest::addColumn<QString>("shown");    // that exercise
    const QList<int> subtraction{9, 11, 4}, addition{0, 6, 24};
    for (const bool key : {true, false}) {
        for (const bool limitBox : {false, true}) {
            const QString how = QLatin1String(key ? "F5, " : "mouse, ") + QLatin1String(limitBox ? "limit box, " : "OK, ");
            QTest::newRow(qPrintable(how + "a subtraction")) << key << limitBox << subtraction << "12 - 5";
            QTest::newRow(qPrintable(how + "an addition with the swapper")) << key << limitBox << addition << "7 + 25";
        }
    }
}

// The swapper held down while Enter starts another exercise: letting go
// clicks nothing, as the swapper that was pressed is gone, whether the new
// exercise has none or one of its own in the same place.
void MouseKeysTest::holdAcrossANewExerciseClicksNothing()
{
    QFETCH(bool, key);
    QFETCH(bool, limitBox);
    QFETCH(QList<int>, next);
    QFETCH(QString, shown);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.choose("OptellenEnAftrekken");
    f.rememberLimits(10, 30);
    f.makeExercise({0, 6, 24});  // 7 + 25 offers the swapper
    if (limitBox) {
        f.click(f->Max);
    } else {
        f.finishRight();
        QVERIFY(f->VolgendeOefening->Visible());
    }
    QVERIFY(f->Image5->Visible());

    if (key)
        QTest::keyPress(f.window(), Qt::Key_F5);
    else
        f.press(f->Image5);
    {
        ScriptedRandom script = WindowFixture::scripted(next);
        RandomSourceGuard guard(script);
        f.enter();
        QCOMPARE(script.Remaining(), std::size_t(0));
    }
    QCOMPARE(f.exerciseShown(), shown);
    if (key)
        QTest::keyRelease(f.window(), Qt::Key_F5);
    else
        f.release(f->Image5);
    QCOMPARE(f.exerciseShown(), shown);
    QCOMPARE(f.invariants().All(), QString());
}

QTEST_MAIN(MouseKeysTest)
#include "tst_mousekeys.moc"
