#include "app/Unit1.h"

#include "exercise/Drawing.h"
#include "exercise/MakerSteps.h"
#include "toolkit/SysUtils.h"

namespace {

// A limit box can still hold unfinished text when an exercise is made:
// Enter in the box after "?!" is taken by the OK button before the box is
// left. Such a text gives way to the box's remembered limit, as it does
// for an addition, rather than stopping the exercise halfway.
void HerstelOnbruikbareGrens(TEdit* box, const QString& remembered, int minimum)
{
    if (!IsBruikbareGrens(box->Text(), minimum))
        box->SetText(remembered);
}

}  // namespace

void TForm1::MaakAftrekking()
{
    Randomize();

    HerstelOnbruikbareGrens(Max, Oefening.GeldigeMax, 10);
    HerstelOnbruikbareGrens(Max1, Oefening.GeldigeMax1, 1);
    // Room for a ten to cross, and never more to take away than there is.
    if (GrensWaarde(Max->Text()) < 20)
        Max->SetText(QStringLiteral("20"));
    if (GrensWaarde(Max1->Text()) > GrensWaarde(Max->Text()))
        Max1->SetText(Max->Text());
    if (Term2AlleenTientallen->Checked() && GrensWaarde(Max1->Text()) < 20)
        Max1->SetText(QStringLiteral("20"));

    TrekAftrekking(Oefening, GrenzenVanInstelling(*this));

    ToonTermen(*this);

    if (Oefening.SplitsingToegestaan) {
        ToonSplitsing(*this, QStringLiteral("-"));
        SchrijfSplitsing(*this, AftrekSplitsing(Oefening));
    }

    Kontrol5->SetCaption(IntToStr(Oefening.Uitkomst));
    Label2->Show();
    Label17->SetCaption(QStringLiteral("Verschil"));
    Label5->SetCaption(QStringLiteral("-"));
}
