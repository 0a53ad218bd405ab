// Keyboard rules of the toolkit: Enter goes to the first shown default
// button, Tab walks the tab stops parent by parent, edit boxes select their
// text on keyboard focus and keep to their length limit, and a control's
// exit handler runs once when the focus moves to another control of the
// window, never when the user switches to another program.
#include "TestForm.h"

#include <QClipboard>
#include <QLineEdit>

using namespace testform;

// Each test builds its own TestWindow, drives it with simulated keys or clicks, and compares what
// came out with an expected list, text or focus. A slot ending in _data fills a table, and the
// slot of the same name without the suffix runs once per row, fetching the columns by name, so
// names and types must agree in both. Most tests set the focus first, because the key is then sent
// to the widget that holds it. Events are gathered by handlers the test installs itself or by a
// Recorder watching the named controls.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void enterGoesToFirstShownDefaultButton_data();
    void enterGoesToFirstShownDefaultButton();
    void enterCountsOnceForDefaultButtons();
    void keyPressHandlerCanTakeOrReplaceKey_data();
    void keyPressHandlerCanTakeOrReplaceKey();
    void tabWalksTabStops_data();
    void tabWalksTabStops();
    void keyboardFocusSelectsWholeText_data();
    void keyboardFocusSelectsWholeText();
    void lengthLimitRefusesTypedAndPasted_data();
    void lengthLimitRefusesTypedAndPasted();
    void exitRunsOnceWhenLeavingForAnotherControl_data();
    void exitRunsOnceWhenLeavingForAnotherControl();
    void exitHandlerThatMovesTheFocusLeavesNoStrayExit();
    void switchingProgramsRunsNoExitOrEnter();
};

// Turns a table cell such as "EditA R1" into {"EditA", "R1"}. The empty case is handled apart
// because splitting an empty string yields one empty name, and the callers' loops would then look
// up a control called "".
static QStringList Names(const QString& list)
{
    return list.isEmpty() ? QStringList{} : list.split(u' ');
}

void KeyboardTest::enterGoesToFirstShownDefaultButton_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    // The text the OnKeyPress handler of the test builds for Enter: 13 is the character code of
    // '\r', which the edit box receives for the key.
    const QStringList toEdit{"EditA key 13"};
    QTest::newRow("no default button shown: the edit box gets it") << "" << "EditA" << int(Qt::Key_Return) << toEdit;
    // Showing the button is not enough while its panel stays hidden, so Enter falls through to the
    // edit box. The row with InfoP is the counterpart: there the panel alone is shown and OK2 gets
    // the click.
    QTest::newRow("default button on a hidden panel") << "OK2" << "EditA" << int(Qt::Key_Return) << toEdit;
    QTest::newRow("edit box") << "OK1" << "EditA" << int(Qt::Key_Return) << QStringList{"OK1 click"};
    QTest::newRow("keypad Enter") << "OK1" << "EditA" << int(Qt::Key_Enter) << QStringList{"OK1 click"};
    QTest::newRow("edit box that is no tab stop") << "OK1" << "Limit" << int(Qt::Key_Return) << QStringList{"OK1 click"};
    QTest::newRow("check box") << "OK1" << "Check" << int(Qt::Key_Return) << QStringList{"OK1 click"};
    QTest::newRow("radio button") << "OK1" << "R1" << int(Qt::Key_Return) << QStringList{"OK1 click"};
    QTest::newRow("second panel's button") << "InfoP" << "EditA" << int(Qt::Key_Return) << QStringList{"OK2 click"};
    QTest::newRow("both: the first in window order") << "OK1 InfoP" << "EditA" << int(Qt::Key_Return)
                                                    << QStringList{"OK1 click"};
    // Both buttons are visible here, yet neither may report a click; the empty list is the proof
    // that the memo kept the key.
    QTest::newRow("the memo takes Enter itself") << "OK1 InfoP" << "Memo" << int(Qt::Key_Return) << QStringList{};
}

