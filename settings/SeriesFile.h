// The week's series as a file, rekenbrug --reeks BESTAND: the start-up
// options of the child's window, one option a line as on the command line
// ("--bewerking aftrekken"), "#" for a comment. A teacher writes it from
// the teacher's window onto the school's share; every pupil computer's
// launcher reads it at each start, so that a new series reaches them all
// without anyone touching them again.
//
// The file holds the settings of the bar and the lock, the options that the
// table marks for a series, nothing else: where results go, which child
// works and Qt's options belong to the launcher of each computer, which is
// set up once. Each line is read by the command line's own parser, with the
// same rules and lines.
//
// The teacher's computer and the pupil computers are not all updated on the
// same day, so the file says which version of its format it is, in a
// comment line that a program which knows no versions passes over:
// "# rekenbrug-reeks versie 1". A file without one is of version 1, as every
// file was before there were versions. Of a version that it knows, the
// reader refuses a line that it cannot take (a typo is refused, not passed
// over); of a newer one, it takes the lines it knows and passes over the
// others, an option of a later version or a section ("[groep Anna]") with
// what stands in it, with a line that says so, so that a pupil computer not
// yet updated still opens the child's window.
#pragma once

#include "settings/SettingValues.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The version of the format that this program reads and writes.
inline constexpr int kReeksversie = 1;

// A series file is a few lines; a larger file is not one (a PDF or a folder
// of results named by mistake), and is refused before it is read.
inline constexpr qint64 kGrootsteReeks = 64 * 1024;

// A line that holds an option, or the head of a section ("[groep Anna]"):
// its number in the file, from 1, and its words.
struct Reeksregel
{
    int nummer = 0;
    QStringList woorden;

    bool IsSectiekop() const { return woorden.first().startsWith(u'['); }
};

struct Reeksregels
{
    int versie = 1;  // as the file says, 1 without a mark
    QList<Reeksregel> regels;
    QString fout;  // why the text is no series file; empty when it is one
};

// The lines of a file's text: UTF-8 with or without a byte-order mark, line
// ends of any system; blank lines and comments ("#" to the end of the line)
// are passed over, the first mark of the version read.
Reeksregels LeesReeksregels(const QByteArray& inhoud);

// What a series file gives, read by the rules of the command line.
struct GelezenReeks
{
    StartInstellingen instellingen;
    bool vergrendeld = false;
    QStringList verbeteringen;  // a line for each value that was corrected
    QStringList overgeslagen;   // of a newer file, a line for each thing passed over
    QString fout;               // the one line why the file cannot be taken
};

// Reads a series file, line by line, with the command line's parser and
// rules; a line that cannot be taken is refused with its number, or, in a
// file of a newer version, passed over.
GelezenReeks LeesReeks(const QString& pad);

// The options that a series holds for these settings and the lock: every
// setting of the bar, in the order of the help, then the lock when it is on.
// What a series file writes, and what "Nu proberen" gives the child's
// window.
std::vector<Instellingswaarde> ReeksWaarden(const StartInstellingen& instellingen, bool vergrendeld);

// The text of a series file for these settings: the mark of the version, a
// few comment lines, then the options of ReeksWaarden, each on its line.
QByteArray ReeksTekst(const StartInstellingen& instellingen, bool vergrendeld, const QStringList& opmerkingen);
