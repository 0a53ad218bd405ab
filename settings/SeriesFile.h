// The week's series as a file, rekenbrug --reeks BESTAND: the start-up
// options of the child's window, one option a line as on the command line
// ("--bewerking aftrekken"), "#" for a comment. A teacher writes it from
// the teacher's window onto the school's share; every pupil computer's
// launcher reads it at each start, so that a new series reaches them all
// without anyone touching them again.
//
// The file holds the settings of the bar and the lock, nothing else: where
// results go, which child works and Qt's options belong to the launcher of
// each computer, which is set up once. The options are read by the command
// line's own parser (program/), line by line; here is the file as text.
#pragma once

#include "settings/SettingValues.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The option that locks the window's settings bar, and the one that names
// a series file.
inline const QString kVergrendeld = QStringLiteral("vergrendeld");
inline const QString kReeks = QStringLiteral("reeks");

// A series file is a few lines; a larger file is not one (a PDF or a folder
// of results named by mistake), and is refused before it is read.
inline constexpr qint64 kGrootsteReeks = 64 * 1024;

// A line that holds an option: its number in the file, from 1, and its
// words.
struct Reeksregel
{
    int nummer = 0;
    QStringList woorden;
};

struct Reeksregels
{
    QList<Reeksregel> regels;
    QString fout;  // why the text is no series file; empty when it is one
};

// The option lines of a file's text: UTF-8 with or without a byte-order
// mark, line ends of any system; blank lines and comments ("#" to the end
// of the line) are passed over.
Reeksregels LeesReeksregels(const QByteArray& inhoud);

// What a series file gives, read by the rules of the command line.
struct GelezenReeks
{
    StartInstellingen instellingen;
    bool vergrendeld = false;
    QStringList verbeteringen;  // a line for each value that was corrected
    QString fout;               // the one line why the file cannot be taken
};

// The text of a series file for these settings: a few comment lines, then
// every setting of the bar, each on its line, and the lock when it is on.
QByteArray ReeksTekst(const StartInstellingen& instellingen, bool vergrendeld, const QStringList& opmerkingen);
