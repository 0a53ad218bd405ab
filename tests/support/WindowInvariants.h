// What must hold of the window after every event, whatever came before:
// the limit boxes, the exercise on screen, the score and the absence of
// error boxes. Each check gives an empty text when all is well, else what
// is wrong.
#pragma once

#include "app/Unit1.h"

#include <QString>

class WindowInvariants
{
public:
    explicit WindowInvariants(TForm1& form) : form_(form) {}

    // A limit box that does not hold the focus of the window holds one of
    // the nine limits "10" to "90".
    QString Limits() const;
    // The exercise on screen adds up: a sum below 100 or a difference not
    // below 0, the split parts and the loop value consistent with the terms,
    // and every solution caption the plain decimal text of its value.
    QString Exercise() const;
    // The points never exceed the maximum, the score panel shows both, and
    // the exercise number keeps step with the maximum.
    QString Score() const;
    // No error box or other dialog is open.
    QString NoDialog() const;

    QString All() const;

    // One of the nine limits "10" to "90".
    static bool IsLimit(const QString& text);

private:
    TForm1& form_;
};
