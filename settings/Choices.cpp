// The choices of operation and of whole tens. The limits are the texts of
// the boxes Max and Max1; when no box has the focus they hold valid limits,
// and clicking a choice takes the focus from a box (and so corrects it)
// before the choice is made.
#include "app/Unit1.h"

#include "settings/FinishedExercise.h"
#include "toolkit/SysUtils.h"

namespace {

// A subtraction needs a first term of at least ten and a second term no
// larger than the first. Only the box texts change: the remembered limits
// stay, so the next addition goes back to them.
void PasGrenzenAanVoorAftrekken(TForm1& f)
{
    if (StrToInt(f.Max->Text()) < 20)
        f.Max->SetText(QStringLiteral("20"));
    if (StrToInt(f.Max1->Text()) > StrToInt(f.Max->Text()))
        f.Max1->SetText(f.Max->Text());
    if (f.Term1AlleenTientallen->Checked() && StrToInt(f.Max->Text()) < 30)
        f.Max->SetText(QStringLiteral("30"));
}

}  // namespace

void TForm1::OptellenClick(TObject*)
{
    // The addition maker itself restores the remembered limits.
    TelAfgerondeOefeningMee(*this);
    NieuweOefening();
}

void TForm1::AftrekkenClick(TObject*)
{
    if (Aftrekken->Checked())
        PasGrenzenAanVoorAftrekken(*this);
    TelAfgerondeOefeningMee(*this);
    NieuweOefening();
}

void TForm1::OptellenEnAftrekkenClick(TObject*)
{
    if (OptellenEnAftrekken->Checked())
        PasGrenzenAanVoorAftrekken(*this);
    TelAfgerondeOefeningMee(*this);
    NieuweOefening();
}

void TForm1::Term1AlleenTientallenClick(TObject*)
{
    // Whole tens below 30 would leave a subtraction only 10 as Term1.
    if (!Optellen->Checked() && StrToInt(Max->Text()) < 30)
        Max->SetText(QStringLiteral("30"));
    NieuweReeks();
    Reeksteller->SetCaption(QStringLiteral("1"));
    NieuweOefening();
}

void TForm1::Term2AlleenTientallenClick(TObject*)
{
    // The exercise makers raise Max1 themselves while Term2 is whole tens.
    NieuweReeks();
    Reeksteller->SetCaption(QStringLiteral("1"));
    NieuweOefening();
}
