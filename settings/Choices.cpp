// The choices of operation and of whole tens. The limits are the texts of
// the boxes Max and Max1; when no box has the focus they hold valid limits,
// and clicking a choice takes the focus from a box (and so corrects it)
// before the choice is made. A choice that replaces an exercise finished
// with "?!" counts that exercise first, as the OK button does; otherwise the
// points could outrun the maximum.
#include "app/Unit1.h"

#include "settings/LimitBoxes.h"

namespace {

// Only the box texts change: the remembered limits stay, so the next
// addition goes back to them.
void PasGrenzenAanVoorAftrekken(TForm1& f)
{
    ZetGrenzen(f, GrenzenBijKeuzeVoorAftrekken(GrenzenInVakken(f), f.Term1AlleenTientallen->Checked()));
}

}  // namespace

void TForm1::TelAfgerondeOefeningMee()
{
    if (VolgendeOefening->Visible())
        TelOefeningMee();
}

void TForm1::OptellenClick(TObject*)
{
    // The addition maker itself restores the remembered limits.
    TelAfgerondeOefeningMee();
    NieuweOefening();
}

void TForm1::AftrekkenClick(TObject*)
{
    if (Aftrekken->Checked())
        PasGrenzenAanVoorAftrekken(*this);
    TelAfgerondeOefeningMee();
    NieuweOefening();
}

void TForm1::OptellenEnAftrekkenClick(TObject*)
{
    if (OptellenEnAftrekken->Checked())
        PasGrenzenAanVoorAftrekken(*this);
    TelAfgerondeOefeningMee();
    NieuweOefening();
}

void TForm1::Term1AlleenTientallenClick(TObject*)
{
    // Whole tens below 30 would leave a subtraction only 10 as Term1.
    if (!Optellen->Checked())
        Max->SetText(GrensVoorTientallenTerm1(Max->Text()));
    NieuweReeks();
    NieuweOefening();
}

void TForm1::Term2AlleenTientallenClick(TObject*)
{
    // The exercise makers raise Max1 themselves while Term2 is whole tens.
    NieuweReeks();
    NieuweOefening();
}
