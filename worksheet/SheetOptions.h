// The worksheet as a way of running the program: its own options beside
// those of the settings bar, and what a command line asks of a sheet.
#pragma once

#include "settings/StartOptions.h"

#include <QString>
#include <cstdint>
#include <optional>

// The option that chooses the worksheet, with the file to write.
inline const QString kWerkblad = QStringLiteral("werkblad");

// Numbered sheets, so that a teacher can make one again: the sheet's number
// is the seed of its draw.
inline constexpr std::uint32_t kHoogsteBladnummer = 999999;
inline constexpr int kStandaardAantal = 12;
inline constexpr int kHoogsteAantal = 100;

EigenOpties WerkbladOpties();

// What a command line asks of a sheet.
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

// The sheet's options out of a command line that chose the worksheet.
WerkbladVraag LeesWerkbladVraag(const Opdrachtregel& opdracht);
