// The writer of a run's results: every line reaches MAP whole and on the
// disk or the server as soon as it can, and none is lost when the share
// goes away.
//
// The window hands a line over and goes on at once: the writing happens on
// a thread of its own, so that a share that hangs never holds up the
// child. Each batch of lines is written as one whole: the file is opened
// (created new the first time, appended to after), the lines written in one
// go, synced (fsync) and closed. Closing is the step that every network
// file system and FUSE client takes as the moment to put the data on the
// server (some do nothing at fsync), and a file that is opened again sees
// what the server has. When any step fails, the state of that file is not
// known (the server may have stored the lines, or half of one), so the run
// never touches it again: the lines go on in a file of their own, the next
// of the run (..._2.csv). Every line carries an id, and the overview counts
// a line that reached two files once; a half line can only be the last of
// a file that was left, and the overview passes over it.
//
// While MAP cannot be written, the lines wait in memory and are tried
// again, less often the longer it lasts; the ones that wait are also kept
// at once in the program's own data folder in the account (readable by the
// account alone), so that a crash or a power cut meanwhile loses nothing.
// When MAP takes them after all, that copy goes; what is still there at the
// end of the run is moved to MAP at the next start with the same MAP.
//
// The writer never lists or reads MAP: it only makes the child's folder
// and creates its own files, so a school can set the share so that pupils
// add files but cannot open their classmates'.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

// Where a run writes.
struct Schrijfplek
{
    QString map;       // MAP, the school's share or a folder
    QString leerling;  // the child; its folder is VeiligeNaam(leerling)
    QString computer;  // safe for a file name (DezeComputer())
    QDateTime start;   // names the run's file
    QString reserve;   // the program's own data folder for lines that wait
};

class Resultatenschrijver
{
public:
    // The run's file, created new in the child's folder (made when missing)
    // with the header row: the check that MAP is usable, before the window
    // opens. On failure nothing is returned and `fout` holds one Dutch line
    // (MAP missing, a file, not writable, full, or no answer within
    // `wachttijd`); nothing is then left in MAP. Lines of earlier runs that
    // wait in the data folder for this MAP are moved to it afterwards, on
    // the writer's thread.
    static std::unique_ptr<Resultatenschrijver> Open(const Schrijfplek& plek, std::chrono::milliseconds wachttijd,
                                                     QString& fout);
    ~Resultatenschrijver();
    Resultatenschrijver(const Resultatenschrijver&) = delete;
    Resultatenschrijver& operator=(const Resultatenschrijver&) = delete;

    // Hands a line over; never waits for the disk or the network.
    void Schrijf(const QString& id, const QByteArray& regel);

    // The end of the run: waits at most `wachttijd` for the lines to reach
    // MAP. Lines that did not are in the data folder; the line returned
    // says so for standard error (empty when all reached MAP).
    QString Sluit(std::chrono::milliseconds wachttijd);

    // The run's first file, in MAP.
    QString Bestand() const;

    // Called on the writer's thread with the id of every line as soon as it
    // is in MAP (for the tests). Set before the first line.
    std::function<void(const QString& id)> OpInMap;

    struct Gedeeld;

private:
    explicit Resultatenschrijver(std::shared_ptr<Gedeeld> gedeeld);
    std::shared_ptr<Gedeeld> gedeeld_;
    bool gesloten_ = false;
};

// The folder in the data folder where the lines for one MAP wait.
QString WachtmapVoor(const QString& reserve, const QString& map);
