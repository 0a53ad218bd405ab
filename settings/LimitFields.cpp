// The two limit boxes: Max limits Term1, Max1 limits Term2. A box is
// emptied when clicked, and leaving it puts the typed limit into effect
// with a new exercise and a new series.
#include "app/Unit1.h"

#include "settings/LimitBoxes.h"

#include <utility>

namespace {

constexpr QChar kEnter(13);

// A click empties the box for the new limit. The focus usually came with
// the press; but when the press left the other box, whose new exercise put
// the focus in the result field, the box takes the focus back before it is
// emptied, so that it remembers the limit it showed and not an empty text.
void MaakLeegVoorNieuweGrens(TEdit& vak)
{
    vak.SetFocus();
    vak.SetText(QString());
}

// Enter applies the typed limit at once: the focus goes to the result
// field, which leaves the box. The key itself goes no further.
void VerlaatBijEnter(TEdit& som, QChar& key)
{
    if (key != kEnter)
        return;
    som.SetFocus();
    key = QChar();
}

// Corrects the text of a box that is being left and remembers it as the
// accepted limit of that box.
void LegGrensVast(TEdit& vak, const QString& oudeTekst, QString& geldigeGrens)
{
    vak.SetText(GecorrigeerdeGrens(vak.Text(), oudeTekst));
    geldigeGrens = vak.Text();
}

}  // namespace

GrensVakken GrenzenInVakken(const TForm1& form)
{
    return {form.Max->Text(), form.Max1->Text()};
}

void ZetGrenzen(TForm1& form, const GrensVakken& grenzen)
{
    form.Max->SetText(grenzen.Max);
    form.Max1->SetText(grenzen.Max1);
}

void ZetGrenzenVoorAftrekking(TForm1& form, const GrensVakken& grenzen)
{
    for (const auto& [vak, grens] : {std::pair{form.Max, grenzen.Max}, std::pair{form.Max1, grenzen.Max1}}) {
        if (form.focusWidget() != vak || IsGetal(vak->Text()))
            vak->SetText(grens);
    }
}

void TForm1::MaxEnter(TObject*)
{
    VolgendeOefening->Hide();
    Oefening.OudeMax = Max->Text();
}

void TForm1::MaxClick(TObject*)
{
    MaakLeegVoorNieuweGrens(*Max);
}

void TForm1::MaxKeyPress(TObject*, QChar& Key)
{
    VerlaatBijEnter(*Som, Key);
}

void TForm1::MaxExit(TObject*)
{
    LegGrensVast(*Max, Oefening.OudeMax, Oefening.GeldigeMax);
    // Whole tens for Term1 need room for more than one ten. The raise is
    // not remembered, so an addition goes back to the typed limit.
    if (Term1AlleenTientallen->Checked())
        Max->SetText(GrensVoorTientallenTerm1(Max->Text()));
    NieuweOefening();
    NieuweReeks();
}

void TForm1::Max1Enter(TObject*)
{
    VolgendeOefening->Hide();
    Oefening.OudeMax1 = Max1->Text();
}

void TForm1::Max1Click(TObject*)
{
    MaakLeegVoorNieuweGrens(*Max1);
}

void TForm1::Max1KeyPress(TObject*, QChar& Key)
{
    VerlaatBijEnter(*Som, Key);
}

void TForm1::Max1Exit(TObject*)
{
    LegGrensVast(*Max1, Oefening.OudeMax1, Oefening.GeldigeMax1);
    NieuweOefening();
    NieuweReeks();
}
