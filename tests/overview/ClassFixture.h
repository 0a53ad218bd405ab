// A small class whose numbers were counted by hand, not by the program:
// Anna works layout 2 and makes every kind of mistake (a wrong split with
// its follow-on errors, a right result over a wrong split, a wrong loop,
// fields left empty, an exercise without a split, one left unfinished, and
// a write that failed after the server had stored a line, so that it
// stands in two files, with half a line after it); Bram practised too
// little this week; Cas makes no mistakes; Daan is in the class list and
// never practised. A notes file of another program lies in MAP. The
// overview's tests and the teacher's window's read it.
#pragma once

#include "results/Record.h"

#include <QDate>
#include <QString>

inline const QDate kVandaag(2026, 12, 17);  // a Thursday

// An exercise by its verdicts at "?!" in the order splits1, splits2, lus,
// rest, uitkomst: G(oed), F(out), L(eeg), N(.v.t.). With a split it is
// 27 + 5 (3 and 2, loop 30, rest 2, 32), without one 30 + 5; a wrong field
// holds 9.
Oefenregel Oefening(const QString& naam, QDate dag, int nummer, const char* oordelen, int keer, int seconden,
                    bool afgemaakt = true);

void Schrijf(const QString& pad, const QList<Oefenregel>& regels, const QByteArray& staart = {});

// The class in MAP.
void MaakKlas(const QString& map);
