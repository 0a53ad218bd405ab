// The score panel Panel2: the points of the series out of the maximum.
#include "window/ControlRows.h"

namespace design {

namespace {

// Label40 and Label41 both take this font, so a change here keeps the two word captions alike.
constexpr TFont kCaption = MSSans(13, fsBold | fsItalic, clNavy);

// The rows are not in reading order: by .top come Label41 (28), Label6 (66), "OP" (135), Label8
// (197) and Label40 (260). Label6 and Label8 share left and width, so both have their middle at 35
// + 105 / 2 = 87.5.
constexpr ControlRow kScorePanel[] = {
    {CONTROL(Label6), .left = 35, .top = 66, .width = 105, .height = 37,
     .font = MSSans(32, fsBold, clYellow), .hint = "Aantal behaalde punten in huidige reeks.",
     .options = coFixed | coCentred},
    {CONTROL(Label8), .left = 35, .top = 197, .width = 105, .height = 37,
     .font = MSSans(32, fsBold, clBlue), .hint = "Maximum aantal punten in huidige reeks.",
     .options = coFixed | coCentred},
    {CONTROL(Label14), .left = 72, .top = 135, .width = 38, .height = 29, .text = "OP",
     .font = MSSans(24, fsBold, clBlack)},
    {CONTROL(Label40), .left = 26, .top = 260, .width = 122, .height = 16,
     .text = "Maximum punten", .font = kCaption},
    {CONTROL(Label41), .left = 24, .top = 28, .width = 125, .height = 16,
     .text = "Behaalde punten", .font = kCaption},
};

}  // namespace

// The span copies nothing: it views the array, which has static storage.
const std::span<const ControlRow> ScorePanel{kScorePanel};

}  // namespace design
