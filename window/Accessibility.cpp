// Names that a screen reader gives the fields and choices of the window.
//
// Most controls of the window have no text of their own that says what they
// are for: an answer field is an empty white box, and its caption ("lus",
// "rest") is a separate label. A child who works with a screen reader hears
// these names when the cursor lands in a field or on a choice.
#include "window/Layout.h"

#include <QWidget>
#include <utility>

namespace layout {

void SetAccessibleNames(TForm1& form)
{
    const std::pair<QWidget*, const char*> names[] = {
        // The answer fields of the exercise.
        {form.Term2Invul1, "Eerste deel van term 2: dit brengt term 1 tot het tiental"},
        {form.Term2Invul2, "Tweede deel van term 2: de rest"},
        {form.Invul3, "Luswaarde: het tiental dat je eerst bereikt"},
        {form.Invul4, "Rest: wat er na het tiental nog bij of af gaat"},
        {form.Som, "Uitkomst van de oefening: de som of het verschil"},
        // The limits of the terms.
        {form.Max, "Term 1 kleiner dan: een tiental van 10 tot 90"},
        {form.Max1, "Term 2 kleiner dan: een tiental van 10 tot 90"},
        // The choices of the settings bar.
        {form.Term1AlleenTientallen, "Term 1 alleen tientallen"},
        {form.Term2AlleenTientallen, "Term 2 alleen tientallen"},
        {form.Optellen, "Bewerking: optellen"},
        {form.Aftrekken, "Bewerking: aftrekken"},
        {form.OptellenEnAftrekken, "Bewerking: optellen en aftrekken door elkaar"},
        {form.Model1, "Scherm model 1: korte uitwerking, zonder vak voor de rest"},
        {form.Model2, "Scherm model 2: lange uitwerking, met een vak voor de rest"},
        // What can be clicked besides.
        {form.VolgendeOefening, "Naar de volgende oefening"},
        {form.OKKnop, "Info sluiten"},
        {form.Label3, "Controleren: ingedrukt houden om de fouten te zien"},
        {form.Label10, "Oefening beëindigen en punten geven"},
        {form.Label15, "Luswaarde tonen: ingedrukt houden"},
        {form.Image5, "Termen van plaats verwisselen"},
        {form.Image3, "Programma stoppen"},
        {form.Image1, "Info over het programma"},
    };
    for (const auto& [widget, name] : names) {
        if (widget)
            widget->setAccessibleName(QString::fromUtf8(name));
    }
}

}  // namespace layout
