#include "paper/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Soort = Schrijffout::Soort;

Schrijffout Fout(Soort soort, const QString& pad)
{
    return {soort, pad, QFileInfo::exists(pad)};
}

// The temporary file takes the owner and the group of the file that it
// replaces: the permissions that QSaveFile copies mean little under
// another. Only root may give a file to another owner; the group anyone
// may keep who belongs to it. A group that cannot be kept fails the
// writing, unless it has no other rights than everybody has. On a share
// that gives every file the same owner and group there is nothing to do.
bool HoudEigenaar(int fd, const QString& pad)
{
    struct stat oud{}, nieuw{};
    if (::stat(QFile::encodeName(pad).constData(), &oud) != 0)
        return errno == ENOENT;  // gone meanwhile: nothing to keep
    if (::fstat(fd, &nieuw) != 0)
        return false;
    if (nieuw.st_uid == oud.st_uid && nieuw.st_gid == oud.st_gid)
        return true;
    if (::fchown(fd, oud.st_uid, oud.st_gid) == 0 || ::fchown(fd, uid_t(-1), oud.st_gid) == 0)
        return true;
    return (oud.st_mode & S_IRWXG) >> 3 == (oud.st_mode & S_IRWXO);
}

// Synced before it takes the name: a share may say only now that it could
// not keep what was written. QSaveFile syncs too, but does not say whether
// it could.
bool Sync(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

}  // namespace

Schrijffout WaaromNietTeSchrijven(const QString& pad, Bestaand bestaand)
{
    if (pad.trimmed().isEmpty())
        return {Soort::GeenNaam, pad, false};
    const QFileInfo bestand(pad);
    if (bestand.isDir())
        return {Soort::IsMap, pad, false};
    if (bestand.exists() && bestaand == Bestaand::Laten)
        return {Soort::BestaatAl, pad, true};
    const QFileInfo map(bestand.absolutePath());
    if (map.exists() && !map.isDir())
        return {Soort::GeenMap, pad, false};
    if (!map.exists())
        return {Soort::MapOntbreekt, pad, false};
    if (!map.isWritable())
        return {Soort::MapDicht, pad, bestand.exists()};
    if (bestand.exists() && !bestand.isWritable())
        return {Soort::AlleenLezen, pad, true};
    return {};
}

Schrijffout SchrijfHeel(const QString& pad, const std::function<bool(QIODevice&)>& schrijf)
{
    if (Schrijffout fout = WaaromNietTeSchrijven(pad, Bestaand::Vervangen))
        return fout;
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) {
        const bool geweigerd = errno == EACCES || errno == EPERM;
        return Fout(geweigerd ? Soort::GeenToegang : Soort::Mislukt, pad);
    }
    if (!HoudEigenaar(bestand.handle(), pad))
        return Fout(Soort::GeenToegang, pad);  // the temporary file goes with `bestand`
    // Flushed before the commit: commit() does not see a write that fails
    // as the buffer is emptied on closing, and would put half a file in the
    // old one's place.
    if (!schrijf(bestand) || !bestand.flush() || !Sync(bestand.handle()) || !bestand.commit())
        return Fout(Soort::Mislukt, pad);
    return {};
}

Schrijffout SchrijfHeel(const QString& pad, const QByteArray& inhoud)
{
    return SchrijfHeel(pad, [&inhoud](QIODevice& bestand) { return bestand.write(inhoud) == inhoud.size(); });
}

QString AlsRegel(const Schrijffout& fout, const QString& voorbeeld)
{
    const QString& pad = fout.pad;
    const QString map = QFileInfo(pad).path();
    switch (fout.soort) {
    case Soort::Geen:
        return {};
    case Soort::GeenNaam:
        return QStringLiteral("geef de naam van een bestand, zoals %1.").arg(voorbeeld);
    case Soort::IsMap:
        return QStringLiteral("%1 is een map; geef de naam van een bestand, zoals %2.")
            .arg(pad, QDir(pad).filePath(voorbeeld));
    case Soort::BestaatAl:
        return QStringLiteral("%1 bestaat al; kies een andere naam, of geef --overschrijven om het te vervangen.")
            .arg(pad);
    case Soort::GeenMap:
        return QStringLiteral("%1 is geen map.").arg(map);
    case Soort::MapOntbreekt:
        return QStringLiteral("de map %1 bestaat niet.").arg(map);
    case Soort::MapDicht:
        return QStringLiteral("in de map %1 mag niet geschreven worden.").arg(map);
    case Soort::AlleenLezen:
        return QStringLiteral("%1 mag niet veranderd worden.").arg(pad);
    case Soort::GeenToegang:
        return QStringLiteral("%1 kan niet geschreven worden.").arg(pad);
    case Soort::Mislukt:
        break;
    }
    return QStringLiteral("het schrijven van %1 is mislukt (is de schijf vol?); er is niets veranderd.").arg(pad);
}

QString AlsZin(const Schrijffout& fout, const QString& wat)
{
    const QString& pad = fout.pad;
    const QString map = QDir::toNativeSeparators(QFileInfo(pad).absolutePath());
    const QString nietBewaard = QStringLiteral(" %1 is niet bewaard.").arg(wat);
    const QString oud = fout.oudBestand ? QStringLiteral(" Het bestand dat er stond, is niet veranderd.") : nietBewaard;
    switch (fout.soort) {
    case Soort::Geen:
        return {};
    case Soort::GeenNaam:
        return QStringLiteral("Kies eerst waar %1 moet komen.").arg(wat.toLower());
    case Soort::IsMap:
        return QStringLiteral("%1 is een map; kies de naam van een bestand.").arg(pad) + nietBewaard;
    case Soort::BestaatAl:
        return QStringLiteral("%1 bestaat al.").arg(pad) + nietBewaard;
    case Soort::GeenMap:
        return QStringLiteral("%1 is geen map.").arg(map) + nietBewaard;
    case Soort::MapOntbreekt:
        return QStringLiteral("De map %1 is niet te vinden. Is de schijf van de school verbonden?").arg(map) +
               nietBewaard;
    case Soort::MapDicht:
        return QStringLiteral("Je mag niet schrijven in de map %1. Vraag de ICT-coördinator om schrijfrechten.")
                   .arg(map) +
               nietBewaard;
    case Soort::AlleenLezen:
        return QStringLiteral("%1 mag niet veranderd worden (het is alleen-lezen).").arg(pad) + nietBewaard;
    case Soort::GeenToegang:
        return QStringLiteral("%1 kon niet bewaard worden in %2: je mag daar niet schrijven.").arg(wat, pad) + oud;
    case Soort::Mislukt:
        break;
    }
    return QStringLiteral("%1 kon niet bewaard worden in %2: het schrijven mislukte. Is de schijf vol, of is de "
                          "verbinding met de server weg?")
               .arg(wat, pad) +
           oud;
}
