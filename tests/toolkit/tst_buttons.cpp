// Radio buttons group by parent and report a click only when they become
// checked; a check box reports a click on every change. An error that
// escapes a handler reaches the application's default handling and the
// message loop goes on.
#include "TestForm.h"

#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

using namespace testform;

// Qt Test calls each _data slot first and then runs the slot of the same name once for every row.
// Each run builds its own TestWindow, so a row always starts with R1 and S1 checked and Check
// unchecked.
class ButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void radioButtonsReportBecomingChecked_data();
    void radioButtonsReportBecomingChecked();
    void checkBoxReportsEveryChange_data();
    void checkBoxReportsEveryChange();
    void escapedErrorReachesDefaultHandling_data();
    void escapedErrorReachesDefaultHandling();
    void defaultHandlingShowsMessageBox();
    void pressThatHidesItsButtonLeavesItUp_data();
    void pressThatHidesItsButtonLeavesItUp();
};

// CheckedButtons reports in this order, so the lists it is compared with must name R1 to R3 before
// S1 and S2.
static const char* const kButtons[] = {"R1", "R2", "R3", "S1", "S2", "Check"};

// QAbstractButton is the common base of radio buttons and check boxes. Each name in kButtons must
// belong to such a button, because the cast gives null for any other widget.
static QStringList CheckedButtons(const TestWindow& w)
{
    QStringList checked;
    for (const char* name : kButtons)
        if (qobject_cast<QAbstractButton*>(w.widget(QString::fromLatin1(name)))->isChecked())
            checked << QString::fromLatin1(name);
    return checked;
}

// Runs a list of steps such as "click R2", "key R1 Down", "set R3".
static void Run(TestWindow& w, const QStringList& steps)
{
    for (const QString& step : steps) {
        // The first word is the action and the second the control. Only "key" reads a third:
        // "Down" is the arrow key, and any other word is the space bar.
        const QStringList words = step.split(u' ');
        if (words[0] == "click") {
            // The mouse events go to the window at the button's place and not to the button
            // itself, so the control that gets them is found as with a real mouse.
            QTest::mouseMove(w.window(), w.at(words[1]));
            QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at(words[1]));
        } else if (words[0] == "key") {
            // The focus change can record enter and exit events of its own. The tests look only at
            // the click lines, so these do no harm.
            w.find(words[1])->SetFocus();
            QTest::keyClick(w.widget(words[1]), words[2] == "Down" ? Qt::Key_Down : Qt::Key_Space);
        } else if (words[0] == "set" || words[0] == "unset") {
            w.find<TRadioButton>(words[1])->SetChecked(words[0] == "set");
        } else if (words[0] == "tick") {
            // Sets the opposite of the present state from code, without any mouse or key event.
            w.find<TCheckBox>(words[1])->SetChecked(!w.find<TCheckBox>(words[1])->Checked());
        }
    }
}

void ButtonsTest::radioButtonsReportBecomingChecked_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("another of the group") << QStringList{"click R2"} << QStringList{"R2 click"}
                                          << QStringList{"R2", "S1"};
    QTest::newRow("the checked one again") << QStringList{"click R1"} << QStringList{} << QStringList{"R1", "S1"};
    // The first click checks R3 and is reported. The second finds it checked already, so there is
    // one report for two clicks.
    QTest::newRow("twice the same") << QStringList{"click R3", "click R3"} << QStringList{"R3 click"}
                                    << QStringList{"R3", "S1"};
    // S2 takes the check from S1 only. R1 keeps its own, because it has another parent.
    QTest::newRow("the nested group is a group of its own")
        << QStringList{"click S2"} << QStringList{"S2 click"} << QStringList{"R1", "S2"};
    QTest::newRow("both groups") << QStringList{"click S2", "click R2"} << QStringList{"S2 click", "R2 click"}
                                 << QStringList{"R2", "S2"};
    // The arrow key moves the check from R1 to R2, and the report comes from R2 although the key
    // was sent to R1.
    QTest::newRow("arrow key within the group") << QStringList{"key R1 Down"} << QStringList{"R2 click"}
                                                << QStringList{"R2", "S1"};
    QTest::newRow("checked by the program") << QStringList{"set R3"} << QStringList{"R3 click"}
                                            << QStringList{"R3", "S1"};
    QTest::newRow("checked by the program while checked") << QStringList{"set R1"} << QStringList{}
                                                          << QStringList{"R1", "S1"};
    // Code can leave a group without a checked button, which a click cannot do, and losing the
    // check is not reported.
    QTest::newRow("unchecked by the program") << QStringList{"unset R1"} << QStringList{} << QStringList{"S1"};
}

void ButtonsTest::radioButtonsReportBecomingChecked()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, checked);
    TestWindow w;
    Recorder r;
    // All six are watched and not just the one pressed, so a report from the button that loses its
    // check would show up as an extra line.
    for (const char* name : kButtons)
        r.Watch(w.find(QString::fromLatin1(name)));
    Run(w, steps);
    // Keeps the click lines in their order and drops the moves, presses, releases and focus
    // changes that the same steps record.
    QCOMPARE(r.Take().filter(QStringLiteral(" click")), clicks);
    QCOMPARE(CheckedButtons(w), checked);
}

void ButtonsTest::checkBoxReportsEveryChange_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checked");
    QTest::newRow("ticked") << QStringList{"click Check"} << 1 << true;
    QTest::newRow("ticked and unticked") << QStringList{"click Check", "click Check"} << 2 << false;
    QTest::newRow("space bar") << QStringList{"key Check Space"} << 1 << true;
    // Three changes from unchecked give checked, unchecked, checked: three reports, and the box
    // ends checked.
    QTest::newRow("by the program") << QStringList{"tick Check", "tick Check", "tick Check"} << 3 << true;
}

