// The rules of the limits, on their own: the correction of a typed limit,
// the texts that the exercise makers can draw with, and the raises and
// clamps of the makers and the choices.
#include "settings/LimitRule.h"
#include "support/WindowInvariants.h"
#include "toolkit/SysUtils.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

class LimitRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void workedTable_data();
    void workedTable();
    void everyShortText();
    void longTexts();
    void unfinishedTextBeforeASubtraction_data();
    void unfinishedTextBeforeASubtraction();
    void aSubtractionPassesOnlyLimits();
    void raisesAndClamps_data();
    void raisesAndClamps();
    void everyPairOfLimits();
};

void LimitRuleTest::workedTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The box held 40 when it gained the focus.
    QTest::newRow("47") << "47" << "40";
    QTest::newRow("99") << "99" << "90";
    QTest::newRow("90") << "90" << "90";
    QTest::newRow("19") << "19" << "10";
    QTest::newRow("10") << "10" << "10";
    QTest::newRow("1") << "1" << "10";
    QTest::newRow("30") << "30" << "30";
    QTest::newRow("12") << "12" << "10";
    QTest::newRow("5") << "5" << "10";
    QTest::newRow("blank 5") << " 5" << "10";
    QTest::newRow("5 blank") << "5 " << "10";
    QTest::newRow("09") << "09" << "10";
    QTest::newRow("0") << "0" << "10";
    QTest::newRow("-3") << "-3" << "10";
    QTest::newRow("+5") << "+5" << "10";
    QTest::newRow("empty") << "" << "40";
    QTest::newRow("two blanks") << "  " << "40";
    QTest::newRow("ab") << "ab" << "40";
    QTest::newRow("4.") << "4." << "40";
    QTest::newRow("lone minus") << "-" << "40";
    QTest::newRow("hex") << "$A" << "40";
    QTest::newRow("comma") << "4," << "40";
    QTest::newRow("tab 7") << "\t7" << "10";
    QTest::newRow("nul 60") << QString(QChar(0)) + "60" << "60";
    QTest::newRow("arabic three") << QString(QChar(0x0663)) << "40";
}

void LimitRuleTest::workedTable()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(GecorrigeerdeGrens(typed, QStringLiteral("40")), kept);
}

namespace {

// Texts of up to two characters, as a box holds them: digits, signs, a
// decimal mark, blanks and control characters, letters, a digit of another
// script.
QStringList ShortTexts()
{
    const QString alphabet = QStringLiteral("0123456789+-. ,ax$\t") + QChar(0) + QChar(0x0663) + QChar(0xE9);
    QStringList texts{QString()};
    for (QChar a : alphabet) {
        texts << QString(a);
        for (QChar b : alphabet)
            texts << QString(a) + b;
    }
    return texts;
}

}  // namespace

// Every text of up to two characters that a box can hold, over every limit
// that it can have held, keeps the rules of a correction: the result is a
// limit; either the typed text decides it alone (the remembered limit plays
// no part) or the remembered limit stays, as it always does for a text
// without a digit; blanks around the text change
// nothing; a limit typed as it is stays; correcting again changes nothing;
// and a typed number decides within its own ten (10 for anything below).
void LimitRuleTest::everyShortText()
{
    const QStringList texts = ShortTexts();
    const QString some = QStringLiteral("40"), other = QStringLiteral("70");
    for (int limit = 10; limit <= 90; limit += 10)
        QCOMPARE(GecorrigeerdeGrens(IntToStr(limit), other), IntToStr(limit));
    for (const QString& typed : texts) {
        const QString what = QStringLiteral("'%1'").arg(typed);
        const bool decides = GecorrigeerdeGrens(typed, some) == GecorrigeerdeGrens(typed, other);
        // What decides is what counts as a number, and nothing else.
        QVERIFY2(IsGetal(typed) == decides, qPrintable(what));
        for (int limit = 10; limit <= 90; limit += 10) {
            const QString remembered = IntToStr(limit);
            const QString kept = GecorrigeerdeGrens(typed, remembered);
            QVERIFY2(WindowInvariants::IsLimit(kept), qPrintable(what + " gave " + kept));
            QVERIFY2(decides ? kept == GecorrigeerdeGrens(typed, some) : kept == remembered, qPrintable(what));
            QVERIFY2(GecorrigeerdeGrens(u' ' + typed + u' ', remembered) == kept, qPrintable(what));
            QVERIFY2(GecorrigeerdeGrens(kept, remembered) == kept, qPrintable(what));
        }
        // Without a digit there is no number: the remembered limit stays.
        // Plain digits: the limit is the ten that the number lies in.
        bool digits = !typed.isEmpty(), anyDigit = false;
        for (QChar c : typed) {
            const bool digit = c >= u'0' && c <= u'9';
            digits = digits && digit;
            anyDigit = anyDigit || digit;
        }
        if (!anyDigit)
            QVERIFY2(!decides, qPrintable(what));
        if (digits) {
            QVERIFY2(decides, qPrintable(what));
            const int value = qMax(typed.toInt(), 10);
            const int kept = GecorrigeerdeGrens(typed, some).toInt();
            QVERIFY2(kept <= value && value < kept + 10, qPrintable(what));
        }
    }
}

