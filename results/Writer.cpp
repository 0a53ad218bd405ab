#include "results/Writer.h"

#include "exercise/CountWords.h"
#include "results/LineFormat.h"
#include "results/Names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Klok = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Below this a share counts as full: a day of lines is a few hundred
// kilobytes.
constexpr qint64 kMinsteRuimte = 256 * 1024;
constexpr auto kEersteWacht = 1s;
constexpr auto kLangsteWacht = 30s;

QByteArray Pad(const QString& pad)
{
    return QFile::encodeName(pad);
}

// Writes everything, through short writes and interrupted calls; 0 or the
// error.
int SchrijfAlles(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype over = data.size();
    while (over > 0) {
        const ssize_t n = ::write(fd, p, size_t(over));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        over -= n;
    }
    return 0;
}

enum class Sync { Ja, Nee };

// Writes, syncs unless told not to, and closes; the first error counts.
int SchrijfEnSluit(int fd, const QByteArray& data, Sync sync = Sync::Ja)
{
    int fout = SchrijfAlles(fd, data);
    // Some file systems cannot sync a file; what they have is all there is.
    if (fout == 0 && sync == Sync::Ja && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        fout = errno;
    if (::close(fd) != 0 && fout == 0 && errno != EINTR)
        fout = errno;
    return fout;
}

// A file created new, never one that exists: 0, EEXIST before anything was
// written, or another error.
int MaakNieuw(const QString& pad, const QByteArray& data, mode_t rechten, Sync sync = Sync::Ja)
{
    const int fd = ::open(Pad(pad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechten);
    if (fd < 0)
        return errno;
    return SchrijfEnSluit(fd, data, sync);
}

int VoegToe(const QString& pad, const QByteArray& data)
{
    const int fd = ::open(Pad(pad).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return errno;
    return SchrijfEnSluit(fd, data);
}

int MaakMap(const QString& pad, mode_t rechten)
{
    if (::mkdir(Pad(pad).constData(), rechten) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

bool Vol(int fout)
{
    return fout == ENOSPC || fout == EDQUOT || fout == EFBIG;
}

bool GeenRecht(int fout)
{
    return fout == EACCES || fout == EPERM || fout == EROFS;
}

QString Waarom(int fout, const QString& map)
{
    if (Vol(fout))
        return QStringLiteral("de map %1 voor de resultaten is vol; maak er ruimte.").arg(map);
    if (GeenRecht(fout))
        return QStringLiteral("in de map %1 mogen geen resultaten geschreven worden; geef deze gebruiker het recht "
                              "om er mappen en bestanden in te maken.")
            .arg(map);
    return QStringLiteral("de resultaten kunnen niet in de map %1 geschreven worden (%2).")
        .arg(map, QString::fromLocal8Bit(std::strerror(fout)));
}

struct Wachtend
{
    QString id;
    QByteArray regel;
    bool bewaard = false;  // also in the data folder
};

}  // namespace

struct Resultatenschrijver::Gedeeld
{
    Schrijfplek plek;
    QString kindmap;   // MAP/<child>
    QString wachtmap;  // <data folder>/<MAP's key>/<child>

    std::mutex m;
    std::condition_variable cv;
    std::deque<Wachtend> wachtrij;
    bool stoppen = false;
    bool klaar = false;
    bool inDataMap = false;  // lines of this run were kept in the data folder
    std::function<void(const QString&)> opInMap;

    // Only the writer's thread: the file written to and whether the last
    // write to it succeeded.
    int vervolg = 1;
    bool bruikbaar = false;

    // Whoever writes to the data folder holds this; the end of the run may
    // have to do it while the thread hangs on the share.
    std::timed_mutex bewaarSlot;
    int bewaarVervolg = 1;
    bool bewaarBruikbaar = false;
    std::vector<QString> bewaard;  // the files in the data folder that this run made

    QString Bestand(int n) const { return kindmap + u'/' + RunBestand(plek.start, plek.computer, n); }

    // The first file of the run; 0 or the error, with nothing left behind.
    int Begin()
    {
        if (int fout = MaakMap(kindmap, 0777); fout != 0)
            return fout;
        // The header alone is not synced: nothing of the child's is in it
        // yet, and the sync of the first line takes the whole file along.
        // That keeps a sync out of the time the window takes to open.
        for (;; ++vervolg) {
            const int fout = MaakNieuw(Bestand(vervolg), Bestandskop(), 0666, Sync::Nee);
            if (fout == EEXIST)
                continue;  // another run of the same second
            if (fout != 0)
                ::unlink(Pad(Bestand(vervolg)).constData());
            bruikbaar = fout == 0;
            return fout;
        }
    }

    // Writes a batch of lines to MAP: appended to the run's file while that
    // is known to be whole, else in the next file of the run.
    bool NaarMap(const QByteArray& regels)
    {
        if (bruikbaar) {
            if (VoegToe(Bestand(vervolg), regels) == 0)
                return true;
            bruikbaar = false;
        }
        // The file that failed is left as it is; the next one is new. A name
        // that exists belongs to another run or to an earlier attempt.
        for (int poging = 0; poging < 1000; ++poging) {
            ++vervolg;
            int fout = MaakNieuw(Bestand(vervolg), Bestandskop() + regels, 0666);
            if (fout == ENOENT && MaakMap(kindmap, 0777) == 0)
                fout = MaakNieuw(Bestand(vervolg), Bestandskop() + regels, 0666);
            if (fout == EEXIST)
                continue;
            bruikbaar = fout == 0;
            return bruikbaar;
        }
        return false;
    }

    // Keeps the lines that wait in the data folder, in a file that starts
    // with the header, so that it also opens by itself. After a failed write
    // that file is left, as on MAP. Holds bewaarSlot.
    bool NaarDataMap(const QByteArray& regels)
    {
        const QString sleutelmap = QFileInfo(wachtmap).path();
        for (const QString& m : {plek.reserve, QFileInfo(sleutelmap).path(), sleutelmap, wachtmap})
            if (MaakMap(m, 0700) != 0)
                return false;
        const auto pad = [this] { return wachtmap + u'/' + RunBestand(plek.start, plek.computer, bewaarVervolg); };
        int fout = 0;
        if (bewaarBruikbaar) {
            fout = VoegToe(pad(), regels);
        } else {
            while ((fout = MaakNieuw(pad(), Bestandskop() + regels, 0600)) == EEXIST)
                ++bewaarVervolg;
            bewaard.push_back(pad());
        }
        bewaarBruikbaar = fout == 0;
        if (fout != 0)
            ++bewaarVervolg;
        return fout == 0;
    }

    // Keeps every waiting line that is not kept yet; true when all are.
    bool BewaarWachtende(std::unique_lock<std::mutex>& slot)
    {
        QByteArray regels;
        std::vector<QString> ids;
        for (const Wachtend& w : wachtrij)
            if (!w.bewaard) {
                regels += w.regel;
                ids.push_back(w.id);
            }
        if (ids.empty())
            return true;
        slot.unlock();
        bool gelukt = false;
        {
            std::unique_lock<std::timed_mutex> bewaarder(bewaarSlot, std::defer_lock);
            if (bewaarder.try_lock_for(2s))
                gelukt = NaarDataMap(regels);
        }
        slot.lock();
        if (gelukt) {
            inDataMap = true;
            for (Wachtend& w : wachtrij)
                if (std::find(ids.begin(), ids.end(), w.id) != ids.end())
                    w.bewaard = true;
        }
        return gelukt;
    }

    // Everything that waited is in MAP: the copies in the data folder go.
    void RuimBewaardeOp()
    {
        std::unique_lock<std::timed_mutex> bewaarder(bewaarSlot, std::defer_lock);
        if (!bewaarder.try_lock_for(2s))
            return;
        for (const QString& pad : bewaard)
            ::unlink(Pad(pad).constData());
        bewaard.clear();
        bewaarBruikbaar = false;
        ++bewaarVervolg;
    }

    void Draai();
};

namespace {

// Moves the lines that earlier runs left in the data folder for this MAP
// into it, each file as a new file of its run. A file goes from the data
// folder only once MAP has it whole; should the program stop in between, it
// is moved again and the overview counts its lines once, by their ids. Two
// programs that start at once do not both move it.
void BrengOver(const QString& map, const QString& reserve)
{
    const QString wachtmap = WachtmapVoor(reserve, map);
    if (!QFileInfo(wachtmap).isDir())
        return;
    QLockFile slot(wachtmap + QStringLiteral("/.bezig"));
    if (!slot.tryLock(0))
        return;
    QDirIterator it(wachtmap, {QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList kindmappen;
    while (it.hasNext()) {
        const QFileInfo bestand(it.next());
        QFile in(bestand.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhoud = in.readAll();
        in.close();
        const QString kindmap = map + u'/' + bestand.dir().dirName();
        kindmappen << bestand.path();
        if (MaakMap(kindmap, 0777) != 0)
            return;
        for (int n = 1; n < 1000; ++n) {
            const QString doel = kindmap + u'/' + bestand.completeBaseName() + QStringLiteral("_bewaard") +
                                 (n > 1 ? u'_' + QString::number(n) : QString()) + QStringLiteral(".csv");
            const int fout = MaakNieuw(doel, inhoud, 0666);
            if (fout == EEXIST)
                continue;
            if (fout != 0)
                return;  // MAP does not take it now: another time
            QFile::remove(bestand.filePath());
            break;
        }
    }
    // Folders that are empty now go; the lock's file goes as it is let go.
    for (const QString& m : kindmappen)
        QDir().rmdir(m);
    slot.unlock();
    QDir().rmdir(wachtmap);
}

}  // namespace

void Resultatenschrijver::Gedeeld::Draai()
{
    BrengOver(plek.map, plek.reserve);
    auto wacht = std::chrono::duration_cast<Klok::duration>(kEersteWacht);
    auto volgende = Klok::now();
    std::unique_lock slot(m);
    while (true) {
        cv.wait(slot, [&] { return stoppen || !wachtrij.empty(); });
        if (wachtrij.empty())
            break;  // stopped with nothing left
        if (!stoppen && Klok::now() < volgende) {
            cv.wait_until(slot, volgende, [&] { return stoppen; });
            continue;
        }
        QByteArray regels;
        const std::size_t aantal = wachtrij.size();
        for (const Wachtend& w : wachtrij)
            regels += w.regel;
        slot.unlock();
        const bool gelukt = NaarMap(regels);
        slot.lock();
        if (gelukt) {
            std::vector<QString> ids;
            for (std::size_t i = 0; i < aantal; ++i) {
                ids.push_back(wachtrij.front().id);
                wachtrij.pop_front();
            }
            wacht = std::chrono::duration_cast<Klok::duration>(kEersteWacht);
            const auto melden = opInMap;
            // Once nothing waits, every line kept in the data folder is in MAP.
            const bool opruimen = wachtrij.empty() && inDataMap;
            if (opruimen)
                inDataMap = false;
            slot.unlock();
            if (melden)
                for (const QString& id : ids)
                    melden(id);
            if (opruimen)
                RuimBewaardeOp();
            slot.lock();
            continue;
        }
        // MAP does not take them now: kept in the data folder meanwhile, and
        // tried again later; at the end of the run, that is where they stay.
        BewaarWachtende(slot);
        if (stoppen)
            break;
        volgende = Klok::now() + wacht;
        wacht = std::min<Klok::duration>(wacht * 2, kLangsteWacht);
    }
    klaar = true;
    cv.notify_all();
}

QString WachtmapVoor(const QString& reserve, const QString& map)
{
    const QByteArray sleutel =
        QCryptographicHash::hash(QDir::cleanPath(QFileInfo(map).absoluteFilePath()).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return reserve + QStringLiteral("/wachtend/") + QString::fromLatin1(sleutel);
}

Resultatenschrijver::Resultatenschrijver(std::shared_ptr<Gedeeld> gedeeld) : gedeeld_(std::move(gedeeld)) {}

std::unique_ptr<Resultatenschrijver> Resultatenschrijver::Open(const Schrijfplek& plek,
                                                               std::chrono::milliseconds wachttijd, QString& fout)
{
    auto g = std::make_shared<Gedeeld>();
    g->plek = plek;
    g->plek.map = QDir::cleanPath(QFileInfo(plek.map).absoluteFilePath());
    g->kindmap = g->plek.map + u'/' + VeiligeNaam(plek.leerling);
    g->wachtmap = WachtmapVoor(plek.reserve, g->plek.map) + u'/' + VeiligeNaam(plek.leerling);
    const QString& map = plek.map;

    // Asked on a thread of its own: a share that hangs must not hold the
    // program beyond the wait.
    auto begonnen = std::make_shared<std::promise<int>>();
    std::future<int> uitslag = begonnen->get_future();
    std::thread([g, begonnen] {
        struct stat info{};
        if (::stat(Pad(g->plek.map).constData(), &info) != 0) {
            begonnen->set_value(errno == ENOENT ? -ENOENT : errno);
            return;
        }
        if (!S_ISDIR(info.st_mode)) {
            begonnen->set_value(-ENOTDIR);
            return;
        }
        // Unknown (-1) where the system cannot say: then the writing will.
        const qint64 ruimte = QStorageInfo(g->plek.map).bytesAvailable();
        if (ruimte >= 0 && ruimte < kMinsteRuimte) {
            begonnen->set_value(ENOSPC);
            return;
        }
        const int fout = g->Begin();
        begonnen->set_value(fout);
        if (fout == 0)
            g->Draai();
        else
            g->klaar = true;
    }).detach();

    if (uitslag.wait_for(wachttijd) != std::future_status::ready) {
        {
            std::lock_guard slot(g->m);
            g->stoppen = true;
        }
        g->cv.notify_all();
        fout = QStringLiteral("de map %1 voor de resultaten antwoordt niet; is de server bereikbaar?").arg(map);
        return nullptr;
    }
    const int antwoord = uitslag.get();
    if (antwoord == -ENOENT)
        fout = QStringLiteral("de map %1 voor de resultaten bestaat niet.").arg(map);
    else if (antwoord == -ENOTDIR)
        fout = QStringLiteral("%1 is geen map; geef de map voor de resultaten.").arg(map);
    else if (antwoord != 0)
        fout = Waarom(antwoord, map);
    if (antwoord != 0)
        return nullptr;
    return std::unique_ptr<Resultatenschrijver>(new Resultatenschrijver(std::move(g)));
}

Resultatenschrijver::~Resultatenschrijver()
{
    if (!gesloten_)
        Sluit(3s);
}

void Resultatenschrijver::Schrijf(const QString& id, const QByteArray& regel)
{
    {
        std::lock_guard slot(gedeeld_->m);
        if (OpInMap && !gedeeld_->opInMap)
            gedeeld_->opInMap = OpInMap;
        gedeeld_->wachtrij.push_back({id, regel, false});
    }
    gedeeld_->cv.notify_all();
}

QString Resultatenschrijver::Bestand() const
{
    return gedeeld_->Bestand(1);
}

QString Resultatenschrijver::Sluit(std::chrono::milliseconds wachttijd)
{
    if (gesloten_)
        return {};
    gesloten_ = true;
    Gedeeld& g = *gedeeld_;
    std::unique_lock slot(g.m);
    g.stoppen = true;
    g.cv.notify_all();
    g.cv.wait_for(slot, wachttijd, [&g] { return g.klaar; });
    if (g.wachtrij.empty())
        return {};
    // The thread hangs on the share: what it has not kept is kept here, and
    // the thread is left to the end of the program.
    const bool bewaard = g.klaar || g.BewaarWachtende(slot);
    bool alles = bewaard;
    for (const Wachtend& w : g.wachtrij)
        alles = alles && w.bewaard;
    const int aantal = int(g.wachtrij.size());
    const QString oefeningen = Oefeningen(aantal);
    if (!alles)
        return QStringLiteral("%1 van deze les konden niet in %2 en niet in %3 bewaard worden.")
            .arg(oefeningen, g.plek.map, QFileInfo(g.wachtmap).path());
    return QStringLiteral("%1 van deze les konden niet in %2 geschreven worden; ze staan in %3 en gaan naar %2 "
                          "bij de volgende start met deze map.")
        .arg(oefeningen, g.plek.map, QFileInfo(g.wachtmap).path());
}
