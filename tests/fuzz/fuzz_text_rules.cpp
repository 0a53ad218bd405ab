// Arbitrary bytes through the text rules of the program: the whole-number
// rule of the answer fields (TryStrToInt, StrToInt), the decimal rule of the
// limit boxes (TryStrToDecimalInt) and the correction of a typed limit
// (GecorrigeerdeGrens). Each input is read three ways, as Latin-1, as UTF-8
// and as UTF-16, so that control characters, blanks, signs, non-Latin
// letters and broken surrogates all arrive. What must always hold:
//
// - nothing crashes and nothing but EConvertError is thrown;
// - TryStrToInt accepts a text exactly when the text matches
//   [+-]?([0-9]+|(\$|x|X|0x|0X)[0-9a-fA-F]+) in full AND the value written
//   there lies in [-2^31, 2^31 - 1]; when it accepts, the value it gives is
//   that value. So an accepted text always matches the pattern; a refused
//   text either does not match it or matches with a value outside 32 bits;
// - TryStrToDecimalInt likewise with [+-]?[0-9]+;
// - StrToInt throws exactly when TryStrToInt refuses, with the message
//   "'<text>' is not a valid integer value", the text exactly as given;
// - a corrected limit, whatever was typed and with a valid limit
//   remembered, is the decimal text of a multiple of ten of at least 10;
//   when the typed text has at most two characters (as much as a limit box
//   takes) it is one of the nine texts "10" to "90"; and a typed text that
//   is not a decimal whole number once trimmed gives back the remembered
//   limit;
// - with whatever two texts the limit boxes hold and valid limits
//   remembered, the subtraction maker leaves a Max of at least 20 and a
//   Max1 from 1 to Max in the boxes, both decimal, and Max1 of at least 20
//   while Term2 is whole tens; the choice of a subtraction either raises
//   EConvertError over a text that is no whole number or leaves Max at
//   least 20 (30 while Term1 is whole tens) and Max1 no more than Max.
#include "settings/LimitRule.h"
#include "toolkit/SysUtils.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <optional>

namespace {

[[noreturn]] void Fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

void Require(bool holds, const char* what, const QString& text)
{
    if (!holds)
        Fail(what, text);
}

const QRegularExpression& WholeNumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?([0-9]+|(\\$|x|X|0x|0X)[0-9a-fA-F]+)\\z"));
    return pattern;
}

const QRegularExpression& DecimalPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    return pattern;
}

