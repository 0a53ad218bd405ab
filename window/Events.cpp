// Which handler of the form answers which event of which control.
#include "window/Layout.h"

#include <variant>

namespace layout {

namespace {

using NotifyHandler = void (TForm1::*)(TObject*);
using MouseHandler = void (TForm1::*)(TObject*, TMouseButton, TShiftState, int, int);
using MouseMoveHandler = void (TForm1::*)(TObject*, TShiftState, int, int);
using KeyPressHandler = void (TForm1::*)(TObject*, QChar&);

// The kind of event does not follow from a handler's type alone: press and release share one
// signature, and so do create, activate, click, enter and exit. Each row therefore names its event
// as well.
enum TEvent { OnCreate, OnActivate, OnClick, OnEnter, OnExit, OnMouseDown, OnMouseUp, OnMouseMove, OnKeyPress };

// One connection: the control, its event and the method of the form that answers it.
struct EventRow
{
    // Looked up by name when WireEvents runs, so the compiler does not check it; it must be a name
    // that FindControl knows, the form's own included.
    const char* control;
    TEvent event;
    // The type of the method in a row picks the alternative. The four parameter lists differ, so
    // the choice is never ambiguous, and WireEvents reads from it which group of slots the row is
    // meant for.
    std::variant<NotifyHandler, MouseHandler, MouseMoveHandler, KeyPressHandler> handler;
};

// One method may serve many controls, but a control has one slot per event: WireEvents assigns it,
// so a second row for the same control and event would replace the first. The event must suit the
// handler's signature, which the compiler does not check: a plain notification paired with
// OnMouseMove would compile and end up in the click slot.
const EventRow events[] = {
    // Start-up and the lifecycle of the window.
    {"Form1", OnCreate, &TForm1::FormCreate},
    {"Form1", OnActivate, &TForm1::FormActivate},
    {"Image3", OnClick, &TForm1::Image3Click},
    {"Image1", OnClick, &TForm1::Image1Click},
    {"OKKnop", OnClick, &TForm1::OKKnopClick},

    // The exercise.
    {"Image5", OnClick, &TForm1::Image5Click},

    // Answer fields, checking and scoring.
    {"Term2Invul1", OnKeyPress, &TForm1::Term2Invul1KeyPress},
    {"Term2Invul2", OnKeyPress, &TForm1::Term2Invul2KeyPress},
    {"Invul3", OnKeyPress, &TForm1::Invul3KeyPress},
    {"Invul4", OnKeyPress, &TForm1::Invul4KeyPress},
    {"Som", OnKeyPress, &TForm1::SomKeyPress},
    {"Term2Invul1", OnExit, &TForm1::Term2Invul1Exit},
    {"Term2Invul2", OnExit, &TForm1::Term2Invul2Exit},
    {"Invul3", OnExit, &TForm1::Invul3Exit},
    {"Invul4", OnExit, &TForm1::Invul4Exit},
    {"Som", OnExit, &TForm1::SomExit},
    {"Label3", OnMouseDown, &TForm1::Label3MouseDown},
    {"Label3", OnMouseUp, &TForm1::Label3MouseUp},
    {"Label10", OnClick, &TForm1::Label10Click},
    {"Label15", OnMouseDown, &TForm1::Label15MouseDown},
    {"Label15", OnMouseUp, &TForm1::Label15MouseUp},
    {"VolgendeOefening", OnClick, &TForm1::VolgendeOefeningClick},

    // Settings.
    {"Max", OnClick, &TForm1::MaxClick},
    {"Max", OnEnter, &TForm1::MaxEnter},
    {"Max", OnExit, &TForm1::MaxExit},
    {"Max", OnKeyPress, &TForm1::MaxKeyPress},
    {"Max1", OnClick, &TForm1::Max1Click},
    {"Max1", OnEnter, &TForm1::Max1Enter},
    {"Max1", OnExit, &TForm1::Max1Exit},
    {"Max1", OnKeyPress, &TForm1::Max1KeyPress},
    {"Optellen", OnClick, &TForm1::OptellenClick},
    {"Aftrekken", OnClick, &TForm1::AftrekkenClick},
    {"OptellenEnAftrekken", OnClick, &TForm1::OptellenEnAftrekkenClick},
    {"Term1AlleenTientallen", OnClick, &TForm1::Term1AlleenTientallenClick},
    {"Term2AlleenTientallen", OnClick, &TForm1::Term2AlleenTientallenClick},
    {"Model1", OnClick, &TForm1::Model1Click},
    {"Model2", OnClick, &TForm1::Model2Click},

    // Context help: the surfaces that empty the pane ...
    {"Form1", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Help", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Panel1", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Panel2", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"GroupBox1", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Info", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Label2", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Label7", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Label9", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"lblTerm2", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"Label5", OnMouseMove, &TForm1::GroupBox1MouseMove},
    {"lblTerm1", OnMouseMove, &TForm1::GroupBox1MouseMove},
    // ... and the controls with a text of their own.
    {"Label36", OnMouseMove, &TForm1::ReekstellerMouseMove},
    {"Reeksteller", OnMouseMove, &TForm1::ReekstellerMouseMove},
    {"Label38", OnMouseMove, &TForm1::Label38MouseMove},
    {"Term2Kontrol1", OnMouseMove, &TForm1::Term2Kontrol1MouseMove},
    {"Term2Kontrol2", OnMouseMove, &TForm1::Term2Kontrol1MouseMove},
    {"Kontrol3", OnMouseMove, &TForm1::Term2Kontrol1MouseMove},
    {"Kontrol4", OnMouseMove, &TForm1::Term2Kontrol1MouseMove},
    {"Kontrol5", OnMouseMove, &TForm1::Term2Kontrol1MouseMove},
    {"Term2Invul1", OnMouseMove, &TForm1::Term2Invul1MouseMove},
    {"Term2Invul2", OnMouseMove, &TForm1::Term2Invul1MouseMove},
    {"Invul3", OnMouseMove, &TForm1::Term2Invul1MouseMove},
    {"Invul4", OnMouseMove, &TForm1::Term2Invul1MouseMove},
    {"Som", OnMouseMove, &TForm1::SomMouseMove},
    {"Label3", OnMouseMove, &TForm1::Label3MouseMove},
    {"Label10", OnMouseMove, &TForm1::Label10MouseMove},
    {"Label15", OnMouseMove, &TForm1::Label15MouseMove},
    {"Image3", OnMouseMove, &TForm1::Image3MouseMove},
    {"Image5", OnMouseMove, &TForm1::Image5MouseMove},
    {"Image6", OnMouseMove, &TForm1::Image6MouseMove},
    {"VolgendeOefening", OnMouseMove, &TForm1::VolgendeOefeningMouseMove},
    {"Label1", OnMouseMove, &TForm1::MaxMouseMove},
    {"Max", OnMouseMove, &TForm1::MaxMouseMove},
    {"Label13", OnMouseMove, &TForm1::Label13MouseMove},
    {"Term1AlleenTientallen", OnMouseMove, &TForm1::Term1AlleenTientallenMouseMove},
    {"Term2AlleenTientallen", OnMouseMove, &TForm1::Term2AlleenTientallenMouseMove},
    {"Label6", OnMouseMove, &TForm1::Label6MouseMove},
    {"Label8", OnMouseMove, &TForm1::Label8MouseMove},
    // A teacher hovering over an operation learns what it does.
    {"Optellen", OnMouseMove, &TForm1::OptellenMouseMove},
    {"Aftrekken", OnMouseMove, &TForm1::AftrekkenMouseMove},
    {"OptellenEnAftrekken", OnMouseMove, &TForm1::OptellenEnAftrekkenMouseMove},
};

// Picks the slot for a handler that takes only the sender, and returns it by reference so that the
// caller can assign to it. Create and activate belong to the form, and for them the control is not
// used. Everything else falls to the click slot, so a new notification event needs a case of its
// own here.
TNotifyEvent& NotifySlot(TForm1& form, TControl& control, TEvent event)
{
    switch (event) {
    case OnCreate:
        return form.OnCreate;
    case OnActivate:
        return form.OnActivate;
    case OnEnter:
        return control.OnEnter;
    case OnExit:
        return control.OnExit;
    default:
        return control.OnClick;
    }
}

}  // namespace

// Fills the event slots of the form and its controls from the table. The controls must exist under
// their names by then, and an event that fires before this has run does not reach the handlers of
// the table.
void WireEvents(TForm1& form)
{
    for (const EventRow& row : events) {
        TControl* control = form.FindControl(QString::fromLatin1(row.control));
        // The row's name is part of the message, so a misspelt or renamed control can be found at
        // once in a build with assertions.
        Q_ASSERT_X(control, "WireEvents", row.control);
        // The closures below stay in the slots after this function returns and hold the form's
        // address, so the form must stay where it is for as long as a slot can fire.
        TForm1* f = &form;
        // get_if gives null unless the variant holds that type, so one branch runs per row. Each
        // closure copies the method pointer and does not refer back to the table. In the mouse
        // branch, an event other than OnMouseDown goes to the release slot.
        if (auto* h = std::get_if<NotifyHandler>(&row.handler)) {
            NotifySlot(form, *control, row.event) = [f, h = *h](TObject* sender) { (f->*h)(sender); };
        } else if (auto* m = std::get_if<MouseHandler>(&row.handler)) {
            (row.event == OnMouseDown ? control->OnMouseDown : control->OnMouseUp) =
                [f, m = *m](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { (f->*m)(s, b, sh, x, y); };
        } else if (auto* mm = std::get_if<MouseMoveHandler>(&row.handler)) {
            control->OnMouseMove = [f, mm = *mm](TObject* s, TShiftState sh, int x, int y) { (f->*mm)(s, sh, x, y); };
        } else if (auto* k = std::get_if<KeyPressHandler>(&row.handler)) {
            // The key is passed on by reference, so a change that the handler makes to the
            // character reaches whoever called the slot.
            control->OnKeyPress = [f, k = *k](TObject* s, QChar& key) { (f->*k)(s, key); };
        }
    }
}

}  // namespace layout
