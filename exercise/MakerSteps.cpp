/*
 * Carries values between the form and the drawing rules: settings are read from the controls into
 * a Grenzen, and drawn terms and splits are written back as captions. The makers draw first, since
 * the terms shown come from the form's Oefening.
 */
#include "exercise/MakerSteps.h"

#include "app/Unit1.h"
#include "toolkit/SysUtils.h"

Grenzen GrenzenVanInstelling(const TForm1& f)
{
    return GrenzenVanInstelling(f, GrenzenInVakken(f));
}

// Only the limits come from the argument; the whole-tens options are still read from their
// checkboxes.
Grenzen GrenzenVanInstelling(const TForm1& f, const GrensVakken& grenzen)
{
    return {GrensWaarde(grenzen.Max), GrensWaarde(grenzen.Max1), f.Term1AlleenTientallen->Checked(),
            f.Term2AlleenTientallen->Checked()};
}

void ToonTermen(TForm1& f)
{
    f.lblTerm1->SetCaption(IntToStr(f.Oefening.Term1));
    f.lblTerm2->SetCaption(IntToStr(f.Oefening.Term2));
}

void ToonSplitsing(TForm1& f, const QString& teken)
{
    f.Image6->Show();
    f.Term2Invul1->Show();
    f.Term2Invul2->Show();
    f.Term2Label1->Show();
    f.Term2Label2->Show();
    // NieuweOefening hides these three beforehand, so other layouts need no branch to hide them.
    if (f.Model2->Checked()) {
        f.Invul4->Show();
        f.Invul4Label->Show();
        f.Label7->Show();
    }
    f.Label2->Show();
    f.Invul3->Show();
    f.Invul3Label->Show();
    f.Image4->Show();
    f.Label15->Show();

    f.Label7->SetCaption(teken);
    f.Term2Label1->SetCaption(teken);
    f.Term2Label2->SetCaption(QStringLiteral("rest"));
    f.Invul3Label->SetCaption(QStringLiteral("lus"));
    f.Invul4Label->SetCaption(QStringLiteral("rest"));
}

// The last two captions are copied from labels set here, so those must be filled first. For 27 + 5
// the loop value is 30 and the rest 2.
void SchrijfSplitsing(TForm1& f, const Splitsing& s)
{
    f.Oefening.Splits1 = s.Splits1;
    f.Term2Kontrol1->SetCaption(IntToStr(s.Splits1));
    f.Label4->SetCaption(IntToStr(s.Lus));
    f.Oefening.Splits2 = s.Splits2;
    f.Term2Kontrol2->SetCaption(IntToStr(s.Splits2));
    // The loop value and the rest are asked twice in the worked row.
    f.Kontrol3->SetCaption(f.Label4->Caption());
    f.Kontrol4->SetCaption(f.Term2Kontrol2->Caption());
}
