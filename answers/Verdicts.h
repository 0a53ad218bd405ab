// What a judged answer field says to a screen reader. The check shows its
// verdict as the field's colour; the words are read off that colour, so
// that they come and go exactly with it.
#pragma once

#include "toolkit/Graphics.h"

#include <QString>

class TEdit;
class TLabel;

// The colours of a field that a check has judged.
inline constexpr TColor clGoed = RGB(131, 236, 192);  // light green
inline constexpr TColor clFout = RGB(255, 138, 138);  // light red

// "goed" or "fout" while the field is coloured by a check, nothing while it
// is white. Once the solution under a wrong field is shown, it says that
// too: "fout, juist is 32".
QString Oordeel(const TEdit& veld, const TLabel& oplossing);