// Texts that no box can hold (too long, out of range, a remembered text
// that is no limit) still give a multiple of ten of at least 10.
void LimitRuleTest::longTexts()
{
    QRandomGenerator random(20261216);
    const QString alphabet = QStringLiteral("0123456789+- x.");
    for (int i = 0; i < 20000; ++i) {
        QString typed, remembered;
        for (int n = random.bounded(12); n > 0; --n)
            typed += alphabet.at(random.bounded(alphabet.size()));
        for (int n = random.bounded(4); n > 0; --n)
            remembered += alphabet.at(random.bounded(alphabet.size()));
        int value = 0;
        QVERIFY(TryStrToDecimalInt(GecorrigeerdeGrens(typed, remembered), value));
        QVERIFY2(value >= 10 && value % 10 == 0, qPrintable(typed + " / " + remembered));
    }
    QCOMPARE(GecorrigeerdeGrens(QStringLiteral("2147483647"), QStringLiteral("40")), QStringLiteral("2147483640"));
    QCOMPARE(GecorrigeerdeGrens(QStringLiteral("2147483648"), QStringLiteral("40")), QStringLiteral("40"));
    QCOMPARE(GecorrigeerdeGrens(QStringLiteral("-2147483648"), QStringLiteral("40")), QStringLiteral("10"));
    QCOMPARE(GecorrigeerdeGrens(QStringLiteral("ab"), QStringLiteral("ab")), QStringLiteral("10"));
}

// A box still being edited when a subtraction is made: its text counts as
// leaving the box corrects it, a text that is no whole number as the box's
// remembered limit (40 for Max, 30 for Max1), and the raises and the clamp
// of the subtraction follow.
void LimitRuleTest::unfinishedTextBeforeASubtraction_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");  // Max and Max1
    // Max1 being edited, Max at 40.
    QTest::newRow("Max1 40") << "Max1" << "40" << "40 40";
    QTest::newRow("Max1 47") << "Max1" << "47" << "40 40";
    QTest::newRow("Max1 10") << "Max1" << "10" << "40 10";
    QTest::newRow("Max1 9") << "Max1" << "9" << "40 10";
    QTest::newRow("Max1 09") << "Max1" << "09" << "40 10";
    QTest::newRow("Max1 0") << "Max1" << "0" << "40 10";
    QTest::newRow("Max1 -3") << "Max1" << "-3" << "40 10";
    QTest::newRow("Max1 +5") << "Max1" << "+5" << "40 10";
    QTest::newRow("Max1 4 and a blank") << "Max1" << "4 " << "40 10";
    QTest::newRow("Max1 empty") << "Max1" << "" << "40 30";
    QTest::newRow("Max1 lone minus") << "Max1" << "-" << "40 30";
    QTest::newRow("Max1 ab") << "Max1" << "ab" << "40 30";
    QTest::newRow("Max1 hexadecimal") << "Max1" << "$A" << "40 30";
    // Max being edited, Max1 at 30: Max1 takes no more than the limit that
    // Max keeps, never the text typed so far.
    QTest::newRow("Max 26") << "Max" << "26" << "20 20";
    QTest::newRow("Max 9") << "Max" << "9" << "20 20";
    QTest::newRow("Max 35") << "Max" << "35" << "30 30";
    QTest::newRow("Max 75") << "Max" << "75" << "70 30";
    QTest::newRow("Max ab") << "Max" << "ab" << "40 30";
}

