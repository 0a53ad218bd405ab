// The results of one run of the child's window, kept when a teacher asks
// for them: rekenbrug --resultaten MAP [--leerling NAAM | --kies-leerling].
// Who the child is and the run's file in MAP are settled before the window
// opens; the recorder follows the form from before its first exercise, and
// the writer takes every line off the window's thread, so that the window
// looks, works and answers exactly as without them. Without --resultaten
// none of this exists.
#pragma once

#include "results/Recorder.h"
#include "results/Writer.h"

#include <QString>
#include <memory>
#include <optional>

class TForm1;

// What a teacher asks: MAP, and the child's name, or the class list to
// choose it from; without either, the account's login name.
struct ResultatenVraag
{
    QString map;  // empty: nothing is kept
    QString leerling;
    bool kiezen = false;
};

class Resultatenrun
{
public:
    // The child (the name given, chosen from MAP/klas.txt, or the login
    // name) and the run's file, made new in the child's folder: the check
    // that MAP can be written, which waits `wachttijd` at most for a share
    // that does not answer. Nothing and one Dutch line in `fout` when the
    // results cannot be kept (MAP missing, a file, not writable, full; the
    // class list missing or empty; no name); nothing and no line when the
    // child stopped at the list.
    static std::unique_ptr<Resultatenrun> Begin(const ResultatenVraag& vraag, std::chrono::milliseconds wachttijd,
                                                 QString& fout);

    // Follows the form; before its first activation, which makes the first
    // exercise.
    void Volg(TForm1& form);

    // The end of the run, after the message loop: the exercise on screen is
    // recorded as left, and the lines reach MAP, or the data folder of the
    // account when MAP does not take them within `wachttijd`. Returns the
    // line for standard error that says where lines wait; empty when all
    // are in MAP.
    QString Einde(std::chrono::milliseconds wachttijd);

    const QString& Leerling() const { return leerling_; }

private:
    Resultatenrun(QString leerling, std::unique_ptr<Resultatenschrijver> schrijver);

    QString leerling_;
    std::unique_ptr<Resultatenschrijver> schrijver_;
    std::optional<Oefeningvolger> volger_;
};

// Where the lines that MAP did not take wait until the next start with the
// same MAP: the program's own folder in the account's data
// (~/.local/share/rekenbrug).
QString Bewaarmap();
