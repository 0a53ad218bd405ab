// The rules by which exercises are drawn, apart from the window. The
// makers of the form read the settings from the controls, let these
// functions draw, and write what was drawn into the controls.
#pragma once

#include "exercise/Oefening.h"
#include "toolkit/System.h"

// A source of raw random numbers: a whole number from 0 to n - 1.
using RandomFunction = int (*)(int n);

// The tens of a whole number x >= 0; its units are x minus its tens.
constexpr int Tiental(int x)
{
    return 10 * (x / 10);
}

constexpr bool IsHeelTiental(int x)
{
    return x == Tiental(x);
}

// What the draw of an exercise reads from the settings bar.
struct Grenzen
{
    int Max = 10;   // Term1 is drawn below it
    int Max1 = 10;  // Term2 is drawn below it
    bool Term1AlleenTientallen = false;
    bool Term2AlleenTientallen = false;
};

// How Term2 is split: from ten on into its tens and its units, so that the
// first step adds or takes away the tens; below ten so that the first step
// reaches a ten.
constexpr bool InTientallenGesplitst(int term2)
{
    return term2 >= 10;
}

// The split of Term2 and the value reached after its first part.
struct Splitsing
{
    int Splits1 = 0;
    int Lus = 0;
    int Splits2 = 0;
};

// The ten that the sum of a drawn pair must pass; pairs that set none
// keep the one in force.
int TePasserenTientalNa(int term1, int term2, int inForce);

// Draws an addition below the limits, starting from the ten to be crossed
// that the last exercise left in the state, and writes the terms, their
// tens and units, the ten to be crossed, the split flag and the sum.
// Returns how many pairs were drawn.
int TrekOptelling(TOefening& oefening, const Grenzen& grenzen, RandomFunction random = Random);

// Draws a subtraction below the limits that crosses the tens of Term1
// downwards, with the same outputs as an addition. Returns how many
// pairs were drawn. Needs Max of at least 11 and Max1 of at least 1.
int TrekAftrekking(TOefening& oefening, const Grenzen& grenzen, RandomFunction random = Random);

enum class Oefensoort { Optelling, Aftrekking };

// The split of an exercise, from its terms, as the window works it out. In
// an addition Term2 goes up to the next ten first, or, from ten on, its
// tens go first; in a subtraction Term1 goes down to its tens first, or,
// for a Term2 from ten on, Term2's tens go first.
Splitsing SplitsingVan(Oefensoort soort, int term1, int term2);
