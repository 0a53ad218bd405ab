/*
 * Walks the results folder one level deep, a subfolder for each child with its csv files, and sums
 * up the files changed on the given day. KijkVandaag() fills an Aankomst, either with a reason in
 * `fout` or with counts and names, and Zin() then turns that same Aankomst into Dutch text. The
 * caller passes the same folder and day to both, since the Aankomst keeps neither.
 */
#include "teacher/Arrivals.h"

#include "exercise/CountWords.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// MAP/Anna/2026-12-17_10-15-03_lokaal-12.csv, and the files that follow
// it (_2) or came back from a computer's own folder (_bewaard).
QString ComputerVan(const QString& bestandsnaam)
{
    // The name is matched as short as possible, so the optional tails stay out of it:
    // "2026-12-17_10-15-03_lokaal-12_2.csv" gives "lokaal-12". A name of another form gives an
    // empty string.
    static const QRegularExpression naam(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}_(.+?)(_\\d+)?(_bewaard)?\\.csv$"));
    const QRegularExpressionMatch m = naam.match(bestandsnaam);
    return m.hasMatch() ? m.captured(1) : QString();
}

// "Anna, Bram en Cas", in the order of the alphabet.
QString Opsomming(QStringList namen)
{
    namen.sort(Qt::CaseInsensitive);
    return QLocale(QLocale::Dutch).createSeparatedList(namen);
}

}  // namespace

Aankomst KijkVandaag(const QString& map, QDate vandaag)
{
    Aankomst a;
    const QFileInfo info(map);
    // Asked before isDir(), which is false for an empty path too and would give the line about a
    // missing folder, with no name in it.
    if (map.trimmed().isEmpty()) {
        a.fout = QStringLiteral("Kies eerst de map met de resultaten (op de pagina Resultaten).");
        return a;
    }
    if (!info.isDir()) {
        a.fout = QStringLiteral("De map %1 is niet te vinden. Is de schijf van de school verbonden?").arg(map);
        return a;
    }
    if (!info.isReadable()) {
        a.fout = QStringLiteral("De map %1 mag je niet lezen. Vraag de ICT-coördinator om leesrechten.").arg(map);
        return a;
    }
    QDirIterator kinderen(map, QDir::Dirs | QDir::NoDotAndDotDot);
    while (kinderen.hasNext()) {
        const QString kindmap = kinderen.next();
        const QString kind = kinderen.fileName();
        QDirIterator bestanden(kindmap, {QStringLiteral("*.csv")}, QDir::Files);
        while (bestanden.hasNext()) {
            bestanden.next();
            const QDateTime veranderd = bestanden.fileInfo().lastModified();
            // The day is that of the file's last change, not the one in its name, so a file copied
            // without its old time counts on the day of the copy.
            if (veranderd.date() != vandaag)
                continue;
            ++a.bestanden;
            if (!a.kinderen.contains(kind))
                a.kinderen << kind;
            // A file whose name shows no computer still counts for its child and for the total.
            if (const QString computer = ComputerVan(bestanden.fileName());
                !computer.isEmpty() && !a.computers.contains(computer))
                a.computers << computer;
            // The first file of the day is taken as it comes; after that only a later time
            // replaces it, so of two equal times the one met first stays.
            if (!a.laatste.isValid() || veranderd > a.laatste) {
                a.laatste = veranderd;
                a.laatsteKind = kind;
            }
        }
    }
    return a;
}

QString Aankomst::Zin(const QString& map, QDate vandaag) const
{
    if (!fout.isEmpty())
        return fout;
    const QString dag = QLocale(QLocale::Dutch).toString(vandaag, QStringLiteral("d MMMM"));
    if (bestanden == 0)
        return QStringLiteral("Vandaag (%1) zijn er nog geen resultaten binnengekomen in %2. Start de starter op een "
                              "leerlingcomputer, maak een oefening af met ?! en kijk dan opnieuw.")
            .arg(dag, map);
    // From here there is at least one file, so `kinderen`, `laatste` and `laatsteKind` are filled;
    // `computers` may still be empty.
    const QString wie = Aantal(kinderen.size(), u"kind", u"kinderen");
    QString zin = QStringLiteral("Vandaag (%1) zijn er resultaten binnengekomen van %2 (%3)").arg(dag, wie, Opsomming(kinderen));
    if (!computers.isEmpty())
        zin += QStringLiteral(", van %1 %2").arg(computers.size() == 1 ? QStringLiteral("de computer")
                                                                        : QStringLiteral("de computers"),
                                                 Opsomming(computers));
    zin += QStringLiteral(". Het laatst om %1, van %2.").arg(laatste.time().toString(QStringLiteral("HH:mm")), laatsteKind);
    return zin;
}
