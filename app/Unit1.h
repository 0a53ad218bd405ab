// The main window of Rekenbrug: its event handlers and the operations that
// the handlers share, over the controls of TForm1Controls. The handlers
// are defined in the folders of their subsystem: exercise/, answers/,
// settings/ and help/.
#pragma once

#include "exercise/Oefening.h"
#include "window/Form1Controls.h"

#include <functional>

struct StartInstellingen;

class TForm1 : public TForm1Controls
{
public:
    TForm1();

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
    // Settings given before the window opens, put in place after creation
    // and before the first exercise (settings/).
    void ZetStartInstellingen(const StartInstellingen& instellingen);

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

    // What becomes of the exercise on screen, told to whoever keeps the
    // child's work (the results) after the form has done its part: a new
    // exercise is shown, "?" is pressed, "?!" finishes it (by the mouse, its
    // key or a screen reader). Without a listener the form does nothing
    // more than it always did.
    enum class Gebeurtenis { Getoond, Gecontroleerd, Afgerond };
    std::function<void(Gebeurtenis)> OpOefening;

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
    // The next place in the series for the exercise on screen: the exercise
    // number and the maximum points each one more (answers/).
    void TelOefeningMee();
    // A choice that replaces an exercise finished with "?!" counts it first,
    // as the OK button does (settings/).
    void TelAfgerondeOefeningMee();
    // What a screen reader hears of the exercise (exercise/) and of the
    // verdicts of the answer fields (answers/), as the window changes.
    void BeschrijfOefening();
    void BeschrijfOordelen();
    void Meld(Gebeurtenis gebeurtenis)
    {
        if (OpOefening)
            OpOefening(gebeurtenis);
    }
};

extern TForm1* Form1;
