/*
 * Makes a subtraction: limits are adjusted and put in the boxes, a pair is drawn within them, and
 * the terms, any split and the result become captions. The draw fills Oefening, so everything
 * shown must follow it.
 */
#include "app/Unit1.h"

#include "exercise/MakerSteps.h"
#include "toolkit/SysUtils.h"

void TForm1::MaakAftrekking()
{
    Randomize();

    // Room for a ten to cross, and never more to take away than there is.
    const GrensVakken grenzen = GrenzenVoorAftrekking(
        GrenzenInVakken(*this), {Oefening.GeldigeMax, Oefening.GeldigeMax1}, Term2AlleenTientallen->Checked());
    ZetGrenzenVoorAftrekking(*this, grenzen);

    TrekAftrekking(Oefening, GrenzenVanInstelling(*this, grenzen));

    ToonTermen(*this);

    if (Oefening.SplitsingToegestaan) {
        ToonSplitsing(*this, QStringLiteral("-"));
        SchrijfSplitsing(*this, SplitsingVan(Oefensoort::Aftrekking, Oefening.Term1, Oefening.Term2));
    }

    Kontrol5->SetCaption(IntToStr(Oefening.Uitkomst));
    // Needed here too, as an exercise without a split skips ToonSplitsing.
    Label2->Show();
    Label17->SetCaption(QStringLiteral("Verschil"));
    Label5->SetCaption(QStringLiteral("-"));
}
