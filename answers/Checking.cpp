#include "app/Unit1.h"

#include "answers/Verdicts.h"

#include <array>
#include <utility>

namespace {

// The typed text must be the solution as it stands, character for
// character: "05" is not "5".
bool Vergelijk(TEdit* veld, const TLabel* oplossing)
{
    const bool goed = veld->Text() == oplossing->Caption();
    veld->SetColor(goed ? clGoed : clFout);
    return goed;
}

// The fields of the split and the worked row, each with its solution, in
// the order in which they are judged.
std::array<std::pair<TEdit*, TLabel*>, 4> Deelvragen(const TForm1& f)
{
    return {{
        {f.Term2Invul1, f.Term2Kontrol1},
        {f.Term2Invul2, f.Term2Kontrol2},
        {f.Invul3, f.Kontrol3},
        {f.Invul4, f.Kontrol4},
    }};
}

}  // namespace

void TForm1::Controleer()
{
    Oefening.OefeningGoed = 1;
    if (!Vergelijk(Som, Kontrol5))
        Oefening.OefeningGoed = 0;

    // A field that the exercise does not ask for is never judged.
    for (const auto& [veld, oplossing] : Deelvragen(*this)) {
        if (!veld->Visible())
            oplossing->Hide();
        else if (!Vergelijk(veld, oplossing))
            Oefening.OefeningGoed = 0;
    }
}

void TForm1::Label3MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Controleer();
}

void TForm1::Label3MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    for (TEdit* veld : {Term2Invul1, Term2Invul2, Invul3, Invul4, Som})
        veld->SetColor(clWhite);
}

void TForm1::Label10Click(TObject*)
{
    for (const auto& [veld, oplossing] : Deelvragen(*this))
        if (veld->Visible())
            oplossing->Show();
    Kontrol5->Show();

    Controleer();
    Oefening.BehaaldePunten += Oefening.OefeningGoed;  // all right or nothing
    ToonPunten();

    VolgendeOefening->Show();
    Label3->Hide();
    Label10->Hide();
}

void TForm1::Label15MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    Label4->Show();
}

void TForm1::Label15MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    Label4->Hide();
}
