/*
 * Checks a place and then writes there through QSaveFile. BewaarVeilig first asks
 * WaaromNietBewaren, which can name the obstacle precisely, but the write itself decides, as a
 * share can change between the two. Both return an empty text when nothing is wrong.
 */
#include "teacher/Saving.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

// The tests go from the path to its folder to the file, and the first that fails gives the
// sentence. For /klas/reeks.txt that means: /klas must exist, be a folder and be writable, and
// then reeks.txt itself may not be read-only.
QString WaaromNietBewaren(const QString& pad, const QString& wat)
{
    const QFileInfo bestand(pad);
    const QString map = QDir::toNativeSeparators(bestand.absolutePath());
    const QString nietBewaard = QStringLiteral(" %1 is niet bewaard.").arg(wat);
    if (pad.trimmed().isEmpty())
        return QStringLiteral("Kies eerst waar %1 moet komen.").arg(wat.toLower());
    if (bestand.isDir())
        return QStringLiteral("%1 is een map; kies de naam van een bestand.").arg(pad) + nietBewaard;
    const QFileInfo mapInfo(bestand.absolutePath());
    if (!mapInfo.exists())
        return QStringLiteral("De map %1 is niet te vinden. Is de schijf van de school verbonden?").arg(map) +
               nietBewaard;
    if (!mapInfo.isDir())
        return QStringLiteral("%1 is geen map.").arg(map) + nietBewaard;
    if (!mapInfo.isWritable())
        return QStringLiteral("Je mag niet schrijven in de map %1. Vraag de ICT-coördinator om schrijfrechten.")
                   .arg(map) +
               nietBewaard;
    // Existence comes first: isWritable is also false for a file that is not there yet, and that
    // is no obstacle.
    if (bestand.exists() && !bestand.isWritable())
        return QStringLiteral("%1 mag niet veranderd worden (het is alleen-lezen).").arg(pad) + nietBewaard;
    return {};
}

QString BewaarVeilig(const QString& pad, const QByteArray& inhoud, const QString& wat)
{
    if (QString waarom = WaaromNietBewaren(pad, wat); !waarom.isEmpty())
        return waarom;
    // When a step below fails, the ones after it are skipped, commit() included; QSaveFile then
    // throws its temporary file away.
    QSaveFile bestand(pad);
    // Flushed before the commit: commit() does not see a write that fails
    // as the buffer is emptied on closing, and would put half a file in
    // the old one's place.
    const bool gelukt = bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size() &&
                        bestand.flush() && bestand.commit();
    if (gelukt)
        return {};
    const QString oud = QFileInfo::exists(pad) ? QStringLiteral(" Het bestand dat er stond, is niet veranderd.")
                                               : QStringLiteral(" %1 is niet bewaard.").arg(wat);
    if (bestand.error() == QFileDevice::PermissionsError)
        return QStringLiteral("%1 kon niet bewaard worden in %2: je mag daar niet schrijven.").arg(wat, pad) + oud;
    return QStringLiteral("%1 kon niet bewaard worden in %2: het schrijven mislukte. Is de schijf vol, of is de "
                          "verbinding met de server weg?")
               .arg(wat, pad) +
           oud;
}
