// The program run for a worksheet: `rekenbrug --werkblad blad.pdf` with the
// options of the settings bar writes a sheet to print, opens no window and
// needs no display.
#pragma once

#include "worksheet/SheetOptions.h"

// Makes the sheet that a command line with --werkblad asks for; returns the
// program's exit status. The application is made here, off screen.
int SchrijfWerkblad(const Opdrachtregel& opdracht, int argc, char** argv);
