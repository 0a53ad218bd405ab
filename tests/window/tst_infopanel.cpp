// The info panel over the exercise: opening and closing it leaves the
// exercise, its typed answers and the focus alone; Enter and the OK button
// close it as the window's keyboard rules say.
#include "support/WindowTest.h"

#include <QScrollBar>

namespace {

// What the learner sees of the exercise: terms, signs, the number in the
// series, the points, and each field with its text and whether it shows.
QStringList Exercise(const WindowFixture& f)
{
    QStringList seen;
    for (TLabel* label : {f->lblTerm1, f->Label5, f->lblTerm2, f->Reeksteller, f->Label6, f->Label8})
        seen << label->Caption();
    for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som})
        seen << field->Text() + (field->Visible() ? u" shown"_qs : u" hidden"_qs);
    return seen;
}

}  // namespace

class InfoPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void openingKeepsTheExerciseAndTheFocus();
    void showingOrHidingTwiceChangesNothing();
    void enterInAFieldClosesThePanelWhileTheExerciseIsOpen();
    void enterAfterAFinishedExerciseStartsTheNextOneAndKeepsThePanel();
    void aClickOnOkLeavesNoFieldWithTheFocus();
    void thePanelLiesAboveTheWindow_data();
    void thePanelLiesAboveTheWindow();
    void theMemoCanBeReadButNotChanged();
    void tabReachesTheMemoOnlyWhileThePanelShows();
};

void InfoPanelTest::openingKeepsTheExerciseAndTheFocus()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QVERIFY(f->Info->isHidden());
    f->Som->SetFocus();
    f.key(Qt::Key_1);
    const QStringList before = Exercise(f);

    f.click(f->Image1);
    QVERIFY(f->Info->isVisible());
    QCOMPARE(Exercise(f), before);
    QVERIFY(f->Som->hasFocus());

    // Typing still reaches the field under the panel.
    f.key(Qt::Key_2);
    QCOMPARE(f->Som->Text(), u"12"_qs);
}

void InfoPanelTest::showingOrHidingTwiceChangesNothing()
{
    WindowFixture f;
    f->Image1Click(f->Image1);
    f->Image1Click(f->Image1);
    QVERIFY(f->Info->isVisible());
    f->OKKnopClick(f->OKKnop);
    f->OKKnopClick(f->OKKnop);
    QVERIFY(f->Info->isHidden());
}

void InfoPanelTest::enterInAFieldClosesThePanelWhileTheExerciseIsOpen()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    QVERIFY(f->VolgendeOefening->isHidden());
    f->Som->SetFocus();
    f.click(f->Image1);
    f.key(Qt::Key_7);
    const QStringList before = Exercise(f);

    f.enter();
    QVERIFY(f->Info->isHidden());
    // The Enter went to the panel's button, not to the field: the focus
    // stays where it was and the field shows what was typed.
    QVERIFY(f->Som->hasFocus());
    QCOMPARE(f->Som->Text(), u"7"_qs);
    QCOMPARE(Exercise(f), before);
}

void InfoPanelTest::enterAfterAFinishedExerciseStartsTheNextOneAndKeepsThePanel()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f->Som->SetFocus();
    f.finish();
    QVERIFY(f->VolgendeOefening->isVisible());
    QCOMPARE(f->Reeksteller->Caption(), u"1"_qs);
    f.click(f->Image1);
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));

    f.enter();
    QCOMPARE(f->Reeksteller->Caption(), u"2"_qs);
    QVERIFY(f->VolgendeOefening->isHidden());
    QVERIFY(f->Info->isVisible());
}

void InfoPanelTest::aClickOnOkLeavesNoFieldWithTheFocus()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f->Som->SetFocus();
    f.key(Qt::Key_4);
    f.click(f->Image1);
    const QStringList before = Exercise(f);

    f.click(f->OKKnop);
    QVERIFY(f->Info->isHidden());
    QCOMPARE(Exercise(f), before);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(!focus || focus == &f.form(), focus ? qPrintable(focus->objectName()) : "");

    // Typing reaches no field until Tab gives one the focus.
    f.key(Qt::Key_5);
    QCOMPARE(Exercise(f), before);
    f.tab();
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
}

// Where the panel lies, and what stays in sight beside and below it.
void InfoPanelTest::thePanelLiesAboveTheWindow_data()
{
    QTest::addColumn<QPoint>("point");  // in the window
    QTest::addColumn<QString>("under");
    QTest::newRow("settings bar") << QPoint(741, 42) << u"Info"_qs;
    QTest::newRow("exercise panel") << QPoint(300, 300) << u"Info"_qs;
    QTest::newRow("score panel") << QPoint(700, 300) << u"Info"_qs;
    QTest::newRow("top of the help pane") << QPoint(600, 489 + 32) << u"Info"_qs;
    QTest::newRow("rest of the help pane") << QPoint(600, 489 + 33) << u"Help"_qs;
    QTest::newRow("strip at the left") << QPoint(40, 300) << u"Panel1"_qs;
    QTest::newRow("strip at the right") << QPoint(770, 300) << u"Panel2"_qs;
}

void InfoPanelTest::thePanelLiesAboveTheWindow()
{
    QFETCH(QPoint, point);
    QFETCH(QString, under);
    WindowFixture f;
    f.click(f->Image1);
    QWidget* hit = f->childAt(point);
    while (hit && hit->parentWidget() != &f.form())
        hit = hit->parentWidget();
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), under);
}

void InfoPanelTest::theMemoCanBeReadButNotChanged()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.click(f->Image1);
    const QString text = f->Memo1->toPlainText();
    f.click(f->Memo1);
    QVERIFY(f->Memo1->hasFocus());
    f.key(Qt::Key_X);
    f.key(Qt::Key_Backspace);
    // Enter belongs to the memo, which does nothing with it.
    f.enter();
    QCOMPARE(f->Memo1->toPlainText(), text);
    QVERIFY(f->Info->isVisible());

    // Its scroll bar brings the rest of the text into view.
    QScrollBar* bar = f->Memo1->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    f.key(Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
}

void InfoPanelTest::tabReachesTheMemoOnlyWhileThePanelShows()
{
    WindowFixture f;
    f->Model1->SetFocus();
    f.tab();
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));

    f.click(f->Image1);
    f->Model1->SetFocus();
    f.tab();
    QVERIFY(f->Memo1->hasFocus());
}

QTEST_MAIN(InfoPanelTest)
#include "tst_infopanel.moc"
