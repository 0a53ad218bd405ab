// What a screen reader is told of the window as it changes.
//
// A reader speaks the control that gets the focus: its name, its content
// and its description. Any other change reaches it through the window's
// herald (Herald.h). After every handler the texts below are brought up to
// date and compared with what they were:
//  - names and descriptions follow the state of the window (what a field
//    asks for in this exercise, its verdict); a description may have
//    several parts, read in the order given;
//  - an announcement whose subject changed is said by the herald. Not when
//    the window has only just got the focus: a reader then speaks the
//    window and the focused control in full, and what the learner needs to
//    hear first belongs in that control's description. When the focus
//    merely moves, the herald speaks all the same: a reader skips a focus
//    that was gone before it looked (a button that held it for the length
//    of a click), and speaks nothing for a focus that comes back to where
//    it was.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace accessible {

// A text that follows the state of the window; empty when there is nothing
// to say.
using TextSource = std::function<QString()>;

// Adds a part to the control's description.
void Describe(QWidget* control, TextSource source);

// Gives the control the name that the source tells, from now on.
void Name(QWidget* control, TextSource source);

// Says the words whenever the subject changes to a text that is not empty;
// without words of their own, the subject is said. The words may tell more
// than the subject, what only matters at that moment (the field that has
// the focus). It lasts as long as `owner`, whose window says it.
void AnnounceOnChange(QWidget* owner, TextSource subject, TextSource words = {});

// Brings every description up to date and says what changed. The form runs
// it after each outermost handler; tests may call it.
void Update();

}  // namespace accessible
