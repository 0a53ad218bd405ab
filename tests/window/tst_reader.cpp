// What a screen reader is told as the window changes: the exercise where
// the focus lands, what the fields of the worked row ask for in the
// exercise on screen, and what the window's herald says while the focus
// stays (a check, the end of an exercise, the next one, a swap, the loop
// value, the help of the focused control). The exercises are made to order
// from scripted draws, so that every text is known. That a reader hears
// the herald at all is the Orca test's to show.
#include "support/WindowTest.h"

#include "toolkit/Announcements.h"
#include "toolkit/Herald.h"

#include <QAccessible>
#include <utility>

class ReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void startSaysTheExerciseWhereTheFocusLands();
    void fieldsAreNamedForTheExercise_data();
    void fieldsAreNamedForTheExercise();
    void checkAndFinishNameTheFields_data();
    void checkAndFinishNameTheFields();
    void checkIsSaidOnceWhileHeld();
    void loopValueIsSaidWhileHeld_data();
    void loopValueIsSaidWhileHeld();
    void nextExerciseIsSaid();
    void movingFocusSaysOnlyWhatChanged();
    void okClickedIsSaid();
    void swapIsSaidAndRenamesTheFields();
    void infoPanelIsSaid();
    void helpOfTheFocusIsSaid_data();
    void helpOfTheFocusIsSaid();
};

namespace {

// What the window's herald said, in order, as a reader that listens hears
// it.
class Listener
{
public:
    explicit Listener(const WindowFixture& f)
    {
        QObject::connect(THerald::Of(&f.form()), &THerald::Said, &context_,
                         [this](const QString& text) { heard_ << text; });
    }

    // What was said since the last time.
    QStringList take() { return std::exchange(heard_, {}); }

private:
    QObject context_;
    QStringList heard_;
};

// An exercise made to order: an operation and a layout chosen, the limits
// remembered, and the terms drawn from the raw draws given (a draw d below
// a limit gives the term d + 1).
struct Order
{
    const char* operation;
    int layout;
    int max;
    int max1;
    QList<int> draws;
};

void Make(const WindowFixture& f, const Order& order)
{
    f.choose(QString::fromLatin1(order.operation));
    f.chooseLayout(order.layout);
    f.rememberLimits(order.max, order.max1);
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise(order.draws);
    accessible::Update();
}

// 27 + 5 in layout 1 or 2: 3 and 2, the loop value 30, the rest 2, and 32.
Order TwentySevenPlusFive(int layout)
{
    return {"Optellen", layout, 30, 10, {26, 4}};
}

void Hold(const WindowFixture& f, Qt::Key key)
{
    QTest::keyPress(f.window(), key);
}

void LetGo(const WindowFixture& f, Qt::Key key)
{
    QTest::keyRelease(f.window(), key);
}

QString AccessibleName(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

}  // namespace

Q_DECLARE_METATYPE(Order)

void ReaderTest::startSaysTheExerciseWhereTheFocusLands()
{
    // The first exercise is the second one made at activation: 7 + 5.
    ScriptedRandom script{2, 8, 6, 4};
    RandomSourceGuard guard(script);
    WindowFixture f;
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(f->Som->accessibleDescription(), QStringLiteral("Oefening 1: 7 plus 5"));
    QCOMPARE(f->Panel1->accessibleDescription(), QStringLiteral("7 plus 5"));
    // The focus lands in the result field at the same time, and a reader
    // speaks it with its description: the herald has said nothing.
    QCOMPARE(THerald::Of(&f.form())->Text(), QString());
    // The other fields say nothing while the exercise is open.
    for (const char* field : {"Term2Invul1", "Term2Invul2", "Invul3", "Invul4"})
        QCOMPARE(f.widget(field)->accessibleDescription(), QString());
}

void ReaderTest::fieldsAreNamedForTheExercise_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("exercise");
    // The names of Term2Invul1, Term2Invul2, Invul3 and Invul4, and the
    // description of the loop value.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("loop");

