/*
 * Keeps a series' exercise number and points; the number is read back from its own caption, which
 * must therefore stay a whole number.
 */
#include "app/Unit1.h"

#include "toolkit/SysUtils.h"

void TForm1::VolgendeOefeningClick(TObject*)
{
    TelOefeningMee();
    NieuweOefening();
}

void TForm1::TelOefeningMee()
{
    Reeksteller->SetCaption(IntToStr(StrToInt(Reeksteller->Caption()) + 1));
    Oefening.MaximumPunten += 1;
}

void TForm1::NieuweReeks()
{
    Reeksteller->SetCaption(QStringLiteral("1"));
    Oefening.BehaaldePunten = 0;
    // The exercise on screen already counts, so number and maximum both start at 1.
    Oefening.MaximumPunten = 1;
    ToonPunten();
}

void TForm1::ToonPunten()
{
    Label6->SetCaption(FloatToStr(Oefening.BehaaldePunten));
    Label8->SetCaption(FloatToStr(Oefening.MaximumPunten));
}
