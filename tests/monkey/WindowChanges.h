// What may change from one event to the next, whatever the event was:
//  - a limit box that is entered and left without a key typed in it keeps
//    its limit, the text it showed when it was entered, or the raise that
//    an exercise gives it (to 20, or to Max for a subtraction's Max1);
//  - the points change only by "?!", or go back to 0 with a new series;
//  - the exercise number and the maximum grow together by one only when a
//    finished exercise is replaced (the OK button, or a choice after "?!"),
//    or go back to 1 with a new series.
// Each check gives an empty text when all is well, else what is wrong.
#pragma once

#include "app/Unit1.h"

#include <QString>
#include <QStringList>
#include <array>

class WindowChanges
{
public:
    explicit WindowChanges(TForm1& form);

    // Call before each event, then after it, telling whether the event typed
    // into the control that had the focus (any key but Enter and Tab).
    void Before();
    QString After(bool typed);

private:
    struct Box
    {
        TEdit* edit;
        const QString* remembered;  // the limit it keeps, in the exercise state
        QString textBefore{};       // its text before the event
        QString rememberedBefore{};
        bool focusedBefore = false;
        bool watching = false;      // entered, and nothing typed in it since
        QStringList limits{};       // what it may keep when it is left
    };
    struct Series
    {
        double points = 0;
        double maximum = 0;
        QString number;
        bool open = false;      // "?!" is shown
        bool finished = false;  // the OK button is shown
    };

    Series Now() const;
    QString CheckBox(Box& box, bool typed);
    QString CheckSeries(const Series& after) const;

    TForm1& form_;
    std::array<Box, 2> boxes_;
    Series before_;
};
