// The design of the main window as tables: the frame, and the controls of
// each parent, one row per control in stacking order (a later row is drawn
// above an earlier one). TForm1Controls is built from them.
#pragma once

#include "toolkit/Design.h"

#include <span>

namespace design {

constexpr TFont MSSans(int height, unsigned style, TColor color)
{
    return TFont{"MS Sans Serif", height, style, color};
}

constexpr TFont Arial(int height, unsigned style, TColor color)
{
    return TFont{"Arial", height, style, color};
}

// Pictures, glyphs and icons: drawings of window/assets/, by name. The build
// renders each at the sizes at which the window draws it (CMakeLists.txt).
inline constexpr const char* kStop = "stop";
inline constexpr const char* kLoop = "loop";
inline constexpr const char* kSwapper = "swapper";
inline constexpr const char* kSplit = "split";
inline constexpr const char* kPortrait = "portrait";
inline constexpr const char* kOkGlyph = "okglyph";

extern const FormRow Form1;
extern const std::span<const ControlRow> Window;         // on the window itself
extern const std::span<const ControlRow> ExercisePanel;  // Panel1
extern const std::span<const ControlRow> SettingsBar;    // GroupBox1
extern const std::span<const ControlRow> Term2Panel;     // Panel3, in the settings bar
extern const std::span<const ControlRow> LayoutChoice;   // Scherm, in the settings bar
extern const std::span<const ControlRow> ScorePanel;     // Panel2
extern const std::span<const ControlRow> InfoPanel;      // Info

}  // namespace design
