// Screen readers: the window is one window with panels in it, every field
// and choice tells what belongs in it, in Dutch, when the cursor lands on
// it, and what answers the mouse offers the mouse's actions in Dutch.
#include "support/WindowTest.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>

// Checks what the window tells assistive technology by asking Qt for the QAccessibleInterface of
// its widgets and comparing names, roles, states and actions. Each test builds a WindowFixture of
// its own, so no test depends on what another did to the window. Most only read the interfaces;
// the last one also carries out actions through them and looks at the window for the effect, with
// real clicks in between to cover and uncover a label.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyInputHasItsOwnName();
    void nameSaysWhatBelongsInIt_data();
    void nameSaysWhatBelongsInIt();
    void tabLandsOnNamedField();
    void oneWindowWithPanels();
    void heraldIsSilentChildOfTheWindow();
    void mouseActionsInDutch_data();
    void mouseActionsInDutch();
    void actionsReachOnlyWhatTheMouseReaches();
};

namespace {

// Gives an empty string for a widget without an interface too, so a caller's check for an empty
// name covers both cases.
QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

void AccessibilityTest::everyInputHasItsOwnName()
{
    WindowFixture f;
    QSet<QString> seen;
    const auto inputs = f->findChildren<QWidget*>();
    // Counted so that the test cannot pass by finding too few inputs; a new input in the window
    // has to be added to the total below.
    int count = 0;
    for (QWidget* w : inputs) {
        // QAbstractButton takes in radio buttons, check boxes and push buttons alike, so one cast
        // covers all three.
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w))
            continue;
        ++count;
        const QString name = AccessibleName(w);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName() + " has no accessible name"));
        QVERIFY2(!seen.contains(name), qPrintable(w->objectName() + " shares its name: " + name));
        seen.insert(name);
    }
    // Five answer fields, two limits, two check boxes, five radio buttons
    // and the two OK buttons.
    QCOMPARE(count, 16);
}

void AccessibilityTest::nameSaysWhatBelongsInIt_data()
{
    // The words are a part of the name, compared without regard to case, so the wording around
    // them may change freely.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QAccessible::Role>("role");

    const auto edit = QAccessible::EditableText;
    QTest::newRow("result") << "Som" << "uitkomst" << edit;
    QTest::newRow("first part") << "Term2Invul1" << "eerste deel van term 2" << edit;
    QTest::newRow("second part") << "Term2Invul2" << "de rest" << edit;
    QTest::newRow("loop value") << "Invul3" << "luswaarde" << edit;
    QTest::newRow("rest") << "Invul4" << "rest" << edit;
    QTest::newRow("limit 1") << "Max" << "term 1 kleiner dan" << edit;
    QTest::newRow("limit 2") << "Max1" << "term 2 kleiner dan" << edit;
    QTest::newRow("tens 1") << "Term1AlleenTientallen" << "term 1 alleen tientallen" << QAccessible::CheckBox;
    QTest::newRow("tens 2") << "Term2AlleenTientallen" << "term 2 alleen tientallen" << QAccessible::CheckBox;
    // "optellen" also occurs in the words for the choice of both operations; that the two names
    // differ is checked by everyInputHasItsOwnName.
    QTest::newRow("add") << "Optellen" << "optellen" << QAccessible::RadioButton;
    QTest::newRow("subtract") << "Aftrekken" << "aftrekken" << QAccessible::RadioButton;
    QTest::newRow("both") << "OptellenEnAftrekken" << "optellen en aftrekken" << QAccessible::RadioButton;
    QTest::newRow("layout 1") << "Model1" << "model 1" << QAccessible::RadioButton;
    QTest::newRow("layout 2") << "Model2" << "model 2" << QAccessible::RadioButton;
}

void AccessibilityTest::nameSaysWhatBelongsInIt()
{
    QFETCH(QString, control);
    QFETCH(QString, words);
    QFETCH(QAccessible::Role, role);
    WindowFixture f;
    QWidget* w = f.widget(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // Stops the test before a null interface is used in the lines below.
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    const QString name = iface->text(QAccessible::Name);
    QVERIFY2(name.contains(words, Qt::CaseInsensitive), qPrintable(name));
}

void AccessibilityTest::tabLandsOnNamedField()
{
    // Whatever field the keyboard reaches, the screen reader has a name to
    // read for it.
    WindowFixture f;
    NoMessageBoxes noBoxes;
    // The longest Tab walk listed in tst_windowrules.cpp has eight stops, so ten steps go past a
    // full round.
    for (int i = 0; i < 10; ++i) {
        f.tab();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(!AccessibleName(focus).isEmpty(), qPrintable(focus->objectName()));
    }
}

void AccessibilityTest::oneWindowWithPanels()
{
    // A reader takes the nearest ancestor with the role of a window for the
    // window, and speaks nothing inside one that is not active.
    WindowFixture f;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f.form());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    // The form must be the active window by now, or a reader would stay silent inside it.
    QVERIFY(window->state().active);
    for (QWidget* w : f->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        // Looks at every widget below the form, hidden ones included, since a single one with such
        // a role would become the nearest window for the fields inside it.
        QVERIFY2(iface->role() != QAccessible::Window && iface->role() != QAccessible::Border,
                 qPrintable(w->objectName() + " looks like a window"));
    }
    // Panels must report Pane and the two group controls Grouping, so that a reader can tell them
    // from the window itself.
    for (const char* panel : {"Panel1", "Panel2", "Panel3", "Info"})
        QCOMPARE(QAccessible::queryAccessibleInterface(f.widget(panel))->role(), QAccessible::Pane);
    for (const char* group : {"GroupBox1", "Scherm"})
        QCOMPARE(QAccessible::queryAccessibleInterface(f.widget(group))->role(), QAccessible::Grouping);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.widget("Panel1"))->text(QAccessible::Name),
             QStringLiteral("Oefening"));
}

