// The standard dialogs through which the teacher's window asks for a file,
// a folder or a printer, and shows a message or asks a question. The window
// asks through these functions only, so that a test can answer in the
// dialog's place.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

struct Bestandsvraag
{
    enum class Soort { Openen, Opslaan, Map };
    Soort soort = Soort::Opslaan;
    QString titel;
    QString begin;        // the folder or file to start from
    QString filter;       // "PDF (*.pdf)"
    QString achtervoegsel;  // added to a name given without it: "pdf"
};

// A message box.
struct Bericht
{
    enum class Soort {
        Informatie,
        Waarschuwing,
        Vraag,  // answered with `ja` or `nee`, `nee` the default
        Over,   // about the program, with its icon
    };
    Soort soort = Soort::Informatie;
    QString titel;
    QString tekst;
    // The buttons of a question, in words that say what they do:
    // "&Verwijderen", "&Niet verwijderen".
    QString ja;
    QString nee;

    static Bericht Informatie(const QString& titel, const QString& tekst)
    {
        return {Soort::Informatie, titel, tekst, {}, {}};
    }
    static Bericht Waarschuwing(const QString& titel, const QString& tekst)
    {
        return {Soort::Waarschuwing, titel, tekst, {}, {}};
    }
    static Bericht Over(const QString& titel, const QString& tekst) { return {Soort::Over, titel, tekst, {}, {}}; }
    static Bericht Vraag(const QString& titel, const QString& tekst, const QString& ja, const QString& nee)
    {
        return {Soort::Vraag, titel, tekst, ja, nee};
    }
};

struct Dialogen
{
    // The chosen file or folder; empty when the teacher cancelled. Saving
    // asks before a file that exists is replaced.
    std::function<QString(QWidget*, const Bestandsvraag&)> kiesBestand;
    // Whether the teacher chose a printer and asked to print.
    std::function<bool(QWidget*, QPrinter&)> kiesPrinter;
    // Shows the message until the teacher closes it; for a question whether
    // the answer was yes, for the others true.
    std::function<bool(QWidget*, const Bericht&)> toon;
};

// The desktop's own dialogs.
Dialogen StandaardDialogen();
