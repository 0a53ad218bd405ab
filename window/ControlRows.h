// How the table files of window/ write a row: CONTROL(Label36) names the
// control by its member in TForm1Controls, so that a name that is no member
// does not compile, and makes the control of the member's kind. Only the
// table files include this header.
#pragma once

#include "window/Design.h"
#include "window/Form1Controls.h"

#include <type_traits>

namespace design {

template <auto Member>
TControl* Make(TForm& form, QWidget* parent)
{
    auto& controls = static_cast<TForm1Controls&>(form);
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(controls.*Member)>>;
    auto* control = new Control(parent);
    controls.*Member = control;
    return control;
}

}  // namespace design

#define CONTROL(member) .name = #member, .make = &design::Make<&TForm1Controls::member>
