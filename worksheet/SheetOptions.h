// What a teacher asks of a worksheet besides the settings: the file, the
// number of exercises, the sheet's number, whether the answers come along
// and whether a file may be replaced. Given as the settings are given, a
// name with its value as text, the options under the heading of the
// worksheet (options/Options.h), and checked by their kinds, with the same
// lines for a value that cannot be taken. Numbered sheets let a teacher
// make one again: the sheet's number is the seed of its draw.
#pragma once

#include "settings/SettingValues.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// What is asked of a sheet.
struct WerkbladVraag
{
    QString bestand;
    int aantal = kStandaardAantal;
    std::optional<std::uint32_t> nummer;  // without one, every sheet is new
    bool antwoorden = true;               // a page with the answers after the sheet
    bool overschrijven = false;           // an existing file may be replaced
    // The one line for a value that the sheet cannot take; empty when all
    // is well.
    QString fout;
};

// Reads the sheet's values; the file must be among them.
WerkbladVraag LeesWerkbladVraag(std::span<const Instellingswaarde> waarden);
