// What a teacher asks of a worksheet besides the settings: the file, the
// number of exercises, the sheet's number, whether the answers come along
// and whether a file may be replaced. Given as the settings are given, a
// name with its value as text, and read by the same kind of rules, with
// the same lines for a value that cannot be taken.
#pragma once

#include "settings/SettingValues.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// The names of the sheet's values. The first, the file, asks for a sheet.
inline const QString kWerkblad = QStringLiteral("werkblad");
inline const QString kAantal = QStringLiteral("aantal");
inline const QString kZaad = QStringLiteral("zaad");
inline const QString kZonderAntwoorden = QStringLiteral("zonder-antwoorden");
inline const QString kOverschrijven = QStringLiteral("overschrijven");

// Numbered sheets, so that a teacher can make one again: the sheet's number
// is the seed of its draw.
inline constexpr std::uint32_t kHoogsteBladnummer = 999999;
inline constexpr int kStandaardAantal = 12;
inline constexpr int kHoogsteAantal = 100;

// The sheet's values, the file first.
std::span<const Instelling> WerkbladInstellingen();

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
