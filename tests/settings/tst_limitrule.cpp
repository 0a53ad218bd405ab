// The correction of a typed limit, on its own.
#include "settings/LimitRule.h"
#include "toolkit/SysUtils.h"

#include <QRandomGenerator>
#include <QTest>

class LimitRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void workedTable_data();
    void workedTable();
    void everyShortText();
    void longTexts();
};

void LimitRuleTest::workedTable_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The box held 40 when it gained the focus.
    QTest::newRow("47") << "47" << "40";
    QTest::newRow("99") << "99" << "90";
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

// Every text of up to two characters that a box can hold, against every
// limit that it can have held: the result is a limit, taken from the
// typed number when there is one and from the remembered limit otherwise.
void LimitRuleTest::everyShortText()
{
    const QString alphabet = QStringLiteral("0123456789+-. ,ax$\t") + QChar(0) + QChar(0x0663) + QChar(0xE9);
    QStringList texts{QString()};
    for (QChar a : alphabet) {
        texts << QString(a);
        for (QChar b : alphabet)
            texts << QString(a) + b;
    }
    for (int limit = 10; limit <= 90; limit += 10) {
        const QString remembered = IntToStr(limit);
        for (const QString& typed : texts) {
            const QString kept = GecorrigeerdeGrens(typed, remembered);
            int value = 0;
            const QString expected = TryStrToDecimalInt(Trim(typed), value)
                                         ? IntToStr(qMax(value, 10) / 10 * 10)
                                         : remembered;
            QVERIFY2(kept == expected, qPrintable(QStringLiteral("'%1' over %2 gave %3").arg(typed, remembered, kept)));
            QVERIFY(kept.size() == 2 && kept.endsWith(u'0') && kept != QLatin1String("00"));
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

QTEST_APPLESS_MAIN(LimitRuleTest)
#include "tst_limitrule.moc"
