/*
 * Runs the caller's drawing on a PDF writer inside the whole-or-nothing file writing.
 */
#include "paper/PaperFile.h"

#include "paper/Paper.h"

#include <QPdfWriter>

Schrijffout SchrijfA4Pdf(const QString& pad, const QString& titel,
                         const std::function<bool(QPagedPaintDevice&)>& teken)
{
    return SchrijfHeel(pad, [&](QIODevice& bestand) {
        QPdfWriter pdf(&bestand);
        pdf.setPageLayout(A4Blad());
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Rekenbrug " REKENBRUG_VERSION));
        // False stops the commit; `pdf` is destroyed before SchrijfHeel flushes.
        return teken(pdf);
    });
}
