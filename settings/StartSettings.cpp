// Settings given before the window opens (on the command line, for a
// worksheet), put into the settings bar as a teacher would set them by hand
// in the order that keeps them all: Term1's limit, the operation, whole
// tens, the layout, and Term2's limit last, so that a subtraction lowers it
// no further than to Term1's final limit. The order in which they were
// given therefore does not matter.
//
// This runs after creation and before the window is first activated: no
// handler runs and no exercise is made here. The activation makes the
// first exercise from these settings, in the new series of every start.
#include "app/Unit1.h"

#include "settings/LimitBoxes.h"
#include "settings/SettingValues.h"
#include "toolkit/SysUtils.h"

#include <utility>

namespace {

// A choice set as a click leaves it, without the click's handler and the
// exercise that it would make.
template <class Keuze>
void ZetZonderKlik(Keuze* keuze, bool aan)
{
    const TNotifyEvent handler = std::exchange(keuze->OnClick, nullptr);
    keuze->SetChecked(aan);
    keuze->OnClick = handler;
}

TRadioButton* KnopVan(const TForm1& f, Bewerking bewerking)
{
    switch (bewerking) {
    case Bewerking::Aftrekken:
        return f.Aftrekken;
    case Bewerking::OptellenEnAftrekken:
        return f.OptellenEnAftrekken;
    case Bewerking::Optellen:
        break;
    }
    return f.Optellen;
}

}  // namespace

void TForm1::ZetStartInstellingen(const StartInstellingen& instellingen)
{
    // The limits as leaving their boxes leaves them: remembered and shown.
    Oefening.GeldigeMax = IntToStr(instellingen.term1Grens);
    Oefening.GeldigeMax1 = IntToStr(instellingen.term2Grens);
    ZetGrenzen(*this, {Oefening.GeldigeMax, Oefening.GeldigeMax1});

    ZetZonderKlik(KnopVan(*this, instellingen.bewerking), true);
    ZetZonderKlik(Term1AlleenTientallen, instellingen.term1Tientallen);
    ZetZonderKlik(Term2AlleenTientallen, instellingen.term2Tientallen);
    ZetZonderKlik(instellingen.model == 2 ? Model2 : Model1, true);

    // What choosing a subtraction and whole tens for Term1 do to Term1's
    // box. Term2's box keeps its limit: the subtraction maker lowers it to
    // Term1's, as after a Term2 limit typed last.
    if (!Optellen->Checked())
        Max->SetText(GrenzenBijKeuzeVoorAftrekken(GrenzenInVakken(*this), Term1AlleenTientallen->Checked()).Max);
}
