// What a screen reader is told of the window as it changes.
//
// A reader speaks the control that gets the focus: its name, its content
// and its description. A change that leaves the focus where it is reaches
// the reader through the window's herald (Herald.h). After every handler
// the texts below are brought up to date and compared with what a reader
// was last told:
//  - descriptions follow the state of the window (a field's verdict); a
//    control may have several, which are read in the order given;
//  - an announcement that changed is said by the herald, unless the focus
//    moved in the same handler: the reader then speaks the newly focused
//    control, which an announcement would cut short, so what the learner
//    needs to hear belongs in that control's description.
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

// Says the text of `source` whenever it changes to a text that is not
// empty. It lasts as long as `owner`, whose window says it.
void AnnounceOnChange(QWidget* owner, TextSource source);

// Brings every description up to date and says what changed; does nothing
// while no reader is active. The form runs it after each outermost
// handler; tests may call it.
void Update();

}  // namespace accessible
