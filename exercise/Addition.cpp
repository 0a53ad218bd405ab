#include "app/Unit1.h"

#include "exercise/Drawing.h"
#include "exercise/MakerSteps.h"
#include "toolkit/SysUtils.h"

void TForm1::MaakOptelling()
{
    // Undo what subtractions and the Term1 whole-tens rule left in the boxes.
    Max->SetText(Oefening.GeldigeMax);
    Max1->SetText(Oefening.GeldigeMax1);
    Randomize();

    // Whole tens need a limit above the first ten.
    if (Term1AlleenTientallen->Checked() && GrensWaarde(Max->Text()) < 20)
        Max->SetText(QStringLiteral("20"));
    if (Term2AlleenTientallen->Checked() && GrensWaarde(Max1->Text()) < 20)
        Max1->SetText(QStringLiteral("20"));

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
    SchrijfSplitsing(*this, OptelSplitsing(Oefening.Term1, Oefening.Term2, Oefening.Tiental1, Oefening.Tiental2));
    if (Oefening.Term1 < Oefening.Term2)
        Image5->Show();
}
