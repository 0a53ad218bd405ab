// The run time helpers: the random generator with its scripted stand-in, and
// the conversions between numbers and text.
#include "support/RandomSources.h"
#include "toolkit/SysUtils.h"
#include "toolkit/System.h"

#include <QSet>
#include <QTest>
#include <limits>
#include <stdexcept>

// Puts the toolkit's number and text helpers through QtTest, which runs each private slot as a
// test and calls it once per row when a twin ending in _data fills a table. The random tests share
// one generator behind Randomize and Random, so what they change must be put back: a scripted
// source answers only while its guard is in scope, and the seeded mode is ended with
// RandomizeFromClock. The conversion tests keep no state and compare one call per row with the
// text or value expected.
class RuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void randomStaysInRange_data();
    void randomStaysInRange();
    void randomizeNeverRepeatsADraw();
    void scriptedRandomReplaysAndRestores();
    void seededModeReplaysARun();
    void scriptedRandomRefusesWhatItCannotGive_data();
    void scriptedRandomRefusesWhatItCannotGive();
    void intToStr_data();
    void intToStr();
    void floatToStr_data();
    void floatToStr();
    void trim_data();
    void trim();
    void wholeNumber_data();
    void wholeNumber();
    void strToIntRaisesConvertError_data();
    void strToIntRaisesConvertError();
    void decimalWholeNumber_data();
    void decimalWholeNumber();
};

void RuntimeTest::randomStaysInRange_data()
{
    QTest::addColumn<int>("n");
    // With n = 1 the only value allowed is 0, the smallest range a caller can ask for.
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("9") << 9;
    QTest::newRow("89") << 89;
}

void RuntimeTest::randomStaysInRange()
{
    QFETCH(int, n);
    Randomize();
    QSet<int> seen;
    // The number of draws grows with n, so that a missing value means a fault and not bad luck: a
    // given value stays away with a chance of (1 - 1/n)^(200n), about e^-200. For n = 89 that is
    // 17800 draws.
    for (int i = 0; i < 200 * n; ++i) {
        const int v = Random(n);
        QVERIFY2(v >= 0 && v < n, qPrintable(QString::number(v)));
        seen.insert(v);
    }
    // Every value comes up: the draw is spread over the whole range.
    QCOMPARE(seen.size(), n);
}

void RuntimeTest::randomizeNeverRepeatsADraw()
{
    // Exercises made one right after the other reseed within one tick of
    // the clock; each must still get a draw of its own.
    QSet<QString> draws;
    const int runs = 5000;
    for (int i = 0; i < runs; ++i) {
        Randomize();
        QString draw;
        // Six draws below 1000 give 10^18 possible strings, so among 5000 runs two equal ones
        // point to a repeated seed, not to chance. The blank after each number keeps 1, 23 apart
        // from 12, 3.
        for (int k = 0; k < 6; ++k)
            draw += QString::number(Random(1000)) + u' ';
        draws.insert(draw);
    }
    // A set drops duplicates, so its size falls below runs as soon as two reseedings give the same
    // draws.
    QCOMPARE(draws.size(), runs);
}

void RuntimeTest::scriptedRandomReplaysAndRestores()
{
    Randomize();
    {
        // The script holds what Random itself returns, counted from 0. The callers below add 1, so
        // 26 comes out as 27 and 4 as 5.
        ScriptedRandom script{26, 4, 0};
        RandomSourceGuard guard(script);
        Randomize();  // reseeding does not disturb the script
        QCOMPARE(Random(99) + 1, 27);
        QCOMPARE(Random(9) + 1, 5);
        // Appended values queue behind those still waiting: the 0 of the first list is drawn
        // before this 8.
        script.Append({8});
        QCOMPARE(Random(1), 0);
        QCOMPARE(Random(9), 8);
        // Three values at the start and one appended make four, and four draws have used them up.
        QCOMPARE(script.Remaining(), std::size_t(0));
    }
    // The program's own generator is back.
    for (int i = 0; i < 100; ++i)
        QVERIFY(Random(5) < 5);
}

