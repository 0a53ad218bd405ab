#include "worksheet/SheetFile.h"

#include "worksheet/SheetPages.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

QString WaaromNietTeSchrijven(const QString& pad, bool overschrijven)
{
    const QFileInfo bestand(pad);
    if (bestand.isDir())
        return QStringLiteral("%1 is een map; geef de naam van een bestand, zoals %2.")
            .arg(pad, QDir(pad).filePath(QStringLiteral("blad.pdf")));
    if (bestand.exists() && !overschrijven)
        return QStringLiteral("%1 bestaat al; kies een andere naam, of geef --overschrijven om het te vervangen.")
            .arg(pad);
    const QFileInfo map(bestand.absolutePath());
    if (map.exists() && !map.isDir())
        return QStringLiteral("%1 is geen map.").arg(bestand.path());
    if (!map.exists())
        return QStringLiteral("de map %1 bestaat niet.").arg(bestand.path());
    if (!map.isWritable())
        return QStringLiteral("in de map %1 mag niet geschreven worden.").arg(bestand.path());
    if (bestand.exists() && !bestand.isWritable())
        return QStringLiteral("%1 mag niet veranderd worden.").arg(pad);
    return {};
}

QString SchrijfPdf(const QString& pad, const Werkblad& blad, bool metAntwoorden)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 kan niet geschreven worden.").arg(pad);
    bool getekend = false;
    {
        QPdfWriter pdf(&bestand);
        // The page is placed by the sheet itself, margins and all.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(QStringLiteral("Werkblad nr. %1").arg(blad.nummer));
        pdf.setCreator(QStringLiteral("Rekenbrug " REKENBRUG_VERSION));
        getekend = TekenWerkblad(pdf, blad, metAntwoorden);
    }
    // Flushed first: a write that fails while the buffer is emptied on
    // closing is not seen by commit(), which would put half a file in place.
    if (!getekend || !bestand.flush() || !bestand.commit())
        return QStringLiteral("het schrijven van %1 is mislukt (is de schijf vol?); er is niets veranderd.").arg(pad);
    return {};
}
