// Checking with "?", finishing with "?!", the OK button, the points and the
// loop value, under real mouse and key events.
#include "support/WindowTest.h"

namespace {

// White stands for a field that is not judged, or no longer shown as judged; the other two are the
// verdicts.
const QColor kWhite(255, 255, 255);
const QColor kRight(131, 236, 192);
const QColor kWrong(255, 138, 138);

// The verdict is read from the palette's Base colour, so the window must colour its fields through
// the palette for these tests to see it.
QColor Background(const TEdit* field)
{
    return field->palette().color(QPalette::Base);
}

}  // namespace

// Every test starts a new window, so points and counts begin afresh. Label6 shows the points,
// Label8 the number of exercises so far and Reeksteller the number of the current one in the
// series.
class CheckingTest : public QObject
{
    Q_OBJECT

private slots:
    void finishing_data();
    void finishing();
    void withoutSplitOnlyTheResult();
    void holdingQuestionMark();
    void enterAfterFinishingGoesOn();
    void okButtonClicked();
    void loopValueWhileHeld();
    void seriesOfThree();
};

void CheckingTest::finishing_data()
{
    QTest::addColumn<QList<int>>("raw");
    // In the same order as the colours. For 32 - 5 the 5 is split into 2 and 3: 32 - 2 = 30, then
    // 30 - 3 = 27, which is typed first because the walk starts at the result.
    QTest::addColumn<QStringList>("answers");
    // Colours in the order Som, Term2Invul1, Term2Invul2, Invul3, Invul4.
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<QString>("points");

    // 32 - 5 (limits 90 and 90): solutions 2, 3, 30, 3, 27.
    QTest::newRow("all right") << QList<int>{31, 4} << QStringList{"27", "2", "3", "30", "3"}
                               << QList<QColor>{kRight, kRight, kRight, kRight, kRight} << "1";
    // Answers are compared as text: 03 has the right value but is not the 3 that is asked. One
    // wrong field is enough to lose the point.
    QTest::newRow("05 for 5") << QList<int>{31, 4} << QStringList{"27", "2", "3", "30", "03"}
                              << QList<QColor>{kRight, kRight, kRight, kRight, kWrong} << "0";
    // The two parts are exchanged. They still add up to 5, but each is judged in its own place, so
    // both are wrong.
    QTest::newRow("one wrong") << QList<int>{31, 4} << QStringList{"27", "3", "2", "30", "3"}
                               << QList<QColor>{kRight, kWrong, kWrong, kRight, kRight} << "0";
    QTest::newRow("all empty") << QList<int>{31, 4} << QStringList{}
                               << QList<QColor>{kWrong, kWrong, kWrong, kWrong, kWrong} << "0";
    // The field being edited is judged as typed, blank and all.
    QTest::newRow("unfinished blank") << QList<int>{31, 4} << QStringList{"27", "2", "3", "30", "3 "}
                                      << QList<QColor>{kRight, kRight, kRight, kRight, kWrong} << "0";
    // 7 + 25 (limits 10 and 30): solutions 20, 5, 27, 5, 32.
    QTest::newRow("addition right") << QList<int>{6, 24} << QStringList{"32", "20", "5", "27", "5"}
                                    << QList<QColor>{kRight, kRight, kRight, kRight, kRight} << "1";
    QTest::newRow("addition, 05 for 5") << QList<int>{6, 24} << QStringList{"32", "20", "05", "27", "5"}
                                        << QList<QColor>{kRight, kRight, kWrong, kRight, kRight} << "0";
    // Hexadecimal 20 is 32, the right value, and cleaning leaves it alone, yet it is judged wrong
    // because the text differs.
    QTest::newRow("addition, hexadecimal") << QList<int>{6, 24} << QStringList{"$20", "20", "5", "27", "5"}
                                           << QList<QColor>{kWrong, kRight, kRight, kRight, kRight} << "0";
}

void CheckingTest::finishing()
{
    QFETCH(QList<int>, raw);
    QFETCH(QStringList, answers);
    QFETCH(QList<QColor>, colours);

    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    // The first number drawn tells the subtraction rows from the addition rows. A new row with
    // another first number is made as an addition with limits 10 and 30.
    if (raw[0] == 31) {
        f.choose("Aftrekken");
        f.rememberLimits(90, 90);
    } else {
        f.rememberLimits(10, 30);
    }
    f.makeExercise(raw);
    // Along the Enter walk of layout 2 from the result: Som, Term2Invul1,
    // Term2Invul2, Invul3, Invul4; the last field keeps the focus.
    f.answer(answers);
    QWidget* editing = QApplication::focusWidget();

    f.finish();
    const TEdit* fields[] = {f->Som, f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Background(fields[i]), colours[i]);
    // Finishing must not take the focus: leaving the field would clean it, and the "3 " of the
    // unfinished row would become a right 3 before it was judged.
    QCOMPARE(QApplication::focusWidget(), editing);
    QTEST(f->Label6->Caption(), "points");
    QCOMPARE(f->Label8->Caption(), QStringLiteral("1"));
    // This is the first exercise, so the total equals the mark for this one, 0 or 1.
    QCOMPARE(f->Oefening.OefeningGoed, f->Label6->Caption().toInt());
    for (TLabel* solution : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4, f->Kontrol5})
        QVERIFY(solution->Visible());
    QVERIFY(f->VolgendeOefening->Visible());
    // With these two gone the exercise cannot be checked a second time; only going on remains.
    QVERIFY(!f->Label3->Visible());
    QVERIFY(!f->Label10->Visible());

    // Typing now changes neither colours nor points.
    f->Som->SetFocus();
    f.type(QStringLiteral("9"));
    QCOMPARE(Background(f->Som), colours[0]);
    QTEST(f->Label6->Caption(), "points");
}

