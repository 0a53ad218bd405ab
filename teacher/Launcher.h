// The one launcher that the school's ICT contact installs on every pupil
// computer once: it starts the child's window with the week's series from
// the share, keeps the results there and lets each child choose a name.
// From then on the teacher changes the series by saving the file, from the
// teacher's window; the launcher itself never changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct Starter
{
    QString naam;        // what the menu shows
    QString reeks;       // the series file on the share
    QString resultaten;  // the results folder; empty: no results kept
    bool kiesLeerling = true;  // each child chooses a name from klas.txt
    bool vergrendeld = true;   // the settings bar locked whatever the series says
};

// The program's arguments for it, after the program's name.
QStringList StarterArgumenten(const Starter& starter);

// The command as a terminal takes it: rekenbrug with its arguments, each
// quoted where the shell would read it otherwise.
QString AlsOpdracht(const Starter& starter);

// The launcher as a desktop entry, for the menus of every desktop.
QByteArray AlsDesktopbestand(const Starter& starter);
