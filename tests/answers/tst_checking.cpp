// Checking with "?", finishing with "?!", the OK button, the points and the
// loop value, under real mouse and key events.
#include "exercise/ExerciseDriver.h"

using namespace drill;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRight(131, 236, 192);
const QColor kWrong(255, 138, 138);

QColor Background(const TEdit* field)
{
    return field->palette().color(QPalette::Base);
}

// Types the answers along the Enter walk from the result (in layout 2:
// Som, Term2Invul1, Term2Invul2, Invul3, Invul4). The last one is left
// unfinished: its field keeps the focus.
void Answer(FormFixture& f, const QStringList& answers)
{
    for (int i = 0; i < answers.size(); ++i) {
        Type(f, answers[i]);
        if (i + 1 < answers.size())
            QTest::keyClick(f.window(), Qt::Key_Return);
    }
}

void Click(FormFixture& f, QWidget* w)
{
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.at(w));
}

}  // namespace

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
    QTest::addColumn<QStringList>("answers");
    // Colours in the order Som, Term2Invul1, Term2Invul2, Invul3, Invul4.
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<QString>("points");

    // 32 - 5 (limits 90 and 90): solutions 2, 3, 30, 3, 27.
    QTest::newRow("all right") << QList<int>{31, 4} << QStringList{"27", "2", "3", "30", "3"}
                               << QList<QColor>{kRight, kRight, kRight, kRight, kRight} << "1";
    QTest::newRow("05 for 5") << QList<int>{31, 4} << QStringList{"27", "2", "3", "30", "03"}
                              << QList<QColor>{kRight, kRight, kRight, kRight, kWrong} << "0";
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
    QTest::newRow("addition, hexadecimal") << QList<int>{6, 24} << QStringList{"$20", "20", "5", "27", "5"}
                                           << QList<QColor>{kWrong, kRight, kRight, kRight, kRight} << "0";
}

void CheckingTest::finishing()
{
    QFETCH(QList<int>, raw);
    QFETCH(QStringList, answers);
    QFETCH(QList<QColor>, colours);

    NoMessageBoxes noBoxes;
    FormFixture f;
    SelectLayout(f, 2);
    if (raw[0] == 31) {
        SelectOperation(f, "Aftrekken");
        SetLimits(f, 90, 90);
    } else {
        SetLimits(f, 10, 30);
    }
    MakeExercise(f, raw);
    Answer(f, answers);
    QWidget* editing = QApplication::focusWidget();

    Click(f, f->Label10);
    const TEdit* fields[] = {f->Som, f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Background(fields[i]), colours[i]);
    QCOMPARE(QApplication::focusWidget(), editing);
    QTEST(f->Label6->Caption(), "points");
    QCOMPARE(f->Label8->Caption(), QStringLiteral("1"));
    QCOMPARE(f->Oefening.OefeningGoed, f->Label6->Caption().toInt());
    for (TLabel* solution : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4, f->Kontrol5})
        QVERIFY(solution->Visible());
    QVERIFY(f->VolgendeOefening->Visible());
    QVERIFY(!f->Label3->Visible());
    QVERIFY(!f->Label10->Visible());

    // Typing now changes neither colours nor points.
    f->Som->SetFocus();
    Type(f, QStringLiteral("9"));
    QCOMPARE(Background(f->Som), colours[0]);
    QTEST(f->Label6->Caption(), "points");
}

void CheckingTest::withoutSplitOnlyTheResult()
{
    NoMessageBoxes noBoxes;
    FormFixture f;
    SelectLayout(f, 2);
    SetLimits(f, 30, 20);
    MakeExercise(f, {3, 2, 9, 7});  // 10 + 8
    for (TLabel* label : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4})
        label->Show();  // left over; the check hides them
    Type(f, QStringLiteral("18"));
    Click(f, f->Label10);
    QCOMPARE(Background(f->Som), kRight);
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    QVERIFY(f->Kontrol5->Visible());
    for (TLabel* label : {f->Term2Kontrol1, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4})
        QVERIFY(!label->Visible());
    for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4})
        QCOMPARE(Background(field), kWhite);
}