void CheckingTest::withoutSplitOnlyTheResult()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.rememberLimits(30, 20);
    // The terms shown come from the last two numbers, 9 and 7, each raised by one.
    f.makeExercise({3, 2, 9, 7});  // 10 + 8
    for (TLabel* label : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4})
        label->Show();  // left over; the check hides them
    // Typed straight into Som, the only field in use when there is no split.
    f.type(QStringLiteral("18"));
    f.finish();
    QCOMPARE(Background(f->Som), kRight);
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    QVERIFY(f->Kontrol5->Visible());
    for (TLabel* label : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4})
        QVERIFY(!label->Visible());
    // Fields that are not in use stay white, although they are empty and would otherwise count as
    // wrong.
    for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4})
        QCOMPARE(Background(field), kWhite);
}

// Colours while the button is held, white again on release, wherever the
// pointer is released; the points stay.
void CheckingTest::holdingQuestionMark()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.rememberLimits(10, 30);
    f.makeExercise({6, 24});
    // Only 21 is wrong; it should be 20.
    f.answer({"32", "21", "5", "27", "5"});
    QWidget* editing = QApplication::focusWidget();

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        f.press(f->Label3, button);
        QCOMPARE(Background(f->Som), kRight);
        QCOMPARE(Background(f->Term2Invul1), kWrong);
        QCOMPARE(Background(f->Invul4), kRight);
        QCOMPARE(f->Oefening.OefeningGoed, 0);
        // Holding the button shows which answers are right, not what the solutions are; those
        // appear on finishing.
        QVERIFY(!f->Kontrol5->Visible());
        QCOMPARE(QApplication::focusWidget(), editing);
        // The pointer leaves the button while it is held, so the release comes over another label
        // and must still clear the colours.
        f.moveTo(f->lblTerm1);
        f.release(f->lblTerm1, button);
        for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som})
            QCOMPARE(Background(field), kWhite);
    }
    QCOMPARE(f->Label6->Caption(), QStringLiteral("0"));
    // Two checks, one with each mouse button, still count as one exercise, and Label10 stays so
    // that it can be finished.
    QCOMPARE(f->Label8->Caption(), QStringLiteral("1"));
    QVERIFY(f->Label10->Visible());
}

void CheckingTest::enterAfterFinishingGoesOn()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(2);
    f.makeExercise({6, 4});  // 7 + 5
    // 5 is split into 3 and 2: 7 + 3 = 10, then 10 + 2 = 12.
    f.answer({"12", "3", "2", "10", "2"});
    f.finish();
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    QVERIFY(f->Invul4->hasFocus());

    // Taken by the OK button: no move to the next field.
    f.enter();
    // This is what proves that OK took the key. In layout 2 an ordinary Enter also goes from
    // Invul4 to Som, so the focus alone would not show the difference.
    QCOMPARE(f->Reeksteller->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label8->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    QVERIFY(!f->VolgendeOefening->Visible());
    QVERIFY(f->Label3->Visible());
    QVERIFY(f->Label10->Visible());
    QVERIFY(f->Som->hasFocus());
    QVERIFY(f->Som->Text().isEmpty());
}

void CheckingTest::okButtonClicked()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    // Nothing was filled in, so the exercise counts but earns no point.
    f.finish();
    f.pressOk();
    QCOMPARE(f->Reeksteller->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label6->Caption(), QStringLiteral("0"));
    QCOMPARE(f->Label8->Caption(), QStringLiteral("2"));
    QVERIFY(f->Som->hasFocus());
}

void CheckingTest::loopValueWhileHeld()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(1);
    f.rememberLimits(30, 10);
    f.makeExercise({26, 4});  // 27 + 5
    QVERIFY(f->Label15->Visible());
    // First during the exercise, then after finishing: the loop value can be looked at in both
    // states.
    for (bool finished : {false, true}) {
        if (finished)
            f.finish();
        f.press(f->Label15);
        QVERIFY(f->Label4->Visible());
        // From 27 the 5 first goes up to the ten: 27 + 3 = 30.
        QCOMPARE(f->Label4->Caption(), QStringLiteral("30"));
        f.moveTo(f->lblTerm2);
        f.release(f->lblTerm2);
        QVERIFY(!f->Label4->Visible());
    }
    QCOMPARE(f->Label6->Caption(), QStringLiteral("0"));
}

// Three exercises, the second one wrong, the last one not left with OK.
void CheckingTest::seriesOfThree()
{
    NoMessageBoxes noBoxes;
    WindowFixture f;
    f.chooseLayout(1);
    // 7 + 5 in layout 1, answered along the Enter walk: Som, Invul3,
    // Term2Invul1, Term2Invul2.
    const QStringList answers[] = {{"12", "10", "3", "2"}, {"12", "10", "2", "3"}, {"12", "10", "3", "2"}};
    for (int i = 0; i < 3; ++i) {
        // Not before the first exercise, when nothing is finished yet and there is no OK button to
        // take the key.
        if (i > 0)
            f.enter();  // the OK button
        // Puts the known 7 + 5 in place of the exercise that OK brought. It does not raise the
        // count: three calls and two times OK end at 3.
        f.makeExercise({6, 4});
        f.answer(answers[i]);
        f.finish();
    }
    QCOMPARE(f->Reeksteller->Caption(), QStringLiteral("3"));
    // The second set has 2 and 3 exchanged and earns nothing, so two of the three exercises count.
    QCOMPARE(f->Label6->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label8->Caption(), QStringLiteral("3"));
    // OK is still waiting after the last exercise, which is why the number in the series is 3 and
    // not 4.
    QVERIFY(f->VolgendeOefening->Visible());
}

QTEST_MAIN(CheckingTest)
#include "tst_checking.moc"
