/*
 * Raises the series number and maximum points together, only while VolgendeOefening is visible.
 */
#include "settings/FinishedExercise.h"

#include "app/Unit1.h"
#include "toolkit/SysUtils.h"

void TelAfgerondeOefeningMee(TForm1& form)
{
    if (!form.VolgendeOefening->Visible())
        return;
    // The caption itself holds the count: "4" becomes "5".
    form.Reeksteller->SetCaption(IntToStr(StrToInt(form.Reeksteller->Caption()) + 1));
    form.Oefening.MaximumPunten += 1;
}
