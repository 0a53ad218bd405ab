// The results of a class gathered for the overview and the teacher's
// window: for each child a tally per day, so that any period (this week,
// last week, the weeks of a trend) is a sum of days, and the latest real
// exercise of each cause, to show a child's typical mistake. A class year
// of 600,000 lines is read in one pass, file by file, without holding the
// lines.
#pragma once

#include "results/ClassList.h"
#include "results/Counting.h"
#include "results/Record.h"
#include "results/ResultFiles.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>
#include <array>
#include <optional>

struct Periode
{
    QDate van;  // both days included
    QDate tot;
    bool Bevat(QDate dag) const { return dag >= van && dag <= tot; }
    int Dagen() const { return int(van.daysTo(tot)) + 1; }
};

struct Kindresultaten
{
    QString naam;
    QString groep;  // from the class list
    bool inKlaslijst = false;
    QMap<QDate, Telling> perDag;
    // The latest exercise of each cause in the period of the examples.
    std::array<std::optional<Oefenregel>, kOorzaken> voorbeeld;

    Telling Som(const Periode& periode) const;
};

struct Klasresultaten
{
    QList<Kindresultaten> kinderen;  // in the order of their names
    QStringList overgeslagen;        // a Dutch line for each file or line passed over
    int regels = 0;                  // lines counted
    int gelezen = 0;                 // whole lines in MAP, in the period or not

    const Kindresultaten* Kind(const QString& naam) const;
};

// Reads MAP's results from `lezen` (days outside it are not counted) for
// `leerling` alone when one is given, else for every child; the children
// of the class list are there without results too. Examples are taken in
// `voorbeelden`.
Klasresultaten VerzamelResultaten(const QString& map, const Periode& lezen, const Periode& voorbeelden,
                                  const QList<Klasgenoot>& klas, const QString& leerling = {},
                                  const Voortgang& voortgang = {});
