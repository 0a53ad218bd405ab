// The answer fields under real key and mouse events: the Enter walk of
// both layouts, cleaning on leaving, length limits and selection.
#include "support/WindowTest.h"

// Each test builds its own window, so no text, focus or limit carries over from one row to the
// next. The slots ending in _data fill the table for the test of the same name, which runs once
// for each row.
class AnswerFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void enterWalk_data();
    void enterWalk();
    void cleaningOnLeaving_data();
    void cleaningOnLeaving();
    void lengthLimits_data();
    void lengthLimits();
    void clickKeepsText();
    void arrowPointer();
};

void AnswerFieldsTest::enterWalk_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("max1");
    // The numbers drawn for the two terms, each one lower than the term itself: 6 and 4 give 7 +
    // 5, 2 and 9 give 3 + 10.
    QTest::addColumn<QList<int>>("raw");
    QTest::addColumn<QString>("start");
    // The field expected to have the focus after each Enter, in order; the start itself is not in
    // the list.
    QTest::addColumn<QStringList>("walk");

    // 7 + 5 with limits 10 and 10 has a split; 3 + 10 (limits 10 and 20)
    // has none.
    QTest::newRow("layout 1 from Som") << 1 << 10 << QList<int>{6, 4} << "Som"
                                       << QStringList{"Invul3", "Term2Invul1", "Term2Invul2", "Som", "Invul3"};
    // Five steps bring the walk back to its start, which shows that layout 2 passes through all
    // five fields. Layout 1 leaves out Invul4 and goes to Invul3 straight after the result.
    QTest::newRow("layout 2 from Term2Invul1")
        << 2 << 10 << QList<int>{6, 4} << "Term2Invul1"
        << QStringList{"Term2Invul2", "Invul3", "Invul4", "Som", "Term2Invul1"};
    QTest::newRow("layout 2 from Som") << 2 << 10 << QList<int>{6, 4} << "Som" << QStringList{"Term2Invul1", "Term2Invul2"};
    // With no split there is nowhere else to go: Enter leaves the focus in Som, twice over.
    QTest::newRow("layout 1, no split") << 1 << 20 << QList<int>{2, 9} << "Som" << QStringList{"Som", "Som"};
    QTest::newRow("layout 2, no split") << 2 << 20 << QList<int>{2, 9} << "Som" << QStringList{"Som", "Som"};
}

void AnswerFieldsTest::enterWalk()
{
    QFETCH(int, layout);
    QFETCH(int, max1);
    QFETCH(QList<int>, raw);
    QFETCH(QString, start);
    QFETCH(QStringList, walk);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(layout);
    f.rememberLimits(10, max1);
    f->Oefening.TePasserenTiental = 0;
    f.makeExercise(raw);
    // Every field holds a number, so that arriving shows its selection.
    for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som})
        field->SetText(QStringLiteral("8"));
    // Only after the texts are set, so that the walk begins with every field filled.
    f.find<TEdit>(start)->SetFocus();

    QString previous = start;
    for (const QString& next : walk) {
        f.enter();
        QCOMPARE(f.focusName(), next);
        // The cast holds because the comparison above ends the test unless the focus is in the
        // named answer field.
        auto* field = static_cast<QLineEdit*>(QApplication::focusWidget());
        QCOMPARE(field->text(), QStringLiteral("8"));
        // A field reached by the keyboard has its whole text selected.
        if (next != previous)
            QCOMPARE(field->selectedText(), QStringLiteral("8"));
        // Remembered because an Enter that stays in the same field is no arrival, and its
        // selection is then not checked.
        previous = next;
    }
}