    const QString first = QStringLiteral("Eerste deel van term 2: dit brengt term 1 tot het tiental");
    const QString rest = QStringLiteral("Tweede deel van term 2: de rest");
    const QString ten = QStringLiteral("Luswaarde: het tiental dat je eerst bereikt");
    const QString tens = QStringLiteral("Eerste deel van term 2: de tientallen van term 2");
    const QString units = QStringLiteral("Tweede deel van term 2: de rest, de eenheden van term 2");
    const QString crossed = QStringLiteral("Het te passeren tiental.");
    // Split at the ten: 27 + 3 = 30, then 30 + 2; 32 - 2 = 30, then 30 - 3.
    QTest::newRow("27 + 5, layout 2") << TwentySevenPlusFive(2) << "27 + 5"
                                      << QStringList{first, rest, ten, "Rest: wat er na het tiental nog bij gaat"}
                                      << crossed;
    QTest::newRow("32 - 5, layout 1") << Order{"Aftrekken", 1, 40, 10, {31, 4}} << "32 - 5"
                                      << QStringList{first, rest, ten, "Rest: wat er na het tiental nog af gaat"}
                                      << crossed;
    // Split into tens and units: 7 + 20 = 27, then 27 + 5; 43 - 10 = 33,
    // then 33 - 7.
    QTest::newRow("7 + 25, layout 1")
        << Order{"Optellen", 1, 10, 30, {6, 24}} << "7 + 25"
        << QStringList{tens, units, "Luswaarde: term 1 plus de tientallen van term 2",
                       "Rest: de eenheden van term 2, die er nog bij gaan"}
        << "Term 1 plus de tientallen van term 2.";
    QTest::newRow("43 - 17, layout 2")
        << Order{"Aftrekken", 2, 50, 50, {42, 16}} << "43 - 17"
        << QStringList{tens, units, "Luswaarde: term 1 min de tientallen van term 2",
                       "Rest: de eenheden van term 2, die er nog af gaan"}
        << "Term 1 min de tientallen van term 2.";
    // A whole ten minus a number with units: 60 - 40 = 20, then 20 - 5.
    QTest::newRow("60 - 45, layout 2")
        << Order{"Aftrekken", 2, 70, 50, {59, 44}} << "60 - 45"
        << QStringList{tens, units, "Luswaarde: term 1 min de tientallen van term 2",
                       "Rest: de eenheden van term 2, die er nog af gaan"}
        << "Term 1 min de tientallen van term 2.";
}

// The fields of the split, the loop value and the rest are named after
// what they ask in this exercise; the loop and its value are described so.
void ReaderTest::fieldsAreNamedForTheExercise()
{
    QFETCH(Order, order);
    QFETCH(QString, exercise);
    QFETCH(QStringList, names);
    QFETCH(QString, loop);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Make(f, order);
    QCOMPARE(f.exerciseShown(), exercise);
    QStringList heard;
    for (const char* field : {"Term2Invul1", "Term2Invul2", "Invul3", "Invul4"})
        heard << AccessibleName(f.widget(field));
    QCOMPARE(heard, names);
    for (const char* picture : {"Image4", "Label4"})
        QCOMPARE(QAccessible::queryAccessibleInterface(f.widget(picture))->text(QAccessible::Description), loop);
}

void ReaderTest::checkAndFinishNameTheFields_data()
{
    QTest::addColumn<Order>("order");
    // Typed into Term2Invul1, Term2Invul2, Invul3, Invul4 and Som.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("whileHeld");  // what "?" finds
    QTest::addColumn<QString>("finished");   // and "?!"

    QTest::newRow("all right") << TwentySevenPlusFive(2) << QStringList{"3", "2", "30", "2", "32"} << "Alles goed"
                               << "Alles goed. 1 punt van 1";
    // The wrong fields in the order of Enter: in layout 2 along the row...
    QTest::newRow("loop and result wrong, layout 2")
        << TwentySevenPlusFive(2) << QStringList{"3", "2", "20", "2", "31"}
        << "Niet alles goed. Fout: de lus, de uitkomst. Goed: het eerste deel, het tweede deel, de rest"
        << "Niet alles goed. Fout: de lus, juist is 30; de uitkomst, juist is 32. 0 punten van 1";
    // ... in layout 1 from the split to the result and the loop.
    QTest::newRow("loop and result wrong, layout 1")
        << TwentySevenPlusFive(1) << QStringList{"3", "2", "20", "", "31"}
        << "Niet alles goed. Fout: de uitkomst, de lus. Goed: het eerste deel, het tweede deel"
        << "Niet alles goed. Fout: de uitkomst, juist is 32; de lus, juist is 30. 0 punten van 1";
    QTest::newRow("nothing typed")
        << TwentySevenPlusFive(2) << QStringList{"", "", "", "", ""}
        << "Niet alles goed. Fout: het eerste deel, het tweede deel, de lus, de rest, de uitkomst"
        << "Niet alles goed. Fout: het eerste deel, juist is 3; het tweede deel, juist is 2; de lus, juist is "
           "30; de rest, juist is 2; de uitkomst, juist is 32. 0 punten van 1";
    // 10 + 8 has no split: the result alone.
    QTest::newRow("no split") << Order{"Optellen", 2, 20, 10, {9, 7}} << QStringList{"", "", "", "", "17"}
                              << "Niet alles goed. Fout: de uitkomst"
                              << "Niet alles goed. Fout: de uitkomst, juist is 18. 0 punten van 1";
}