void RuntimeTest::seededModeReplaysARun()
{
    // The program's own generator, as a worksheet made with a seed uses it:
    // the same start gives the same run, reseeding and all.
    const auto run = [](std::uint64_t start) {
        RandomizeFrom(start);
        // The first number is drawn before any Randomize, straight from the start value. It takes
        // index 0, so the three exercises of eight draws lie at 1, 9 and 17, 25 numbers in all.
        QList<int> draws{Random(89)};
        for (int exercise = 0; exercise < 3; ++exercise) {
            Randomize();
            for (int k = 0; k < 8; ++k)
                draws << Random(89);
        }
        return draws;
    };
    const QList<int> seven = run(7);
    QCOMPARE(run(7), seven);
    QVERIFY(run(8) != seven);
    // Reseeding must move on within the series: if Randomize went back to the same seed,
    // neighbouring exercises would hold the same eight numbers.
    QVERIFY(seven.mid(1, 8) != seven.mid(9, 8) && seven.mid(9, 8) != seven.mid(17, 8));

    // Back to the clock: the next seeding is not the series' next one.
    RandomizeFrom(7);
    // Ends the seeded mode, which would otherwise stay on for whatever draws next in this process.
    RandomizeFromClock();
    Randomize();
    QList<int> fromClock;
    for (int k = 0; k < 8; ++k)
        fromClock << Random(89);
    // mid(1, 8) is the block that followed the first Randomize in run(7). Eight draws below 89
    // match it by chance about once in 3.9 * 10^15 times.
    QVERIFY(fromClock != seven.mid(1, 8));
}

void RuntimeTest::scriptedRandomRefusesWhatItCannotGive_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("n");
    // Random(9) may return 0 to 8, so 9 is the smallest value that is too large.
    QTest::newRow("too large") << 9 << 9;
    QTest::newRow("negative") << -1 << 9;
    // -99 is a marker, not a scripted value: the test appends nothing for it and draws from an
    // empty script.
    QTest::newRow("ran out") << -99 << 9;
}

void RuntimeTest::scriptedRandomRefusesWhatItCannotGive()
{
    QFETCH(int, value);
    QFETCH(int, n);
    ScriptedRandom script{};
    if (value != -99)
        script.Append({value});
    RandomSourceGuard guard(script);
    // The refusal belongs to the draw. Append stands outside this check because a value is too
    // large only against the n that Random is given.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Random(n));
}

void RuntimeTest::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("7") << 7 << "7";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("max") << std::numeric_limits<int>::max() << "2147483647";
    // The smallest int has no positive counterpart, so a conversion that first drops the sign
    // would overflow here.
    QTest::newRow("min") << std::numeric_limits<int>::min() << "-2147483648";
}

void RuntimeTest::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IntToStr(value), text);
}

void RuntimeTest::floatToStr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "0";
    // Negative zero equals 0.0 but carries a sign bit, which must not show up as "-0".
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("12") << 12.0 << "12";
    QTest::newRow("-4") << -4.0 << "-4";
    // Guards against a short default precision: with six significant digits this would turn into
    // 1.23457e+14.
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("a fraction") << 2.5 << "2.5";
}

void RuntimeTest::floatToStr()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FloatToStr(value), text);
}

void RuntimeTest::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("nothing to trim") << "27" << "27";
    QTest::newRow("blanks") << "  27 " << "27";
    QTest::newRow("tab, return, newline") << "\t27\r\n" << "27";
    // The zero character is added as a QChar because inside a literal it would end the C string.
    QTest::newRow("control characters") << QString("\x01\x1f") + "5" + QChar(0) << "5";
    QTest::newRow("inner blank stays") << " 2 7 " << "2 7";
    QTest::newRow("only blanks") << " \t " << "";
    QTest::newRow("empty") << "" << "";
    // QString::trimmed() would remove this character, since Qt counts it as a space; Trim must
    // leave it.
    QTest::newRow("non-breaking space is no blank") << QString(QChar(0xa0)) + "5" << QString(QChar(0xa0)) + "5";
}

