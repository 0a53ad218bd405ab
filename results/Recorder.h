// Follows the child's work on the form and makes the record of every
// exercise: finished with "?!", or left for another (a new setting, a new
// series, the end of the run) unfinished. What the child typed is read
// from the fields when "?" is first pressed and at "?!", and judged as the
// check judges it.
#pragma once

#include "app/Unit1.h"
#include "results/Record.h"

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <optional>

class Oefeningvolger
{
public:
    using Uitvoer = std::function<void(const Oefenregel&)>;

    // Listens to `form` from now on; every record goes to `uitvoer`, on the
    // window's thread, as it is made.
    Oefeningvolger(TForm1& form, QString leerling, QString computer, Uitvoer uitvoer);
    ~Oefeningvolger();
    Oefeningvolger(const Oefeningvolger&) = delete;
    Oefeningvolger& operator=(const Oefeningvolger&) = delete;

    // The run ends: an exercise on screen that was not finished is recorded
    // as left.
    void Einde();

    // The clock, for the tests: when a record is made.
    std::function<QDateTime()> Nu = [] { return QDateTime::currentDateTime(); };

private:
    void Gebeurd(TForm1::Gebeurtenis gebeurtenis);
    void Verlaat();
    void LeesTermen();
    Moment Velden() const;
    void Lever(Oefenregel& regel);

    QPointer<TForm1> form_;  // the program destroys the window as its loop ends
    QString leerling_;
    QString computer_;
    Uitvoer uitvoer_;
    QString run_;  // the start of every id of this run
    int volgnummer_ = 0;
    std::optional<Oefenregel> open_;  // the exercise on screen, until it is recorded
    QElapsedTimer getoond_;
};

// The verdict on a field as the check gives it, with "leeg" for a field left
// empty and "n.v.t." for one that the exercise does not show.
Oordeel Beoordeel(bool getoond, const QString& getypt, const QString& oplossing);
