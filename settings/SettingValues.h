// The settings of the bar as a teacher gives them before the window opens:
// each a setting's name with its value as text, on the command line, in a
// series file or from the teacher's window. The same pairs give
// the same settings, the same corrections and the same refusals whatever
// their source, because they are read here, by the rules of the bar. The
// lines name a setting by the option that gives it on the command line
// ("--model"), the name that the manual page and the guide teach; the
// source puts where it was read in front of them. The settings are the
// options under the heading Instelling (options/Options.h), each read here
// into the bar.
#pragma once

#include "options/Options.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

enum class Bewerking { Optellen, Aftrekken, OptellenEnAftrekken };

// The settings bar as the values leave it, before the window's own rules
// raise a limit for subtraction or whole tens. Without values it is the
// window as designed.
struct StartInstellingen
{
    int term1Grens = 10;  // always a whole ten from 10 to 90
    int term2Grens = 10;
    bool term1Tientallen = false;
    bool term2Tientallen = false;
    Bewerking bewerking = Bewerking::Optellen;
    int model = 1;
    friend bool operator==(const StartInstellingen&, const StartInstellingen&) = default;
};

// What the rules make of the values given.
struct GelezenInstellingen
{
    StartInstellingen instellingen;
    // A line for each value that was corrected, as a typed limit is.
    QStringList verbeteringen;
    // The line for the first value that cannot be taken; empty when all can.
    QString fout;
};

// Reads the values in their order; a setting given twice takes the later.
GelezenInstellingen LeesInstellingen(std::span<const Instellingswaarde> waarden);

// The values that give these settings when they are read, every setting
// once, in the order of the help: what a series file holds, and what the
// teacher's window gives the child's window on its command line.
std::vector<Instellingswaarde> AlsWaarden(const StartInstellingen& instellingen);

