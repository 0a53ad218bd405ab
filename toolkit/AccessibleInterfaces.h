// What a screen reader finds of the toolkit's controls.
//
// Qt gives every frame the role of a top-level window and the form the role
// of a filler, so a reader takes the panel around the focus for the window,
// finds it inactive and speaks nothing inside it. Here the form is the one
// window, its panels are panels, and:
//  - a label is named by its caption, but only while it is shown, so that
//    a hidden solution cannot be read before the exercise is finished; a
//    label or picture with a name of its own keeps that name;
//  - a label or picture that answers the mouse is a button with the
//    actions of the mouse: "Press" for one that is clicked (it runs the
//    mouse-down, mouse-up and click handlers, as a click does), "Press" and
//    "Release" for one that is held (mouse-down, then mouse-up);
//  - the window's herald (Herald.h) is a notification among its children;
//  - a locked choice or edit box (Lock) can be read but not worked.
#pragma once

#include <QString>

class QWidget;

namespace accessible {

// The words a reader speaks for the actions of the mouse: their names and
// what they do, for a control that is clicked and for one that is held.
struct ActionWords
{
    QString click;
    QString clickHelp;
    QString press;
    QString pressHelp;
    QString release;
    QString releaseHelp;
};

// Makes Qt ask this toolkit for the interfaces of its controls; to be run
// before the first control is made.
void InstallInterfaces();

void SetActionWords(ActionWords words);

// Tells a reader of the labels whose name changed other than by a new
// caption (a label shown or hidden); a new caption Qt announces itself.
void AnnounceLabelNames();

// For the rest of the run a reader can no longer work the control, a check
// box, radio button or edit box that takes no input from the mouse or the
// keyboard any more: it offers no action and its text cannot be edited, and
// it still reads as before, with its name, state and text. (Qt's own
// interfaces click or toggle a button for a reader's action and edit a box
// that is read-only.)
void Lock(QWidget* control);

}  // namespace accessible
