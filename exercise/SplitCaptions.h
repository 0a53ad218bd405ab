// Writing a worked-out split into the state and into the solution labels,
// as both exercise makers do.
#pragma once

#include "exercise/Drawing.h"

class TForm1;

void SchrijfSplitsing(TForm1& form, const Splitsing& splitsing);
