// The command line: options that prepare the settings bar before the first
// exercise, so that a teacher can hand out a series ready to work, with
// Dutch help and Dutch lines for what is wrong.
//
// Reading is a step of its own, from the arguments to the settings (or one
// line that says what is wrong), without a window: help, the version and a
// bad command line are answered before the program needs a display. The
// window takes the settings afterwards (TForm1::ZetStartInstellingen).
//
// The options of the settings bar belong to every way of running the
// program that makes exercises. Such a way adds its own options (the window
// has the lock, VensterOpties()) and finds them in the result by name; the
// help text lists them after those of the settings bar. Qt's own options
// (-platform, -reverse, -style, ...) are passed over here and left to Qt.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <span>

enum class Bewerking { Optellen, Aftrekken, OptellenEnAftrekken };

// The settings bar as the options leave it, before the window's own rules
// raise a limit for subtraction or whole tens. Without options it is the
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

// An option, as the help text shows it and as the line that refuses its
// value names what it takes. The name has no dashes; a switch has no value.
struct Optie
{
    QString naam;
    QString waarde;     // the value's name in the help text, such as "GRENS"
    QString uitleg;     // its line in the help text
    QString aanvaardt;  // what its value may be: "1 of 2"
};

// The options of one way of running, under their heading in the help text.
// A way other than the window is chosen by one of its options, its
// `kiezer`; the window, which has none, runs when no other way is chosen.
struct EigenOpties
{
    QString kop;
    std::span<const Optie> opties;
    QString kiezer = {};
};

// What a command line asks for.
struct Opdrachtregel
{
    enum class Vraag { Starten, Hulp, Versie, Fout };
    Vraag vraag = Vraag::Starten;
    StartInstellingen instellingen;
    // The options of the way of running that were given, each with its
    // value (empty for a switch); the last one counts when one is repeated.
    QHash<QString, QString> eigen;
    // A line for each value that was corrected, to say on standard error.
    QStringList meldingen;
    // With Vraag::Fout: the one line that names the option and what it
    // accepts.
    QString fout;

    bool Gegeven(const QString& naam) const { return eigen.contains(naam); }
};

// The exit status of a command line that cannot be carried out.
inline constexpr int kVerkeerdeOpdracht = 2;

// A line for standard error, after the program's name.
QString Meldregel(const QString& tekst);
// Writes a text to standard output or standard error as the terminal
// reads it.
void SchrijfNaar(std::FILE* stroom, const QString& tekst);
// The line that refuses an option's value and says what it accepts.
QString Weigering(const Optie& optie, const QString& waarde);

// The options of the window besides those of the settings bar: the lock.
EigenOpties VensterOpties();
inline const QString kVergrendeld = QStringLiteral("vergrendeld");

// Reads the arguments, the program's name first, for the ways of running
// whose own options are `wijzen`. An option of a way that was not chosen is
// refused with a line that says where it belongs.
Opdrachtregel LeesOpdrachtregel(const QStringList& arguments, std::span<const EigenOpties> wijzen);
Opdrachtregel LeesOpdrachtregel(const QStringList& arguments, const EigenOpties& eigen);

// The text of --help: the options of the settings bar and those of each way
// of running.
QString Hulptekst(std::span<const EigenOpties> wijzen);
QString Hulptekst(const EigenOpties& eigen);

// The text of --version.
QString Versietekst();
