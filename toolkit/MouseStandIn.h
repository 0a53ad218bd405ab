// The left mouse button for someone who does not use the mouse: a screen
// reader's actions and the window's keys press and release a control as
// the mouse would, through the control's own mouse handling, so that its
// handlers run in the order of a real click, under the application's error
// handling.
#pragma once

class QWidget;

namespace standin {

// Presses the left button on the control where the mouse could: in its
// middle, or where a panel that lies over the middle leaves some of it in
// sight, at the first point of that; the control must be shown and
// enabled. Whatever was held is let go first, as one mouse holds one
// control at a time. True when it pressed.
bool Press(QWidget* control);

// Releases the button over the control that Press holds, which clicks a
// control that answers clicks; it does nothing for any other control. A
// held control that was hidden meanwhile is held no more, and hears
// nothing: as with the mouse, the button comes up over nothing.
void Release(QWidget* control);

// Lets go of whatever is held without clicking it: the button comes up away
// from the control, as when the mouse is taken off a control before its
// button is let go. Used when the hold is broken from outside: the window
// loses the keyboard, or another press takes over.
void LetGo();

// The control that is held, or nullptr.
QWidget* Held();

}  // namespace standin
