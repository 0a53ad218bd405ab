/*
 * Drives a form through its own event handlers and copies what its controls hold into plain
 * values, so that the sheet outlives the form. Each exercise has to be read before the next click
 * replaces it, while typeface and colours are read once, after activation.
 */
#include "worksheet/SheetExercises.h"

#include "app/Unit1.h"
#include "toolkit/System.h"
#include "toolkit/Unheard.h"
#include "worksheet/SheetOptions.h"

namespace {

// The exercise on the form, read as the window shows it and as "?!" would
// reveal its solutions.
BladOefening Getoond(const TForm1& f)
{
    BladOefening o;
    o.term1 = f.lblTerm1->Caption();
    o.teken = f.Label5->Caption();
    o.term2 = f.lblTerm2->Caption();
    o.uitkomst = f.Kontrol5->Caption();
    o.uitkomstKop = f.Label17->Caption();
    // Without a split the remaining strings stay empty, whatever captions the hidden controls may
    // still hold.
    o.splitsing = f.Term2Invul1->Visible();
    if (o.splitsing) {
        o.splits1 = f.Term2Kontrol1->Caption();
        o.splits2 = f.Term2Kontrol2->Caption();
        o.lus = f.Kontrol3->Caption();
        o.lusKop = f.Invul3Label->Caption();
        o.splits2Kop = f.Term2Label2->Caption();
    }
    o.grensTerm1 = f.Max->Text();
    o.grensTerm2 = f.Max1->Text();
    return o;
}

QColor Kleur(const QWidget* label)
{
    return label->palette().color(QPalette::WindowText);
}

Schrift SchriftVan(const TForm1& f)
{
    // The order must follow the members of Schrift: four of them are colours, so a swap would
    // still compile.
    return {f.lblTerm1->font().family(), Kleur(f.lblTerm1), Kleur(f.Label17), Kleur(f.Invul3Label),
            Kleur(f.Kontrol5)};
}

}  // namespace

Werkblad MaakWerkblad(const StartInstellingen& instellingen, int aantal, std::uint32_t nummer)
{
    Werkblad blad{instellingen, nummer, {}, {}};
    // Seeded before the form exists, so that a draw made while building or activating it also
    // follows from the number.
    RandomizeFrom(nummer);
    {
        const accessible::Unheard unheard;  // the window is never on the screen
        TForm1 venster;
        venster.ZetStartInstellingen(instellingen);
        venster.FormActivate(&venster);
        blad.schrift = SchriftVan(venster);
        blad.oefeningen.append(Getoond(venster));
        // One exercise is already in the list, so 12 exercises take 11 clicks, and an aantal of 0
        // still gives one.
        while (blad.oefeningen.size() < aantal) {
            venster.VolgendeOefeningClick(venster.VolgendeOefening);
            blad.oefeningen.append(Getoond(venster));
        }
    }
    RandomizeFromClock();
    return blad;
}

std::uint32_t NieuwBladnummer()
{
    Randomize();
    return static_cast<std::uint32_t>(Random(static_cast<int>(kHoogsteBladnummer) + 1));
}
