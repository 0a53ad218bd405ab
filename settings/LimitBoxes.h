// The two limit boxes as one pair of texts: read as they stand, and written
// back after a rule of settings/LimitRule.h has raised or clamped them.
#pragma once

#include "settings/LimitRule.h"

class TForm1;

GrensVakken GrenzenInVakken(const TForm1& form);
void ZetGrenzen(TForm1& form, const GrensVakken& grenzen);
