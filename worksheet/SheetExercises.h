// The exercises of a worksheet, made by the window itself.
//
// A sheet may hold only exercises that the window could show with the same
// settings, and the draw of the window depends on more than the settings:
// the ten to be crossed that one addition leaves to the next, the limits
// that a subtraction leaves in the boxes for the next exercise, and the two
// exercises that the first activation makes, of which the child sees the
// second. Rather than copy those steps, the sheet lets the real form make
// its exercises: built off screen and never shown, given the settings of the
// command line as the program gives them, activated as the window is, and
// moved on as the OK button moves it on. With the program's generator in its
// seeded mode, a sheet holds exactly the series that the window shows from
// the same start.
#pragma once

#include "settings/SettingValues.h"

#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>

// One exercise as the window shows it, with the solution of each box and
// the caption over it.
struct BladOefening
{
    QString term1;
    QString teken;  // "+" or "-"
    QString term2;
    QString uitkomst;
    QString uitkomstKop;  // "Som" or "Verschil"
    // With a split: the arrows under Term2, the loop, and three more boxes.
    bool splitsing = false;
    QString splits1;
    QString splits2;
    QString lus;
    QString lusKop;
    QString splits2Kop;
    // The limits that the exercise was drawn below, as the boxes held them.
    QString grensTerm1;
    QString grensTerm2;
    friend bool operator==(const BladOefening&, const BladOefening&) = default;
};

// How the window writes an exercise: the typeface of its numbers and the
// colours of the numbers, of the heading over the result, of the captions
// over the split and the loop, and of the solutions.
struct Schrift
{
    QString familie;
    QColor getal;
    QColor kop;
    QColor bijschrift;
    QColor oplossing;
};

struct Werkblad
{
    StartInstellingen instellingen;
    std::uint32_t nummer = 0;  // the start of the draw, printed on every page
    QList<BladOefening> oefeningen;
    Schrift schrift;  // as the window that made the exercises writes them
};

// Makes the exercises of a sheet with the window's draw, from the seed
// `nummer`; needs a QApplication and shows nothing. The program's generator
// is back on the clock afterwards.
Werkblad MaakWerkblad(const StartInstellingen& instellingen, int aantal, std::uint32_t nummer);

// A sheet's number for a sheet that was asked for without one: new each time.
std::uint32_t NieuwBladnummer();