// Holding "?" says which fields are right and which wrong, "?!" names the
// wrong ones with what is right and the points, whichever field has the
// focus.
void ReaderTest::checkAndFinishNameTheFields()
{
    QFETCH(Order, order);
    QFETCH(QStringList, typed);
    QFETCH(QString, whileHeld);
    QFETCH(QString, finished);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, order);
    const char* fields[] = {"Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Som"};
    for (int i = 0; i < 5; ++i)
        f.find<TEdit>(fields[i])->SetText(typed[i]);
    if (f->Term2Invul1->Visible())
        f.click(f->Term2Invul1);
    reader.take();

    Hold(f, Qt::Key_F2);
    QCOMPARE(reader.take(), QStringList{whileHeld});
    LetGo(f, Qt::Key_F2);
    QCOMPARE(reader.take(), QStringList());
    f.key(Qt::Key_F3);
    QCOMPARE(reader.take(), QStringList{finished});
}

void ReaderTest::checkIsSaidOnceWhileHeld()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, TwentySevenPlusFive(1));
    f.answer({"0"});
    reader.take();

    Hold(f, Qt::Key_F2);
    QCOMPARE(reader.take().size(), 1);
    // The field with the focus says its verdict when a reader asks.
    QCOMPARE(f->Som->accessibleDescription(), QStringLiteral("Oefening 1: 27 plus 5. fout"));
    // The key repeats while it is held; nothing changes, nothing is said.
    for (int i = 0; i < 3; ++i) {
        QTest::simulateEvent(f.window(), false, Qt::Key_F2, {}, QString(), true);
        QTest::simulateEvent(f.window(), true, Qt::Key_F2, {}, QString(), true);
    }
    QCOMPARE(reader.take(), QStringList());
    LetGo(f, Qt::Key_F2);
    QCOMPARE(reader.take(), QStringList());
    QCOMPARE(f->Som->accessibleDescription(), QStringLiteral("Oefening 1: 27 plus 5"));

    // Checked again, it is said again.
    f.type(QStringLiteral("\b32"));
    Hold(f, Qt::Key_F2);
    LetGo(f, Qt::Key_F2);
    QCOMPARE(reader.take().size(), 1);
}

void ReaderTest::loopValueIsSaidWhileHeld_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("said");
    QTest::newRow("27 + 5") << TwentySevenPlusFive(1) << "Luswaarde: 30";
    QTest::newRow("7 + 25") << Order{"Optellen", 1, 10, 30, {6, 24}} << "Luswaarde: 27";
}

void ReaderTest::loopValueIsSaidWhileHeld()
{
    QFETCH(Order, order);
    QFETCH(QString, said);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, order);
    reader.take();
    Hold(f, Qt::Key_F4);
    QCOMPARE(reader.take(), QStringList{said});
    LetGo(f, Qt::Key_F4);
    QCOMPARE(reader.take(), QStringList());
}

void ReaderTest::nextExerciseIsSaid()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, TwentySevenPlusFive(1));
    f.key(Qt::Key_F3);
    reader.take();
    ScriptedRandom script{14, 6, 4, 8};  // 15 + 7, then 5 + 9
    RandomSourceGuard guard(script);
    f.enter();
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(reader.take(), QStringList{"Oefening 2: 15 plus 7"});
    f.key(Qt::Key_F3);
    reader.take();
    f.enter();
    QCOMPARE(reader.take(), QStringList{"Oefening 3: 5 plus 9"});
}

