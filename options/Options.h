// The program's options, each declared once, in one table, as Qt's own
// tools declare a QCommandLineOption: its name, the kind of value it takes,
// the name of that value and its explanation in the help, the heading it
// stands under, and whether a series file may hold it. Whatever reads
// options (the command line, a series file, the rules of the settings and
// of the worksheet) and whatever writes them (a series file, a launcher,
// "Nu proberen") finds them here, and a value is refused by the line of
// its kind, whoever reads it.
//
// A new option is a name below, a row in the table (Options.cpp) and the
// code that takes its value where it is used; the help, the parser and the
// checks of its kind follow from the row.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>

// The names, as they follow "--": optie::kModel, in a namespace of their
// own, as the results line names some of its columns by the same words
// (results/LineFormat.h).
namespace optie {
// The settings of the bar.
inline const QString kTerm1KleinerDan = QStringLiteral("term1-kleiner-dan");
inline const QString kTerm2KleinerDan = QStringLiteral("term2-kleiner-dan");
inline const QString kTerm1Tientallen = QStringLiteral("term1-tientallen");
inline const QString kTerm2Tientallen = QStringLiteral("term2-tientallen");
inline const QString kBewerking = QStringLiteral("bewerking");
inline const QString kModel = QStringLiteral("model");
// The window's own: the lock of the bar, and the series file.
inline const QString kVergrendeld = QStringLiteral("vergrendeld");
inline const QString kReeks = QStringLiteral("reeks");
// The results that the window keeps.
inline const QString kResultaten = QStringLiteral("resultaten");
inline const QString kLeerling = QStringLiteral("leerling");
inline const QString kKiesLeerling = QStringLiteral("kies-leerling");
// The worksheet; the first, its file, asks for one.
inline const QString kWerkblad = QStringLiteral("werkblad");
inline const QString kAantal = QStringLiteral("aantal");
inline const QString kZaad = QStringLiteral("zaad");
inline const QString kZonderAntwoorden = QStringLiteral("zonder-antwoorden");
inline const QString kOverschrijven = QStringLiteral("overschrijven");
// The overview of the results, with the removals.
inline const QString kOverzicht = QStringLiteral("overzicht");
inline const QString kVan = QStringLiteral("van");
inline const QString kTot = QStringLiteral("tot");
inline const QString kPdf = QStringLiteral("pdf");
inline const QString kCsv = QStringLiteral("csv");
inline const QString kVerwijderLeerling = QStringLiteral("verwijder-leerling");
inline const QString kOpruimenTot = QStringLiteral("opruimen-tot");
inline const QString kJa = QStringLiteral("ja");
// The teacher's window.
inline const QString kLeerkracht = QStringLiteral("leerkracht");
}  // namespace optie

// What some of them take. A worksheet's number is the seed of its draw, so
// that a teacher can make the same sheet again.
inline constexpr int kStandaardAantal = 12;
inline constexpr int kHoogsteAantal = 100;
inline constexpr std::uint32_t kHoogsteBladnummer = 999999;
// The word that --opruimen-tot takes for every line from before this school
// year (an option's value cannot be left out, so that default has a word).
inline const QString kDitSchooljaar = QStringLiteral("dit-schooljaar");

// The headings of the help, in their order.
enum class Optiegroep { Instelling, Venster, Resultaten, Werkblad, Overzicht, Leerkracht };

// What an option's value is, and so how it is checked.
enum class Waardesoort {
    Schakelaar,  // no value
    Grens,       // a limit of the bar, corrected as its box corrects it
    Bewerking,   // optellen, aftrekken or beide
    Model,       // the layout, 1 or 2
    Aantal,      // a whole number within the row's range
    Bladnummer,  // the number at the foot of a worksheet, within the row's range
    Pdf,         // the name of a PDF to write, ending in .pdf
    Bestand,     // a file's name
    Map,         // a folder's name
    Naam,        // a child's name, fit to name a folder (results/Names.h)
    Datum,       // a date such as 17-12-2026 (overview/OverviewRequest.h)
};

struct Bereik
{
    int laagste = 0;
    int hoogste = 0;
};

struct Optie
{
    QString naam;
    Waardesoort soort = Waardesoort::Schakelaar;
    Optiegroep groep = Optiegroep::Instelling;
    QString waardenaam;  // as the help shows the value ("GRENS"); empty for a switch
    QString hulp;        // its explanation in the help; a line break goes on under it
    Bereik bereik = {};  // for a limit or a number: the lowest and the highest
    bool inReeks = false;  // may stand on a line of a series file

    bool IsSchakelaar() const { return soort == Waardesoort::Schakelaar; }
};

// Every option, in the order of the help, the options of a group together.
std::span<const Optie> Opties();
// The options under one heading.
std::span<const Optie> OptiesVan(Optiegroep groep);
// The option of that name; none when the program has no such option.
const Optie* OptieVan(const QString& naam);
// The heading of a group in the help.
QString Kop(Optiegroep groep);

// An option as given: its name without dashes, and its value; a switch is
// given without one.
struct Instellingswaarde
{
    QString naam;
    std::optional<QString> waarde;
};

// The arguments that give these values on a command line, in their order:
// each name after "--", and its value as the next argument.
QStringList AlsArgumenten(std::span<const Instellingswaarde> waarden);

// The lines of a kind, for every reader of values. What a value may be, as
// a refusal says it ("1 of 2"; empty for a switch); the refusal of a value
// that cannot be taken, and of one that is missing; and the line for a value
// given in a form that the option does not take, a value to a switch or
// none to another (empty when the form fits).
QString Aanvaardt(const Optie& optie);
QString Weigering(const Optie& optie, const QString& waarde);
QString ZonderWaarde(const Optie& optie);
QString VerkeerdeVorm(const Optie& optie, const std::optional<QString>& waarde);
// The line for a file, a folder or a date that is empty or blanks alone,
// which no later check would name as well; empty for any other value.
QString LegeWaarde(const Optie& optie, const QString& waarde);
// A number of its row's range, blanks around it allowed; none when the
// value is no such number.
std::optional<int> GetalVan(const Optie& optie, const QString& waarde);
