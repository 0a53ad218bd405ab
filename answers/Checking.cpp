#include "app/Unit1.h"

#include "answers/Verdicts.h"
#include "window/Solutions.h"

namespace {

// The typed text must be the solution as it stands, character for
// character: "05" is not "5".
bool Vergelijk(TEdit* veld, const TLabel* oplossing)
{
    const bool goed = veld->Text() == oplossing->Caption();
    veld->SetColor(goed ? clGoed : clFout);
    return goed;
}

}  // namespace

void TForm1::Controleer()
{
    Oefening.OefeningGoed = 1;
    // A field that the exercise does not ask for is never judged; the
    // result is always asked for.
    for (const auto& paar : design::kAnswerFields) {
        TEdit* veld = this->*paar.field;
        if (!veld->Visible())
            (this->*paar.solution)->Hide();
        else if (!Vergelijk(veld, this->*paar.solution))
            Oefening.OefeningGoed = 0;
    }
}

void TForm1::Label3MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Controleer();
    Meld(Gebeurtenis::Gecontroleerd);
}

void TForm1::Label3MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    for (const auto& paar : design::kAnswerFields)
        (this->*paar.field)->SetColor(clWhite);
}

void TForm1::Label10Click(TObject*)
{
    for (const auto& paar : design::kAnswerFields)
        if ((this->*paar.field)->Visible())
            (this->*paar.solution)->Show();

    Controleer();
    Oefening.BehaaldePunten += Oefening.OefeningGoed;  // all right or nothing
    ToonPunten();

    VolgendeOefening->Show();
    Label3->Hide();
    Label10->Hide();
    Meld(Gebeurtenis::Afgerond);
}

void TForm1::Label15MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Label4->Show();
}

void TForm1::Label15MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Label4->Hide();
}
