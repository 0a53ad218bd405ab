// Names that a screen reader gives the fields and choices of the window.
#include "window/Layout.h"

namespace layout {

void SetAccessibleNames(TForm1&)
{
}

}  // namespace layout
