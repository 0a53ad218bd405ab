// The toolkit's rules as the program's own window shows them: the Tab walk
// over the answer fields and the two choices, Enter taken by the first shown
// default button, and the cursors of the tables with their inheritance.
#include "support/WindowTest.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

class WindowRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void tabWalk_data();
    void tabWalk();
    void tabFromAControlThatIsNoTabStop_data();
    void tabFromAControlThatIsNoTabStop();
    void enterAndDefaultButtons_data();
    void enterAndDefaultButtons();
    void cursors_data();
    void cursors();
    void scrollBarsShowTheArrow();
};

void WindowRulesTest::tabWalk_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("info");
    QTest::addColumn<QStringList>("walk");
    QTest::newRow("all answer fields")
        << QStringList{} << QStringList{} << false
        << QStringList{"Term2Invul2", "Invul3", "Invul4", "Som", "Optellen", "Model1", "Term2Invul1"};
    QTest::newRow("without a split")
        << QStringList{"Term2Invul1", "Term2Invul2", "Invul4"} << QStringList{} << false
        << QStringList{"Som", "Optellen", "Model1", "Invul3"};
    QTest::newRow("other choices checked")
        << QStringList{} << QStringList{"OptellenEnAftrekken", "Model2"} << false
        << QStringList{"Term2Invul2", "Invul3", "Invul4", "Som", "OptellenEnAftrekken", "Model2", "Term2Invul1"};
    QTest::newRow("info panel shown")
        << QStringList{} << QStringList{} << true
        << QStringList{"Term2Invul2", "Invul3", "Invul4", "Som", "Optellen", "Model1", "Memo1", "Term2Invul1"};
}

void WindowRulesTest::tabWalk()
{
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, checked);
    QFETCH(bool, info);
    QFETCH(QStringList, walk);
    WindowFixture f;
    NoMessageBoxes quiet;
    for (const auto& [field, solution] : kAnswerFields)
        f.find<TEdit>(field)->Show();
    for (const QString& name : hidden)
        f.find<TEdit>(name)->Hide();
    // Checking a choice makes a new exercise; the fields are set up after.
    for (const QString& name : checked)
        f.find<TRadioButton>(name)->SetChecked(true);
    for (const auto& [field, solution] : kAnswerFields)
        f.find<TEdit>(field)->SetVisible(!hidden.contains(QLatin1String(field)));
    if (info)
        f->Info->Show();
    // The walk is a round: it starts where it ends.
    f.find<TEdit>(walk.constLast())->SetFocus();
    QStringList visited;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        f.tab();
        visited << f.focusName();
    }
    QCOMPARE(visited, walk);
}

// The help pane and the limit boxes take the focus by a click without being
// tab stops; Tab goes on from their place in the window's tab order.
void WindowRulesTest::tabFromAControlThatIsNoTabStop_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("next");
    QTest::newRow("help pane, Tab: the operation chosen") << "Help" << true << "Optellen";
    QTest::newRow("help pane, Shift+Tab: the last answer field") << "Help" << false << "Som";
    // Leaving a limit box makes a new exercise, which ends with the focus
    // in the result field, wherever Tab was going.
    QTest::newRow("Max, Tab") << "Max" << true << "Som";
    QTest::newRow("Max1, Shift+Tab") << "Max1" << false << "Som";
}

void WindowRulesTest::tabFromAControlThatIsNoTabStop()
{
    QFETCH(QString, clicked);
    QFETCH(bool, forward);
    QFETCH(QString, next);
    WindowFixture f;
    NoMessageBoxes quiet;
    QWidget* start = f->FindControl(clicked)->Widget();
    f.click(start);
    QCOMPARE(QApplication::focusWidget(), start);
    if (forward)
        f.tab();
    else
        f.backTab();
    QCOMPARE(f.focusName(), next);
}

void WindowRulesTest::enterAndDefaultButtons_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("info");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no default button shown") << false << false << "Som" << QStringList{"Som key"};
    QTest::newRow("OK button shown") << true << false << "Som" << QStringList{"VolgendeOefening click"};
    QTest::newRow("info panel shown") << false << true << "Som" << QStringList{"OKKnop click"};
    QTest::newRow("both: the exercise panel's first") << true << true << "Som"
                                                      << QStringList{"VolgendeOefening click"};
    QTest::newRow("from a limit field") << true << false << "Max" << QStringList{"VolgendeOefening click"};
    QTest::newRow("from a radio button") << true << false << "Optellen" << QStringList{"VolgendeOefening click"};
    QTest::newRow("from a check box") << false << true << "Term1AlleenTientallen" << QStringList{"OKKnop click"};
}

