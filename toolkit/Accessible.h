// What a screen reader finds of the toolkit's labels and pictures, and how
// it hears of changes.
//
// Qt describes a label by its text whether it is shown or not, and offers
// no action on a label or picture, though the window has labels and
// pictures that answer the mouse. Here:
//  - a label is named by its caption, but only while it is shown, so that
//    a hidden solution cannot be read before the exercise is finished; a
//    label or picture with a name of its own keeps that name;
//  - a label or picture that answers the mouse is a button with the
//    actions of the mouse: "Press" for one that is clicked (it runs the
//    mouse-down, mouse-up and click handlers, as a click does), "Press" and
//    "Release" for one that is held (mouse-down, then mouse-up). The
//    actions go through the control's own mouse handling, so the handlers
//    run in the order of a real click, under the application's error
//    handling;
//  - a description can follow the state of the window (a field's verdict,
//    the exercise on a panel). After every handler the window's texts are
//    compared with what a reader was last told, and what changed is
//    announced: name and description changes, and the focus again where a
//    change asks for it.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace accessible {

// Makes Qt ask this toolkit for the interfaces of its labels and pictures,
// and brings the texts up to date after every handler. The form runs it
// before it makes its first control.
void Install();

// A text that follows the state of the window.
using TextSource = std::function<QString()>;

// Gives the control a description that follows `source`.
void Describe(QWidget* control, TextSource source);

// Announces the control that has the focus again whenever the text of
// `source` changes, so that a reader speaks the new state of what the
// learner works on without being asked (a new exercise, while the focus
// stays in the result field). It lasts as long as `owner`.
void RefocusOnChange(QWidget* owner, TextSource source);

// Brings every name and description up to date and sends the change events;
// does nothing while no reader is active (when one becomes active, it runs).
// The application runs it after each outermost handler; tests may call it.
void Update();

}  // namespace accessible
