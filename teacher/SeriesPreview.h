// What a series means for the child, seen in the child's own window before
// a child does: the window is made off screen with the settings, as a
// worksheet's exercises are, and its exercises are read from it. So the
// example exercises are drawn by the program's own generator, and what the
// window makes of the settings (a subtraction's first number at least
// below 20, whole tens below at least 20) is what the real window does,
// not a second copy of its rules.
#pragma once

#include "settings/SettingValues.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The limits that the child's window drew one kind of exercise below:
// each limit as its box showed it, every value it took in the exercises
// looked at (with both kinds mixed, a subtraction may follow an addition
// with other limits than one that follows a subtraction).
struct GebruikteGrenzen
{
    Bewerking soort = Bewerking::Optellen;  // Optellen or Aftrekken
    QList<int> term1;
    QList<int> term2;
    friend bool operator==(const GebruikteGrenzen&, const GebruikteGrenzen&) = default;
};

struct Reeksbeeld
{
    QString zin;              // what the child practises, in words
    QStringList voorbeelden;  // the first exercises, "27 + 5 = 32"
    QList<GebruikteGrenzen> grenzen;  // for each kind of exercise, the limits the window used
    QString verbetering;      // what the window makes of the limits; empty when it takes them as given
};

// The series of `zaad` as the child's window makes it from the start with
// these settings.
Reeksbeeld BekijkReeks(const StartInstellingen& instellingen, std::uint32_t zaad);

// The exercise panel of the child's window with these settings, in the
// layout they name, at its own size.
QImage Oefenbeeld(const StartInstellingen& instellingen, std::uint32_t zaad);
