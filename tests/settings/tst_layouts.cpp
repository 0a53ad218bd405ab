// The two screen layouts: where the answer fields stand and what shows.
#include "support/WindowTest.h"

namespace {

// Expected top-left corner of one control, looked up on the form by its name.
struct Position
{
    const char* control;
    int left;
    int top;
};

// Layout 1 puts the loop value field inside the loop picture; layout 2
// writes the worked row beside the terms.
constexpr Position kLayout1[] = {{"Som", 247, 76},     {"Label17", 234, 42},     {"Kontrol5", 247, 100},
                                 {"Invul3", 39, 164}, {"Invul3Label", 39, 144}, {"Kontrol3", 39, 188}};
// The same six controls as in kLayout1, each at another place, so a switch in either direction is
// checked for all of them. A control added to one list belongs in the other too.
constexpr Position kLayout2[] = {{"Som", 417, 76},      {"Label17", 402, 42},     {"Kontrol5", 419, 100},
                                 {"Invul3", 247, 76}, {"Invul3Label", 246, 56}, {"Kontrol3", 249, 100}};
// No layout moves these.
constexpr Position kFixed[] = {{"Invul4", 343, 76}, {"Label7", 306, 76}, {"Label9", 389, 75}, {"Label2", 211, 76}};

// QVERIFY2 returns from this helper only: the first misplaced control ends the check of its list
// and marks the test failed, while the caller runs on.
void VerifyPositions(const WindowFixture& f, std::span<const Position> positions)
{
    for (const Position& p : positions) {
        const TControl* control = f->FindControl(QString::fromLatin1(p.control));
        QVERIFY2(control->Left() == p.left && control->Top() == p.top,
                 qPrintable(QStringLiteral("%1 at %2, %3").arg(p.control).arg(control->Left()).arg(control->Top())));
    }
}

bool Shown(const WindowFixture& f, const char* name)
{
    return f->FindControl(QString::fromLatin1(name))->Visible();
}

}  // namespace

// Each test builds its own WindowFixture, so no layout or limit carries over from one to the next.
class LayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void startsInLayout1();
    void switchingMovesTheFields();
    void eachApplicationMakesOneExercise_data();
    void eachApplicationMakesOneExercise();
    void whatEachLayoutShows_data();
    void whatEachLayoutShows();
};

void LayoutsTest::startsInLayout1()
{
    WindowFixture f;
    QVERIFY(f->Model1->Checked());
    VerifyPositions(f, kLayout1);
    VerifyPositions(f, kFixed);
    // The loop value field is typed inside the loop.
    const QRect loop = f->Image4->geometry();
    // geometry() is relative to the parent widget, so this comparison relies on the picture and
    // the field having the same parent.
    QVERIFY(loop.contains(f->Invul3->geometry()));
}

void LayoutsTest::switchingMovesTheFields()
{
    WindowFixture f;
    NoMessageBoxes noBoxes;
    // The second round starts from a layout 1 reached by switching, not from the start-up state,
    // so a shift that adds up with each switch would show.
    for (int round = 0; round < 2; ++round) {
        f.click("Model2");
        VerifyPositions(f, kLayout2);
        VerifyPositions(f, kFixed);
        f.click("Model1");
        VerifyPositions(f, kLayout1);
        VerifyPositions(f, kFixed);
    }
}

void LayoutsTest::eachApplicationMakesOneExercise_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("layout 1") << "Model1";
    QTest::newRow("layout 2") << "Model2";
}

void LayoutsTest::eachApplicationMakesOneExercise()
{
    QFETCH(QString, layout);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    // Selected before the script is installed: an exercise that the selection itself makes must
    // not use up the draws meant for the call below.
    f->Find<TRadioButton>(layout)->SetChecked(true);
    ScriptedRandom random{6, 4};
    RandomSourceGuard guard(random);
    // Called directly, not through a click, so both draws belong to this one application. A draw
    // counts from 0: 6 and 4 give 7 + 5.
    FormProbe::PasModelToe(f.form());
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(f.exerciseShown(), QStringLiteral("7 + 5"));
    QVERIFY(f->Som->Focused());
}

void LayoutsTest::whatEachLayoutShows_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("rowShown");
    // Below 10 and 20: 7 + 5 has a split, 3 + 10 none.
    QTest::newRow("layout 1, split") << "Model1" << QList<int>{6, 4} << true << false;
    QTest::newRow("layout 1, no split") << "Model1" << QList<int>{2, 9} << false << false;
    QTest::newRow("layout 2, split") << "Model2" << QList<int>{6, 4} << true << true;
    QTest::newRow("layout 2, no split") << "Model2" << QList<int>{2, 9} << false << false;
}

// The exercise decides in the end: the loop value field shows with a
// split in both layouts, the rest of the worked row only in layout 2.
void LayoutsTest::whatEachLayoutShows()
{
    QFETCH(QString, layout);
    QFETCH(QList<int>, draws);
    QFETCH(bool, split);
    QFETCH(bool, rowShown);
    WindowFixture f;
    NoMessageBoxes noBoxes;
    // The second term stays below Max1, so the 10 of 3 + 10 (draw 9) needs a limit above 10.
    f.setLimit("Max1", QStringLiteral("20"));
    // Clicking a selected radio button does nothing, and the window starts in layout 1. Going to
    // layout 2 first makes the scripted click a real change.
    if (layout == QLatin1String("Model1"))
        f.click("Model2");
    ScriptedRandom random = WindowFixture::scripted(draws);
    RandomSourceGuard guard(random);
    f.click(layout);
    QCOMPARE(random.Remaining(), std::size_t(0));
    QCOMPARE(Shown(f, "Invul3"), split);
    QCOMPARE(Shown(f, "Invul3Label"), split);
    QCOMPARE(Shown(f, "Image4"), split);
    // Compared with rowShown, not just required to show, so three of the four data rows check that
    // these controls are hidden.
    for (const char* name : {"Invul4", "Invul4Label", "Label7", "Label9"})
        QVERIFY2(Shown(f, name) == rowShown, name);
    QVERIFY(Shown(f, "Label2"));
    QVERIFY(Shown(f, "Som"));
}

QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
