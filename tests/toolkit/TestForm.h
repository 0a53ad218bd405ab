// A small window of our own, built from rows like the program's window, so
// that the rules of the toolkit can be driven without the program's
// handlers. It mirrors the shapes that matter: a panel with labels, a
// picture, edit boxes and a default button; a group box with radio buttons
// and a nested group; a hidden panel with a second default button and a memo.
#pragma once

#include "support/ShownForm.h"
#include "toolkit/Forms.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>

namespace testform {

// Every instance has the one signature that the make field of the rows takes, whatever the class
// of the control. The form has no name here because these controls need only their parent.
template <class T>
TControl* Make(TForm&, QWidget* parent)
{
    return new T(parent);
}

// The client area just holds the three rows of FormRows: 300 + 120 wide and 200 + 120 high. The
// corner of 120 by 120 that starts at 300, 200 is covered by none of them.
inline const FormRow Frame{
    .name = "TestForm",
    .caption = "Test",
    .clientWidth = 420,
    .clientHeight = 320,
    .color = clBtnShadow,
    .font = TFont{"Arial", 13, fsBold, clBlack},
    .cursor = crNoDrop,
};

// The rows of each parent, in stacking order.
inline const ControlRow FormRows[] = {
    {.name = "Panel1", .make = Make<TPanel>, .left = 0, .top = 0, .width = 300, .height = 200, .cursor = crNoDrop,
     .tabOrder = 0},
    {.name = "Group", .make = Make<TGroupBox>, .left = 300, .top = 0, .width = 120, .height = 200, .text = "Group",
     .cursor = crNoDrop, .hint = "Group.", .tabOrder = 1},
    {.name = "InfoP", .make = Make<TPanel>, .left = 0, .top = 200, .width = 300, .height = 120, .color = clBlue,
     .cursor = crNoDrop, .options = coHidden, .tabOrder = 2},
};

// Places are relative to the panel. Under and Hidden share one rectangle, and Hidden comes later
// and so lies on top, but it starts hidden. The tab order differs from the row order: EditB has 0
// and EditA has 1. OK1 starts hidden, so a test that presses it must show it first.
inline const ControlRow Panel1Rows[] = {
    {.name = "LabelA", .make = Make<TLabel>, .left = 10, .top = 10, .width = 40, .height = 20, .text = "A",
     .cursor = crArrow, .hint = "Label A.", .options = coFixed},
    {.name = "Empty", .make = Make<TLabel>, .left = 60, .top = 10, .width = 40, .height = 20, .text = "",
     .options = coFixed},
    {.name = "Bare", .make = Make<TLabel>, .left = 110, .top = 10, .width = 40, .height = 20, .text = "bare",
     .options = coFixed},
    {.name = "Under", .make = Make<TLabel>, .left = 160, .top = 10, .width = 40, .height = 20, .text = "under",
     .options = coFixed},
    {.name = "Hidden", .make = Make<TLabel>, .left = 160, .top = 10, .width = 40, .height = 20, .text = "hidden",
     .options = coFixed | coHidden},
    {.name = "Pic", .make = Make<TImage>, .left = 10, .top = 40, .width = 40, .height = 30},
    {.name = "EditA", .make = Make<TEdit>, .left = 10, .top = 100, .width = 60, .height = 21, .color = clWhite,
     .cursor = crArrow, .maxLength = 3, .tabOrder = 1},
    {.name = "EditB", .make = Make<TEdit>, .left = 80, .top = 100, .width = 60, .height = 21, .color = clWhite,
     .cursor = crArrow, .maxLength = 2, .tabOrder = 0},
    {.name = "Limit", .make = Make<TEdit>, .left = 10, .top = 160, .width = 60, .height = 21, .text = "10",
     .cursor = crArrow, .options = coNoTabStop, .maxLength = 2, .tabOrder = 2},
    {.name = "OK1", .make = Make<TBitBtn>, .left = 150, .top = 100, .width = 60, .height = 30, .text = "OK",
     .options = coDefault | coNoTabStop | coHidden, .tabOrder = 3},
    {.name = "Check", .make = Make<TCheckBox>, .left = 10, .top = 130, .width = 120, .height = 20, .text = "Check",
     .options = coNoTabStop, .tabOrder = 4},
};

// R1 starts checked. Sub is a row like the others, but it is also the parent of SubRows and has to
// exist before those are loaded.
inline const ControlRow GroupRows[] = {
    {.name = "R1", .make = Make<TRadioButton>, .left = 10, .top = 20, .width = 100, .height = 20, .text = "R1",
     .options = coChecked, .tabOrder = 0},
    {.name = "R2", .make = Make<TRadioButton>, .left = 10, .top = 45, .width = 100, .height = 20, .text = "R2",
     .tabOrder = 1},
    {.name = "R3", .make = Make<TRadioButton>, .left = 10, .top = 70, .width = 100, .height = 20, .text = "R3",
     .tabOrder = 2},
    {.name = "Sub", .make = Make<TGroupBox>, .left = 5, .top = 100, .width = 110, .height = 90, .tabOrder = 3},
};

// S1 starts checked beside R1, which is possible because its parent is Sub and not Group. Places
// add up through the parents: S1 is at 5, 25 in Sub, at 10, 125 in Group and so at 310, 125 in the
// window.
inline const ControlRow SubRows[] = {
    {.name = "SubLabel", .make = Make<TLabel>, .left = 5, .top = 5, .width = 50, .height = 15, .text = "Sub"},
    {.name = "S1", .make = Make<TRadioButton>, .left = 5, .top = 25, .width = 100, .height = 20, .text = "S1",
     .options = coChecked, .tabOrder = 0},
    {.name = "S2", .make = Make<TRadioButton>, .left = 5, .top = 50, .width = 100, .height = 20, .text = "S2",
     .tabOrder = 1},
};

// OK2 is a default button like OK1, but it is out of sight through its hidden parent and not
// through an option of its own. The memo is the only control here that Tab can stop at.
inline const ControlRow InfoRows[] = {
    {.name = "OK2", .make = Make<TBitBtn>, .left = 10, .top = 80, .width = 60, .height = 30, .cursor = crArrow,
     .options = coDefault | coNoTabStop, .tabOrder = 0},
    {.name = "Memo", .make = Make<TMemo>, .left = 10, .top = 5, .width = 200, .height = 70, .text = "memo",
     .color = clBlack, .cursor = crNoDrop, .options = coReadOnly, .tabOrder = 1},
};

// Records the events of the test form's controls as lines such as
// "LabelA move", "Pic click".
class Recorder
{
public:
    // In the order in which the handlers ran, over all the controls watched.
    QStringList events;

