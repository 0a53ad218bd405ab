// A control locked for a screen reader: Qt's own interfaces let a reader
// toggle a choice or rewrite a box whatever the control refuses of the
// mouse and the keyboard; a locked one offers no action and no editing,
// and reads as before.
#include "TestForm.h"

#include "toolkit/AccessibleInterfaces.h"

#include <QAccessible>

using namespace testform;

class LockedTest : public QObject
{
    Q_OBJECT

private slots:
    void readerCannotWorkALockedControl_data();
    void readerCannotWorkALockedControl();
};

void LockedTest::readerCannotWorkALockedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("check box") << "Check";
    QTest::newRow("radio button") << "R2";
    QTest::newRow("edit box") << "Limit";
}

void LockedTest::readerCannotWorkALockedControl()
{
    QFETCH(QString, control);
    TestWindow w;
    Recorder recorder;
    recorder.Watch(w.find(control));
    QWidget* c = w.widget(control);
    c->setAccessibleName(QStringLiteral("Keuze"));

    struct Read
    {
        QAccessible::Role role;
        QString name;
        QString value;
        bool checked;
        bool operator==(const Read&) const = default;
    };
    const auto read = [c] {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
        const QAccessibleTextInterface* text = iface->textInterface();
        return Read{iface->role(), iface->text(QAccessible::Name),
                    text ? text->text(0, text->characterCount()) : QString(), bool(iface->state().checked)};
    };
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(c);
    QVERIFY(own->editableTextInterface() || !own->actionInterface()->actionNames().isEmpty());
    const Read before = read();

    accessible::Lock(c);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
    QCOMPARE(read(), before);
    QVERIFY(iface->state().readOnly || iface->role() != QAccessible::EditableText);
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList());
    QVERIFY(!iface->editableTextInterface());

    // A reader tries all the same.
    for (const QString& action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
                                  QAccessibleActionInterface::setFocusAction()})
        iface->actionInterface()->doAction(action);
    iface->setText(QAccessible::Value, QStringLiteral("90"));
    QTest::qWait(200);  // longer than Qt's animated click
    QCOMPARE(read(), before);
    QCOMPARE(recorder.Take(), QStringList());
}

QTEST_MAIN(LockedTest)
#include "tst_locked.moc"
