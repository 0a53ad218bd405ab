/*
 * Turns numbers into text and text into 32-bit integers. Parsing runs in three steps: Signed takes
 * off the sign, ParseDigits gathers the digits as a 64-bit magnitude, and Fit applies the sign and
 * checks the range. Failure travels as false, and the caller's value is written only when all
 * steps succeed; StrToInt alone turns that false into an exception.
 */
#include "SysUtils.h"

#include <limits>

EConvertError::EConvertError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

QString IntToStr(int value)
{
    return QString::number(value);
}

QString FloatToStr(double value)
{
    return QString::number(value, 'g', 15);
}

QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    // For text that is all blanks the first loop has already brought first up to last, so this one
    // stops at once and the result is empty.
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

namespace {

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    // 99 lies above both bases in use, so a foreign character fails the test below just as "a"
    // does in base 10.
    int d = 99;
    if (u >= '0' && u <= '9')
        d = u - '0';
    else if (u >= 'a' && u <= 'f')
        d = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        d = u - 'A' + 10;
    return d < base ? d : -1;
}

// Reads text[pos..] as digits of the given base into a magnitude; false
// when there is no digit, a foreign character, or the magnitude passes
// 2^31 (the largest that a negative 32-bit value needs).
bool ParseDigits(const QString& text, qsizetype pos, int base, qint64& magnitude)
{
    if (pos >= text.size())
        return false;
    magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int d = DigitValue(text.at(pos), base);
        if (d < 0)
            return false;
        magnitude = magnitude * base + d;
        // Checking after each digit also keeps the 64-bit product from overflowing, however long
        // the text is.
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    return true;
}

// Leaves pos behind a sign if there is one, and returns true for a minus only: "+5" gives pos 1
// and false.
bool Signed(const QString& text, qsizetype& pos)
{
    pos = 0;
    if (!text.isEmpty() && (text.at(0) == u'+' || text.at(0) == u'-'))
        pos = 1;
    return pos == 1 && text.at(0) == u'-';
}

bool Fit(bool negative, qint64 magnitude, int& value)
{
    const qint64 v = negative ? -magnitude : magnitude;
    // 2147483648 passes ParseDigits but fits here only when negative.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

bool TryStrToInt(const QString& text, int& value)
{
    qsizetype pos = 0;
    const bool negative = Signed(text, pos);
    int base = 10;
    const QStringView rest = QStringView(text).mid(pos);
    // The sign comes before the prefix: "-$1F" moves pos to 2 and gives -31. A bare "0x" leaves no
    // digits and fails.
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        base = 16;
        pos += 2;
    } else if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        pos += 1;
    }
    qint64 magnitude = 0;
    return ParseDigits(text, pos, base, magnitude) && Fit(negative, magnitude, value);
}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

bool TryStrToDecimalInt(const QString& text, int& value)
{
    qsizetype pos = 0;
    const bool negative = Signed(text, pos);
    qint64 magnitude = 0;
    return ParseDigits(text, pos, 10, magnitude) && Fit(negative, magnitude, value);
}
