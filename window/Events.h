// Which handler of the form answers which event of which control. The rows
// name the controls by their members in TForm1Controls and the handlers by
// the member functions of the form class, so that a wrong name does not
// compile; the form class wires them when it is created.
#pragma once

#include "window/Form1Controls.h"

#include <initializer_list>
#include <variant>

namespace design {

enum TEvent { OnCreate, OnActivate, OnClick, OnEnter, OnExit, OnMouseDown, OnMouseUp, OnMouseMove, OnKeyPress };

// A control of the window, by its member; the form itself for its own events.
using ControlOf = TControl& (*)(TForm1Controls& form);

template <auto Member>
TControl& Control(TForm1Controls& form)
{
    return *(form.*Member);
}

inline TControl& FormItself(TForm1Controls& form)
{
    return form;
}

// The form itself in a row of the table: a kind of its own, so that the
// compiler can tell it from a control.
struct TheFormItself
{
};
inline constexpr TheFormItself TheForm{};

// A row is made by the compiler, which refuses a row whose event does not
// fit its handler (a click handler on a mouse-down, say) or a form event on
// a control: a throw in a consteval constructor is a compile error.
template <class Form>
struct EventRow
{
    using Notify = void (Form::*)(TObject*);
    using Mouse = void (Form::*)(TObject*, TMouseButton, TShiftState, int, int);
    using MouseMove = void (Form::*)(TObject*, TShiftState, int, int);
    using KeyPress = void (Form::*)(TObject*, QChar&);

    template <class Handler>
    consteval EventRow(ControlOf c, TEvent e, Handler h) : control(c), event(Fitting(e, h, false)), handler(h)
    {
    }
    template <class Handler>
    consteval EventRow(TheFormItself, TEvent e, Handler h)
        : control(FormItself), event(Fitting(e, h, true)), handler(h)
    {
    }

    ControlOf control;
    TEvent event;
    std::variant<Notify, Mouse, MouseMove, KeyPress> handler;

private:
    static consteval TEvent Fitting(TEvent e, Notify, bool form)
    {
        return Checked(e, form, {OnCreate, OnActivate, OnClick, OnEnter, OnExit});
    }
    static consteval TEvent Fitting(TEvent e, Mouse, bool form) { return Checked(e, form, {OnMouseDown, OnMouseUp}); }
    static consteval TEvent Fitting(TEvent e, MouseMove, bool form) { return Checked(e, form, {OnMouseMove}); }
    static consteval TEvent Fitting(TEvent e, KeyPress, bool form) { return Checked(e, form, {OnKeyPress}); }