void LimitRuleTest::unfinishedTextBeforeASubtraction()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    const GrensVakken boxes = box == QLatin1String("Max") ? GrensVakken{text, "30"} : GrensVakken{"40", text};
    const GrensVakken g = GrenzenVoorAftrekking(boxes, {"40", "30"}, false);
    QTEST(g.Max + u' ' + g.Max1, "after");
}

// Every text of up to two characters in the box being edited, beside every
// limit in the other box: what a subtraction leaves in the boxes are
// limits, with a ten to cross and no more to take away than there is.
void LimitRuleTest::aSubtractionPassesOnlyLimits()
{
    const QStringList texts = ShortTexts();
    for (const QString& text : texts) {
        for (int limit = 10; limit <= 90; limit += 10) {
            const QString other = IntToStr(limit);
            for (const bool editingMax : {true, false}) {
                for (const bool tens2 : {false, true}) {
                    const GrensVakken boxes = editingMax ? GrensVakken{text, other} : GrensVakken{other, text};
                    const GrensVakken g = GrenzenVoorAftrekking(boxes, {"40", "30"}, tens2);
                    const QString what = QStringLiteral("'%1' in %2 beside %3: %4 %5")
                                             .arg(text, editingMax ? "Max" : "Max1", other, g.Max, g.Max1);
                    QVERIFY2(WindowInvariants::IsLimit(g.Max) && WindowInvariants::IsLimit(g.Max1), qPrintable(what));
                    const int m = g.Max.toInt(), m1 = g.Max1.toInt();
                    QVERIFY2(m >= 20 && m1 <= m && (!tens2 || m1 >= 20), qPrintable(what));
                }
            }
        }
    }
}

namespace {

// Which rule of the program adjusts the two boxes.
enum class Rule { Addition, Subtraction, Choice, Term1Tens };

GrensVakken Apply(Rule rule, const GrensVakken& boxes, const GrensVakken& remembered, bool tens1, bool tens2)
{
    switch (rule) {
    case Rule::Addition:
        return GrenzenVoorOptelling(remembered, tens1, tens2);
    case Rule::Subtraction:
        return GrenzenVoorAftrekking(boxes, remembered, tens2);
    case Rule::Choice:
        return GrenzenBijKeuzeVoorAftrekken(boxes, tens1);
    case Rule::Term1Tens:
        return {GrensVoorTientallenTerm1(boxes.Max), boxes.Max1};
    }
    return boxes;
}

}  // namespace

void LimitRuleTest::raisesAndClamps_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QString>("boxes");       // Max and Max1 as the boxes hold them
    QTest::addColumn<QString>("remembered");  // the accepted limits
    QTest::addColumn<bool>("tens1");
    QTest::addColumn<bool>("tens2");
    QTest::addColumn<QString>("after");
    // An addition writes the remembered limits back, raised for whole tens.
    QTest::newRow("addition undoes a raise") << Rule::Addition << "20 10" << "10 10" << false << false << "10 10";
    QTest::newRow("addition, whole tens") << Rule::Addition << "30 30" << "10 40" << true << true << "20 40";
    // A subtraction needs a ten to cross, and no more to take than there is.
    QTest::newRow("subtraction 10 and 10") << Rule::Subtraction << "10 10" << "10 10" << false << false << "20 10";
    QTest::newRow("subtraction 30 and 50") << Rule::Subtraction << "30 50" << "30 50" << false << false << "30 30";
    QTest::newRow("subtraction, Term2 whole tens") << Rule::Subtraction << "10 10" << "10 10" << false << true
                                                   << "20 20";
    QTest::newRow("subtraction keeps what a choice raised") << Rule::Subtraction << "30 10" << "10 10" << true
                                                            << false << "30 10";
    // A box that still holds unfinished text: it counts as leaving corrects
    // it, then it is raised (more in unfinishedTextBeforeASubtraction).
    QTest::newRow("subtraction, Max1 emptied") << Rule::Subtraction << "30 " << "30 50" << false << false << "30 30";
    QTest::newRow("subtraction, Max below 10") << Rule::Subtraction << "9 10" << "40 10" << false << false
                                               << "20 10";
    QTest::newRow("subtraction, Max1 of 5 counts as 10") << Rule::Subtraction << "40 5" << "40 10" << false
                                                         << false << "40 10";
    QTest::newRow("subtraction, Max1 of 0 becomes 10") << Rule::Subtraction << "40 0" << "40 30" << false << false
                                                       << "40 10";
    // Choosing a subtraction; the choice reads hexadecimal forms too.
    QTest::newRow("choice 10 and 10") << Rule::Choice << "10 10" << "10 10" << false << false << "20 10";
    QTest::newRow("choice 30 and 50") << Rule::Choice << "30 50" << "30 50" << false << false << "30 30";
    QTest::newRow("choice, Term1 whole tens") << Rule::Choice << "20 10" << "20 10" << true << false << "30 10";
    QTest::newRow("choice reads $A as 10") << Rule::Choice << "$A 10" << "10 10" << false << false << "20 10";
    // Ticking Term1 whole tens while a subtraction can come.
    QTest::newRow("Term1 whole tens, 20") << Rule::Term1Tens << "20 10" << "20 10" << true << false << "30 10";
    QTest::newRow("Term1 whole tens, 40") << Rule::Term1Tens << "40 10" << "40 10" << true << false << "40 10";
}

