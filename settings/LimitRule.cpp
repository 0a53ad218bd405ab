#include "settings/LimitRule.h"

#include "toolkit/SysUtils.h"

QString GecorrigeerdeGrens(const QString& getypt, const QString& onthouden)
{
    QString tekst = Trim(getypt);
    int waarde = 0;
    if (!TryStrToDecimalInt(tekst, waarde)) {
        tekst = onthouden;
        // The remembered text is always a valid limit; were it ever not,
        // the floor below makes it 10 rather than an error for the child.
        if (!TryStrToDecimalInt(tekst, waarde))
            waarde = 0;
    }
    if (waarde < 10)
        waarde = 10;
    return IntToStr(waarde / 10 * 10);
}