void ReaderTest::movingFocusSaysOnlyWhatChanged()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, TwentySevenPlusFive(2));
    f.answer({"0"});
    reader.take();
    f.key(Qt::Key_F3);
    QCOMPARE(reader.take().size(), 1);
    // Along the fields of the finished exercise a reader speaks each field
    // with its verdict; the herald has nothing new to say.
    for (int i = 0; i < 4; ++i)
        f.tab();
    QCOMPARE(reader.take(), QStringList());
    // OK from another field brings the focus back to the result field, and
    // the new exercise is said, whether or not a reader speaks that field.
    f.click(f->Invul3);
    ScriptedRandom script{14, 6};  // 15 + 7
    RandomSourceGuard guard(script);
    f.enter();
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(reader.take(), QStringList{"Oefening 2: 15 plus 7"});
    QCOMPARE(f->Som->accessibleDescription(), QStringLiteral("Oefening 2: 15 plus 7"));
}

void ReaderTest::okClickedIsSaid()
{
    // The OK button holds the focus while it is clicked, and the pointer
    // may move over it meanwhile; a reader skips that focus, and hears the
    // new exercise from the herald.
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, TwentySevenPlusFive(1));
    f.key(Qt::Key_F3);
    reader.take();
    f.press(f->VolgendeOefening);
    QCOMPARE(f.focusName(), QStringLiteral("VolgendeOefening"));
    f.moveTo(f->VolgendeOefening);
    ScriptedRandom script{14, 6};  // 15 + 7
    RandomSourceGuard guard(script);
    f.release(f->VolgendeOefening);
    QCOMPARE(f.focusName(), QStringLiteral("Som"));
    QCOMPARE(reader.take(), QStringList{"Oefening 2: 15 plus 7"});
}

void ReaderTest::swapIsSaidAndRenamesTheFields()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    Make(f, {"Optellen", 1, 10, 30, {6, 24}});  // 7 + 25
    reader.take();
    QCOMPARE(AccessibleName(f->Term2Invul1), QStringLiteral("Eerste deel van term 2: de tientallen van term 2"));
    f.click(f->Image5);
    QCOMPARE(reader.take(), QStringList{"Oefening 1: 25 plus 7"});
    QCOMPARE(f->Som->accessibleDescription(), QStringLiteral("Oefening 1: 25 plus 7"));
    // 25 + 5 = 30 first, then 30 + 2.
    QCOMPARE(AccessibleName(f->Term2Invul1),
             QStringLiteral("Eerste deel van term 2: dit brengt term 1 tot het tiental"));
}

void ReaderTest::infoPanelIsSaid()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.click(f->Image1);
    QCOMPARE(reader.take(), QStringList{"Info over het programma is geopend. Met Tab kom je bij de tekst"});
    f.click(f->OKKnop);
    QCOMPARE(reader.take(), QStringList{QStringLiteral("Info gesloten")});
}

void ReaderTest::helpOfTheFocusIsSaid_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("said");
    QTest::newRow("result") << "Som" << "Het eindresultaat van de bewerking (Som of Verschil).";
    // Lines run on as one text.
    QTest::newRow("addition") << "Optellen"
                              << QStringLiteral("Deze keuze zorgt ervoor dat er enkel \"optel-oefeningen\" worden "
                                                "aangemaakt. - Er zal géén nieuwe \"REEKS\" worden gestart omdat "
                                                "de basis-instellingen blijven bestaan.");
    QTest::newRow("layout, without help") << "Model1" << "Hier is geen uitleg bij";
}

// F1 has the window say the help of the focused control, with the help
// pane showing it.
void ReaderTest::helpOfTheFocusIsSaid()
{
    QFETCH(QString, focus);
    QFETCH(QString, said);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    Listener reader(f);
    f.widget(focus)->setFocus(Qt::TabFocusReason);
    reader.take();
    f.key(Qt::Key_F1);
    QCOMPARE(reader.take(), QStringList{said});
    // Again, though nothing changed.
    f.key(Qt::Key_F1);
    QCOMPARE(reader.take(), QStringList{said});
}

QTEST_MAIN(ReaderTest)
#include "tst_reader.moc"
