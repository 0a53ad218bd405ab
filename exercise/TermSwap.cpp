#include "app/Unit1.h"

#include <utility>

void TForm1::Image5Click(TObject*)
{
    std::swap(Oefening.Term1, Oefening.Term2);
    const QString caption1 = lblTerm1->Caption();
    lblTerm1->SetCaption(lblTerm2->Caption());
    lblTerm2->SetCaption(caption1);
    // The units stay where they were: nothing reads them before the next
    // exercise works them out afresh.
    std::swap(Oefening.Tiental1, Oefening.Tiental2);
    Oefening.TePasserenTiental = Oefening.Tiental1 + 10;
    BerekenSplitsing();
}
