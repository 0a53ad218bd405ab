// The names of the folders and files of the results. A child's name
// becomes the name of a folder in MAP; a run writes a file of its own in
// it, named by when it started and on which computer:
// MAP/Anna/2026-12-17_10-15-03_lokaal-12.csv.
#pragma once

#include <QDateTime>
#include <QString>

// A name that is safe as one folder or file name on every system that a
// school's share serves: no "/" or "\", no ".." or name of dots alone, no
// control characters, none of the characters that Windows refuses; letters
// such as "ë" and "é" stay. Blanks around it go. Empty when nothing is left.
QString VeiligeNaam(const QString& naam);

// Why a child's name that a teacher gives with an option cannot be used, as
// one line that names the option; empty when it can. A name of blanks
// alone is none, and a name must leave a folder name.
QString WaaromGeenNaam(const QString& naam, const QString& optie);

// The login name of the account the program runs in, never its full name:
// a school's accounts often carry a child's full name, which the results do
// not need. Empty when the account has none.
QString Inlognaam();

// The file of a run: MAP/<child>/<start>_<computer>.csv. The first file of
// a run has `vervolg` 1; a run that must leave a file whose state it cannot
// know (a write that failed) goes on in a file of its own, <...>_2.csv and
// so on.
QString RunBestand(const QDateTime& start, const QString& computer, int vervolg);

// The name of this computer, safe for a file name.
QString DezeComputer();
