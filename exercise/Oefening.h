// The state of the running exercise and series, shared by the handlers of
// the main form.
#pragma once

#include <QString>

struct TOefening
{
    double BehaaldePunten = 0;    // points scored in the running series
    double MaximumPunten = 0;     // maximum points of the running series
    int Splits1 = 0;              // first part of the split of Term2
    int Splits2 = 0;              // second part (the rest) of the split
    int Uitkomst = 0;             // the result: sum or difference
    int Term1 = 0;
    int Term2 = 0;
    int OefeningGoed = 0;         // 1 when every compared field was right at the last check
    int Tiental1 = 0;             // tens of Term1 as drawn
    int Tiental2 = 0;             // tens of Term2 as drawn
    int Eenheid1 = 0;             // units of Term1 as drawn
    int Eenheid2 = 0;             // units of Term2 as drawn
    int TePasserenTiental = 0;    // the ten that an addition's sum must pass
    bool SplitsingToegestaan = false;  // the exercise is worked with a split
    QString OudeMax;              // text of Max when it gained the focus
    QString OudeMax1;             // text of Max1 when it gained the focus
    QString GeldigeMax;           // last accepted limit of Max
    QString GeldigeMax1;          // last accepted limit of Max1
};
