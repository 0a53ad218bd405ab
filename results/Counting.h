// The counting of the results, as a teacher can trust it.
//
// An exercise is worked in steps: the split of Term2, the loop value that
// its first part reaches, the rest (asked again in the worked row of layout
// 2), the result. Only the first wrong step of an exercise is the cause of
// what went wrong; the wrong steps after it follow from it and are counted
// apart, as follow-on errors. A step that the exercise does not show is
// "n.v.t." and neither right nor wrong; a field left empty is not a wrong
// one. A right result over a wrong split (the child counted on and skipped
// the split) is a cause of its own. Exercises left unfinished are counted
// apart and are not in the maximum. "Goed zonder hulp" is a point scored
// without pressing "?". Under ten exercises there is no rate, only "te
// weinig gemaakt".
#pragma once

#include "results/Record.h"

#include <array>
#include <optional>

enum class Stap : unsigned char { Splitsing, Lus, Rest, Uitkomst };
inline constexpr int kStappen = 4;

// Why an exercise went wrong: its first wrong step, or the right result
// over a wrong split.
enum class Oorzaak : unsigned char { Geen, Splitsing, Lus, Rest, Uitkomst, UitkomstGoedSplitsingFout };
inline constexpr int kOorzaken = 6;

// The fewest exercises that a rate is given for.
inline constexpr int kMinsteVoorPercentage = 10;

// One finished exercise taken apart, from its fields at "?!".
struct Ontleding
{
    std::array<Oordeel, kStappen> stap{};  // the split is wrong when a part of it is
    Oorzaak oorzaak = Oorzaak::Geen;
    std::array<bool, kStappen> vervolgfout{};
};
Ontleding Ontleed(const std::array<Oordeel, kVelden>& velden);

// What a number of exercises add up to.
struct Telling
{
    int afgemaakt = 0;      // finished with "?!": the maximum
    int punten = 0;
    int zonderHulp = 0;     // a point without "?"
    int nietAfgemaakt = 0;  // left for another, apart from the maximum
    long long seconden = 0; // time spent, finished or not
    std::array<int, kOorzaken> oorzaak{};  // finished exercises by their cause
    struct PerStap
    {
        int getoond = 0;  // finished exercises that ask for the step
        int oorzaak = 0;  // ... whose first wrong step it is
        int vervolgfout = 0;
        int leeg = 0;
    };
    std::array<PerStap, kStappen> stap{};

    // One exercise; `velden` at "?!" (n.v.t. for one left unfinished).
    void Tel(bool afgemaakt, int punt, int keerVraag, int seconden, const std::array<Oordeel, kVelden>& velden);
    Telling& operator+=(const Telling& andere);
    int Fout() const { return afgemaakt - oorzaak[0]; }  // finished with a wrong step
    int Minuten() const { return int((seconden + 30) / 60); }
};

// A rate as a whole percentage, or nothing for fewer than ten.
std::optional<int> Percentage(int deel, int van);

// The cause that a child's exercises most often have, the earlier step
// first when two are as frequent; Geen when none went wrong.
Oorzaak MeestVoorkomend(const Telling& telling);

QString StapNaam(Stap stap);
QString OorzaakNaam(Oorzaak oorzaak);
