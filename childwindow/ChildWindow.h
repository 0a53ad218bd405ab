// The child's window as the program runs it: the settings that a teacher
// gave put into the settings bar before the first exercise, the bar locked
// when asked, and the window run until it is closed.
#pragma once

#include "settings/SettingValues.h"

class TForm1;

// Runs the window in the application that exists; returns the exit status
// of its message loop.
int StartVenster(const StartInstellingen& instellingen, bool vergrendeld);

// What the run does to the window between its creation and its showing:
// the settings into the bar, and the lock when asked.
void ZetKlaar(TForm1& form, const StartInstellingen& instellingen, bool vergrendeld);

// The lock for the class: for the rest of the run the settings bar looks as
// always but takes no input.
void VergrendelInstellingen(TForm1& form);