void ButtonsTest::checkBoxReportsEveryChange()
{
    QFETCH(QStringList, steps);
    QFETCH(int, clicks);
    QFETCH(bool, checked);
    TestWindow w;
    Recorder r;
    r.Watch(w.find("Check"));
    Run(w, steps);
    // Counts whole lines equal to this text, so "Check down" and "Check up" are left out.
    QCOMPARE(r.Take().count(QStringLiteral("Check click")), clicks);
    QCOMPARE(w.find<TCheckBox>("Check")->Checked(), checked);
}

void ButtonsTest::escapedErrorReachesDefaultHandling_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("click of a picture") << "click";
    QTest::newRow("mouse down") << "down";
    QTest::newRow("mouse move") << "move";
    QTest::newRow("radio button click") << "radio";
    QTest::newRow("key press") << "key";
    QTest::newRow("exit") << "exit";
}

void ButtonsTest::escapedErrorReachesDefaultHandling()
{
    QFETCH(QString, event);
    TestWindow w;
    QStringList shown;
    // Takes the place of the message box, which would wait for an answer. What the application
    // would have shown is collected here instead.
    Application->OnShowException = [&shown](const QString& message) { shown << message; };
    // Accepts any arguments, so the same function fits handlers with different parameters.
    auto fail = [](auto&&...) { throw std::runtime_error("'x' is not a valid integer value"); };
    QStringList after;
    w.find("LabelA")->OnClick = [&after](TObject*) { after << "LabelA click"; };
    if (event == "click") {
        w.find("Pic")->OnClick = fail;
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("Pic"));
    } else if (event == "down") {
        // A whole click is sent, but only the press has a handler that throws, so one message is
        // still the right number.
        w.find("Pic")->OnMouseDown = fail;
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("Pic"));
    } else if (event == "move") {
        w.find("Pic")->OnMouseMove = fail;
        QTest::mouseMove(w.window(), w.at("Pic"));
    } else if (event == "radio") {
        w.find("R2")->OnClick = fail;
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("R2"));
    } else if (event == "key") {
        w.find("EditA")->OnKeyPress = fail;
        w.find("EditA")->SetFocus();
        QTest::keyClick(w.widget("EditA"), Qt::Key_1);
    } else if (event == "exit") {
        // The handler runs when the focus goes on to EditB, so EditA must have had the focus
        // first.
        w.find("EditA")->OnExit = fail;
        w.find("EditA")->SetFocus();
        w.find("EditB")->SetFocus();
    }
    // Application outlives this test and the handler refers to the local list, so it is taken away
    // before the comparisons, which may return early.
    Application->OnShowException = nullptr;
    // One error gives exactly one message, with the text of the exception unchanged.
    QCOMPARE(shown, QStringList{"'x' is not a valid integer value"});
    // The message loop goes on: the next event is handled as usual.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("LabelA"));
    QCOMPARE(after, QStringList{"LabelA click"});
}

void ButtonsTest::defaultHandlingShowsMessageBox()
{
    TestWindow w;
    w.find("Pic")->OnClick = [](TObject*) { throw std::runtime_error("'$' is not a valid integer value"); };
    QString text;
    QTimer closer;
    // The message box runs an event loop of its own inside the click below, and the click returns
    // only once the box is closed. The timer keeps firing in that loop, reads the text and closes
    // the box. A timeout without a box does nothing.
    QObject::connect(&closer, &QTimer::timeout, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    // Must run before the click, since nothing after the click is reached while the box is open.
    closer.start(20);
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("Pic"));
    closer.stop();
    // If no box had appeared, text would still be empty and this would fail.
    QCOMPARE(text, QStringLiteral("'$' is not a valid integer value"));
    int clicks = 0;
    w.find("LabelA")->OnClick = [&clicks](TObject*) { ++clicks; };
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("LabelA"));
    QCOMPARE(clicks, 1);
}

void ButtonsTest::pressThatHidesItsButtonLeavesItUp_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("bitmap button") << "OK1";
    QTest::newRow("check box") << "Check";
}

// EditA's exit handler hides the button that is pressed to leave EditA,
// before the press reaches it. Shown again, the button is not held down,
// and the release that ends a double click on it does not click it.
void ButtonsTest::pressThatHidesItsButtonLeavesItUp()
{
    QFETCH(QString, button);
    TestWindow w;
    auto* pressed = qobject_cast<QAbstractButton*>(w.widget(button));
    // OK1 starts hidden and has to be shown to be pressed. Check is visible already.
    w.find(button)->Show();
    // EditA must have the focus, or the press would not make it lose the focus and its exit
    // handler would not run.
    w.find("EditA")->SetFocus();
    w.find("EditA")->OnExit = [&](TObject*) { w.find(button)->Hide(); };
    int clicks = 0;
    w.find(button)->OnClick = [&](TObject*) { ++clicks; };

    // The press takes the focus from EditA, the exit handler hides the button, and neither the
    // press nor the release may then count as a click on it.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at(button));
    QVERIFY(!pressed->isVisible());
    w.find(button)->Show();
    QVERIFY(!pressed->isDown());
    QCOMPARE(clicks, 0);
    // A double click is press, release, press, release. The first release clicks the button and
    // the second does not, so the count goes from 0 to 1 and not to 2.
    QTest::mouseDClick(w.window(), Qt::LeftButton, {}, w.at(button));
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
