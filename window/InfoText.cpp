// The text of the info panel's memo.
#include "window/Layout.h"

namespace layout {

const char* const Memo1Text = "Een programma om te oefenen in Rekenbrug.";

}  // namespace layout