void AccessibilityTest::heraldIsSilentChildOfTheWindow()
{
    WindowFixture f;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f.form());
    QList<QAccessibleInterface*> notifications;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QVERIFY(child);
        // Both directions must agree: a reader that steps from a child to its neighbour asks for
        // the child's index and then for the next one.
        QCOMPARE(window->indexOfChild(child), i);
        if (child->role() == QAccessible::Notification)
            notifications << child;
    }
    QCOMPARE(notifications.size(), 1);
    QAccessibleInterface* herald = notifications.first();
    // Compares the objects behind the interfaces: the herald must hang directly under the form,
    // not under one of its panels.
    QCOMPARE(herald->parent()->object(), &f.form());
    // Until it says something it is not there for a reader, and it never
    // takes room on the screen.
    QVERIFY(herald->state().invisible);
    QVERIFY(herald->rect().isEmpty());
}

void AccessibilityTest::mouseActionsInDutch_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("actions");

    // A control that reacts to being held offers press and release as two actions, in this order;
    // one that reacts to a click offers a single action.
    const QStringList held{QStringLiteral("Indrukken"), QStringLiteral("Loslaten")};
    const QStringList clicked{QStringLiteral("Klikken")};
    QTest::newRow("?") << "Label3" << held;
    QTest::newRow("loop ?") << "Label15" << held;
    QTest::newRow("?!") << "Label10" << clicked;
    QTest::newRow("swapper") << "Image5" << clicked;
    QTest::newRow("STOP") << "Image3" << clicked;
    QTest::newRow("portrait") << "Image1" << clicked;
    // A label that does nothing on a click must offer no action at all.
    QTest::newRow("term 1") << "lblTerm1" << QStringList{};
}

void AccessibilityTest::mouseActionsInDutch()
{
    QFETCH(QString, control);
    QFETCH(QStringList, actions);
    WindowFixture f;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.widget(control));
    QAccessibleActionInterface* action = iface->actionInterface();
    QStringList spoken;
    // The action interface may be null for a control without actions. The list then stays empty,
    // which is what the row for such a control expects.
    if (action) {
        for (const QString& name : action->actionNames()) {
            // actionNames() gives the fixed keys that doAction takes; only the localized name is
            // meant for the user, and that is what must be Dutch.
            spoken << action->localizedActionName(name);
            QVERIFY2(!action->localizedActionDescription(name).isEmpty(), qPrintable(name));
        }
    }
    QCOMPARE(spoken, actions);
    // The role follows from the actions: with at least one the label presents itself as a button,
    // with none as plain text.
    QCOMPARE(iface->role(), actions.isEmpty() ? QAccessible::StaticText : QAccessible::Button);
}

void AccessibilityTest::actionsReachOnlyWhatTheMouseReaches()
{
    // Declared before the fixture, so it is destroyed after it and still holds while the window is
    // taken down.
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.answerRight();
    // Looks the interface up anew for each call and does not check for null, so it may only be
    // used on controls that have actions.
    auto act = [&](const char* control, const QString& action) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.widget(control));
        iface->actionInterface()->doAction(action);
    };
    const QString press = QAccessibleActionInterface::pressAction();
    // Qt has a ready-made key for pressing but none for releasing, so this one is spelled out.
    const QString release = QStringLiteral("Release");

    // "?" is held by its action until it is released.
    act("Label3", press);
    // The answer field keeps this colour for as long as the label is held; white after the release
    // shows that the second action ended it.
    QCOMPARE(f->Som->Color().ToQColor(), QColor(131, 236, 192));
    QVERIFY(QAccessible::queryAccessibleInterface(f.widget("Label3"))->state().pressed);
    act("Label3", release);
    QCOMPARE(f->Som->Color().ToQColor(), QColor(255, 255, 255));

    // Under the info panel the mouse cannot reach "?!", nor can its action.
    f.click(f->Image1);
    // The same call is made twice, first with the panel open and then with it closed. The first
    // must change nothing: the label stays and the series remains 1, 0, 1.
    act("Label10", press);
    QVERIFY(f->Label10->Visible());
    QCOMPARE(f.series(), (Series{"1", "0", "1"}));
    f.click(f->OKKnop);
    // With the panel gone the action works as a click does: the label disappears and the middle
    // number of the series goes from 0 to 1.
    act("Label10", press);
    QVERIFY(!f->Label10->Visible());
    QCOMPARE(f.series(), (Series{"1", "1", "1"}));
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
