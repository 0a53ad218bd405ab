// A row of the event wiring is checked by the compiler. Built as it stands,
// this file holds rows that fit; built with MISFIT_HANDLER or
// MISFIT_FORM_EVENT it holds a row that must not compile, which the tests
// event_row_misfit_* ask the build for, expecting it to fail.
#include "app/Unit1.h"
#include "window/Events.h"

namespace {

using design::Control;
using Row = design::EventRow<TForm1>;

#if defined(MISFIT_HANDLER)
// A click handler on a mouse-down.
constexpr Row kRow{Control<&TForm1::Label3>, design::OnMouseDown, &TForm1::Label10Click};
#elif defined(MISFIT_FORM_EVENT)
// The form's activation on one of its controls.
constexpr Row kRow{Control<&TForm1::Label3>, design::OnActivate, &TForm1::FormActivate};
#else
constexpr Row kRow{Control<&TForm1::Label3>, design::OnMouseDown, &TForm1::Label3MouseDown};
#endif

}  // namespace

design::TEvent EventOfTheRow()
{
    return kRow.event;
}
