// The overview as a way of running the program: rekenbrug --overzicht MAP
// reads the results in MAP and writes the class page and a page per child
// to the terminal, and with --pdf to an A4 PDF; --csv writes the period's
// lines as one file for a spreadsheet. No window, no display needed. The
// removals that the AVG asks for are here too (OverviewRemoval.h).
#pragma once

#include "overview/OverviewRequest.h"
#include "overview/PageContent.h"

Uitkomst Overzicht(const OverzichtVraag& vraag);

// The pages of an overview, as the teacher's window shows them; reading
// MAP is the long part, and `voortgang` follows it.
struct Overzichtpaginas
{
    QString fout;  // why there is no overview: a wrong date, no MAP
    std::optional<Klaspagina> klas;
    QList<Kindpagina> kinderen;
    QStringList overgeslagen;  // what was passed over, a line each
    int gelezen = 0;           // whole lines in MAP
};
Overzichtpaginas MaakOverzicht(const OverzichtVraag& vraag, const Voortgang& voortgang = {});
