// Removing results, as the AVG asks: a child's results, or every line from
// before a date. Each first says what it will remove and acts only when
// --ja confirms it; without --ja it removes nothing and ends with status 2.
#pragma once

#include "overview/OverviewRequest.h"

Uitkomst VerwijderLeerling(const VerwijderVraag& vraag);
Uitkomst RuimOp(const OpruimVraag& vraag);
