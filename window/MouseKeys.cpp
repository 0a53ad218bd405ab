// Keys for a child who works without the mouse. Each control that answers
// the mouse has a key that stands for the mouse on it, held as long as the
// key is held: "?" and the "?" in the loop answer for as long as the button
// is held, the others when they are clicked, that is when the key is let
// go. The answer fields take every character that is typed, so only keys
// that type nothing are free for this, and none that the screen reader
// (Orca: the keys of the number pad, and its own key with others), the
// window manager (Alt, or the Windows key, with others) or an edit box
// (Ctrl with letters, the arrows, Home, End, Delete) already uses. F1 shows
// the help of the control with the cursor, as the mouse resting on it does.
#include "window/Form1Controls.h"

#include <utility>

namespace {

using ControlOf = QWidget* (*)(TForm1Controls& form);

template <auto Member>
QWidget* Control(TForm1Controls& form)
{
    return form.*Member;
}

constexpr std::pair<QKeyCombination, ControlOf> kMouseKeys[] = {
    {Qt::Key_F2, Control<&TForm1Controls::Label3>},      // "?": check
    {Qt::Key_F3, Control<&TForm1Controls::Label10>},     // "?!": finish
    {Qt::Key_F4, Control<&TForm1Controls::Label15>},     // the "?" in the loop
    {Qt::Key_F5, Control<&TForm1Controls::Image5>},      // the swapper
    {Qt::Key_F6, Control<&TForm1Controls::Image1>},      // the portrait: opens the info panel
    {Qt::Key_Escape, Control<&TForm1Controls::OKKnop>},  // closes the info panel
    // STOP: with Ctrl, the desktop's own key for ending a program, so that
    // no stray key ends the series.
    {QKeyCombination(Qt::ControlModifier, Qt::Key_Q), Control<&TForm1Controls::Image3>},
};

}  // namespace

void TForm1Controls::AddMouseKeys()
{
    for (const auto& [keys, control] : kMouseKeys)
        AddMouseKey(keys, control(*this));

    SetHelpKey(Qt::Key_F1, Help, QStringLiteral("Hier is geen uitleg bij"));
    // The limit box of Term2 has no help of its own; the label in front of
    // it has.
    HelpOf(Max1, Label13);
}
