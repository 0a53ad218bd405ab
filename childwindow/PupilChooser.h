// The list of the class before the window opens, for classes whose
// children share one account: the child finds its own name and starts.
// An ordinary dialog of the desktop, in Dutch, worked with the mouse (a
// click on a name and "Beginnen", or a double click), with the keys (the
// arrows or the first letters of the name, Enter; Escape stops) and with a
// screen reader, which reads the question, the names and the buttons.
// Only the names are shown: the instruction groups of the class list are
// for the teacher.
#pragma once

#include "results/ClassList.h"

#include <QString>
#include <optional>

class QDialog;

// Shows the list and waits; the name chosen, or nothing when the child
// stopped. Needs the application object.
std::optional<QString> KiesLeerling(const QList<Klasgenoot>& klas);

// The dialog itself, not yet shown, for the tests: its list of names is
// "Namen", its buttons "Beginnen" and "Stoppen". The name chosen is the
// item selected in the list when the dialog is accepted.
QDialog* MaakKeuzevenster(const QList<Klasgenoot>& klas);
