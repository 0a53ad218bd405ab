#include "app/Unit1.h"

#include "toolkit/System.h"
#include "window/Events.h"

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
    Panel1->SetColor(RGB(212, 208, 199));
    Oefening.GeldigeMax = QStringLiteral("10");
    Oefening.GeldigeMax1 = QStringLiteral("10");
}

void TForm1::FormActivate(TObject*)
{
    PasModelToe();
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
