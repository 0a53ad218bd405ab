#include "paper/PaperFile.h"

#include "paper/Paper.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

QString Mislukt(const QString& pad)
{
    return QStringLiteral("het schrijven van %1 is mislukt (is de schijf vol?); er is niets veranderd.").arg(pad);
}

}  // namespace

QString WaaromNietTeSchrijven(const QString& pad, bool overschrijven, const QString& voorbeeld)
{
    const QFileInfo bestand(pad);
    if (bestand.isDir())
        return QStringLiteral("%1 is een map; geef de naam van een bestand, zoals %2.")
            .arg(pad, QDir(pad).filePath(voorbeeld));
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

QString SchrijfHeel(const QString& pad, const QByteArray& inhoud)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size() || !bestand.flush() ||
        !bestand.commit())
        return Mislukt(pad);
    return {};
}

QString SchrijfA4Pdf(const QString& pad, const QString& titel,
                     const std::function<bool(QPagedPaintDevice&)>& teken)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 kan niet geschreven worden.").arg(pad);
    bool getekend = false;
    {
        QPdfWriter pdf(&bestand);
        pdf.setPageLayout(A4Blad());
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Rekenbrug " REKENBRUG_VERSION));
        getekend = teken(pdf);
    }
    // Flushed first: a write that fails while the buffer is emptied on
    // closing is not seen by commit(), which would put half a file in place.
    if (!getekend || !bestand.flush() || !bestand.commit())
        return Mislukt(pad);
    return {};
}
