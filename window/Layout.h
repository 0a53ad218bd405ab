// The designed layout of the main window as tables, and the event wiring.
#pragma once

#include "app/Unit1.h"

#include <span>
#include <type_traits>

namespace layout {

// Creates the control of the kind of the form's member and hands it over.
template <auto Member>
TControl* Make(TForm& form, QWidget* parent)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(static_cast<TForm1&>(form).*Member)>>;
    auto* control = new Control(parent);
    static_cast<TForm1&>(form).*Member = control;
    return control;
}

constexpr TFont MSSans(int height, unsigned style, TColor color)
{
    return TFont{"MS Sans Serif", height, style, color};
}

constexpr TFont Arial(int height, unsigned style, TColor color)
{
    return TFont{"Arial", height, style, color};
}

// Pictures, glyphs and icons, kept as scalable drawings.
inline constexpr const char* kStop = ":/assets/stop.svg";
inline constexpr const char* kLoop = ":/assets/loop.svg";
inline constexpr const char* kSwapper = ":/assets/swapper.svg";
inline constexpr const char* kSplit = ":/assets/split.svg";
inline constexpr const char* kPortrait = ":/assets/portrait.svg";
inline constexpr const char* kOkGlyph = ":/assets/okglyph.svg";
inline constexpr const char* kProgramIcon = ":/assets/rekenbrug.svg";

extern const FormRow Form1;
extern const std::span<const ControlRow> MainWindow;   // the window and the exercise panel
extern const std::span<const ControlRow> SettingsBar;  // GroupBox1, Panel3 and Scherm
extern const std::span<const ControlRow> ScorePanel;   // Panel2
extern const std::span<const ControlRow> InfoPanel;    // Info
extern const char* const Memo1Text;                    // the info text, one line per '\n'

// Connects the handlers of the form to the events of its controls.
void WireEvents(TForm1& form);

// Gives the fields and choices the Dutch names that a screen reader reads.
void SetAccessibleNames(TForm1& form);

}  // namespace layout

#define CONTROL(member) .name = #member, .make = &layout::Make<&TForm1::member>
