// The limit boxes Max and Max1, driven by real typing and clicking.
#include "SettingsDriver.h"

using namespace settings_test;

class LimitFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void workedTable_data();
    void workedTable();
    void term1WholeTens_data();
    void term1WholeTens();
    void additionWritesTheLimitBack();
    void enterAppliesAtOnce();
    void leavingUntouchedStillStartsOver();
    void clickingAFocusedBoxEmptiesItAgain();
    void clickFromBoxToBoxKeepsTheLimits_data();
    void clickFromBoxToBoxKeepsTheLimits();
    void focusHidesTheOkButton();
    void max1AboveMaxIsAccepted();
    void noMoreThanTwoCharacters();
};

void LimitFieldsTest::workedTable_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const std::pair<const char*, const char*> rows[] = {
        {"47", "40"}, {"99", "90"}, {"30", "30"}, {"12", "10"}, {"5", "10"}, {" 5", "10"},
        {"5 ", "10"}, {"09", "10"}, {"0", "10"}, {"-3", "10"}, {"+5", "10"}, {"", "40"},
        {"  ", "40"}, {"ab", "40"}, {"4.", "40"}, {"-", "40"}};
    for (const char* box : {"Max", "Max1"}) {
        for (bool byEnter : {true, false}) {
            for (const auto& [typed, kept] : rows) {
                QTest::addRow("%s '%s' %s", box, typed, byEnter ? "Enter" : "click")
                    << QString::fromLatin1(box) << byEnter << QString::fromLatin1(typed) << QString::fromLatin1(kept);
            }
        }
    }
}

// The box showed 40 when it gained the focus; the series had moved on.
void LimitFieldsTest::workedTable()
{
    QFETCH(QString, box);
    QFETCH(bool, byEnter);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    FormFixture f;
    NoMessageBoxes noBoxes;
    TEdit* edit = Box(f, qPrintable(box));
    SetLimit(f, qPrintable(box), QStringLiteral("40"));
    QCOMPARE(edit->Text(), QStringLiteral("40"));
    Finish(f);
    PressOk(f);
    QCOMPARE(SeriesOf(f).number, QStringLiteral("2"));

    Click(f, edit);
    QCOMPARE(edit->Text(), QString());
    Type(f, typed);
    if (byEnter)
        PressEnter(f);
    else
        Click(f, f.find<TEdit>("Som"));

    QVERIFY(f.find<TEdit>("Som")->Focused());
    const QString& remembered = box == QLatin1String("Max") ? f->Oefening.GeldigeMax : f->Oefening.GeldigeMax1;
    QCOMPARE(remembered, kept);
    QCOMPARE(edit->Text(), kept);
    QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
    QVERIFY(ExerciseIsWhole(f));
}

void LimitFieldsTest::term1WholeTens_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("shown");
    // The raise to 30 lasts with subtraction, which reads the box as it is;
    // an addition writes the remembered limit back and raises it to 20 only.
    QTest::newRow("subtraction 20") << "Aftrekken" << "20" << "20" << "30";
    QTest::newRow("subtraction 5") << "Aftrekken" << "5" << "10" << "30";
    QTest::newRow("subtraction 40") << "Aftrekken" << "40" << "40" << "40";
    QTest::newRow("addition 20") << "Optellen" << "20" << "20" << "20";
    QTest::newRow("addition 5") << "Optellen" << "5" << "10" << "20";
    QTest::newRow("addition 40") << "Optellen" << "40" << "40" << "40";
}

void LimitFieldsTest::term1WholeTens()
{
    QFETCH(QString, operation);
    QFETCH(QString, typed);
    QFETCH(QString, remembered);
    QFETCH(QString, shown);
    FormFixture f;
    NoMessageBoxes noBoxes;
    if (auto* radio = f.find<TRadioButton>(qPrintable(operation)); !radio->Checked())
        Click(f, radio);
    Click(f, f.find<TCheckBox>("Term1AlleenTientallen"));
    QVERIFY(f.find<TCheckBox>("Term1AlleenTientallen")->Checked());

    SetLimit(f, "Max", typed);
    QCOMPARE(f->Oefening.GeldigeMax, remembered);
    QCOMPARE(Box(f, "Max")->Text(), shown);
    const int term1 = StrToInt(f.find<TLabel>("lblTerm1")->Caption());
    QVERIFY(term1 % 10 == 0 && term1 < StrToInt(shown));
}

// After 47 the box shows 40, and the new addition keeps Term1 below it.
void LimitFieldsTest::additionWritesTheLimitBack()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    for (int i = 0; i < 20; ++i) {
        SetLimit(f, "Max", QStringLiteral("47"));
        QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("40"));
        QVERIFY(StrToInt(f.find<TLabel>("lblTerm1")->Caption()) < 40);
    }
}

void LimitFieldsTest::enterAppliesAtOnce()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    Click(f, Box(f, "Max1"));
    Type(f, QStringLiteral("30"));
    QVERIFY(Box(f, "Max1")->Focused());
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("10"));
    PressEnter(f);
    QVERIFY(f.find<TEdit>("Som")->Focused());
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("30"));
}

