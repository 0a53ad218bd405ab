// The help pane under the pointer. The real pointer is moved over every
// control of the window, at a point where that control lies on top, in a
// state of the program that shows it: a control wired to a mouse-move
// handler makes the pane show exactly what that handler writes, any other
// control leaves the pane as it was, and a hidden control lets the control
// beneath it answer. The handlers' texts are held to the rules of the pane
// (plain text, a carriage return for a new line, none at the end), and a
// few of them are checked where a fault shows at once. F1 shows the help of
// the focused control as the pointer resting on it would.
#include "support/WindowTest.h"
#include "window/Events.h"

#include <QTextBlock>
#include <QTextDocument>
#include <optional>

namespace {

using MouseMove = design::EventRow<TForm1>::MouseMove;

// The mouse-move handler that the wiring gives a control, if any.
MouseMove HandlerOf(TForm1& form, const QWidget* w)
{
    for (const auto& row : design::kEvents<TForm1>)
        if (row.event == design::OnMouseMove && row.control(form).Widget() == w)
            return std::get<MouseMove>(row.handler);
    return nullptr;
}

// The mouse-move handlers of the wiring, each once.
QList<MouseMove> MouseMoveHandlers()
{
    QList<MouseMove> handlers;
    for (const auto& row : design::kEvents<TForm1>)
        if (row.event == design::OnMouseMove && !handlers.contains(std::get<MouseMove>(row.handler)))
            handlers << std::get<MouseMove>(row.handler);
    return handlers;
}

// What the pane shows before the pointer arrives.
const QString kPrevious = u"vorige tekst"_qs;

// The states of the program in which the controls can be under the pointer.
enum State {
    Split,     // layout 1 with 7 + 25: the split, the loop and the swapper
    NoSplit,   // layout 1 with 3 + 10: no split, no loop
    Layout2,   // layout 2 with 7 + 25: the worked row too
    Finished,  // the same, finished with "?!": the solutions and the OK button
    InfoOpen,  // the info panel opened with a click on its picture
};

void Bring(const WindowFixture& f, State state)
{
    if (state == InfoOpen) {
        f.click(f->Image1);
        return;
    }
    if (state != Split && state != NoSplit)
        f.chooseLayout(2);
    f.rememberLimits(10, state == NoSplit ? 20 : 30);
    f.makeExercise(state == NoSplit ? QList<int>{2, 9} : QList<int>{6, 24});
    if (state == Finished)
        f.finish();
}

// The control that a point of the window lies on: the topmost shown one,
// or the window itself.
QWidget* ControlAt(const WindowFixture& f, QPoint point)
{
    QWidget* hit = f->childAt(point);
    while (hit && !dynamic_cast<TControl*>(hit))  // the viewport or a scroll bar of a text box
        hit = hit->parentWidget();
    return hit ? hit : &f.form();
}

// A point of the window where the control is the topmost shown control:
// its centre, or else the first such point of a grid over it.
std::optional<QPoint> PointOnTop(const WindowFixture& f, QWidget* w)
{
    if (!w->isVisible())
        return std::nullopt;
    if (ControlAt(f, f.at(w)) == w)
        return f.at(w);
    for (int y = 1; y < w->height(); y += 3)
        for (int x = 1; x < w->width(); x += 3)
            if (ControlAt(f, f.at(w, QPoint(x, y))) == w)
                return f.at(w, QPoint(x, y));
    return std::nullopt;
}

// Moves the real pointer to a point, coming from the window's edge, over a
// pane that shows a text of its own; returns what the pane shows then.
QString PaneAfterMovingTo(const WindowFixture& f, QPoint point)
{
    QTest::mouseMove(f.window(), QPoint(2, 2));
    f->Help->SetText(kPrevious);
    QTest::mouseMove(f.window(), point);
    return f->Help->Text();
}

}  // namespace

class ContextHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pointerOverEveryControl_data();
    void pointerOverEveryControl();
    void hiddenControlsLetTheControlBeneathAnswer();
    void rulesOfTheTexts();
    void theClearingHandlerEmptiesThePane();
    void whatAnswersTheMouseExplainsItself();
    void helpSpeaksOfItsOwnControl_data();
    void helpSpeaksOfItsOwnControl();
    void accentedLettersArriveIntact_data();
    void accentedLettersArriveIntact();
    void tenBlanksAfterTheEqualsSignsOfTheHeadings();
    void labelsGiveTheTextOfTheirControl();
    void fromLabel13OntoMax1KeepsItsText();
    void fromTheBarOntoALayoutChoiceStaysEmpty();
    void textsArePlainWithOneLinePerCarriageReturn();
    void f1ShowsTheHelpOfTheFocus_data();
    void f1ShowsTheHelpOfTheFocus();

