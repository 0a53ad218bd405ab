// Which controls a screen reader may take for shown.
//
// A control is "showing" and "visible" to a reader, or neither. When one
// appears or disappears Qt tells readers that it is showing or not, but not
// that it is visible, and nothing at all of the controls that lie on it (an
// opened info panel). A reader keeps what it was told and what it last
// asked, so that a control that appeared after the reader first met it
// hidden stays "not visible" for it: Orca's flat review leaves it out, and a
// child cannot reach the OK button, the swapper or a shown solution. The
// window tells both states of every control whose visibility changed:
// "showing" through Qt, and "visible", for which Qt has no event, on Qt's
// own connection to the accessibility bus (ShownToReaders.cpp says how, and
// on which Qt that was checked; the test screen_reader fails when a Qt
// update breaks it).
#pragma once

class QWidget;

namespace accessible {

// Compares what each control of the window shows now with what it showed
// last time, and tells readers the change.
void TellShown(QWidget* window);

}  // namespace accessible
