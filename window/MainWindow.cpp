// The window and the exercise panel Panel1. Panels and group boxes are no
// tab stops: Tab passes through them to the fields and choices inside.
#include "window/ControlRows.h"

namespace design {

// The rows of kWindow have to fit this client area: Help reaches 24 + 753 = 777 across and 489 +
// 147 = 636 down, within 800 by 646. The initializers must keep the order of the members in
// FormRow, or they do not compile.
constexpr FormRow Form1{
    .name = "Form1",
    .caption = "Rekenbrug v.6.01(QDL)",
    .clientWidth = 800,
    .clientHeight = 646,
    .color = clBtnShadow,
    .font = MSSans(13, fsBold, clBlack),
    .cursor = crNoDrop,
    .icon = kPortrait,
};

namespace {

// Shared by the hidden Kontrol labels and the loop value in Label4. Typeface, size and style match
// those of Som, so only the green tells a solution from a typed answer.
constexpr TFont kSolution = Arial(16, fsBold | fsItalic, clGreen);
// The height of 11 fits the caption boxes, which are 13 high; a larger font needs taller boxes
// too.
constexpr TFont kCaption = Arial(11, fsBold | fsItalic, clGreen);
// Also the font of lblTerm1 and lblTerm2, so that terms and signs read as one line.
constexpr TFont kSign = Arial(19, fsBold, clBlack);
// The box keeps its designed width and the text is centred in it, so a solution of one or two
// digits stays under its field: Term2Kontrol2 has its middle at 194 + 11 = 205, as has Term2Invul2
// at 192 + 13. Rows that start out unseen add coHidden.
constexpr unsigned kFixedCentred = coFixed | coCentred;

// Info, 51 to 764 across and 20 to 522 down, overlaps the settings bar, both panels and the top of
// Help, so it has to start hidden. The others keep apart: Panel1 ends at 23 + 546 = 569 and Panel2
// begins at 601; both end at 160 + 314 = 474 and Help begins at 489. The order of the rows is not
// the tab order, which tabOrder gives: Panel1 first, GroupBox1 after Help.
constexpr ControlRow kWindow[] = {
    {CONTROL(Label36), .left = 196, .top = 136, .width = 100, .height = 16,
     .text = "Oefening nr. : :", .font = MSSans(13, fsBold, clBlack), .cursor = crNoDrop},
    {CONTROL(Reeksteller), .left = 300, .top = 132, .width = 12, .height = 24, .text = "1",
     .font = MSSans(19, fsBold, clYellow), .color = clBlue, .cursor = crNoDrop,
     .hint = "Dit is het nummer van de oefening in een reeks oefeningen."},
    {CONTROL(Help), .left = 24, .top = 489, .width = 753, .height = 147, .color = clBtnShadow,
     .cursor = crNoDrop, .hint = "Context-gevoelig help-menu.", .options = coReadOnly | coNoTabStop | coBorderSingle,
     .tabOrder = 2},
    {CONTROL(Panel1), .left = 23, .top = 160, .width = 546, .height = 314,
     .font = Arial(16, fsBold | fsItalic, clBlack), .color = clActiveBorder, .cursor = crNoDrop,
     .options = coBorderSingle | coNoTabStop, .tabOrder = 0, .bevelInner = bvRaised, .bevelWidth = 5},
    {CONTROL(Panel2), .left = 601, .top = 160, .width = 177, .height = 314,
     .color = clInactiveCaption, .cursor = crNoDrop, .options = coBorderSingle | coNoTabStop, .tabOrder = 1,
     .bevelOuter = bvRaised, .bevelInner = bvLowered, .bevelWidth = 5, .borderWidth = 5},
    {CONTROL(GroupBox1), .left = 23, .top = 8, .width = 754, .height = 119, .text = "Instelling",
     .font = MSSans(13, fsBold, clWhite), .color = clTeal, .cursor = crNoDrop, .options = coNoTabStop, .tabOrder = 3},
    {CONTROL(Info), .left = 51, .top = 20, .width = 713, .height = 502,
     .font = MSSans(16, fsRegular, clYellow), .color = clBlue, .cursor = crNoDrop, .options = coHidden | coNoTabStop,
     .tabOrder = 4, .bevelOuter = bvRaised, .bevelWidth = 1},
};

// Places count from the corner of Panel1: Image3 at 15 would otherwise lie left of the panel,
// which starts at 23. Move a field and its Kontrol label together: Invul3 ends at 76 + 21 = 97 and
// Kontrol3 begins at 100. Label10 lies wholly within the box of VolgendeOefening, 407 to 432
// inside 391 to 456, so the two cannot both be seen in full. The spaces in Label38 set its second
// heading over lblTerm2 and leave a gap for Image5, so they depend on the font.
constexpr ControlRow kExercisePanel[] = {
    {CONTROL(Label38), .left = 15, .top = 42, .width = 184, .height = 16,
     .text = "    Term1                  Term2", .font = MSSans(13, fsBold | fsItalic, clNavy)},
    {CONTROL(Label2), .left = 211, .top = 76, .width = 11, .height = 22, .text = "=", .font = kSign},
    {CONTROL(Label7), .left = 306, .top = 76, .width = 11, .height = 22, .text = "+", .font = kSign,
     .hint = "Bewerkingsteken."},
    {CONTROL(Label9), .left = 389, .top = 75, .width = 11, .height = 22, .text = "=", .font = kSign},
    {CONTROL(Term2Kontrol2), .left = 194, .top = 221, .width = 22, .height = 17,
     .font = kSolution, .options = kFixedCentred | coHidden},
    {CONTROL(Kontrol4), .left = 344, .top = 100, .width = 23, .height = 17, .font = kSolution,
     .options = kFixedCentred | coHidden},
    {CONTROL(Kontrol5), .left = 419, .top = 100, .width = 30, .height = 17, .font = kSolution,
     .options = kFixedCentred | coHidden},
    {CONTROL(Label3), .left = 344, .top = 265, .width = 17, .height = 32, .text = "?",
     .font = Arial(27, fsBold, clNavy), .color = clYellow, .cursor = crArrow,
     .hint = "Controleren op fout ingevoerde getallen."},
    {CONTROL(Label10), .left = 407, .top = 264, .width = 25, .height = 32, .text = "?!",
     .font = Arial(27, fsBold, clRed), .color = clYellow, .cursor = crArrow,
     .hint = "Oefening beëindigen en punten geven.", .options = coCentred},
    {CONTROL(Label17), .left = 402, .top = 42, .width = 60, .height = 20, .text = "Som",
     .font = MSSans(13, fsBold | fsItalic, clNavy), .options = kFixedCentred},
    {CONTROL(Invul4Label), .left = 317, .top = 56, .width = 81, .height = 13, .font = kCaption,
     .options = kFixedCentred},
    {CONTROL(Term1Label1), .left = 6, .top = 181, .width = 43, .height = 13, .font = kCaption,
     .options = kFixedCentred},
    {CONTROL(Term1Label2), .left = 64, .top = 181, .width = 43, .height = 13, .font = kCaption,
     .options = kFixedCentred},
    {CONTROL(Image3), .left = 15, .top = 264, .width = 64, .height = 31, .cursor = crArrow,
     .hint = "He programma stoppen.", .picture = kStop},
    {CONTROL(Label16), .left = 124, .top = 132, .width = 33, .height = 17, .font = kSolution,
     .options = kFixedCentred | coHidden},
    {CONTROL(Image4), .left = 26, .top = 57, .width = 156, .height = 185,
     .hint = "Het te passeren tiental.", .options = coHidden, .picture = kLoop},
    {CONTROL(Term2Label1), .left = 125, .top = 181, .width = 43, .height = 13, .text = "+",
     .font = kCaption, .options = kFixedCentred},
    {CONTROL(Term2Label2), .left = 183, .top = 181, .width = 43, .height = 13, .text = "rest",
     .font = kCaption, .options = kFixedCentred},
    {CONTROL(lblTerm2), .left = 163, .top = 76, .width = 26, .height = 18, .font = kSign,
     .hint = "Term 2.", .options = kFixedCentred},
    {CONTROL(Label5), .left = 110, .top = 76, .width = 11, .height = 22, .text = "+", .font = kSign,
     .hint = "Bewerkingsteken."},
    {CONTROL(lblTerm1), .left = 44, .top = 76, .width = 26, .height = 18, .font = kSign,
     .hint = "Term 1.", .options = kFixedCentred},
    {CONTROL(Image6), .left = 148, .top = 97, .width = 57, .height = 81,
     .hint = "Splitsingsteken.", .picture = kSplit},
    {CONTROL(Label4), .left = 80, .top = 133, .width = 33, .height = 17, .font = kSolution,
     .hint = "Het te passeren tiental.", .options = kFixedCentred | coHidden},
    {CONTROL(Label15), .left = 97, .top = 149, .width = 17, .height = 17, .text = "?",
     .cursor = crArrow, .hint = "Hier de muisknop induwen om de luswaarde te zien.", .options = kFixedCentred},
    {CONTROL(Term2Kontrol1), .left = 135, .top = 221, .width = 22, .height = 18,
     .font = kSolution, .options = kFixedCentred | coHidden},
    {CONTROL(Image5), .left = 100, .top = 40, .width = 31, .height = 19, .cursor = crArrow,
     .hint = "Een muisklik hier, verwisselt de termen van plaats.", .picture = kSwapper},
    {CONTROL(Kontrol3), .left = 249, .top = 100, .width = 31, .height = 17, .font = kSolution,
     .options = kFixedCentred | coHidden},
    {CONTROL(Invul3Label), .left = 246, .top = 56, .width = 35, .height = 13, .font = kCaption,
     .options = kFixedCentred},
    {CONTROL(Som), .left = 417, .top = 76, .width = 33, .height = 21,
     .font = Arial(16, fsBold | fsItalic, clBlack), .color = clWhite, .cursor = crArrow,
     .options = coKeepSelection, .maxLength = 3, .tabOrder = 4},
    {CONTROL(Term2Invul1), .left = 134, .top = 197, .width = 27, .height = 21, .color = clWhite,
     .cursor = crArrow, .maxLength = 2, .tabOrder = 0},
    {CONTROL(Term2Invul2), .left = 192, .top = 197, .width = 26, .height = 21, .color = clWhite,
     .cursor = crArrow, .maxLength = 2, .tabOrder = 1},
    {CONTROL(Invul3), .left = 247, .top = 76, .width = 34, .height = 21, .color = clWhite,
     .cursor = crArrow, .maxLength = 3, .tabOrder = 2},
    {CONTROL(Invul4), .left = 343, .top = 76, .width = 26, .height = 21, .color = clWhite,
     .cursor = crArrow, .maxLength = 2, .tabOrder = 3},
    {CONTROL(VolgendeOefening), .left = 391, .top = 264, .width = 65, .height = 32, .text = "OK",
     .hint = "Naar volgende oefening gaan.", .options = coDefault | coNoTabStop, .tabOrder = 5, .picture = kOkGlyph},
};

}  // namespace

// A span holds just a pointer and a length taken from the array, so a new row needs no count to be
// changed, and the static array outlives it. Being const, it can be used from another source file
// only if an extern declaration comes before it.
const std::span<const ControlRow> Window{kWindow};
// Loaded with Panel1 as the parent, a null pointer until the rows of Window have been loaded.
const std::span<const ControlRow> ExercisePanel{kExercisePanel};

}  // namespace design
