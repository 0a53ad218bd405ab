// Pointer rules of the toolkit, driven through the window as a real mouse
// would: movement goes to the topmost shown control under the pointer only,
// a press captures the pointer, a click is a press and release over the same
// control, cursors and tooltips.
#include "TestForm.h"

#include <QElapsedTimer>
#include <QToolTip>

using namespace testform;

// Every mouse event is sent to the window at a position, never to a control's widget, so the
// toolkit itself has to find the control concerned. The results are read from a Recorder, from the
// window's cursor or from QToolTip. Where events are compared, the pointer is usually brought to a
// known place first and the recorder emptied with Take, so that only the step under test is left
// in the list. The tooltip tests run in real time and depend on the pointer staying where it was
// put.
class PointerTest : public QObject
{
    Q_OBJECT

private slots:
    void movementGoesToTopmostControlOnly_data();
    void movementGoesToTopmostControlOnly();
    void pressCapturesPointer_data();
    void pressCapturesPointer();
    void doubleClickReportsOneClick_data();
    void doubleClickReportsOneClick();
    void cursorUnderPointer_data();
    void cursorUnderPointer();
    void editBoxKeepsArrow();
    void tooltipHidesAfterHintHidePause();
    void noTooltipWithoutEntry_data();
    void noTooltipWithoutEntry();

private:
    // Bare, R2 and the group boxes are left out, while Panel1 and TestForm are in. Rows that point
    // at an unwatched control can thus expect an empty list, and an event passed on to the panel
    // or the window would still be caught.
    static void Watch(TestWindow& w, Recorder& r)
    {
        for (const char* name : {"TestForm", "Panel1", "LabelA", "Empty", "Under", "Hidden", "Pic", "EditA", "OK1"})
            r.Watch(w.find(QString::fromLatin1(name)));
    }
};

// Where the pointer goes, given as a control's centre or as a point of the
// window ("@x,y").
static QPoint Place(const TestWindow& w, const QString& where)
{
    // "@350,260" gives the point (350, 260). Both numbers must be present, as the parts are read
    // by index without a check; anything without the @ is taken as a control's name.
    if (where.startsWith(u'@')) {
        const QStringList xy = where.mid(1).split(u',');
        return QPoint(xy.at(0).toInt(), xy.at(1).toInt());
    }
    return w.at(where);
}

void PointerTest::movementGoesToTopmostControlOnly_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("label with a handler") << "" << "LabelA" << QStringList{"LabelA move"};
    QTest::newRow("empty label") << "" << "Empty" << QStringList{"Empty move"};
    QTest::newRow("label without a handler: its parent is not called") << "" << "Bare" << QStringList{};
    // Hidden lies over the same spot as Under. This row and the next differ only in whether it is
    // shown, and the move goes to one of the two, never to both.
    QTest::newRow("hidden label: the one beneath") << "" << "Under" << QStringList{"Under move"};
    QTest::newRow("label shown on top of another") << "Hidden" << "Under" << QStringList{"Hidden move"};
    QTest::newRow("picture") << "" << "Pic" << QStringList{"Pic move"};
    QTest::newRow("edit box") << "" << "EditA" << QStringList{"EditA move"};
    QTest::newRow("panel background") << "" << "@250,150" << QStringList{"Panel1 move"};
    QTest::newRow("window background") << "" << "@350,260" << QStringList{"TestForm move"};
    // The group box takes the movement without reporting it; the window behind it is watched and
    // must stay silent.
    QTest::newRow("group box without a handler: the window is not called") << "" << "@310,190" << QStringList{};
    QTest::newRow("radio button without a handler") << "" << "R2" << QStringList{};
}

void PointerTest::movementGoesToTopmostControlOnly()
{
    QFETCH(QString, shown);
    QFETCH(QString, where);
    QFETCH(QStringList, expected);
    TestWindow w;
    if (!shown.isEmpty())
        w.find(shown)->Show();
    Recorder r;
    Watch(w, r);
    // Start from a place that belongs to no watched control.
    QTest::mouseMove(w.window(), w.at("Bare"));
    // Throws away whatever the first move and the entry into the window caused, so the comparison
    // sees the second move alone.
    r.Take();
    QTest::mouseMove(w.window(), Place(w, where));
    QCOMPARE(r.Take(), expected);
}

