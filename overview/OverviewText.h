// The pages of the overview as text for the terminal.
#pragma once

#include "overview/PageContent.h"

QString AlsTekst(const Klaspagina& pagina, bool gegevenPeriode);
QString AlsTekst(const Kindpagina& pagina);
