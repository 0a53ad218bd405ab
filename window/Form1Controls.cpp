/*
 * Builds the window from the outside in, since a table's parent must exist before its controls;
 * names and mouse keys come last.
 */
#include "window/Form1Controls.h"

#include "window/Design.h"

TForm1Controls::TForm1Controls()
{
    LoadFrame(design::Form1);
    LoadControls(this, design::Window);
    LoadControls(Panel1, design::ExercisePanel);
    LoadControls(GroupBox1, design::SettingsBar);
    LoadControls(Panel3, design::Term2Panel);
    LoadControls(Scherm, design::LayoutChoice);
    LoadControls(Panel2, design::ScorePanel);
    LoadControls(Info, design::InfoPanel);
    SetAccessibleNames();
    AddMouseKeys();
}