void PointerTest::pressCapturesPointer_data()
{
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<QString>("releaseOn");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("expected");
    // A release in place reports up before click, and handlers may rely on that order.
    QTest::newRow("label, released in place")
        << "LabelA" << "LabelA" << Qt::LeftButton << QStringList{"LabelA down", "LabelA up", "LabelA click"};
    // Everything after the press goes to LabelA although the pointer is over Empty: Empty reports
    // nothing, and the release elsewhere makes no click.
    QTest::newRow("label, released over another label")
        << "LabelA" << "Empty" << Qt::LeftButton << QStringList{"LabelA down", "LabelA move", "LabelA up"};
    QTest::newRow("label, released over the window")
        << "LabelA" << "@350,260" << Qt::LeftButton << QStringList{"LabelA down", "LabelA move", "LabelA up"};
    QTest::newRow("picture, released in place")
        << "Pic" << "Pic" << Qt::LeftButton << QStringList{"Pic down", "Pic up", "Pic click"};
    QTest::newRow("picture, released over an edit box")
        << "Pic" << "EditA" << Qt::LeftButton << QStringList{"Pic down", "Pic move", "Pic up"};
    QTest::newRow("empty label, released over a picture")
        << "Empty" << "Pic" << Qt::LeftButton << QStringList{"Empty down", "Empty move", "Empty up"};
    // Press and release are reported for the right button as well; only the click is reserved for
    // the left one.
    QTest::newRow("right button is no click")
        << "Pic" << "Pic" << Qt::RightButton << QStringList{"Pic down", "Pic up"};
}

void PointerTest::pressCapturesPointer()
{
    QFETCH(QString, pressOn);
    QFETCH(QString, releaseOn);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, expected);
    TestWindow w;
    Recorder r;
    Watch(w, r);
    QTest::mouseMove(w.window(), Place(w, pressOn));
    r.Take();
    QTest::mousePress(w.window(), button, {}, Place(w, pressOn));
    // In the rows released in place this goes to the point where the pointer already is, and their
    // lists expect no move for it. In the others it yields exactly one move, for the captured
    // control.
    QTest::mouseMove(w.window(), Place(w, releaseOn));
    QTest::mouseRelease(w.window(), button, {}, Place(w, releaseOn));
    QCOMPARE(r.Take(), expected);
}

void PointerTest::doubleClickReportsOneClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("picture") << "Pic";
    QTest::newRow("label") << "LabelA";
    QTest::newRow("button") << "OK1";
}

void PointerTest::doubleClickReportsOneClick()
{
    QFETCH(QString, control);
    TestWindow w;
    // Needed for OK1, which is hidden at the start; a hidden button would get none of the events.
    w.find(control)->Show();
    Recorder r;
    Watch(w, r);
    QTest::mouseMove(w.window(), w.at(control));
    QTest::mouseDClick(w.window(), Qt::LeftButton, {}, w.at(control));
    const QStringList events = r.Take();
    // Counts single entries instead of comparing the whole list, because moves and releases do not
    // matter here. Two presses and releases must make one click, not two.
    QCOMPARE(events.count(control + " click"), 1);
    // The second press is still reported as a press, marked as double.
    QCOMPARE(events.count(control + " down") + events.count(control + " down(double)"), 2);
}

void PointerTest::cursorUnderPointer_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("window background") << "@350,260" << Qt::ForbiddenCursor;
    QTest::newRow("panel") << "@250,150" << Qt::ForbiddenCursor;
    QTest::newRow("label with the arrow") << "LabelA" << Qt::ArrowCursor;
    // A label or picture without a cursor of its own takes that of its parent, here the panel's.
    QTest::newRow("label without a cursor: its panel's") << "Bare" << Qt::ForbiddenCursor;
    QTest::newRow("picture without a cursor: its panel's") << "Pic" << Qt::ForbiddenCursor;
    QTest::newRow("edit box") << "EditA" << Qt::ArrowCursor;
    QTest::newRow("edit box, not a tab stop") << "Limit" << Qt::ArrowCursor;
    // Check boxes and radio buttons do not inherit: without a cursor of their own they show the
    // arrow, even where the surroundings show the forbidden sign.
    QTest::newRow("check box without a cursor") << "Check" << Qt::ArrowCursor;
    QTest::newRow("radio button without a cursor") << "R2" << Qt::ArrowCursor;
    QTest::newRow("group box with a cursor") << "@310,190" << Qt::ForbiddenCursor;
    QTest::newRow("group box without a cursor") << "@400,180" << Qt::ArrowCursor;
    // The label takes its parent's cursor here too, and that parent, a group box without one,
    // shows the arrow and not the window's cursor.
    QTest::newRow("label in a group box without a cursor") << "SubLabel" << Qt::ArrowCursor;
}

