#include "app/Unit1.h"

#include "toolkit/System.h"
#include "window/Events.h"

#include <utility>

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    design::WireEvents(*this);
    BeschrijfOefening();
    BeschrijfOordelen();
    DoCreate();
}

void TForm1::FormCreate(TObject*)
{
    NieuweReeks();
    Randomize();
    // One step of blue below the panel's designed colour: the background of
    // the loop, swapper and split pictures, so that they show no box.
    Panel1->SetColor(RGB(212, 208, 199));
    Oefening.GeldigeMax = QStringLiteral("10");
    Oefening.GeldigeMax1 = QStringLiteral("10");
}

void TForm1::FormActivate(TObject*)
{
    // Applying the layout ends with an exercise of its own, as a click on a
    // layout does; the next one is the learner's first, made as every later
    // one is, and the first is replaced before it is ever drawn: no one
    // hears of it.
    auto luisteraar = std::exchange(OpOefening, nullptr);
    PasModelToe();
    OpOefening = std::move(luisteraar);
    NieuweOefening();
}

void TForm1::Image3Click(TObject*)
{
    Application->Terminate();
}

void TForm1::Image1Click(TObject*)
{
    Info->Show();
}

void TForm1::OKKnopClick(TObject*)
{
    Info->Hide();
}
