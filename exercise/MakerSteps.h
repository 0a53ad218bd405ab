// Steps that the addition and the subtraction maker share.
#pragma once

#include "exercise/Drawing.h"
#include "settings/LimitBoxes.h"

class TForm1;

// The limits and whole-tens options as the settings bar holds them now, or
// with the limits given.
Grenzen GrenzenVanInstelling(const TForm1& form);
Grenzen GrenzenVanInstelling(const TForm1& form, const GrensVakken& grenzen);

// Shows the drawn terms.
void ToonTermen(TForm1& form);

// Shows the split of Term2, the loop and the worked row, captioned with the
// sign of the operation; the rest field of the worked row only in layout 2.
void ToonSplitsing(TForm1& form, const QString& teken);

// Writes a worked-out split into the state and into the solution labels.
void SchrijfSplitsing(TForm1& form, const Splitsing& splitsing);
