// What the overview is asked, as plain values that the command line fills
// in, and what comes of it: the text for the terminal, the lines for
// standard error and the exit status. Nothing here prints.
#pragma once

#include "options/Options.h"
#include "results/ClassResults.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// rekenbrug --overzicht MAP [--van DATUM] [--tot DATUM] [--leerling NAAM]
//           [--pdf BESTAND [--overschrijven]] [--csv BESTAND]
struct OverzichtVraag
{
    QString map;
    QString van;  // as given on the command line; empty when not given
    QString tot;
    QString leerling;  // one child; empty for the class
    QString pdf;       // empty: no PDF
    QString csv;       // empty: no export
    bool overschrijven = false;
    QDate vandaag = QDate::currentDate();
};

// rekenbrug --verwijder-leerling NAAM --overzicht MAP [--ja]
struct VerwijderVraag
{
    QString map;
    QString leerling;
    bool ja = false;
    QDate vandaag = QDate::currentDate();
};

// rekenbrug --opruimen-tot DATUM|dit-schooljaar --overzicht MAP [--ja]
struct OpruimVraag
{
    QString map;
    QString tot = kDitSchooljaar;  // a date, or kDitSchooljaar
    bool ja = false;
    QDate vandaag = QDate::currentDate();
};

struct Uitkomst
{
    int status = 0;      // 0, or 2 for what cannot be carried out
    QString uit;         // for standard output
    QStringList fouten;  // lines for standard error, without the program's name
};

inline constexpr int kKanNiet = 2;

// A date as a teacher writes it: 17-12-2026, 17-12-26 is not taken; or
// 2026-12-17.
std::optional<QDate> LeesDatum(const QString& tekst);
QString DatumTekst(QDate dag);  // 17-12-2026

// The periods of an overview: the class page shows `nu` beside `vorig`
// (this week beside last week, or a period given with --van and --tot
// beside as many days before it), a child's page `kind` (from the start of
// the school year, or --van, to today, or --tot). A line for standard error
// when a date is wrong.
struct Perioden
{
    Periode nu, vorig, kind;
    QString fout;
};
Perioden PeriodenVoor(const OverzichtVraag& vraag);

// The first day of the school year that `dag` falls in (1 August).
QDate BeginSchooljaar(QDate dag);

// Why MAP cannot be read for an overview; empty when it can.
QString WaaromGeenMap(const QString& map);