    static consteval TEvent Checked(TEvent e, bool form, std::initializer_list<TEvent> fitting)
    {
        if ((e == OnCreate || e == OnActivate) && !form)
            throw "only the form itself is created and activated";
        for (TEvent f : fitting)
            if (f == e)
                return e;
        throw "the event does not fit the kind of its handler";
    }
};

template <class Form>
constexpr EventRow<Form> kEvents[] = {
    // Start-up and the lifecycle of the window.
    {TheForm, OnCreate, &Form::FormCreate},
    {TheForm, OnActivate, &Form::FormActivate},
    {Control<&Form::Image3>, OnClick, &Form::Image3Click},
    {Control<&Form::Image1>, OnClick, &Form::Image1Click},
    {Control<&Form::OKKnop>, OnClick, &Form::OKKnopClick},

    // The exercise.
    {Control<&Form::Image5>, OnClick, &Form::Image5Click},

    // Answer fields, checking and scoring.
    {Control<&Form::Term2Invul1>, OnKeyPress, &Form::Term2Invul1KeyPress},
    {Control<&Form::Term2Invul2>, OnKeyPress, &Form::Term2Invul2KeyPress},
    {Control<&Form::Invul3>, OnKeyPress, &Form::Invul3KeyPress},
    {Control<&Form::Invul4>, OnKeyPress, &Form::Invul4KeyPress},
    {Control<&Form::Som>, OnKeyPress, &Form::SomKeyPress},
    {Control<&Form::Term2Invul1>, OnExit, &Form::Term2Invul1Exit},
    {Control<&Form::Term2Invul2>, OnExit, &Form::Term2Invul2Exit},
    {Control<&Form::Invul3>, OnExit, &Form::Invul3Exit},
    {Control<&Form::Invul4>, OnExit, &Form::Invul4Exit},
    {Control<&Form::Som>, OnExit, &Form::SomExit},
    {Control<&Form::Label3>, OnMouseDown, &Form::Label3MouseDown},
    {Control<&Form::Label3>, OnMouseUp, &Form::Label3MouseUp},
    {Control<&Form::Label10>, OnClick, &Form::Label10Click},
    {Control<&Form::Label15>, OnMouseDown, &Form::Label15MouseDown},
    {Control<&Form::Label15>, OnMouseUp, &Form::Label15MouseUp},
    {Control<&Form::VolgendeOefening>, OnClick, &Form::VolgendeOefeningClick},

    // Settings.
    {Control<&Form::Max>, OnClick, &Form::MaxClick},
    {Control<&Form::Max>, OnEnter, &Form::MaxEnter},
    {Control<&Form::Max>, OnExit, &Form::MaxExit},
    {Control<&Form::Max>, OnKeyPress, &Form::MaxKeyPress},
    {Control<&Form::Max1>, OnClick, &Form::Max1Click},
    {Control<&Form::Max1>, OnEnter, &Form::Max1Enter},
    {Control<&Form::Max1>, OnExit, &Form::Max1Exit},
    {Control<&Form::Max1>, OnKeyPress, &Form::Max1KeyPress},
    {Control<&Form::Optellen>, OnClick, &Form::OptellenClick},
    {Control<&Form::Aftrekken>, OnClick, &Form::AftrekkenClick},
    {Control<&Form::OptellenEnAftrekken>, OnClick, &Form::OptellenEnAftrekkenClick},
    {Control<&Form::Term1AlleenTientallen>, OnClick, &Form::Term1AlleenTientallenClick},
    {Control<&Form::Term2AlleenTientallen>, OnClick, &Form::Term2AlleenTientallenClick},
    {Control<&Form::Model1>, OnClick, &Form::Model1Click},
    {Control<&Form::Model2>, OnClick, &Form::Model2Click},

    // Context help: the surfaces that empty the pane ...
    {TheForm, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Help>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Panel1>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Panel2>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::GroupBox1>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Info>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Label2>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Label7>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Label9>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::lblTerm2>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::Label5>, OnMouseMove, &Form::GroupBox1MouseMove},
    {Control<&Form::lblTerm1>, OnMouseMove, &Form::GroupBox1MouseMove},
    // ... and the controls with a text of their own.
    {Control<&Form::Label36>, OnMouseMove, &Form::ReekstellerMouseMove},
    {Control<&Form::Reeksteller>, OnMouseMove, &Form::ReekstellerMouseMove},
    {Control<&Form::Label38>, OnMouseMove, &Form::Label38MouseMove},
    {Control<&Form::Term2Kontrol1>, OnMouseMove, &Form::Term2Kontrol1MouseMove},
    {Control<&Form::Term2Kontrol2>, OnMouseMove, &Form::Term2Kontrol1MouseMove},
    {Control<&Form::Kontrol3>, OnMouseMove, &Form::Term2Kontrol1MouseMove},
    {Control<&Form::Kontrol4>, OnMouseMove, &Form::Term2Kontrol1MouseMove},
    {Control<&Form::Kontrol5>, OnMouseMove, &Form::Term2Kontrol1MouseMove},
    {Control<&Form::Term2Invul1>, OnMouseMove, &Form::Term2Invul1MouseMove},
    {Control<&Form::Term2Invul2>, OnMouseMove, &Form::Term2Invul1MouseMove},
    {Control<&Form::Invul3>, OnMouseMove, &Form::Term2Invul1MouseMove},
    {Control<&Form::Invul4>, OnMouseMove, &Form::Term2Invul1MouseMove},
    {Control<&Form::Som>, OnMouseMove, &Form::SomMouseMove},
    {Control<&Form::Label3>, OnMouseMove, &Form::Label3MouseMove},
    {Control<&Form::Label10>, OnMouseMove, &Form::Label10MouseMove},
    {Control<&Form::Label15>, OnMouseMove, &Form::Label15MouseMove},
    {Control<&Form::Image3>, OnMouseMove, &Form::Image3MouseMove},
    {Control<&Form::Image5>, OnMouseMove, &Form::Image5MouseMove},
    {Control<&Form::Image6>, OnMouseMove, &Form::Image6MouseMove},
    {Control<&Form::VolgendeOefening>, OnMouseMove, &Form::VolgendeOefeningMouseMove},
    {Control<&Form::Label1>, OnMouseMove, &Form::MaxMouseMove},
    {Control<&Form::Max>, OnMouseMove, &Form::MaxMouseMove},
    {Control<&Form::Label13>, OnMouseMove, &Form::Label13MouseMove},
    {Control<&Form::Term1AlleenTientallen>, OnMouseMove, &Form::Term1AlleenTientallenMouseMove},
    {Control<&Form::Term2AlleenTientallen>, OnMouseMove, &Form::Term2AlleenTientallenMouseMove},
    {Control<&Form::Label6>, OnMouseMove, &Form::Label6MouseMove},
    {Control<&Form::Label8>, OnMouseMove, &Form::Label8MouseMove},
    // A teacher hovering over an operation learns what it does.
    {Control<&Form::Optellen>, OnMouseMove, &Form::OptellenMouseMove},
    {Control<&Form::Aftrekken>, OnMouseMove, &Form::AftrekkenMouseMove},
    {Control<&Form::OptellenEnAftrekken>, OnMouseMove, &Form::OptellenEnAftrekkenMouseMove},
};

// Connects the handlers of the form to the events of its controls.
template <class Form>
void WireEvents(Form& form)
{
    for (const EventRow<Form>& row : kEvents<Form>) {
        TControl& control = row.control(form);
        std::visit(
            [&](auto handler) {
                using Handler = decltype(handler);
                if constexpr (std::is_same_v<Handler, typename EventRow<Form>::Notify>) {
                    TNotifyEvent slot = [&form, handler](TObject* sender) { (form.*handler)(sender); };
                    switch (row.event) {
                    case OnCreate:
                        form.OnCreate = slot;
                        break;
                    case OnActivate:
                        form.OnActivate = slot;
                        break;
                    case OnEnter:
                        control.OnEnter = slot;
                        break;
                    case OnExit:
                        control.OnExit = slot;
                        break;
                    case OnClick:
                        control.OnClick = slot;
                        break;
                    default:  // no row holds another event with this kind of handler
                        break;
                    }
                } else if constexpr (std::is_same_v<Handler, typename EventRow<Form>::Mouse>) {
                    TMouseEvent slot = [&form, handler](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
                        (form.*handler)(s, b, sh, x, y);
                    };
                    (row.event == OnMouseDown ? control.OnMouseDown : control.OnMouseUp) = slot;
                } else if constexpr (std::is_same_v<Handler, typename EventRow<Form>::MouseMove>) {
                    control.OnMouseMove = [&form, handler](TObject* s, TShiftState sh, int x, int y) {
                        (form.*handler)(s, sh, x, y);
                    };
                } else {
                    control.OnKeyPress = [&form, handler](TObject* s, QChar& key) { (form.*handler)(s, key); };
                }
            },
            row.handler);
    }
}

}  // namespace design
