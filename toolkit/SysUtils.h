// Conversions between numbers and text, as the run time of the program
// knows them.
#pragma once

#include <QString>
#include <stdexcept>

// The error that a failed conversion raises; its text is what the user sees
// in the default error box.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString& message);
    QString Message() const { return message_; }

private:
    QString message_;
};

QString IntToStr(int value);

// Shortest general form with up to 15 significant digits: whole numbers
// come out without a decimal separator ("0", "12").
QString FloatToStr(double value);

// Removes leading and trailing characters with codes 0 to 32.
QString Trim(const QString& text);

// Whole numbers: an optional "+" or "-", then decimal digits or a
// hexadecimal form ("$", "x", "X", "0x" or "0X" and hexadecimal digits),
// nothing else, and a value that fits 32 bits.
bool TryStrToInt(const QString& text, int& value);
int StrToInt(const QString& text);  // throws EConvertError

// Decimal notation only: an optional "+" or "-" and one or more digits,
// fitting 32 bits.
bool TryStrToDecimalInt(const QString& text, int& value);