void PointerTest::cursorUnderPointer()
{
    QFETCH(QString, where);
    QFETCH(Qt::CursorShape, shape);
    TestWindow w;
    // Into the window first, then onto the place: the pointer enters it.
    QTest::mouseMove(w.window(), QPoint(415, 315));
    QTest::mouseMove(w.window(), Place(w, where));
    // Read from the window and not from the control, since the window is what receives the mouse
    // and shows the cursor.
    QCOMPARE(w.window()->cursor().shape(), shape);
}

// A QLineEdit normally shows the text beam. The arrow has to survive a click, typing, a new text
// and a new colour, and further moves inside the box, so all of these are done before the cursor
// is checked.
void PointerTest::editBoxKeepsArrow()
{
    TestWindow w;
    auto* edit = w.find<TEdit>("EditA");
    QTest::mouseMove(w.window(), QPoint(415, 315));
    QTest::mouseMove(w.window(), w.at("EditA"));
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.at("EditA"));
    QTest::keyClicks(edit, "12");
    edit->SetText("7");
    edit->SetColor(clRed);
    QTest::mouseMove(w.window(), w.at("EditA", QPoint(2, 2)));
    QTest::mouseMove(w.window(), w.at("EditA", QPoint(20, 10)));
    QCOMPARE(w.window()->cursor().shape(), Qt::ArrowCursor);
    // The box's own cursor is checked besides the window's, as either could change without the
    // other.
    QCOMPARE(edit->cursor().shape(), Qt::ArrowCursor);
}

void PointerTest::tooltipHidesAfterHintHidePause()
{
    TestWindow w;
    QElapsedTimer sinceMove;
    // Started before the move, so this clock includes the delay before the tooltip appears and
    // runs ahead of the tooltip's real age. The one started on sight runs slightly behind it.
    sinceMove.start();
    QTest::mouseMove(w.window(), w.at("LabelA"));
    // Polls every 5 ms and gives up after 3 seconds, so a tooltip that never comes fails the next
    // check instead of hanging the test.
    while (!QToolTip::isVisible() && sinceMove.elapsed() < 3000)
        QTest::qWait(5);
    QVERIFY(QToolTip::isVisible());
    QElapsedTimer sinceSeen;
    sinceSeen.start();
    QCOMPARE(QToolTip::text(), QStringLiteral("Label A."));
    // Still up well past Qt's own default while the pointer rests there.
    QTest::qWait(4500);
    QVERIFY(QToolTip::isVisible());
    // If the tooltip never hides, the loop ends at 7 seconds and the upper bound below fails.
    while (QToolTip::isVisible() && sinceSeen.elapsed() < 7000)
        QTest::qWait(5);
    // It appeared after the move and was seen at once or a little later.
    QVERIFY2(sinceMove.elapsed() >= 5000, qPrintable(QString::number(sinceMove.elapsed())));
    // The two clocks enclose the real time on screen. With a tooltip that appears 700 ms after the
    // move, is seen at 703 and hides at 5700, sinceMove reads about 5700 and sinceSeen about 4997,
    // and both checks pass. The measured time is printed on failure.
    QVERIFY2(sinceSeen.elapsed() <= 5300, qPrintable(QString::number(sinceSeen.elapsed())));
}

void PointerTest::noTooltipWithoutEntry_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("label on a panel without a tooltip") << "Bare";
    // Qt passes a tooltip request on to the parent when a widget has no text of its own, so a
    // control inside a group box would show the box's tooltip unless the toolkit prevents it.
    QTest::newRow("label inside a group box that has one") << "SubLabel";
    QTest::newRow("radio button inside a group box that has one") << "R2";
}

void PointerTest::noTooltipWithoutEntry()
{
    QFETCH(QString, where);
    TestWindow w;
    QTest::mouseMove(w.window(), w.at(where));
    // Absence can only be judged after a wait, and the pointer rests on the control all that time.
    QTest::qWait(1500);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(PointerTest)
#include "tst_pointer.moc"