// The value of a text that matches one of the patterns, when it fits 32
// bits, worked out on its own from the matched digits.
std::optional<int> ValueOf(const QString& text, const QRegularExpressionMatch& match)
{
    const bool negative = text.startsWith(u'-');
    const QString body = match.captured(1);
    const QString prefix = match.captured(2);
    const int base = prefix.isEmpty() ? 10 : 16;
    const QString digits = body.mid(prefix.size());
    std::int64_t magnitude = 0;
    for (QChar c : digits) {
        magnitude = magnitude * base + QString(c).toInt(nullptr, 16);
        if (magnitude > (std::int64_t(1) << 31))
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return static_cast<int>(value);
}

void CheckWholeNumberRule(const QString& text)
{
    const QRegularExpressionMatch match = WholeNumberPattern().match(text);
    const std::optional<int> expected = match.hasMatch() ? ValueOf(text, match) : std::nullopt;
    int value = 0;
    const bool accepted = TryStrToInt(text, value);
    if (accepted)
        Require(match.hasMatch(), "TryStrToInt accepts a text outside the pattern", text);
    Require(accepted == expected.has_value(), "TryStrToInt decides against the pattern and the 32-bit range", text);
    if (accepted)
        Require(value == *expected, "TryStrToInt gives a wrong value", text);

    try {
        const int converted = StrToInt(text);
        Require(accepted && converted == value, "StrToInt converts what TryStrToInt refuses", text);
    } catch (const EConvertError& e) {
        Require(!accepted, "StrToInt refuses what TryStrToInt accepts", text);
        Require(e.Message() == QStringLiteral("'%1' is not a valid integer value").arg(text),
                "StrToInt raises the wrong message", text);
    }
}

void CheckDecimalRule(const QString& text)
{
    const QRegularExpressionMatch match = DecimalPattern().match(text);
    std::optional<int> expected;
    if (match.hasMatch()) {
        // The decimal pattern has no prefix group; read it as a whole number
        // without one.
        const QRegularExpressionMatch whole = WholeNumberPattern().match(text);
        expected = ValueOf(text, whole);
    }
    int value = 0;
    const bool accepted = TryStrToDecimalInt(text, value);
    if (accepted)
        Require(match.hasMatch(), "TryStrToDecimalInt accepts a text outside the pattern", text);
    Require(accepted == expected.has_value(), "TryStrToDecimalInt decides against the pattern and the range", text);
    if (accepted)
        Require(value == *expected, "TryStrToDecimalInt gives a wrong value", text);
}

const QStringList& Limits()
{
    static const QStringList limits{"10", "20", "30", "40", "50", "60", "70", "80", "90"};
    return limits;
}

void CheckLimitCorrection(const QString& typed, const QString& remembered)
{
    const QString limit = GecorrigeerdeGrens(typed, remembered);
    int value = 0;
    Require(DecimalPattern().match(limit).hasMatch() && !limit.startsWith(u'+') && !limit.startsWith(u'-'),
            "a corrected limit is not plain decimal digits", typed);
    Require(TryStrToDecimalInt(limit, value) && value >= 10 && value % 10 == 0,
            "a corrected limit is not a multiple of ten of at least 10", typed);
    Require(limit == IntToStr(value), "a corrected limit has leading zeros", typed);
    if (typed.size() <= 2)
        Require(Limits().contains(limit), "a corrected limit is not one of 10 to 90", typed);
    int ignored = 0;
    if (!TryStrToDecimalInt(Trim(typed), ignored))
        Require(limit == remembered, "a refused limit does not give back the remembered one", typed);
}

void CheckLimitAdjustments(const QString& max, const QString& max1, const QString& remembered, bool tens)
{
    const GrensVakken boxes{max, max1};
    const GrensVakken g = GrenzenVoorAftrekking(boxes, {remembered, remembered}, tens);
    // What the boxes hold, also while one is being edited, is never passed
    // on as anything but a limit.
    Require(Limits().contains(g.Max) && Limits().contains(g.Max1), "a subtraction leaves a box without a limit",
            max + u'|' + max1);
    const int m = GrensWaarde(g.Max);
    const int m1 = GrensWaarde(g.Max1);
    Require(m >= 20 && m1 <= m, "a subtraction leaves limits it cannot draw with", max + u'|' + max1);
    Require(!tens || m1 >= 20, "a subtraction with Term2 whole tens leaves Max1 below 20", max + u'|' + max1);
    try {
        const GrensVakken c = GrenzenBijKeuzeVoorAftrekken(boxes, tens);
        const int cm = StrToInt(c.Max);
        Require(cm >= (tens ? 30 : 20) && StrToInt(c.Max1) <= cm, "choosing a subtraction leaves wrong limits",
                max + u'|' + max1);
    } catch (const EConvertError&) {
        int ignored = 0;
        Require(!TryStrToInt(max, ignored) || !TryStrToInt(max1, ignored),
                "choosing a subtraction refuses whole numbers", max + u'|' + max1);
    }
}

void CheckAll(const QString& text, const QString& remembered)
{
    CheckWholeNumberRule(text);
    CheckDecimalRule(text);
    CheckWholeNumberRule(Trim(text));
    CheckLimitCorrection(text, remembered);
    // A limit box holds two characters: a longer paste keeps its first two.
    if (text.size() > 2)
        CheckLimitCorrection(text.left(2), remembered);
    // The same two characters, or the rest, as what the boxes hold.
    CheckLimitAdjustments(text.left(2), text.mid(2, 2), remembered, text.size() % 2 == 0);
    CheckLimitAdjustments(remembered, text.left(2), remembered, text.size() % 3 == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const QString remembered = Limits().at(size == 0 ? 0 : data[0] % 9);
    CheckAll(QString::fromLatin1(bytes, qsizetype(size)), remembered);
    CheckAll(QString::fromUtf8(bytes, qsizetype(size)), remembered);
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    CheckAll(QString::fromUtf16(units.data(), qsizetype(units.size())), remembered);
    return 0;
}