// Clicking into a box and leaving it as it is: the old limit, but a new
// exercise and a new series all the same.
void LimitFieldsTest::leavingUntouchedStillStartsOver()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    FinishRight(f);
    PressOk(f);
    QCOMPARE(SeriesOf(f), (Series{"2", "1", "2"}));
    Type(f, QStringLiteral("7"));
    QCOMPARE(f.find<TEdit>("Som")->Text(), QStringLiteral("7"));

    Click(f, Box(f, "Max"));
    Click(f, f.find<TEdit>("Som"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("10"));
    QCOMPARE(f.find<TEdit>("Som")->Text(), QString());
    QCOMPARE(SeriesOf(f), (Series{"1", "0", "1"}));
}

void LimitFieldsTest::clickingAFocusedBoxEmptiesItAgain()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    SetLimit(f, "Max", QStringLiteral("60"));
    Click(f, Box(f, "Max"));
    Type(f, QStringLiteral("4"));
    Click(f, Box(f, "Max"));
    QCOMPARE(Box(f, "Max")->Text(), QString());
    QVERIFY(Box(f, "Max")->Focused());
    // The second click did not enter the box again: 60 is still the text
    // to go back to.
    PressEnter(f);
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("60"));
}

// Leaving one box for the other with a click makes a new exercise, which
// puts the focus in the result field before the click reaches the other
// box; that box still goes back to its own limit when nothing is typed.
void LimitFieldsTest::clickFromBoxToBoxKeepsTheLimits_data()
{
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("max1");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("maxAfter");
    QTest::addColumn<QString>("max1After");
    QTest::newRow("from Max into Max1") << "10" << "50" << QStringList{"Max", "30", "Max1", "Enter"} << "30" << "50";
    QTest::newRow("from Max1 into Max") << "50" << "10" << QStringList{"Max1", "30", "Max", "Enter"} << "50" << "30";
    QTest::newRow("back and forth without typing")
        << "40" << "60" << QStringList{"Max", "Max1", "Max", "Max1", "Enter"} << "40" << "60";
    QTest::newRow("back and forth, then typed")
        << "40" << "60" << QStringList{"Max", "Max1", "Max", "70", "Max1", "Enter"} << "70" << "60";
}

void LimitFieldsTest::clickFromBoxToBoxKeepsTheLimits()
{
    QFETCH(QString, max);
    QFETCH(QString, max1);
    QFETCH(QStringList, steps);
    QFETCH(QString, maxAfter);
    QFETCH(QString, max1After);
    FormFixture f;
    NoMessageBoxes noBoxes;
    SetLimit(f, "Max", max);
    SetLimit(f, "Max1", max1);
    for (const QString& step : steps) {
        if (step == QLatin1String("Enter"))
            PressEnter(f);
        else if (step.startsWith(u'M'))
            Click(f, Box(f, qPrintable(step)));
        else
            Type(f, step);
    }
    QCOMPARE(Box(f, "Max")->Text(), maxAfter);
    QCOMPARE(Box(f, "Max1")->Text(), max1After);
    QCOMPARE(f->Oefening.GeldigeMax, maxAfter);
    QCOMPARE(f->Oefening.GeldigeMax1, max1After);
}

void LimitFieldsTest::focusHidesTheOkButton()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    auto* ok = f.find<TBitBtn>("VolgendeOefening");
    Finish(f);
    QVERIFY(ok->Visible());
    Click(f, Box(f, "Max1"));
    QVERIFY(!ok->Visible());
    // A label takes no focus: the box keeps it.
    Click(f, f.find<TLabel>("Label3"));
    QVERIFY(!ok->Visible());
    QVERIFY(Box(f, "Max1")->Focused());
    PressEnter(f);
    QVERIFY(!ok->Visible());
    // Only "?!" shows it again while a box has the focus.
    Click(f, Box(f, "Max"));
    Finish(f);
    QVERIFY(ok->Visible());
    QVERIFY(Box(f, "Max")->Focused());
}

void LimitFieldsTest::max1AboveMaxIsAccepted()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    SetLimit(f, "Max1", QStringLiteral("50"));
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("50"));
    QCOMPARE(Box(f, "Max1")->Text(), QStringLiteral("50"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("10"));
}

void LimitFieldsTest::noMoreThanTwoCharacters()
{
    FormFixture f;
    NoMessageBoxes noBoxes;
    Click(f, Box(f, "Max"));
    Type(f, QStringLiteral("123"));
    QCOMPARE(Box(f, "Max")->Text(), QStringLiteral("12"));
    PressEnter(f);
    QCOMPARE(f->Oefening.GeldigeMax, QStringLiteral("10"));

    QApplication::clipboard()->setText(QStringLiteral("345"));
    Click(f, Box(f, "Max1"));
    QTest::keyClick(f.window(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Box(f, "Max1")->Text(), QStringLiteral("34"));
    PressEnter(f);
    QCOMPARE(f->Oefening.GeldigeMax1, QStringLiteral("30"));
}

QTEST_MAIN(LimitFieldsTest)
#include "tst_limitfields.moc"
