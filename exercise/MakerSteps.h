// Steps that the addition and the subtraction maker share.
#pragma once

#include "exercise/Drawing.h"

class TForm1;

// The limits and whole-tens options as the settings bar holds them now.
Grenzen GrenzenVanInstelling(const TForm1& form);

// Shows the drawn terms.
void ToonTermen(TForm1& form);

// Writes a worked-out split into the state and into the solution labels.
void SchrijfSplitsing(TForm1& form, const Splitsing& splitsing);
