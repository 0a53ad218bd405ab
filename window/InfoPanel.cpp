// The info panel Info: who made the program, and how it is meant to be used.
#include "window/ControlRows.h"
#include "window/InfoText.h"

namespace design {

namespace {

constexpr ControlRow kInfoPanel[] = {
    {CONTROL(Label42), .left = 19, .top = 13, .width = 103, .height = 16,
     .text = "Een product van :", .font = MSSans(13, fsRegular, clYellow)},
    {CONTROL(Label43), .left = 137, .top = 8, .width = 141, .height = 24,
     .text = "Evert Rekenmeester", .font = MSSans(19, fsBold | fsItalic, clYellow)},
    // Kept in its box, so that the title stays centred on the panel whatever
    // the width of the typeface that draws it.
    {CONTROL(Label44), .left = 262, .top = 75, .width = 192, .height = 20,
     .text = "Rekenbrug v.6.01", .font = MSSans(16, fsBold | fsUnderline, clYellow), .options = coFixed | coCentred},
    {CONTROL(Label46), .left = 122, .top = 31, .width = 162, .height = 16,
     .text = "www.rekenbrug.example", .font = MSSans(13, fsBold | fsItalic, clWhite)},
    {CONTROL(Image2), .left = 673, .top = 6, .width = 33, .height = 36, .options = coIcon,
     .picture = kPortrait},
    {CONTROL(OKKnop), .left = 286, .top = 465, .width = 139, .height = 25,
     .font = MSSans(16, fsBold, clGreen), .cursor = crArrow, .options = coDefault | coNoTabStop, .tabOrder = 0,
     .picture = kOkGlyph},
    {CONTROL(Memo1), .left = 24, .top = 124, .width = 681, .height = 331, .text = kMemo1Text,
     .font = MSSans(16, fsRegular, clWhite), .color = clBlack, .cursor = crNoDrop, .options = coReadOnly,
     .tabOrder = 1},
};

}  // namespace

const std::span<const ControlRow> InfoPanel{kInfoPanel};

}  // namespace design
