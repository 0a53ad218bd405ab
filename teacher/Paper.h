// A printer set for the pages that the program draws (a worksheet, a
// child's page of the overview): A4 portrait, placed whole, the margins
// being drawn on the page itself, as in their PDFs.
#pragma once

#include "paper/Paper.h"

#include <QPrinter>
#include <QString>

inline void ZetA4(QPrinter& printer, const QString& naam)
{
    printer.setFullPage(true);
    printer.setPageLayout(A4Blad());
    printer.setDocName(naam);
}
