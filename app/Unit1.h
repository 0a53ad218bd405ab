// The main window of Rekenbrug: its controls, its event handlers and the
// operations that the handlers share. The handlers are defined in the
// folders of their subsystem: exercise/, answers/, settings/ and help/.
#pragma once

#include "exercise/Oefening.h"
#include "toolkit/Forms.h"

class TForm1 : public TForm
{
public:
    TForm1();

    // Controls on the window.
    TLabel* Label36 = nullptr;
    TLabel* Reeksteller = nullptr;
    TRichEdit* Help = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TPanel* Info = nullptr;

    // The exercise panel.
    TLabel* Label38 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Term2Kontrol2 = nullptr;
    TLabel* Kontrol4 = nullptr;
    TLabel* Kontrol5 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label17 = nullptr;
    TLabel* Invul4Label = nullptr;
    TLabel* Term1Label1 = nullptr;
    TLabel* Term1Label2 = nullptr;
    TImage* Image3 = nullptr;
    TLabel* Label16 = nullptr;
    TImage* Image4 = nullptr;
    TLabel* Term2Label1 = nullptr;
    TLabel* Term2Label2 = nullptr;
    TLabel* lblTerm2 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* lblTerm1 = nullptr;
    TImage* Image6 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Term2Kontrol1 = nullptr;
    TImage* Image5 = nullptr;
    TLabel* Kontrol3 = nullptr;
    TLabel* Invul3Label = nullptr;
    TEdit* Som = nullptr;
    TEdit* Term2Invul1 = nullptr;
    TEdit* Term2Invul2 = nullptr;
    TEdit* Invul3 = nullptr;
    TEdit* Invul4 = nullptr;
    TBitBtn* VolgendeOefening = nullptr;

    // The settings bar.
    TImage* Image1 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label18 = nullptr;
    TPanel* Panel3 = nullptr;
    TEdit* Max = nullptr;
    TCheckBox* Term1AlleenTientallen = nullptr;
    TRadioButton* Optellen = nullptr;
    TRadioButton* Aftrekken = nullptr;
    TRadioButton* OptellenEnAftrekken = nullptr;
    TGroupBox* Scherm = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label13 = nullptr;
    TCheckBox* Term2AlleenTientallen = nullptr;
    TEdit* Max1 = nullptr;
    TLabel* Label19 = nullptr;
    TRadioButton* Model1 = nullptr;
    TRadioButton* Model2 = nullptr;

    // The score panel.
    TLabel* Label6 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label40 = nullptr;
    TLabel* Label41 = nullptr;

    // The info panel.
    TLabel* Label42 = nullptr;
    TLabel* Label43 = nullptr;
    TLabel* Label44 = nullptr;
    TLabel* Label46 = nullptr;
    TImage* Image2 = nullptr;
    TBitBtn* OKKnop = nullptr;
    TMemo* Memo1 = nullptr;

    // Start-up and the lifecycle of the window (app/).
    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void Image3Click(TObject* Sender);
    void Image1Click(TObject* Sender);
    void OKKnopClick(TObject* Sender);

    // The exercise (exercise/).
    void Image5Click(TObject* Sender);

    // Answer fields, checking and scoring (answers/).
    void Term2Invul1KeyPress(TObject* Sender, QChar& Key);
    void Term2Invul2KeyPress(TObject* Sender, QChar& Key);
    void Invul3KeyPress(TObject* Sender, QChar& Key);
    void Invul4KeyPress(TObject* Sender, QChar& Key);
    void SomKeyPress(TObject* Sender, QChar& Key);
    void Term2Invul1Exit(TObject* Sender);
    void Term2Invul2Exit(TObject* Sender);
    void Invul3Exit(TObject* Sender);
    void Invul4Exit(TObject* Sender);
    void SomExit(TObject* Sender);
    void Label3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label3MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label10Click(TObject* Sender);
    void Label15MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label15MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void VolgendeOefeningClick(TObject* Sender);

    // Settings (settings/).
    void MaxClick(TObject* Sender);
    void MaxEnter(TObject* Sender);
    void MaxExit(TObject* Sender);
    void MaxKeyPress(TObject* Sender, QChar& Key);
    void Max1Click(TObject* Sender);
    void Max1Enter(TObject* Sender);
    void Max1Exit(TObject* Sender);
    void Max1KeyPress(TObject* Sender, QChar& Key);
    void OptellenClick(TObject* Sender);
    void AftrekkenClick(TObject* Sender);
    void OptellenEnAftrekkenClick(TObject* Sender);
    void Term1AlleenTientallenClick(TObject* Sender);
    void Term2AlleenTientallenClick(TObject* Sender);
    void Model1Click(TObject* Sender);
    void Model2Click(TObject* Sender);

    // Context help (help/).
    void GroupBox1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ReekstellerMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label38MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Term2Kontrol1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Term2Invul1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void SomMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label10MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label15MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void VolgendeOefeningMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void MaxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label13MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Term1AlleenTientallenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Term2AlleenTientallenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label6MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label8MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void OptellenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void AftrekkenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void OptellenEnAftrekkenMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

    TOefening Oefening;

private:
    friend struct FormProbe;  // tests reach the shared operations through it

    void NieuweOefening();
    void MaakOptelling();
    void BerekenSplitsing();
    void MaakAftrekking();
    void Controleer();
    void ToonPunten();
    void NieuweReeks();
    void PasModelToe();
};

extern TForm1* Form1;
