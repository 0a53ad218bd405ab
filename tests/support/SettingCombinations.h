// The combinations of settings that the tests of every way of giving them
// share: as command-line options, which the child's window started with
// them must show as the settings bar set by hand would, and which the
// teacher's window must correct as the child's window does. Among them
// those that the bar corrects: a subtraction below 20, whole tens below 20
// or 30, Term2 above Term1 in a subtraction, limits that are no whole ten.
#pragma once

#include <QList>
#include <QString>

struct Instellingencombinatie
{
    const char* naam;
    QString opties;  // as on the command line, an option and its value at a time
};

inline const QList<Instellingencombinatie>& Instellingencombinaties()
{
    static const QList<Instellingencombinatie> combinaties{
        {"no options", ""},
        {"Term1 limit", "--term1-kleiner-dan 50"},
        {"Term2 limit", "--term2-kleiner-dan 40"},
        {"whole tens Term1", "--term1-tientallen"},
        {"whole tens Term2", "--term2-tientallen"},
        {"subtraction", "--bewerking aftrekken"},
        {"both", "--bewerking beide"},
        {"layout 2", "--model 2"},
        {"the guide's series",
         "--bewerking aftrekken --term1-kleiner-dan 50 --term2-kleiner-dan 50 --term2-tientallen"},
        {"Term2 above Term1 in a subtraction",
         "--term2-kleiner-dan 60 --bewerking aftrekken --term1-kleiner-dan 30 --model 2"},
        {"whole tens Term1 in a subtraction", "--term1-tientallen --bewerking aftrekken --term2-kleiner-dan 40"},
        {"both, whole tens, layout 2",
         "--term1-kleiner-dan 20 --term2-kleiner-dan 60 --bewerking beide --term1-tientallen --term2-tientallen "
         "--model 2"},
        {"whole tens below 20 in an addition", "--term1-tientallen --term2-tientallen"},
        {"corrected limits", "--term1-kleiner-dan 47 --term2-kleiner-dan 5"},
        {"the largest limits", "--term1-kleiner-dan 100 --term2-kleiner-dan 90 --bewerking aftrekken"},
        {"both with Term1 whole tens below 30", "--bewerking beide --term1-tientallen --term2-kleiner-dan 20"},
    };
    return combinaties;
}
