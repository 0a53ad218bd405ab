#include "app/Unit1.h"

#include "toolkit/System.h"

namespace {

// An answer field of the last exercise: emptied, white and out of sight.
void RuimVeldOp(TEdit* veld)
{
    veld->SetText(QString());
    veld->SetColor(clWhite);
    veld->Hide();
}

}  // namespace

void TForm1::NieuweOefening()
{
    VolgendeOefening->Hide();
    Label3->Show();

    RuimVeldOp(Term2Invul1);
    RuimVeldOp(Term2Invul2);
    Term2Label1->Hide();
    Term2Label2->Hide();
    Term2Kontrol1->Hide();
    Term2Kontrol2->Hide();

    RuimVeldOp(Invul3);
    Invul3Label->Hide();
    Kontrol3->Hide();

    RuimVeldOp(Invul4);
    Invul4Label->Hide();
    Kontrol4->Hide();

    Kontrol5->Hide();

    Image4->Hide();
    Label4->Hide();
    Label15->Hide();
    Image6->Hide();
    Label7->Hide();

    Label10->Show();
    Image5->Hide();

    // The result field stays in sight: every exercise asks for it.
    Som->SetText(QString());
    Som->SetColor(clWhite);

    if (Optellen->Checked()) {
        MaakOptelling();
    } else if (Aftrekken->Checked()) {
        MaakAftrekking();
    } else if (Random(10) <= 5) {  // six additions in ten
        MaakOptelling();
    } else {
        MaakAftrekking();
    }

    // Only the worked row of layout 2 has an "=" before the result.
    Label9->SetVisible(!Model1->Checked() && Oefening.SplitsingToegestaan);

    ToonPunten();
    Som->SetFocus();
    Meld(Gebeurtenis::Getoond);
}
