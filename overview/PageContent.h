// What the pages of the overview say, in plain Dutch, made once from the
// class's results and then written out as text for the terminal or drawn
// on A4 for a PDF.
#pragma once

#include "overview/OverviewRequest.h"

#include <QList>
#include <QString>
#include <optional>

// The class page: lists to act on, not a wall of rates. The children in
// groups by the step where their exercises most often first went wrong,
// with the teacher's instruction group; then those who practised too
// little, with the minutes they practised.
struct Klaspagina
{
    QString titel;
    QString periode;  // "deze week (...), naast vorige week (...)"
    struct Kind
    {
        QString naam;  // with the instruction group: "Anna (groep A)"
        QString nu;
        QString vorig;
    };
    struct Groep
    {
        QString kop;
        QString uitleg;
        QList<Kind> kinderen;
    };
    QList<Groep> groepen;
};

// A child's page, for the parents' evening: no other child on it.
struct Kindpagina
{
    QString naam;
    QString periode;
    QStringList zinnen;  // what the child did, in a few sentences
    struct Week
    {
        QString naam;  // "week 51"
        int gemaakt = 0;
        std::optional<int> goed;  // percentage, or nothing under ten
    };
    QList<Week> weken;
    struct Balk
    {
        QString stap;
        int getoond = 0;
        std::optional<int> fout;  // percentage of first wrong steps
        int vervolgfout = 0;
        int leeg = 0;
    };
    QList<Balk> stappen;
    QString voorbeeldKop;
    QStringList voorbeeld;
};

Klaspagina MaakKlaspagina(const Klasresultaten& resultaten, const Perioden& perioden, bool gegevenPeriode);
Kindpagina MaakKindpagina(const Kindresultaten& kind, const Periode& periode);

// An exercise as a child's page tells it: "27 + 5 op 14-12-2026: ...".
QStringList ZoGemaakt(const Oefenregel& regel);