void KeyboardTest::enterGoesToFirstShownDefaultButton()
{
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    TestWindow w;
    // Visibility is settled before the focus is set, because a control on a hidden panel, such as
    // the memo, cannot hold the focus.
    for (const QString& name : Names(shown))
        w.find(name)->Show();
    QStringList events;
    // Both buttons write to the same list, so a click on the wrong one, or on both, shows up as a
    // difference. The name is captured by value since the loop variable changes with each pass.
    for (const char* name : {"OK1", "OK2"})
        w.find(QString::fromLatin1(name))->OnClick = [&events, name](TObject*) {
            events << QString::fromLatin1(name) + " click";
        };
    // Only EditA records the key itself. In the rows that start in EditA with a button shown, the
    // expected list holds the click alone, so this handler must not have run.
    w.find("EditA")->OnKeyPress = [&events](TObject*, QChar& k) {
        events << QStringLiteral("EditA key %1").arg(k.unicode());
    };
    w.find(focus)->SetFocus();
    // Guards the rows that expect no events: if the focus were elsewhere, an empty list would
    // prove nothing.
    QVERIFY(w.find(focus)->Focused());
    // Qt reports the Enter of the number pad as Key_Enter with the keypad modifier, and the main
    // one as Key_Return without it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(events, expected);
}

void KeyboardTest::enterCountsOnceForDefaultButtons()
{
    // A key-press handler that lets Enter through after showing a default
    // button: the key, climbing on to the panel, must not click it.
    TestWindow w;
    int clicks = 0;
    w.find("OK1")->OnClick = [&clicks](TObject*) { ++clicks; };
    // OK1 is still hidden when Enter is pressed, so the key reaches this handler. It then makes
    // OK1 visible and moves the focus while that same key is still being handled, and leaves k
    // unchanged so that the key travels on.
    w.find("EditA")->OnKeyPress = [&w](TObject*, QChar& k) {
        if (k == u'\r') {
            w.find("OK1")->Show();
            w.find("EditB")->SetFocus();
        }
    };
    w.find("EditA")->SetFocus();
    QTest::keyClick(w.widget("EditA"), Qt::Key_Return);
    QCOMPARE(clicks, 0);
    // Also shows that the handler ran; zero clicks alone would be just as true if the key had been
    // lost.
    QVERIFY(w.find("EditB")->Focused());
    // The next Enter is the button's.
    QTest::keyClick(w.widget("EditB"), Qt::Key_Return);
    QCOMPARE(clicks, 1);
}

void KeyboardTest::keyPressHandlerCanTakeOrReplaceKey_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits pass") << "12" << "12";
    // The 2 after the taken x must still arrive, so taking one key does not affect those that
    // follow.
    QTest::newRow("a taken key is not typed") << "1x2" << "12";
    QTest::newRow("a replaced key is typed as its replacement") << "1y" << "1z";
}

void KeyboardTest::keyPressHandlerCanTakeOrReplaceKey()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    TestWindow w;
    auto* edit = w.find<TEdit>("EditA");
    // The character comes by reference, and what the handler leaves in it decides what is typed: a
    // null QChar means nothing, another character takes its place. For "1y" the 1 passes untouched
    // and y becomes z, giving "1z".
    edit->OnKeyPress = [](TObject*, QChar& k) {
        if (k == u'x')
            k = QChar();
        else if (k == u'y')
            k = u'z';
    };
    edit->SetFocus();
    // Sends one key per character, so the handler sees each of them separately.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->Text(), text);
}

// The walk column lists where the focus lands after each key press, without the starting control.
// Its length also sets how many presses the test makes.
void KeyboardTest::tabWalksTabStops_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("walk");
    // EditB is the last stop, so the first Tab wraps round to EditA. The fifth entry repeats the
    // first to show that the cycle has closed.
    QTest::newRow("designed") << "" << "" << "" << "EditB" << true
                              << Names("EditA R1 S1 EditB EditA");
    QTest::newRow("backwards") << "" << "" << "" << "EditB" << false
                               << Names("S1 R1 EditA EditB S1");
    QTest::newRow("hidden field skipped") << "" << "EditA" << "" << "EditB" << true << Names("R1 S1 EditB");
    // A radio group counts as one stop. Checking R3 and S2 moves that stop from R1 to R3 and from
    // S1 to S2, and the number of stops stays the same.
    QTest::newRow("the checked radio button of each group") << "" << "" << "R3 S2" << "EditB" << true
                                                           << Names("EditA R3 S2 EditB");
    QTest::newRow("second panel shown: its memo") << "InfoP" << "" << "" << "EditB" << true
                                                  << Names("EditA R1 S1 Memo EditB");
    QTest::newRow("default button shown: still no tab stop") << "OK1" << "" << "" << "EditA" << true
                                                             << Names("R1 S1 EditB EditA");
    // A control that is no tab stop keeps its place in the tab order: Tab
    // goes on from there, not back to the start.
    QTest::newRow("from a control that is no tab stop") << "" << "" << "" << "Limit" << true
                                                        << Names("R1 S1 EditB");
    // With the row above, this fixes the place of Limit between EditA and R1: forwards leads to
    // R1, backwards to EditA, and the next step back wraps to EditB.
    QTest::newRow("from a control that is no tab stop, backwards") << "" << "" << "" << "Limit" << false
                                                                   << Names("EditA EditB S1");
}

