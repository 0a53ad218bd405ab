/*
 * Passes the drawing of the pages to SchrijfA4Pdf as a callback, whose bool says whether the
 * painting succeeded.
 */
#include "worksheet/SheetFile.h"

#include "paper/PaperFile.h"
#include "worksheet/SheetPages.h"

Schrijffout SchrijfPdf(const QString& pad, const Werkblad& blad, bool metAntwoorden)
{
    return SchrijfA4Pdf(pad, QStringLiteral("Werkblad nr. %1").arg(blad.nummer),
                        [&](QPagedPaintDevice& pdf) { return TekenWerkblad(pdf, blad, metAntwoorden); });
}