    // Assigns all six handlers of the control, so a test that needs one of its own sets it after
    // this call and then loses that event from the record. The handlers hold a pointer to this
    // recorder, which therefore has to stay where it is.
    void Watch(TControl* c)
    {
        const QString name = c->Name();
        c->OnMouseMove = [this, name](TObject*, TShiftState, int, int) { events << name + " move"; };
        // The second press of a double click is recorded as "down(double)", so it can be told from
        // two separate presses.
        c->OnMouseDown = [this, name](TObject*, TMouseButton, TShiftState s, int, int) {
            events << name + (s.doubleClick ? " down(double)" : " down");
        };
        c->OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, int, int) { events << name + " up"; };
        c->OnClick = [this, name](TObject*) { events << name + " click"; };
        c->OnEnter = [this, name](TObject*) { events << name + " enter"; };
        c->OnExit = [this, name](TObject*) { events << name + " exit"; };
    }
    // Leaves the list empty, so the next call returns only what has happened since this one.
    QStringList Take() { return std::exchange(events, {}); }
};

// Tests reach the controls by the names in the rows, so a changed name there has to be changed in
// the tests as well.
class TestWindow : public ShownForm<TForm>
{
public:
    TestWindow()
    {
        form_ = std::make_unique<TForm>();
        form_->LoadFrame(Frame);
        // The order matters: a parent is looked up by name and must have been made by an earlier
        // call. FormRows makes Panel1, Group and InfoP, and GroupRows makes Sub.
        form_->LoadControls(form_.get(), FormRows);
        form_->LoadControls(widget("Panel1"), Panel1Rows);
        form_->LoadControls(widget("Group"), GroupRows);
        form_->LoadControls(widget("Sub"), SubRows);
        form_->LoadControls(widget("InfoP"), InfoRows);
        // Comes last, so that the window appears with all its controls in place. Focus and key
        // events need an active window.
        ShowAndActivate();
    }
};

}  // namespace testform