void RuntimeTest::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(Trim(text), trimmed);
}

void RuntimeTest::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("27") << "27" << true << 27;
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("05") << "05" << true << 5;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("+9") << "+9" << true << 9;
    QTest::newRow("-0") << "-0" << true << 0;
    QTest::newRow("$A") << "$A" << true << 10;
    QTest::newRow("xA") << "xA" << true << 10;
    QTest::newRow("Xff") << "Xff" << true << 255;
    QTest::newRow("0x8") << "0x8" << true << 8;
    QTest::newRow("0X1f") << "0X1f" << true << 31;
    // The sign stands before the prefix and applies to the hexadecimal value: $10 is 16, so the
    // result is -16. The reverse order, "$-1", is refused further down.
    QTest::newRow("-$10") << "-$10" << true << -16;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("largest hex") << "$7FFFFFFF" << true << 2147483647;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    // $80000000 is 2147483648, one more than the largest int. It must be refused, not wrapped
    // round to the smallest.
    QTest::newRow("hex too large") << "$80000000" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("inner blank") << "2 7" << false << 0;
    QTest::newRow("leading blank") << " 7" << false << 0;
    QTest::newRow("trailing letter") << "27a" << false << 0;
    QTest::newRow("letter") << "a" << false << 0;
    QTest::newRow("lone plus") << "+" << false << 0;
    QTest::newRow("lone minus") << "-" << false << 0;
    QTest::newRow("lone dollar") << "$" << false << 0;
    QTest::newRow("lone 0x") << "0x" << false << 0;
    QTest::newRow("two signs") << "+-5" << false << 0;
    QTest::newRow("decimal point") << "2.5" << false << 0;
    QTest::newRow("comma") << "2,5" << false << 0;
    QTest::newRow("hex digit without prefix") << "1A" << false << 0;
    QTest::newRow("sign after prefix") << "$-1" << false << 0;
    QTest::newRow("prefix twice") << "0x0x1" << false << 0;
    // These are Arabic-Indic digits, which Unicode counts as decimal digits; only 0 to 9 may pass.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << 0;
}

void RuntimeTest::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // No row expects this value, so a conversion that reports success without writing its result
    // is caught. After a failure the result is not looked at.
    int result = -12345;
    QCOMPARE(TryStrToInt(text, result), valid);
    if (valid) {
        QCOMPARE(result, value);
        QCOMPARE(StrToInt(text), value);
    }
}

void RuntimeTest::strToIntRaisesConvertError_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "ab";
    QTest::newRow("blank inside") << "1 0";
    QTest::newRow("too large") << "99999999999";
}

void RuntimeTest::strToIntRaisesConvertError()
{
    QFETCH(QString, text);
    try {
        StrToInt(text);
        QFAIL("no error raised");
    } catch (const EConvertError& e) {
        // The message quotes the text as it was given, so "1 0" must yield '1 0' is not a valid
        // integer value.
        QCOMPARE(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        QCOMPARE(QString::fromUtf8(e.what()), e.Message());
    }
}

void RuntimeTest::decimalWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("40") << "40" << true << 40;
    QTest::newRow("+47") << "+47" << true << 47;
    QTest::newRow("-5") << "-5" << true << -5;
    // A leading zero must not switch to octal, where 09 would be no number at all.
    QTest::newRow("09") << "09" << true << 9;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("too large") << "2147483648" << false << 0;
    // Here the hexadecimal forms part ways with TryStrToInt, which reads "$A" as 10.
    QTest::newRow("hex $") << "$A" << false << 0;
    QTest::newRow("hex 0x") << "0x1" << false << 0;
    QTest::newRow("hex x") << "x1" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("lone sign") << "-" << false << 0;
    QTest::newRow("decimal point") << "4.0" << false << 0;
    QTest::newRow("blank") << "4 0" << false << 0;
}

void RuntimeTest::decimalWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    int result = -12345;
    QCOMPARE(TryStrToDecimalInt(text, result), valid);
    if (valid)
        QCOMPARE(result, value);
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(RuntimeTest)
#include "tst_runtime.moc"
