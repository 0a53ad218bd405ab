// The record of one exercise as the results keep it: when, who, where, the
// settings it was made with, the exercise itself, what the child typed in
// every field at the first "?" and at "?!", and what came of it.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <array>

// The verdict on one field. A field that the exercise does not show is
// "n.v.t." (niet van toepassing): neither right nor wrong.
enum class Oordeel : unsigned char { Goed, Fout, Leeg, NietVanToepassing };

// The fields of an exercise in the order in which the method works them:
// the split of Term2, the loop value reached by its first part, the rest
// once more in the worked row of layout 2, and the result.
enum class Veld : unsigned char { Splits1, Splits2, Lus, Rest, Uitkomst };
inline constexpr int kVelden = 5;

// What a field held at one moment, and its verdict then.
struct Invulling
{
    QString getypt;
    Oordeel oordeel = Oordeel::NietVanToepassing;
    friend bool operator==(const Invulling&, const Invulling&) = default;
};

// The fields at one moment; `gezien` is false when the moment never came
// (no "?" was held, or the exercise was left before "?!").
struct Moment
{
    bool gezien = false;
    std::array<Invulling, kVelden> velden{};
    const Invulling& operator[](Veld v) const { return velden[static_cast<int>(v)]; }
    Invulling& operator[](Veld v) { return velden[static_cast<int>(v)]; }
    friend bool operator==(const Moment&, const Moment&) = default;
};

// The settings bar as the exercise was made.
struct Balkstand
{
    int grensTerm1 = 10;
    int grensTerm2 = 10;
    bool tientallenTerm1 = false;
    bool tientallenTerm2 = false;
    QString bewerkingen = QStringLiteral("optellen");  // "optellen", "aftrekken" or "optellen en aftrekken"
    int model = 1;
    friend bool operator==(const Balkstand&, const Balkstand&) = default;
};

struct Oefenregel
{
    // Unique for every line ever made, so that a line that reached a file
    // twice (a write that failed after the server had stored it) counts
    // once.
    QString id;
    QDate datum;
    QTime tijd;  // when "?!" was clicked, or when the exercise was left
    QString leerling;
    QString computer;
    Balkstand instelling;
    int term1 = 0;
    bool min = false;  // the operation: "plus" or "min"
    int term2 = 0;
    bool afgemaakt = false;  // finished with "?!"; else left for another
    int punt = 0;            // 0 or 1, and 0 for an exercise left unfinished
    int keerVraag = 0;       // how often "?" was held
    int seconden = 0;        // from the exercise shown to "?!" (or to leaving it)
    Moment eersteVraag;      // at the first "?"
    Moment afronden;         // at "?!"
    friend bool operator==(const Oefenregel&, const Oefenregel&) = default;
};
