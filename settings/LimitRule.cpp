#include "settings/LimitRule.h"

#include "toolkit/SysUtils.h"

namespace {

// The limit raised to the given minimum, its text kept when it is enough.
QString TenMinste(const QString& grens, int waarde, int minimum)
{
    return waarde < minimum ? IntToStr(minimum) : grens;
}

// Max1 no more than Max: a larger one takes the text of Max.
QString NietBoven(const QString& max1, int waarde1, const QString& max, int waarde)
{
    return waarde1 > waarde ? max : max1;
}

}  // namespace

bool IsGetal(const QString& getypt)
{
    int waarde = 0;
    return TryStrToDecimalInt(Trim(getypt), waarde);
}

QString GecorrigeerdeGrens(const QString& getypt, const QString& onthouden)
{
    const QString tekst = IsGetal(getypt) ? Trim(getypt) : onthouden;
    int waarde = 0;
    // The remembered text is always a valid limit; were it ever not, the
    // floor below makes it 10 rather than an error for the child.
    if (!TryStrToDecimalInt(tekst, waarde))
        waarde = 0;
    if (waarde < 10)
        waarde = 10;
    return IntToStr(waarde / 10 * 10);
}

int GrensWaarde(const QString& text)
{
    int value = 0;
    if (!TryStrToDecimalInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

GrensVakken GrenzenVoorOptelling(const GrensVakken& onthouden, bool term1Tientallen, bool term2Tientallen)
{
    GrensVakken g = onthouden;
    if (term1Tientallen)
        g.Max = TenMinste(g.Max, GrensWaarde(g.Max), 20);
    if (term2Tientallen)
        g.Max1 = TenMinste(g.Max1, GrensWaarde(g.Max1), 20);
    return g;
}

GrensVakken GrenzenVoorAftrekking(const GrensVakken& inVakken, const GrensVakken& onthouden, bool term2Tientallen)
{
    // A box that is still being edited counts with the limit that leaving
    // it keeps, so that nothing else is drawn with, nor passed on to the
    // other box, where no leave would correct it.
    GrensVakken g{GecorrigeerdeGrens(inVakken.Max, onthouden.Max), GecorrigeerdeGrens(inVakken.Max1, onthouden.Max1)};
    g.Max = TenMinste(g.Max, GrensWaarde(g.Max), 20);
    g.Max1 = NietBoven(g.Max1, GrensWaarde(g.Max1), g.Max, GrensWaarde(g.Max));
    if (term2Tientallen)
        g.Max1 = TenMinste(g.Max1, GrensWaarde(g.Max1), 20);
    return g;
}

GrensVakken GrenzenBijKeuzeVoorAftrekken(const GrensVakken& inVakken, bool term1Tientallen)
{
    GrensVakken g = inVakken;
    g.Max = TenMinste(g.Max, StrToInt(g.Max), 20);
    g.Max1 = NietBoven(g.Max1, StrToInt(g.Max1), g.Max, StrToInt(g.Max));
    if (term1Tientallen)
        g.Max = GrensVoorTientallenTerm1(g.Max);
    return g;
}

QString GrensVoorTientallenTerm1(const QString& max)
{
    return TenMinste(max, StrToInt(max), 30);
}
