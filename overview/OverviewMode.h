// The overview as a way of running the program: rekenbrug --overzicht MAP
// reads the results in MAP and writes the class page and a page per child
// to the terminal, and with --pdf to an A4 PDF; --csv writes the period's
// lines as one file for a spreadsheet. No window, no display needed. The
// removals that the AVG asks for are here too (OverviewRemoval.h).
#pragma once

#include "overview/OverviewRequest.h"

Uitkomst Overzicht(const OverzichtVraag& vraag);
