// The two screen layouts: layout 1 puts the loop value field inside the
// loop picture, layout 2 writes the whole worked row beside the terms.
#include "app/Unit1.h"

#include <optional>
#include <vector>

namespace {

// Where a control of the exercise panel stands in a layout. A layout that
// leaves the top alone has none.
struct Plaats
{
    TControl* control;
    int left;
    std::optional<int> top;
};

void Zet(const std::vector<Plaats>& plaatsen)
{
    for (const Plaats& p : plaatsen) {
        p.control->SetLeft(p.left);
        if (p.top)
            p.control->SetTop(*p.top);
    }
}

void ToonOfVerberg(const std::vector<TControl*>& controls, bool visible)
{
    for (TControl* control : controls)
        control->SetVisible(visible);
}

}  // namespace

void TForm1::PasModelToe()
{
    // Which of these controls an exercise really shows is settled by the
    // exercise itself; the showing and hiding here only prepares for it.
    if (Model1->Checked()) {
        Zet({{Som, 247, {}}, {Label17, 234, {}}, {Kontrol5, 247, {}},
             {Invul3, 39, 164}, {Invul3Label, 39, 144}, {Kontrol3, 39, 188}});
        ToonOfVerberg({Invul3Label, Invul4, Invul4Label, Label7, Label9}, false);
        NieuweOefening();
    }
    if (Model2->Checked()) {
        Zet({{Som, 417, {}}, {Label17, 402, {}}, {Kontrol5, 419, 100},
             {Invul3, 247, 76}, {Invul3Label, 246, 56}, {Kontrol3, 249, 100}});
        ToonOfVerberg({Invul3Label, Invul4, Invul4Label, Label7, Label9, Label2}, true);
        NieuweOefening();
    }
}

void TForm1::Model1Click(TObject*)
{
    TelAfgerondeOefeningMee();
    PasModelToe();
}

void TForm1::Model2Click(TObject*)
{
    TelAfgerondeOefeningMee();
    PasModelToe();
}
