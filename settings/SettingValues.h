// The settings of the bar as a teacher gives them before the window opens:
// each a setting's name with its value as text, on the command line, in a
// series file or from the teacher's window. The same pairs give
// the same settings, the same corrections and the same refusals whatever
// their source, because they are read here, by the rules of the bar. The
// lines name a setting by the option that gives it on the command line
// ("--model"), the name that the manual page and the guide teach; the
// source puts where it was read in front of them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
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

// The names of the settings.
inline const QString kTerm1KleinerDan = QStringLiteral("term1-kleiner-dan");
inline const QString kTerm2KleinerDan = QStringLiteral("term2-kleiner-dan");
inline const QString kTerm1Tientallen = QStringLiteral("term1-tientallen");
inline const QString kTerm2Tientallen = QStringLiteral("term2-tientallen");
inline const QString kBewerking = QStringLiteral("bewerking");
inline const QString kModel = QStringLiteral("model");

// A setting as given: its name without dashes, and its value; a switch is
// given without one.
struct Instellingswaarde
{
    QString naam;
    std::optional<QString> waarde;
};

// A setting that a reader knows: its name, whether it is a switch, and what
// its value may be, as the line that refuses one says it ("1 of 2").
struct Instelling
{
    QString naam;
    bool schakelaar = false;
    QString aanvaardt;
};

// The settings of the bar, in the order in which the help lists them.
std::span<const Instelling> Instellingen();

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

// The lines that refuse a value, for every reader of values (the
// worksheet's own among them): a value that cannot be taken, and a value
// that is missing.
QString Weigering(const Instelling& instelling, const QString& waarde);
QString ZonderWaarde(const Instelling& instelling);
// The line for a value given in a form that the setting does not take, a
// value to a switch or none to another; empty when the form fits.
QString VerkeerdeVorm(const Instelling& instelling, const std::optional<QString>& waarde);
