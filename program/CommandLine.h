// The one command line of the program: the options of every way of running
// it (options/Options.h), read with Qt's own parser, whose lines for an
// option it does not know and a value that is missing are Qt's Dutch ones
// (options/OptionParser.h); the values are read by the rules of the
// settings and of the worksheet, and by their kinds. It is read before any
// window exists: help, the version and a command line that cannot be
// carried out need no display.
#pragma once

#include "childwindow/RunResults.h"
#include "overview/OverviewRequest.h"
#include "settings/SettingValues.h"
#include "worksheet/SheetOptions.h"

#include <QString>
#include <QStringList>

// What a command line asks for: a way of running with its values, or an
// answer at the terminal.
struct Opdracht
{
    enum class Wijze { Venster, Werkblad, Overzicht, VerwijderLeerling, RuimOp, Leerkracht, Antwoord };
    Wijze wijze = Wijze::Venster;

    // With an answer: the text for standard output (help, the version) or
    // the one line for standard error, and the exit status.
    QString uitvoer;
    QString fout;
    int status = 0;

    // For the ways of running.
    StartInstellingen instellingen;
    // A line for standard error for each corrected value, and for each
    // thing passed over in a series file of a newer version.
    QStringList verbeteringen;
    bool vergrendeld = false;   // the window's settings bar takes no input
    ResultatenVraag resultaten;  // the window's results, kept when it names MAP
    WerkbladVraag werkblad;
    // The overview and the removals; the date of today is filled in when
    // they run.
    OverzichtVraag overzicht;
    VerwijderVraag verwijderen;
    OpruimVraag opruimen;
    // The platform and the display that the command line names for Qt,
    // empty when it names none.
    QString platform;
    QString beeldscherm;
};

// Reads the arguments, the program's name first. Qt's lines are Dutch once
// Qt's Dutch texts are installed (InstallQtDutch).
Opdracht LeesOpdrachtregel(const QStringList& arguments);

// Reads the program's own arguments in an application object of its own,
// which needs no display and speaks Qt's Dutch; it is gone again when the
// answer is, so that the way of running can make the application it needs.
Opdracht LeesOpdrachtregel(int argc, char* argv[]);

// The text of --help and of --version.
QString Hulptekst();
QString Versietekst();
