// The controls of the main window, built from the design tables of window/
// with their names and their Dutch names for screen readers. It knows
// nothing of what the controls do: the form class TForm1 derives from it
// and wires its handlers to their events.
#pragma once

#include "toolkit/Forms.h"

class TForm1Controls : public TForm
{
public:
    TForm1Controls();

    // Controls on the window.
    TLabel* Label36 = nullptr;        // "Oefening nr. : :"
    TLabel* Reeksteller = nullptr;    // the exercise number
    TRichEdit* Help = nullptr;        // the context help pane
    TPanel* Panel1 = nullptr;         // the exercise panel
    TPanel* Panel2 = nullptr;         // the score panel
    TGroupBox* GroupBox1 = nullptr;   // the settings bar, "Instelling"
    TPanel* Info = nullptr;           // the info panel

    // The exercise panel.
    TLabel* Label38 = nullptr;        // the headings "Term1" and "Term2"
    TLabel* Label2 = nullptr;         // "=" after Term2
    TLabel* Label7 = nullptr;         // the sign between the loop value and the rest
    TLabel* Label9 = nullptr;         // "=" before the result in layout 2
    TLabel* Term2Kontrol2 = nullptr;
    TLabel* Kontrol4 = nullptr;
    TLabel* Kontrol5 = nullptr;
    TLabel* Label3 = nullptr;         // "?": checks while the mouse button is held
    TLabel* Label10 = nullptr;        // "?!": finishes the exercise
    TLabel* Label17 = nullptr;        // "Som" or "Verschil" over the result
    TLabel* Invul4Label = nullptr;
    TLabel* Term1Label1 = nullptr;    // an empty box with no role
    TLabel* Term1Label2 = nullptr;    // an empty box with no role
    TImage* Image3 = nullptr;         // STOP
    TLabel* Label16 = nullptr;        // never shown
    TImage* Image4 = nullptr;         // the loop
    TLabel* Term2Label1 = nullptr;
    TLabel* Term2Label2 = nullptr;
    TLabel* lblTerm2 = nullptr;
    TLabel* Label5 = nullptr;         // the operation sign between the terms
    TLabel* lblTerm1 = nullptr;
    TImage* Image6 = nullptr;         // the split sign
    TLabel* Label4 = nullptr;         // the loop value, shown while its "?" is held
    TLabel* Label15 = nullptr;        // the "?" in the loop
    TLabel* Term2Kontrol1 = nullptr;
    TImage* Image5 = nullptr;         // the term swapper
    TLabel* Kontrol3 = nullptr;
    TLabel* Invul3Label = nullptr;
    TEdit* Som = nullptr;
    TEdit* Term2Invul1 = nullptr;
    TEdit* Term2Invul2 = nullptr;
    TEdit* Invul3 = nullptr;
    TEdit* Invul4 = nullptr;
    TBitBtn* VolgendeOefening = nullptr;  // OK: the next exercise

    // The settings bar.
    TImage* Image1 = nullptr;         // the portrait: opens the info panel
    TLabel* Label12 = nullptr;        // "Term1"
    TLabel* Label1 = nullptr;         // "Kleiner dan  : " before Max
    TLabel* Label18 = nullptr;        // "Bewerking"
    TPanel* Panel3 = nullptr;         // the settings of Term2
    TEdit* Max = nullptr;
    TCheckBox* Term1AlleenTientallen = nullptr;
    TRadioButton* Optellen = nullptr;
    TRadioButton* Aftrekken = nullptr;
    TRadioButton* OptellenEnAftrekken = nullptr;
    TGroupBox* Scherm = nullptr;      // the choice of layout
    TLabel* Label11 = nullptr;        // "Term2"
    TLabel* Label13 = nullptr;        // "Kleiner dan : " before Max1
    TCheckBox* Term2AlleenTientallen = nullptr;
    TEdit* Max1 = nullptr;
    TLabel* Label19 = nullptr;        // "Scherm"
    TRadioButton* Model1 = nullptr;
    TRadioButton* Model2 = nullptr;

    // The score panel.
    TLabel* Label6 = nullptr;         // the points scored
    TLabel* Label8 = nullptr;         // the maximum points
    TLabel* Label14 = nullptr;        // "OP"
    TLabel* Label40 = nullptr;        // "Maximum punten"
    TLabel* Label41 = nullptr;        // "Behaalde punten"

    // The info panel.
    TLabel* Label42 = nullptr;        // "Een product van :"
    TLabel* Label43 = nullptr;        // the maker's name
    TLabel* Label44 = nullptr;        // the program's name and version
    TLabel* Label46 = nullptr;        // the maker's web address
    TImage* Image2 = nullptr;         // the portrait
    TBitBtn* OKKnop = nullptr;        // closes the info panel
    TMemo* Memo1 = nullptr;           // the info text

private:
    void SetAccessibleNames();
    void AddMouseKeys();
};