void WindowRulesTest::enterAndDefaultButtons()
{
    QFETCH(bool, ok);
    QFETCH(bool, info);
    QFETCH(QString, focus);
    QFETCH(QStringList, expected);
    WindowFixture f;
    NoMessageBoxes quiet;
    QStringList events;
    f->VolgendeOefening->OnClick = [&events](TObject*) { events << "VolgendeOefening click"; };
    f->OKKnop->OnClick = [&events](TObject*) { events << "OKKnop click"; };
    f->Som->OnKeyPress = [&events](TObject*, QChar& key) {
        if (key == u'\r')
            events << "Som key";
    };
    f->Som->Show();
    TControl* target = f->FindControl(focus);
    target->SetFocus();
    QVERIFY(target->Focused());
    // After the focus has moved: entering a limit field hides the OK button.
    f->VolgendeOefening->SetVisible(ok);
    f->Info->SetVisible(info);
    QTest::keyClick(target->Widget(), Qt::Key_Return);
    QCOMPARE(events, expected);
}

void WindowRulesTest::cursors_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::CursorShape>("shape");
    const auto noDrop = Qt::ForbiddenCursor;
    const auto arrow = Qt::ArrowCursor;
    // Cursors of their own.
    for (const char* name : {"Form1", "Label36", "Reeksteller", "Help", "Panel1", "Panel2", "GroupBox1", "Panel3",
                             "Info", "Memo1"})
        QTest::newRow(name) << name << noDrop;
    for (const char* name : {"Label3", "Label10", "Label15", "Image3", "Image5", "Som", "Term2Invul1", "Term2Invul2",
                             "Invul3", "Invul4", "Image1", "Label1", "Max", "Max1", "Term2AlleenTientallen", "OKKnop"})
        QTest::newRow(name) << name << arrow;
    // Inherited from the parent.
    for (const char* name : {"Label38", "Label2", "Label17", "Image4", "Image6", "Term2Kontrol1", "Label12", "Label13",
                             "Label11", "Label6", "Label41", "Label42", "Image2"})
        QTest::newRow(name) << name << noDrop;
    // Windowed controls without a cursor of their own, and what lies on them.
    for (const char* name : {"Term1AlleenTientallen", "Optellen", "Aftrekken", "OptellenEnAftrekken", "Model1",
                             "Model2", "VolgendeOefening", "Scherm", "Label19"})
        QTest::newRow(name) << name << arrow;
}

void WindowRulesTest::cursors()
{
    QFETCH(QString, control);
    QFETCH(Qt::CursorShape, shape);
    WindowFixture f;
    QWidget* w = f->FindControl(control)->Widget();
    // Text boxes show the pointer of their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        w = area->viewport();
    QCOMPARE(w->cursor().shape(), shape);
}

// The memo of the info panel shows the circle with a bar over its text and
// the arrow over its scroll bar, as every scroll bar does.
void WindowRulesTest::scrollBarsShowTheArrow()
{
    WindowFixture f;
    NoMessageBoxes quiet;
    f.click(f->Image1);
    QVERIFY(f->Info->Visible());
    QScrollBar* bar = f->Memo1->verticalScrollBar();
    QVERIFY(bar->isVisible());
    f.moveTo(f->Memo1->viewport());
    QCOMPARE(f.window()->cursor().shape(), Qt::ForbiddenCursor);
    for (const QPoint local : {bar->rect().center(), QPoint(bar->width() / 2, 2),
                               QPoint(bar->width() / 2, bar->height() - 3)}) {
        f.moveTo(bar, local);
        QCOMPARE(f.window()->cursor().shape(), Qt::ArrowCursor);
    }
    f.moveTo(f->Memo1->viewport());
    QCOMPARE(f.window()->cursor().shape(), Qt::ForbiddenCursor);
}

QTEST_MAIN(WindowRulesTest)
#include "tst_windowrules.moc"
