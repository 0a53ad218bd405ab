// The two limit boxes as one pair of texts: read as they stand, and written
// back after a rule of settings/LimitRule.h has raised or clamped them.
#pragma once

#include "settings/LimitRule.h"

class TForm1;

GrensVakken GrenzenInVakken(const TForm1& form);
void ZetGrenzen(TForm1& form, const GrensVakken& grenzen);

// Writes the limits of a subtraction into the boxes; but a box still being
// edited that holds no number keeps its text, so that leaving it puts back
// the limit that it showed, as leaving a box without typing always does.
void ZetGrenzenVoorAftrekking(TForm1& form, const GrensVakken& grenzen);
