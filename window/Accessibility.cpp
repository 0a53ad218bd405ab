// Names that a screen reader gives the fields and choices of the window,
// the words it speaks for the mouse's actions, and what the window says
// when the info panel opens.
//
// Most controls of the window have no text of their own that says what they
// are for: an answer field is an empty white box, and its caption ("lus",
// "rest") is a separate label. A child who works with a screen reader hears
// these names when the cursor lands in a field or on a choice. The fields
// of the split, the loop value and the rest ask for something else from one
// exercise to the next: the form names them after the exercise.
#include "window/Form1Controls.h"

#include "toolkit/AccessibleInterfaces.h"
#include "toolkit/Announcements.h"

#include <utility>

void TForm1Controls::SetAccessibleNames()
{
    const std::pair<QWidget*, const char*> names[] = {
        // The result of the exercise.
        {Som, "Uitkomst van de oefening: de som of het verschil"},
        // The limits of the terms.
        {Max, "Term 1 kleiner dan: een tiental van 10 tot en met 90"},
        {Max1, "Term 2 kleiner dan: een tiental van 10 tot en met 90"},
        // The choices of the settings bar.
        {Term1AlleenTientallen, "Term 1 alleen tientallen"},
        {Term2AlleenTientallen, "Term 2 alleen tientallen"},
        {Optellen, "Bewerking: optellen"},
        {Aftrekken, "Bewerking: aftrekken"},
        {OptellenEnAftrekken, "Bewerking: optellen en aftrekken door elkaar"},
        {Model1, "Scherm model 1: korte uitwerking, zonder vak voor de rest"},
        {Model2, "Scherm model 2: lange uitwerking, met een vak voor de rest"},
        // The panel that holds the exercise; it describes the exercise itself.
        {Panel1, "Oefening"},
        // What can be clicked besides.
        {VolgendeOefening, "Naar de volgende oefening"},
        {OKKnop, "Info sluiten"},
        {Label3, "Controleren: ingedrukt houden om de fouten te zien"},
        {Label10, "Oefening beëindigen en punten geven"},
        {Label15, "Luswaarde tonen: ingedrukt houden"},
        {Image5, "Termen van plaats verwisselen"},
        {Image3, "Programma stoppen"},
        {Image1, "Info over het programma"},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(QString::fromUtf8(name));

    accessible::SetActionWords({
        .click = QStringLiteral("Klikken"),
        .clickHelp = QStringLiteral("Met de muis aanklikken"),
        .press = QStringLiteral("Indrukken"),
        .pressHelp = QStringLiteral("De muisknop indrukken en ingedrukt houden"),
        .release = QStringLiteral("Loslaten"),
        .releaseHelp = QStringLiteral("De ingedrukte muisknop loslaten"),
    });

    // The info panel lies over the window without taking the focus; its
    // text is the one tab stop that it adds.
    accessible::AnnounceOnChange(Info, [this] {
        return Info->Visible() ? QStringLiteral("Info over het programma is geopend. Met Tab kom je bij de tekst")
                               : QStringLiteral("Info gesloten");
    });
}
