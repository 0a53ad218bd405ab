/*
 * Recognises results files by their header row and passes their lines to a callback, once per id.
 * The files are listed and sorted before the first is read, so the copy of a line that counts is
 * the one in the file that sorts first. Problems with a file or a line become messages, and
 * reading goes on with the next.
 */
#include "results/ResultFiles.h"

#include "results/ClassList.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <unordered_set>

using namespace regelindeling;

namespace {

// A line's id is kept as a 64-bit hash: a class year is 600,000 lines,
// and two ids that hash alike are as good as impossible.
quint64 Sleutel(QByteArrayView id)
{
    quint64 h = 1469598103934665603ULL;  // FNV-1a
    for (char c : id) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

QByteArrayView ZonderBom(QByteArrayView tekst)
{
    return tekst.startsWith("\xEF\xBB\xBF") ? tekst.sliced(3) : tekst;
}

}  // namespace

bool IsResultatenbestand(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray begin = f.read(Kopregel().size() + 5);
    return ZonderBom(begin).startsWith(Kopregel());
}

QStringList LeesResultaten(const QString& map, const std::function<void(const Gelezen&)>& regel,
                           const Voortgang& voortgang)
{
    QStringList meldingen;
    QStringList paden;
    qint64 grootte = 0;
    QDirIterator it(map, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paden << it.next();
        grootte += it.fileInfo().size();
    }
    paden.sort();
    const QDir basis(map);
    std::unordered_set<quint64> gezien;
    // Room for more lines than expected: 30,000 bytes reserve 150 places for about 100 lines.
    gezien.reserve(std::size_t(grootte / 200));  // a line is some 300 bytes
    Cellen cellen;
    QByteArray ruimte;
    qsizetype klaar = 0;
    for (const QString& pad : paden) {
        if (voortgang && !voortgang(klaar++, paden.size()))
            break;
        const QString naam = basis.relativeFilePath(pad);
        if (naam == kKlasbestand)
            continue;
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly)) {
            meldingen << QStringLiteral("%1 kan niet gelezen worden; overgeslagen.").arg(naam);
            continue;
        }
        const QByteArray inhoud = f.readAll();
        QByteArrayView tekst = ZonderBom(inhoud);
        if (!tekst.startsWith(Kopregel())) {
            meldingen << QStringLiteral("%1 is geen resultatenbestand van Rekenbrug; overgeslagen.").arg(naam);
            continue;
        }
        qsizetype begin = tekst.indexOf('\n');
        int nummer = 1;
        while (begin >= 0 && begin + 1 < tekst.size()) {
            ++nummer;
            const qsizetype eind = tekst.indexOf('\n', begin + 1);
            const QByteArrayView r = tekst.sliced(begin + 1, (eind < 0 ? tekst.size() : eind + 1) - (begin + 1));
            begin = eind;
            // Without a line break the line cannot count as whole, even with all its columns: the
            // id comes last, and one ending in -12 cut to -1 would be taken for another line.
            if (eind < 0) {
                meldingen << QStringLiteral("%1: de laatste regel is maar half geschreven; overgeslagen.").arg(naam);
                break;
            }
            // Lines without an id would all have the same key, and the second would vanish as a
            // double.
            if (!SplitsRegel(r, cellen, ruimte) || cellen[kId].isEmpty()) {
                meldingen << QStringLiteral("%1, regel %2 is geen hele regel; overgeslagen.").arg(naam).arg(nummer);
                continue;
            }
            if (!gezien.insert(Sleutel(cellen[kId])).second)
                continue;
            // The views in Gelezen end with this call, as the next line reuses `cellen` and
            // `ruimte`; a callback that keeps text has to copy it. Text cells still carry the
            // apostrophe that VoegCelToe may have added.
            regel({cellen, r, naam});
        }
    }
    if (voortgang)
        voortgang(klaar, paden.size());
    return meldingen;
}
