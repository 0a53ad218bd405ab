// The name under which the benchmarks (bench/) know the window fixture of
// the tests; the tests themselves include WindowTest.h.
#pragma once

#include "WindowTest.h"

using FormFixture = WindowFixture;
