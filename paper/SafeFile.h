// Every file that the program writes for a teacher (a worksheet, the
// overview, the results as one file, the week's series, a launcher, a
// results file cleared up) is written whole or not at all: to a temporary
// file beside its place, flushed and synced, which takes the name only once
// it is complete. A failure leaves no file behind, and a file that was
// there stays as it was. A file that is replaced keeps its permissions and
// its group (and, written by root, its owner), so that those who could read
// or write it still can, and nobody else.
//
// What stands in the way is a fact; the terminal says it in a line
// (AlsRegel), the teacher's window in a sentence or two (AlsZin), each in
// the caller's own words for the file.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

struct Schrijffout
{
    enum class Soort {
        Geen,
        GeenNaam,      // no file name was given
        IsMap,         // the name is a folder's
        BestaatAl,     // a file is there, and replacing it was not asked for
        GeenMap,       // what should be its folder is a file
        MapOntbreekt,  // its folder is not there
        MapDicht,      // its folder may not be written in
        AlleenLezen,   // the file is there and may not be changed
        GeenToegang,   // the system refused to make the file or to give it its group
        Mislukt,       // the writing failed on the way: a full disk, a share gone
    };
    Soort soort = Soort::Geen;
    QString pad;
    // A file stood at `pad` when the writing failed; it is as it was.
    bool oudBestand = false;

    explicit operator bool() const { return soort != Soort::Geen; }
};

// Whether a file that is there may be replaced.
enum class Bestaand { Vervangen, Laten };

// What keeps a file from being written to `pad`, asked before any work is
// done; nothing when it can be.
Schrijffout WaaromNietTeSchrijven(const QString& pad, Bestaand bestaand);

// Writes the file with what `schrijf` writes to the device; `schrijf` says
// false when it could not write all of it. A file that is there is
// replaced: whether it may be is asked before.
Schrijffout SchrijfHeel(const QString& pad, const std::function<bool(QIODevice&)>& schrijf);
Schrijffout SchrijfHeel(const QString& pad, const QByteArray& inhoud);

// The line for the terminal, without the program's name: "de map nergens
// bestaat niet." `voorbeeld` is the file name that a line about a folder
// suggests ("blad.pdf"). Empty for no fault.
QString AlsRegel(const Schrijffout& fout, const QString& voorbeeld);

// The sentences for the teacher's window, which name the file as the
// teacher knows it: `wat` is "De reeks", "Het werkblad". Empty for no
// fault.
QString AlsZin(const Schrijffout& fout, const QString& wat);