void LimitRuleTest::raisesAndClamps()
{
    QFETCH(Rule, rule);
    QFETCH(QString, boxes);
    QFETCH(QString, remembered);
    QFETCH(bool, tens1);
    QFETCH(bool, tens2);
    QFETCH(QString, after);
    auto pair = [](const QString& text) {
        const QStringList parts = text.split(u' ');
        return GrensVakken{parts.value(0), parts.value(1)};
    };
    const GrensVakken result = Apply(rule, pair(boxes), pair(remembered), tens1, tens2);
    QCOMPARE(result.Max + u' ' + result.Max1, after);
}

// Over every pair of limits that the boxes can hold and every setting of
// the whole-tens boxes: the makers and the choices leave limits in the
// boxes, only ever raise Max, and leave room for the draw.
void LimitRuleTest::everyPairOfLimits()
{
    for (int max = 10; max <= 90; max += 10) {
        for (int max1 = 10; max1 <= 90; max1 += 10) {
            for (int tens = 0; tens < 4; ++tens) {
                const bool tens1 = tens & 1, tens2 = tens & 2;
                const GrensVakken boxes{IntToStr(max), IntToStr(max1)};
                for (Rule rule : {Rule::Addition, Rule::Subtraction, Rule::Choice, Rule::Term1Tens}) {
                    const GrensVakken g = Apply(rule, boxes, boxes, tens1, tens2);
                    const QString what = QStringLiteral("rule %1 on %2 %3, tens %4").arg(int(rule)).arg(max).arg(max1).arg(tens);
                    int m = 0, m1 = 0;
                    QVERIFY2(TryStrToDecimalInt(g.Max, m) && m % 10 == 0 && m >= max && m <= 90, qPrintable(what));
                    QVERIFY2(TryStrToDecimalInt(g.Max1, m1) && m1 % 10 == 0 && m1 >= 10 && m1 <= 90, qPrintable(what));
                    if (rule == Rule::Subtraction || rule == Rule::Choice)
                        QVERIFY2(m >= 20 && m1 <= m, qPrintable(what));
                    if (rule == Rule::Subtraction && tens2)
                        QVERIFY2(m1 >= 20, qPrintable(what));
                    if (rule != Rule::Subtraction && rule != Rule::Addition && tens1)
                        QVERIFY2(m >= 30, qPrintable(what));
                    // An addition gives back the remembered limits, a whole-tens
                    // term raised no more than to 20.
                    if (rule == Rule::Addition) {
                        QVERIFY2(tens2 ? m1 >= 20 && (m1 == max1 || m1 == 20) : g.Max1 == boxes.Max1, qPrintable(what));
                        QVERIFY2(tens1 ? m >= 20 && (m == max || m == 20) : g.Max == boxes.Max, qPrintable(what));
                    }
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(LimitRuleTest)
#include "tst_limitrule.moc"
