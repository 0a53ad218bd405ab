// Reading every results file under MAP, as the overview and the teacher's
// window do. A file of another program, a line that is not whole (the last
// line of a file whose writing was cut off) and any line that cannot be
// read are passed over, each with one Dutch line on why. A line that
// reached MAP twice (in the file whose write failed and in the next) is
// read once, by its id.
#pragma once

#include "results/LineFormat.h"

#include <QStringList>
#include <functional>

struct Gelezen
{
    const Cellen& cellen;
    QByteArrayView ruw;  // the line as it stands in the file, with its line break
    QString bestand;
};

// Told after each file how many of how many files are read; reading stops
// when it answers false (the teacher's window reads off its thread, and
// shows how far it is).
using Voortgang = std::function<bool(qsizetype gelezen, qsizetype bestanden)>;

// Calls `regel` once for every whole line under `map`, file by file in the
// order of their names; returns the lines on what was passed over.
QStringList LeesResultaten(const QString& map, const std::function<void(const Gelezen&)>& regel,
                           const Voortgang& voortgang = {});

// Whether `pad` (under `map`) is a file that the program wrote: a results
// file, or the class list.
bool IsResultatenbestand(const QString& pad);