void KeyboardTest::tabWalksTabStops()
{
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    QFETCH(QString, checked);
    QFETCH(QString, from);
    QFETCH(bool, forward);
    QFETCH(QStringList, walk);
    TestWindow w;
    for (const QString& name : Names(shown))
        w.find(name)->Show();
    for (const QString& name : Names(hidden))
        w.find(name)->Hide();
    // The checked buttons are set before the focus, so the walk begins from a finished state.
    for (const QString& name : Names(checked))
        w.find<TRadioButton>(name)->SetChecked(true);
    w.find(from)->SetFocus();
    QStringList visited;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        // The receiver is looked up afresh for each press, since the previous one moved the focus.
        // Qt delivers Shift+Tab as the separate key Key_Backtab, with Shift still held.
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, walk);
}

void KeyboardTest::keyboardFocusSelectsWholeText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Tab") << "tab" << "123";
    QTest::newRow("Shift+Tab") << "backtab" << "123";
    QTest::newRow("by the program") << "program" << "123";
    // A click puts the caret where the pointer is, so the text must stay unselected although the
    // box gains the focus just the same.
    QTest::newRow("mouse click") << "click" << "";
}

void KeyboardTest::keyboardFocusSelectsWholeText()
{
    QFETCH(QString, how);
    QFETCH(QString, selected);
    TestWindow w;
    auto* edit = w.find<TEdit>("EditA");
    edit->SetText("123");
    // The keyboard cases start from a neighbour in the tab order, so that one key press lands in
    // EditA: EditB wraps forward to it, and R1 steps back to it.
    if (how == "tab") {
        w.find("EditB")->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (how == "backtab") {
        w.find("R1")->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == "program") {
        // The focus is parked in EditB first, so that the second call is a real change of focus.
        w.find("EditB")->SetFocus();
        edit->SetFocus();
    } else {
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("EditA"));
    }
    // Without this check the mouse row, which expects no selection, would also pass if the click
    // had missed the box.
    QVERIFY(edit->Focused());
    QCOMPARE(edit->selectedText(), selected);
}

void KeyboardTest::lengthLimitRefusesTypedAndPasted_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    // The rows rely on the limits set in the test form: three characters for EditA and two for
    // EditB.
    QTest::newRow("three typed") << "EditA" << false << "12345" << "123";
    QTest::newRow("two typed") << "EditB" << false << "12345" << "12";
    // The first three characters are a, blank and b, so the limit counts characters and not only
    // digits.
    QTest::newRow("letters and blanks count too") << "EditA" << false << "a b c" << "a b";
    QTest::newRow("three pasted") << "EditA" << true << "98765" << "987";
    QTest::newRow("two pasted") << "EditB" << true << "98765" << "98";
}

void KeyboardTest::lengthLimitRefusesTypedAndPasted()
{
    QFETCH(QString, edit);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, text);
    TestWindow w;
    auto* box = w.find<TEdit>(edit);
    box->SetFocus();
    // A paste arrives as a single insertion and must be cut to fit, while typed characters are
    // refused one at a time once the box is full.
    if (paste) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Pasting again over the full box changes nothing.
        QTest::keyClick(box, Qt::Key_End);
        // End has dropped any selection and put the caret behind the text. Over a selection the
        // paste would replace text instead of meeting the limit.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(box, input);
    }
    QCOMPARE(box->Text(), text);
}

