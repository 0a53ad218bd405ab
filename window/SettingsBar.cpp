// The settings bar GroupBox1 with the Term2 panel Panel3 and the layout
// group Scherm. Fonts and colours that are not given come from the bar:
// MS Sans Serif 13 bold, white on teal.
#include "window/ControlRows.h"

namespace design {

namespace {

// Used in all three tables below. It repeats the bar's size and white besides adding italic and
// underline, so a change to either in the bar has to be made here too.
constexpr TFont kHeading = MSSans(13, fsBold | fsItalic | fsUnderline, clWhite);
// Max and Max1 set clWindow as their background, on which the bar's white text could be lost, so
// their font is black.
constexpr TFont kLimit = MSSans(13, fsBold, clBlack);

// Designated initialisers must stand in the order in which ControlRow declares its members, so a
// new one goes in its place and not simply at the end. The tab order runs from Panel3 (0) through
// Max, Term1AlleenTientallen and the three operations to Scherm (6); a control put in between
// means renumbering those after it. Of the operations only Optellen starts checked.
constexpr ControlRow kSettingsBar[] = {
    {CONTROL(Image1), .left = 701, .top = 18, .width = 35, .height = 33, .cursor = crArrow,
     .hint = "Info over het Programma.", .options = coIcon, .picture = kPortrait},
    {CONTROL(Label12), .left = 78, .top = 18, .width = 52, .height = 16, .text = "Term1",
     .font = kHeading},
    {CONTROL(Label1), .left = 38, .top = 46, .width = 95, .height = 16, .text = "Kleiner dan  : ",
     .cursor = crArrow, .hint = "Het maximum aantal tientallen dat mag gebruikt worden voor Term1."},
    {CONTROL(Label18), .left = 422, .top = 19, .width = 80, .height = 16, .text = "Bewerking",
     .font = kHeading},
    {CONTROL(Panel3), .left = 176, .top = 8, .width = 185, .height = 109, .color = clTeal,
     .cursor = crNoDrop, .options = coNoTabStop, .tabOrder = 0, .bevelOuter = bvRaised, .bevelWidth = 1},
    {CONTROL(Max), .left = 136, .top = 45, .width = 24, .height = 19, .text = "10",
     .font = kLimit, .color = clWindow, .cursor = crArrow,
     .hint = "Het aantal tientallen dat mag gebruikt worden voor Term1.", .options = coNoTabStop, .maxLength = 2,
     .tabOrder = 1},
    {CONTROL(Term1AlleenTientallen), .left = 7, .top = 83, .width = 142, .height = 17,
     .text = "Alleen tientallen :", .hint = "Term1 Moet enkel uit tientallen bestaan.", .options = coNoTabStop,
     .tabOrder = 2},
    {CONTROL(Optellen), .left = 382, .top = 41, .width = 86, .height = 21, .text = "Optellen",
     .options = coChecked, .tabOrder = 3},
    {CONTROL(Aftrekken), .left = 382, .top = 66, .width = 91, .height = 17,
     .text = "Aftrekken", .tabOrder = 4},
    {CONTROL(OptellenEnAftrekken), .left = 382, .top = 87, .width = 166, .height = 17,
     .text = "OptellenEnAftrekken", .tabOrder = 5},
    {CONTROL(Scherm), .left = 560, .top = 0, .width = 121, .height = 119,
     .options = coNoTabStop, .tabOrder = 6},
};

// Positions count from the corner of Panel3, not of the bar: Max1 ends at 135 + 24 = 159, inside
// the panel's width of 185. The tab order starts again at 0 as well, and Term2AlleenTientallen
// comes before Max1 here, the reverse of the Term1 side.
constexpr ControlRow kTerm2Panel[] = {
    {CONTROL(Label11), .left = 72, .top = 11, .width = 52, .height = 16, .text = "Term2",
     .font = kHeading},
    {CONTROL(Label13), .left = 42, .top = 39, .width = 91, .height = 16, .text = "Kleiner dan : ",
     .hint = "Als Term2 enkel uit tientallen bestaat, hier het maximum aantal tientallen opgeven.",
     .options = coRightAligned},
    {CONTROL(Term2AlleenTientallen), .left = 7, .top = 75, .width = 141, .height = 17,
     .text = "Alleen tientallen :", .cursor = crArrow, .hint = "Moet Term2 enkel uit tientallen bestaan?",
     .options = coNoTabStop, .tabOrder = 0},
    {CONTROL(Max1), .left = 135, .top = 37, .width = 24, .height = 19, .text = "10",
     .font = kLimit, .color = clWindow, .cursor = crArrow, .options = coNoTabStop, .maxLength = 2, .tabOrder = 1},
};

// Placed within Scherm in the same way: both models end at 20 + 83 = 103 of its width of 121.
// Model1 is the one checked at the start.
constexpr ControlRow kLayoutChoice[] = {
    {CONTROL(Label19), .left = 32, .top = 19, .width = 60, .height = 16, .text = "Scherm",
     .font = kHeading},
    {CONTROL(Model1), .left = 20, .top = 46, .width = 83, .height = 17, .text = "Model 1",
     .options = coChecked, .tabOrder = 0},
    {CONTROL(Model2), .left = 20, .top = 68, .width = 83, .height = 17, .text = "Model 2",
     .tabOrder = 1},
};

}  // namespace

// Each table keeps a span of its own because its positions count from a different parent.
const std::span<const ControlRow> SettingsBar{kSettingsBar};
const std::span<const ControlRow> Term2Panel{kTerm2Panel};
const std::span<const ControlRow> LayoutChoice{kLayoutChoice};

}  // namespace design