// Text that reads as a whole number stays exactly as typed, with its sign, leading zeros or
// hexadecimal prefix; only blanks around it go. Anything else empties the field.
void AnswerFieldsTest::cleaningOnLeaving_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("27") << "Som" << "27" << "27";
    QTest::newRow("0") << "Som" << "0" << "0";
    QTest::newRow("05") << "Som" << "05" << "05";
    QTest::newRow("-3") << "Som" << "-3" << "-3";
    QTest::newRow("+9") << "Som" << "+9" << "+9";
    QTest::newRow("-0") << "Som" << "-0" << "-0";
    QTest::newRow("$A") << "Som" << "$A" << "$A";
    QTest::newRow("xA") << "Som" << "xA" << "xA";
    QTest::newRow("Xf") << "Som" << "Xf" << "Xf";
    QTest::newRow("0x8") << "Som" << "0x8" << "0x8";
    QTest::newRow("0XF") << "Som" << "0XF" << "0XF";
    QTest::newRow("blank before") << "Som" << " 7" << "7";
    QTest::newRow("blank after") << "Som" << "7 " << "7";
    QTest::newRow("blanks around") << "Som" << " 7 " << "7";
    QTest::newRow("2 7") << "Som" << "2 7" << "";
    QTest::newRow("27a") << "Som" << "27a" << "";
    QTest::newRow("a") << "Som" << "a" << "";
    QTest::newRow("+") << "Som" << "+" << "";
    QTest::newRow("-") << "Som" << "-" << "";
    QTest::newRow("$") << "Som" << "$" << "";
    // A prefix or a sign without a digit after it is not a number.
    QTest::newRow("0x") << "Som" << "0x" << "";
    QTest::newRow("$G") << "Som" << "$G" << "";
    QTest::newRow("decimal point") << "Som" << "1.5" << "";
    QTest::newRow("comma") << "Som" << "1,5" << "";
    QTest::newRow("two signs") << "Som" << "+-1" << "";
    QTest::newRow("blank only") << "Som" << " " << "";
    QTest::newRow("split field, blank 7") << "Term2Invul2" << " 7" << "7";
    QTest::newRow("split field, 7x") << "Term2Invul2" << "7x" << "";
    QTest::newRow("split field, 07") << "Term2Invul2" << "07" << "07";
    // Without a prefix, e is no digit, although x9 in the rest field is kept.
    QTest::newRow("loop field, 1e") << "Invul3" << "1e" << "";
    QTest::newRow("loop field, 10") << "Invul3" << "10" << "10";
    QTest::newRow("rest field, x9") << "Invul4" << "x9" << "x9";
    QTest::newRow("first split field, a1") << "Term2Invul1" << "a1" << "";
}

// An exercise with a split in layout 2 (6 + 4 is drawn as 7 + 5), with
// the focus in the named field.
static TEdit* FocusInSplitExercise(WindowFixture& f, const QString& field)
{
    // The split matters to the callers: without one, Enter would stay in Som and the field would
    // never be left.
    f.chooseLayout(2);
    f.makeExercise({6, 4});
    TEdit* edit = f.find<TEdit>(field);
    edit->SetFocus();
    return edit;
}

// Typed into the field and left with Enter, as the learner does.
void AnswerFieldsTest::cleaningOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    TEdit* edit = FocusInSplitExercise(f, field);
    f.type(typed);
    QCOMPARE(edit->Text(), typed);  // nothing is filtered while typing
    f.enter();
    QVERIFY(!edit->hasFocus());
    // Read only after the focus has gone, since cleaning happens on leaving.
    QTEST(edit->Text(), "kept");
    // Leaving a field cleans it but does not judge it, so no colour appears.
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// The split and rest fields take two characters, the loop field and the result three.
void AnswerFieldsTest::lengthLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Term2Invul1") << "Term2Invul1" << "12";
    QTest::newRow("Term2Invul2") << "Term2Invul2" << "12";
    QTest::newRow("Invul3") << "Invul3" << "123";
    QTest::newRow("Invul4") << "Invul4" << "12";
    QTest::newRow("Som") << "Som" << "123";
}

void AnswerFieldsTest::lengthLimits()
{
    QFETCH(QString, field);
    NoMessageBoxes noBoxes;
    WindowFixture f;
    TEdit* edit = FocusInSplitExercise(f, field);
    // No Enter follows, so what is missing was refused while typing and not removed by cleaning:
    // of 12345 a split field keeps 12.
    f.type(QStringLiteral("12345"));
    QTEST(edit->Text(), "kept");
}

// A click places the caret: the text stays, unselected; the field that is
// left is cleaned.
void AnswerFieldsTest::clickKeepsText()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.makeExercise({6, 4});
    // Goes into Som, which has the focus in a new exercise. Its three characters just fit, and
    // because of the a it is no number.
    f.type(QStringLiteral(" 1a"));
    f->Invul3->SetText(QStringLiteral("10"));
    f.click(f->Invul3);
    QVERIFY(f->Invul3->hasFocus());
    QCOMPARE(f->Invul3->Text(), QStringLiteral("10"));
    // Unlike arriving by Enter, which selects the whole text.
    QVERIFY(f->Invul3->selectedText().isEmpty());
    // Emptied, not trimmed to 1a: the click made Som lose the focus, and that cleans it just as
    // Enter does.
    QCOMPARE(f->Som->Text(), QString());
}

void AnswerFieldsTest::arrowPointer()
{
    // A line edit has the text caret as its pointer by default, so each field must have been given
    // the arrow expressly.
    WindowFixture f;
    for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som})
        QCOMPARE(field->cursor().shape(), Qt::ArrowCursor);
}

// Supplies the QApplication that the widgets need. The moc file is included after it because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(AnswerFieldsTest)
#include "tst_answerfields.moc"
