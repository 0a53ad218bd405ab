// The standard dialogs through which the teacher's window asks for a file,
// a folder or a printer. The window asks through these functions, so that a
// test can answer in the dialog's place.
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

struct Dialogen
{
    // The chosen file or folder; empty when the teacher cancelled. Saving
    // asks before a file that exists is replaced.
    std::function<QString(QWidget*, const Bestandsvraag&)> kiesBestand;
    // Whether the teacher chose a printer and asked to print.
    std::function<bool(QWidget*, QPrinter&)> kiesPrinter;
};

// The desktop's own dialogs.
Dialogen StandaardDialogen();