private:
    // What a handler writes into the pane of a fresh window, run by itself.
    QString TextOf(MouseMove handler) const
    {
        (texts_->*handler)(texts_->Help, TShiftState{}, 0, 0);
        return texts_->Help->Text();
    }
    // What the pane shows once the pointer is on a control: the text of its
    // handler, or what it showed before.
    QString Expected(const WindowFixture& f, const QWidget* w) const
    {
        const MouseMove handler = HandlerOf(f.form(), w);
        return handler ? TextOf(handler) : kPrevious;
    }

    TForm1* texts_ = nullptr;
};

void ContextHelpTest::initTestCase()
{
    Application->Initialize();
    texts_ = new TForm1();
}

void ContextHelpTest::cleanupTestCase()
{
    delete texts_;
}

void ContextHelpTest::pointerOverEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Form1") << u"Form1"_qs;
    for (QWidget* w : texts_->findChildren<QWidget*>())
        if (dynamic_cast<TControl*>(w))
            QTest::newRow(qPrintable(w->objectName())) << w->objectName();
}

// In the first state that shows the control under the pointer. Two
// controls never lie under a free pointer, and are shown by hand: the empty
// box Label16, which the program never shows, and the loop value, shown
// only while its "?" is held, which keeps the pointer.
void ContextHelpTest::pointerOverEveryControl()
{
    QFETCH(QString, control);
    NoMessageBoxes noBoxes;
    for (bool byHand : {false, true}) {
        for (State state : {Split, NoSplit, Layout2, Finished, InfoOpen}) {
            WindowFixture f;
            Bring(f, state);
            QWidget* w = f.widget(control);
            if (byHand)
                w->show();
            const std::optional<QPoint> point = PointOnTop(f, w);
            if (!point)
                continue;
            QCOMPARE(PaneAfterMovingTo(f, *point), Expected(f, w));
            return;
        }
    }
    QFAIL("no state of the window brings the control under the pointer");
}

// A hidden control gets no movement: at its centre, the shown control
// beneath it answers, or the window itself.
void ContextHelpTest::hiddenControlsLetTheControlBeneathAnswer()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    Bring(f, Split);
    int hidden = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!dynamic_cast<TControl*>(w) || w->isVisible() || !w->parentWidget()->isVisible())
            continue;
        ++hidden;
        const QPoint centre = f.at(w);
        QWidget* beneath = ControlAt(f, centre);
        QVERIFY(beneath != w);
        QVERIFY2(PaneAfterMovingTo(f, centre) == Expected(f, beneath),
                 qPrintable(w->objectName() + QStringLiteral(" over ") + beneath->objectName()));
    }
    QVERIFY(hidden >= 8);
    // The result's solution lies on the bare panel, which empties the pane;
    // the unused box in the loop lies on the loop, which has no handler; the
    // closed info panel lies over the exercise number's label.
    const std::pair<QPoint, QWidget*> beneath[] = {{f.at(f->Kontrol5), f->Panel1},
                                                   {f.at(f->Label16), f->Image4},
                                                   {f.at(f->Info, QPoint(195, 124)), f->Label36}};
    for (const auto& [point, control] : beneath) {
        QCOMPARE(ControlAt(f, point), control);
        QCOMPARE(PaneAfterMovingTo(f, point), Expected(f, control));
    }
}

