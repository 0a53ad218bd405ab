// The child's window as the program runs it: the settings that a teacher
// gave put into the settings bar before the first exercise, the bar locked
// when asked, the results kept when asked, and the window run until it is
// closed.
#pragma once

#include "childwindow/RunResults.h"
#include "settings/SettingValues.h"

class TForm1;

// What became of the window. `geopend` is false when it did not open: the
// results that were asked for cannot be kept (`regel` says why), or the
// child stopped at the class list (no line). Once it opened: the exit
// status of its message loop, and a line for standard error when lines of
// the results could not reach MAP.
struct Vensterafloop
{
    bool geopend = true;
    int status = 0;
    QString regel;
};

// Runs the window in the application that exists.
Vensterafloop StartVenster(const StartInstellingen& instellingen, bool vergrendeld,
                           const ResultatenVraag& resultaten = {});

// What the run does to the window between its creation and its showing:
// the settings into the bar, and the lock when asked.
void ZetKlaar(TForm1& form, const StartInstellingen& instellingen, bool vergrendeld);

// The lock for the class: for the rest of the run the settings bar looks as
// always but takes no input.
void VergrendelInstellingen(TForm1& form);