// Colours while the button is held, white again on release, wherever the
// pointer is released; the points stay.
void CheckingTest::holdingQuestionMark()
{
    NoMessageBoxes noBoxes;
    FormFixture f;
    SelectLayout(f, 2);
    SetLimits(f, 10, 30);
    MakeExercise(f, {6, 24});
    Answer(f, {"32", "21", "5", "27", "5"});
    QWidget* editing = QApplication::focusWidget();

    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(f.window(), button, {}, f.at(f->Label3));
        QCOMPARE(Background(f->Som), kRight);
        QCOMPARE(Background(f->Term2Invul1), kWrong);
        QCOMPARE(Background(f->Invul4), kRight);
        QCOMPARE(f->Oefening.OefeningGoed, 0);
        QVERIFY(!f->Kontrol5->Visible());
        QCOMPARE(QApplication::focusWidget(), editing);
        QTest::mouseMove(f.window(), f.at(f->lblTerm1));
        QTest::mouseRelease(f.window(), button, {}, f.at(f->lblTerm1));
        for (TEdit* field : {f->Term2Invul1, f->Term2Invul2, f->Invul3, f->Invul4, f->Som})
            QCOMPARE(Background(field), kWhite);
    }
    QCOMPARE(f->Label6->Caption(), QStringLiteral("0"));
    QCOMPARE(f->Label8->Caption(), QStringLiteral("1"));
    QVERIFY(f->Label10->Visible());
}

void CheckingTest::enterAfterFinishingGoesOn()
{
    NoMessageBoxes noBoxes;
    FormFixture f;
    SelectLayout(f, 2);
    MakeExercise(f, {6, 4});  // 7 + 5
    Answer(f, {"12", "3", "2", "10", "2"});
    Click(f, f->Label10);
    QCOMPARE(f->Label6->Caption(), QStringLiteral("1"));
    QVERIFY(f->Invul4->hasFocus());

    // Taken by the OK button: no move to the next field.
    QTest::keyClick(f.window(), Qt::Key_Return);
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
    FormFixture f;
    Click(f, f->Label10);
    Click(f, f->VolgendeOefening);
    QCOMPARE(f->Reeksteller->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label6->Caption(), QStringLiteral("0"));
    QCOMPARE(f->Label8->Caption(), QStringLiteral("2"));
    QVERIFY(f->Som->hasFocus());
}

void CheckingTest::loopValueWhileHeld()
{
    NoMessageBoxes noBoxes;
    FormFixture f;
    SelectLayout(f, 1);
    SetLimits(f, 30, 10);
    MakeExercise(f, {26, 4});  // 27 + 5
    QVERIFY(f->Label15->Visible());
    for (bool finished : {false, true}) {
        if (finished)
            Click(f, f->Label10);
        QTest::mousePress(f.window(), Qt::LeftButton, {}, f.at(f->Label15));
        QVERIFY(f->Label4->Visible());
        QCOMPARE(f->Label4->Caption(), QStringLiteral("30"));
        QTest::mouseMove(f.window(), f.at(f->lblTerm2));
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, f.at(f->lblTerm2));
        QVERIFY(!f->Label4->Visible());
    }
    QCOMPARE(f->Label6->Caption(), QStringLiteral("0"));
}

// Three exercises, the second one wrong, the last one not left with OK.
void CheckingTest::seriesOfThree()
{
    NoMessageBoxes noBoxes;
    FormFixture f;
    SelectLayout(f, 1);
    // 7 + 5 in layout 1, answered along the Enter walk: Som, Invul3,
    // Term2Invul1, Term2Invul2.
    const QStringList answers[] = {{"12", "10", "3", "2"}, {"12", "10", "2", "3"}, {"12", "10", "3", "2"}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::keyClick(f.window(), Qt::Key_Return);  // the OK button
        MakeExercise(f, {6, 4});
        Answer(f, answers[i]);
        Click(f, f->Label10);
    }
    QCOMPARE(f->Reeksteller->Caption(), QStringLiteral("3"));
    QCOMPARE(f->Label6->Caption(), QStringLiteral("2"));
    QCOMPARE(f->Label8->Caption(), QStringLiteral("3"));
    QVERIFY(f->VolgendeOefening->Visible());
}

QTEST_MAIN(CheckingTest)
#include "tst_checking.moc"