// Every handler writes plain text in the characters of the Western
// European set, one line per carriage return; none ends with one, none but
// the first line is empty, and no two handlers write the same text.
void ContextHelpTest::rulesOfTheTexts()
{
    QStringList seen;
    for (MouseMove handler : MouseMoveHandlers()) {
        const QString text = TextOf(handler);
        if (text.isEmpty())
            continue;
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen << text;
        QVERIFY2(!text.endsWith(u'\r'), qPrintable(text));
        const QStringList lines = text.split(u'\r');
        for (qsizetype i = 1; i < lines.size(); ++i)
            QVERIFY2(!lines[i].isEmpty(), qPrintable(text));
        for (QChar c : text)
            QVERIFY2(c == u'\r' || (c.unicode() >= 0x20 && c.unicode() < 0x100 && c.isPrint()), qPrintable(text));

        const QTextDocument* pane = texts_->Help->document();
        QCOMPARE(pane->blockCount(), int(lines.size()));
        const QTextCharFormat plain = pane->firstBlock().charFormat();
        for (QTextBlock block = pane->firstBlock(); block.isValid(); block = block.next()) {
            QCOMPARE(block.text(), lines[block.blockNumber()]);
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                QVERIFY(fragment.fragment().charFormat() == plain);
        }
    }
    QVERIFY(seen.size() >= 20);
}

// The window's own background and the pane itself are wired to the
// handler that empties the pane.
void ContextHelpTest::theClearingHandlerEmptiesThePane()
{
    WindowFixture f;
    const MouseMove clearing = HandlerOf(f.form(), &f.form());
    QVERIFY(clearing);
    QCOMPARE(HandlerOf(f.form(), f->Help), clearing);
    QCOMPARE(TextOf(clearing), QString());
}

// A control that answers a click or a press of the mouse explains itself
// in the pane, but for those that the design leaves silent: the info
// picture and the info panel's OK button, the limit box of Term2 and the
// two layout choices.
void ContextHelpTest::whatAnswersTheMouseExplainsItself()
{
    const QStringList silent{"Image1", "OKKnop", "Max1", "Model1", "Model2"};
    for (const auto& row : design::kEvents<TForm1>) {
        if (row.event != design::OnClick && row.event != design::OnMouseDown)
            continue;
        const QWidget* w = row.control(*texts_).Widget();
        const MouseMove handler = HandlerOf(*texts_, w);
        if (silent.contains(w->objectName()))
            QVERIFY2(!handler, qPrintable(w->objectName()));
        else
            QVERIFY2(handler && !TextOf(handler).isEmpty(), qPrintable(w->objectName()));
    }
}

void ContextHelpTest::helpSpeaksOfItsOwnControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    // The settings of one term name that term, not the other.
    QTest::newRow("Max") << "Max" << "\"Term1\"" << "Term2";
    QTest::newRow("Label13") << "Label13" << "\"Term2\"" << "Term1";
    QTest::newRow("Term1AlleenTientallen") << "Term1AlleenTientallen" << "\"Term1\"" << "Term2";
    QTest::newRow("Term2AlleenTientallen") << "Term2AlleenTientallen" << "\"Term2\"" << "Term1";
    // The two numbers of the score panel.
    QTest::newRow("Label6") << "Label6" << "behaalde punten" << "Maximum";
    QTest::newRow("Label8") << "Label8" << "Maximum te behalen" << "behaalde";
}

// Of two controls side by side, each has the help of its own.
void ContextHelpTest::helpSpeaksOfItsOwnControl()
{
    QFETCH(QString, control);
    QFETCH(QString, own);
    QFETCH(QString, other);
    WindowFixture f;
    const QString text = PaneAfterMovingTo(f, f.at(f.widget(control)));
    QVERIFY2(text.contains(own) && !text.contains(other), qPrintable(text));
}

void ContextHelpTest::accentedLettersArriveIntact_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("words");
    QTest::newRow("STOP") << "Image3" << u"Programma beëindigen."_qs;
    QTest::newRow("OK button") << "VolgendeOefening" << u"een volgende oefening creëren voor"_qs;
    QTest::newRow("addition") << "Optellen" << u"Er zal géén nieuwe"_qs;
    QTest::newRow("both operations") << "OptellenEnAftrekken" << u"\"Optel-oefeningen\" én \"Aftrek-oefeningen\""_qs;
}

void ContextHelpTest::accentedLettersArriveIntact()
{
    QFETCH(QString, control);
    QFETCH(QString, words);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    Bring(f, Finished);
    QVERIFY2(PaneAfterMovingTo(f, f.at(f.widget(control))).contains(words), qPrintable(f->Help->Text()));
}

