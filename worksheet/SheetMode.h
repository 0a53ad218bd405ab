// The program run for a worksheet: with the file and the settings a teacher
// gave, it writes a sheet to print, opens no window and needs no display.
#pragma once

#include "settings/SettingValues.h"
#include "worksheet/SheetOptions.h"

#include <QString>

// What became of a sheet: the line that says where it stands, or the one
// that says why it was not written, in which case nothing was.
struct Werkbladafloop
{
    bool geschreven = false;
    QString regel;
};

// Makes the sheet asked for; the application is made here, off screen.
Werkbladafloop SchrijfWerkblad(const WerkbladVraag& vraag, const StartInstellingen& instellingen, int argc,
                               char** argv);
