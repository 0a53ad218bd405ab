// Keys for a child who works without the mouse. "?" and the "?" in the
// loop answer the mouse for as long as its button is held, "?!" when it is
// clicked; each has a function key that stands for the mouse on it, held
// as long as the key is held. The answer fields take every character that
// is typed, so only keys that type nothing are free for this.
#include "window/Form1Controls.h"

#include <utility>

namespace {

constexpr std::pair<Qt::Key, TLabel* TForm1Controls::*> kMouseKeys[] = {
    {Qt::Key_F2, &TForm1Controls::Label3},   // "?": check
    {Qt::Key_F3, &TForm1Controls::Label10},  // "?!": finish
    {Qt::Key_F4, &TForm1Controls::Label15},  // the "?" in the loop
};

}  // namespace

void TForm1Controls::AddMouseKeys()
{
    for (const auto& [key, label] : kMouseKeys)
        AddMouseKey(key, this->*label);
}
