#include "app/Unit1.h"

#include "exercise/MakerSteps.h"
#include "toolkit/SysUtils.h"

void TForm1::MaakOptelling()
{
    // The remembered limits go back into the boxes, undoing what subtractions
    // and the Term1 whole-tens rule left there; whole tens need more than the
    // first ten.
    ZetGrenzen(*this, GrenzenVoorOptelling({Oefening.GeldigeMax, Oefening.GeldigeMax1},
                                           Term1AlleenTientallen->Checked(), Term2AlleenTientallen->Checked()));
    Randomize();

    TrekOptelling(Oefening, GrenzenVanInstelling(*this));

    ToonTermen(*this);

    if (Oefening.SplitsingToegestaan) {
        ToonSplitsing(*this, QStringLiteral("+"));
        BerekenSplitsing();
    }

    Kontrol5->SetCaption(IntToStr(Oefening.Uitkomst));
    Label17->SetCaption(QStringLiteral("Som"));
    Label5->SetCaption(QStringLiteral("+"));

    // The smaller term first is easier the other way round.
    if (Oefening.Term1 < Oefening.Term2)
        Image5->Show();
}

void TForm1::BerekenSplitsing()
{
    SchrijfSplitsing(*this, SplitsingVan(Oefensoort::Optelling, Oefening.Term1, Oefening.Term2));
    if (Oefening.Term1 < Oefening.Term2)
        Image5->Show();
}