void KeyboardTest::exitRunsOnceWhenLeavingForAnotherControl_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    // The order matters too: the old control reports its exit before the new one reports its
    // enter.
    QTest::newRow("click on another edit box") << "click EditB" << QStringList{"EditA exit", "EditB enter"};
    QTest::newRow("click on a check box") << "click Check" << QStringList{"EditA exit", "Check enter"};
    QTest::newRow("Tab") << "tab" << QStringList{"EditA exit", "R1 enter"};
    QTest::newRow("the program moves the focus") << "focus EditB" << QStringList{"EditA exit", "EditB enter"};
    // Hiding the focused field counts as leaving it, and none of the watched controls is entered
    // in its place.
    QTest::newRow("the field is hidden") << "hide EditA" << QStringList{"EditA exit"};
    QTest::newRow("click on a label keeps the focus") << "click LabelA" << QStringList{};
    QTest::newRow("click on a picture keeps the focus") << "click Pic" << QStringList{};
    QTest::newRow("click on the panel keeps the focus") << "click Panel1" << QStringList{};
    QTest::newRow("click in the edit box itself") << "click EditA" << QStringList{};
}

void KeyboardTest::exitRunsOnceWhenLeavingForAnotherControl()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    TestWindow w;
    // The focus is set before the recorder watches anything, so EditA's own enter is not among the
    // events.
    w.find("EditA")->SetFocus();
    Recorder r;
    for (const char* name : {"EditA", "EditB", "Check", "R1", "LabelA", "Pic", "Panel1"})
        r.Watch(w.find(QString::fromLatin1(name)));
    const QStringList words = action.split(u' ');
    if (words[0] == "click") {
        // The panel is clicked on its background, below its controls.
        const QPoint at = words[1] == "Panel1" ? QPoint(250, 150) : w.at(words[1]);
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, at);
    } else if (words[0] == "tab") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (words[0] == "focus") {
        w.find(words[1])->SetFocus();
    } else if (words[0] == "hide") {
        w.find(words[1])->Hide();
    }
    QStringList focusEvents;
    // A click makes the recorder note mouse events as well; only the focus events are kept, in the
    // order they came.
    for (const QString& e : r.Take())
        if (e.endsWith(" exit") || e.endsWith(" enter"))
            focusEvents << e;
    QCOMPARE(focusEvents, expected);
}

// EditA's exit handler puts the focus in EditB, as a new exercise puts it
// in the result field. A click on Limit leaves EditA; Limit, which Qt made
// the focus widget for a moment, never had the focus and is not left.
void KeyboardTest::exitHandlerThatMovesTheFocusLeavesNoStrayExit()
{
    TestWindow w;
    w.find("EditA")->SetFocus();
    Recorder r;
    for (const char* name : {"EditA", "EditB", "Limit"})
        r.Watch(w.find(QString::fromLatin1(name)));
    // Installed after Watch, so that this handler is the one in place. It therefore writes the
    // exit line into the recorder itself, before moving the focus, which keeps "EditA exit" ahead
    // of "EditB enter".
    w.find("EditA")->OnExit = [&](TObject*) {
        r.events << "EditA exit";
        w.find("EditB")->SetFocus();
    };
    // Each call takes the events gathered since the previous one, so every comparison below covers
    // a single click.
    const auto focusEvents = [&r] {
        QStringList events;
        for (const QString& e : r.Take())
            if (e.endsWith(" exit") || e.endsWith(" enter"))
                events << e;
        return events;
    };
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("Limit"));
    // The parentheses round the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    QCOMPARE(focusEvents(), (QStringList{"EditA exit", "EditB enter"}));
    QVERIFY(w.find("EditB")->Focused());
    // Limit is entered and left as any control, once it has the focus.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("Limit"));
    QCOMPARE(focusEvents(), (QStringList{"EditB exit", "Limit enter"}));
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("EditB"));
    QCOMPARE(focusEvents(), (QStringList{"Limit exit", "EditB enter"}));
}

void KeyboardTest::switchingProgramsRunsNoExitOrEnter()
{
    TestWindow w;
    auto* edit = w.find<TEdit>("EditA");
    edit->SetFocus();
    edit->SetText("12");
    // Places the caret between the two digits with nothing selected, so that a selection made on
    // return would be noticed at the end.
    edit->setCursorPosition(1);
    Recorder r;
    r.Watch(edit);
    // A second top-level window stands in for the other program: activating it takes the
    // activation away from the form while the form keeps its focused control.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Activation is asynchronous, so each switch is waited for; otherwise the second could begin
    // before the first had taken effect.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(&w.form());
    QVERIFY(QTest::qWaitForWindowActive(&w.form()));
    QVERIFY(edit->Focused());
    QCOMPARE(r.Take(), QStringList{});
    // Coming back is no keyboard focus of the field: its text is not selected.
    QCOMPARE(edit->selectedText(), QString());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