void ContextHelpTest::tenBlanksAfterTheEqualsSignsOfTheHeadings()
{
    WindowFixture f;
    const QStringList lines = PaneAfterMovingTo(f, f.at(f->Label38)).split(u'\r');
    QCOMPARE(lines.size(), 3);
    const QString blanks(10, u' ');
    QVERIFY(lines[0].startsWith(QStringLiteral("\"Term1\" =") + blanks + QStringLiteral("plaats ")));
    QVERIFY(lines[1].startsWith(QStringLiteral("\"Term2\" =") + blanks + QStringLiteral("plaats ")));
    QVERIFY(lines[2].startsWith(QStringLiteral("\"Som of Verschil\" = plaats ")));
}

// A label before a control explains that control: the limit box of Term1
// and the exercise number.
void ContextHelpTest::labelsGiveTheTextOfTheirControl()
{
    WindowFixture f;
    for (const auto& [label, control] : {std::pair<QWidget*, QWidget*>(f->Label1, f->Max),
                                         std::pair<QWidget*, QWidget*>(f->Label36, f->Reeksteller)}) {
        const QString text = PaneAfterMovingTo(f, f.at(label));
        QVERIFY2(!text.isEmpty() && text != kPrevious, qPrintable(label->objectName()));
        QCOMPARE(PaneAfterMovingTo(f, f.at(control)), text);
    }
}

void ContextHelpTest::fromLabel13OntoMax1KeepsItsText()
{
    WindowFixture f;
    f.moveTo(f->Label13);
    const QString text = f->Help->Text();
    QVERIFY(!text.isEmpty());
    f.moveTo(f->Label13, QPoint(f->Label13->width() - 1, 8));
    f.moveTo(f->Max1);
    QCOMPARE(f->Help->Text(), text);
}

void ContextHelpTest::fromTheBarOntoALayoutChoiceStaysEmpty()
{
    WindowFixture f;
    f.moveTo(f->Max);
    QVERIFY(!f->Help->Text().isEmpty());
    f.moveTo(f->GroupBox1, QPoint(10, 30));
    QCOMPARE(f->Help->Text(), QString());
    for (QWidget* choice : {static_cast<QWidget*>(f->Model1), static_cast<QWidget*>(f->Model2)}) {
        f.moveTo(choice);
        QCOMPARE(f->Help->Text(), QString());
    }
}

void ContextHelpTest::textsArePlainWithOneLinePerCarriageReturn()
{
    WindowFixture f;
    f.moveTo(f->Label10);
    QCOMPARE(f->Help->document()->blockCount(), 6);
    QCOMPARE(f->Help->document()->firstBlock().text(), u"Een muisklik op dit vraagteken/uitroepteken zal : "_qs);
    QVERIFY(!f->Help->toPlainText().contains(u'\r'));

    // The OK button's text opens with an empty line.
    f.finish();
    f.moveTo(f->VolgendeOefening);
    QCOMPARE(f->Help->document()->blockCount(), 2);
    QCOMPARE(f->Help->document()->firstBlock().text(), QString());

    // Markup in a text would stay as it stands.
    f->Help->SetText(u"<b>vet</b>"_qs);
    QCOMPARE(f->Help->toPlainText(), u"<b>vet</b>"_qs);
}

void ContextHelpTest::f1ShowsTheHelpOfTheFocus_data()
{
    QTest::addColumn<QString>("control");
    for (QWidget* w : texts_->findChildren<QWidget*>())
        if (dynamic_cast<TControl*>(w) && w->focusPolicy() != Qt::NoFocus)
            QTest::newRow(qPrintable(w->objectName())) << w->objectName();
}

// Every control that can take the focus, in the first state that shows it:
// F1 shows its help; the limit box of Term2, which has none, shows that of
// its label, and a control without help empties the pane, as the panel
// around it does.
void ContextHelpTest::f1ShowsTheHelpOfTheFocus()
{
    QFETCH(QString, control);
    NoMessageBoxes noBoxes;
    for (State state : {Split, Layout2, Finished, InfoOpen}) {
        WindowFixture f;
        Bring(f, state);
        QWidget* w = f.widget(control);
        if (!w->isVisible())
            continue;
        w->setFocus(Qt::TabFocusReason);
        f->Help->SetText(kPrevious);
        f.key(Qt::Key_F1);
        const MouseMove handler = HandlerOf(f.form(), w == f->Max1 ? f->Label13 : w);
        QCOMPARE(f->Help->Text(), handler ? TextOf(handler) : QString());
        return;
    }
    QFAIL("no state of the window shows the control");
}

QTEST_MAIN(ContextHelpTest)
#include "tst_contexthelp.moc"
