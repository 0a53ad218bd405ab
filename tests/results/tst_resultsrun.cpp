// The writer in real runs of a child at work (results_probe): killed at a
// random moment, thirty at once on one MAP, a MAP that cannot be used at
// start, a folder that the child may add to but not list, and a MAP that
// goes away during the lesson, and stays away until the end of it.
//
// Parts that need another user or a mount of their own (a folder that is
// not writable, or full, for a child who is not root) run as root only, as
// CI does.
#include "results/LineFormat.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProbe = QStringLiteral(RESULTS_PROBE);
constexpr int kNobody = 65534;

// Why the probe cannot run as the user nobody here, or nothing: that needs
// root, and every folder on the way to the probe open to others (in a
// chroot unpacked into a private folder not even / is).
const char* WaaromNietAlsNobody()
{
    if (::geteuid() != 0)
        return "needs root to work as another user";
    static const bool bereikt =
        QProcess::execute(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                      QStringLiteral("--clear-groups"), QStringLiteral("test"),
                                                      QStringLiteral("-x"), kProbe}) == 0;
    return bereikt ? nullptr : "the user nobody cannot reach the probe: a folder on its way is closed to others";
}

// A full folder is a small tmpfs in a mount namespace of the probe's own.
// In a chroot whose root is no mount point, unshare cannot make one.
bool OwnMountNamespace()
{
    return QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) == 0;
}

// What MAP holds: every line by id, and the runs that wrote each file.
struct Inhoud
{
    QHash<QString, int> keer;             // how often each id stands in MAP
    QHash<QString, QSet<QString>> runs;   // file -> the runs whose lines it holds
    QStringList kapot;                    // lines that are not whole
    int bestanden = 0;
};

Inhoud LeesMap(const QString& map)
{
    Inhoud inhoud;
    QDirIterator it(map, {QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(pad));
        const QByteArray tekst = f.readAll();
        ++inhoud.bestanden;
        if (!tekst.startsWith(Bestandskop())) {
            inhoud.kapot << pad + QStringLiteral(": no header");
            continue;
        }
        const QList<QByteArray> regels = tekst.mid(Bestandskop().size()).split('\n');
        for (qsizetype i = 0; i < regels.size(); ++i) {
            if (i == regels.size() - 1) {
                if (!regels[i].isEmpty())
                    inhoud.kapot << pad + QStringLiteral(": a last line without its end");
                break;
            }
            const std::optional<Oefenregel> r = LeesRegel(regels[i] + '\n');
            if (!r) {
                inhoud.kapot << pad + QStringLiteral(": ") + QString::fromUtf8(regels[i]);
                continue;
            }
            ++inhoud.keer[r->id];
            inhoud.runs[pad] << r->id.section(u'-', 0, 0);
        }
    }
    return inhoud;
}

// A run of the probe, with what it said and when.
class Kind
{
public:
    Kind(const QString& map, const QString& naam, const QString& data, quint64 zaad, int aantal, int pauze,
         bool alsNobody = false)
    {
        QStringList args{QStringLiteral("kind"), map, naam, data, QString::number(zaad), QString::number(aantal),
                         QString::number(pauze)};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (alsNobody) {
            env.insert(QStringLiteral("HOME"), data);
            p_.setProcessEnvironment(env);
            args.prepend(kProbe);
            args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups")} + args;
            p_.start(QStringLiteral("setpriv"), args);
        } else {
            p_.start(kProbe, args);
        }
        klok_.start();
        if (!p_.waitForStarted())
            qFatal("the probe did not start");
    }
    ~Kind()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished();
        }
    }

    // Reads what it said so far, for at most `ms` milliseconds.
    void Lees(int ms)
    {
        QElapsedTimer t;
        t.start();
        do {
            p_.waitForReadyRead(std::max<qint64>(1, std::min<qint64>(20, ms - t.elapsed())));
            Verwerk();
        } while (t.elapsed() < ms && p_.state() != QProcess::NotRunning);
    }
    // Reads until `n` lines are made: the child is at work.
    void LeesTot(int n)
    {
        QElapsedTimer t;
        t.start();
        while (gemaakt.size() < n && t.elapsed() < 60000 && p_.state() != QProcess::NotRunning)
            Lees(20);
    }
    bool Wacht(int ms)
    {
        const bool klaar = p_.waitForFinished(ms);
        Verwerk();
        return klaar;
    }
    void Dood()
    {
        ::kill(pid_t(p_.processId()), SIGKILL);
        gedood_ = klok_.elapsed();
        p_.waitForFinished();
        Verwerk();
    }

    QHash<QString, qint64> gemaakt;  // id -> when it was said to be made, in ms
    QSet<QString> afgemaakt;
    QSet<QString> inMap;
    QStringList meldingen;
    bool einde = false;
    qint64 gedood_ = -1;
    QString uitvoer;

private:
    void Verwerk()
    {
        rest_ += p_.readAllStandardOutput();
        qsizetype eind;
        while ((eind = rest_.indexOf('\n')) >= 0) {
            const QString regel = QString::fromUtf8(rest_.left(eind));
            rest_.remove(0, eind + 1);
            uitvoer += regel + u'\n';
            const QStringList w = regel.split(u' ');
            if (w[0] == QLatin1String("gemaakt") && w.size() == 3) {
                gemaakt.insert(w[1], klok_.elapsed());
                if (w[2] == QLatin1String("ja"))
                    afgemaakt << w[1];
            } else if (w[0] == QLatin1String("inmap") && w.size() == 2) {
                inMap << w[1];
            } else if (w[0] == QLatin1String("melding")) {
                meldingen << regel.mid(8);
            } else if (w[0] == QLatin1String("einde")) {
                einde = true;
            }
        }
    }

    QProcess p_;
    QElapsedTimer klok_;
    QByteArray rest_;
};

QString Open(const QStringList& voor, const QString& map, const QString& data, int& status)
{
    QProcess p;
    QStringList args = voor;
    args << kProbe << QStringLiteral("open") << map << QStringLiteral("Anna") << data;
    p.start(args.takeFirst(), args);
    p.waitForFinished(60000);
    status = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Bezit(const QString& pad, mode_t rechten)
{
    if (::chown(QFile::encodeName(pad).constData(), kNobody, kNobody) != 0 ||
        ::chmod(QFile::encodeName(pad).constData(), rechten) != 0)
        qFatal("cannot hand %s over", qPrintable(pad));
}

// The child's folder and its files closed to writing, or open again, as a
// share that goes away and comes back.
void Dicht(const QString& kindmap, bool dicht)
{
    QDirIterator it(kindmap, QDir::Files);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), dicht ? 0444 : 0644);
    if (::chmod(QFile::encodeName(kindmap).constData(), dicht ? 0555 : 0777) != 0)
        qFatal("cannot close %s", qPrintable(kindmap));
}

QStringList Bestanden(const QString& map)
{
    QStringList namen;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << it.next();
    return namen;
}

}  // namespace

class ResultsRunTest : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomLosesNothingFinished()
    {
        const int runs = qEnvironmentVariableIntValue("REKENBRUG_KILL_RUNS") > 0
                             ? qEnvironmentVariableIntValue("REKENBRUG_KILL_RUNS")
                             : 25;
        const quint32 zaad = QRandomGenerator::global()->generate();
        qInfo("kill seed %u (REKENBRUG_KILL_SEED replays it)", zaad);
        QRandomGenerator kans(qEnvironmentVariableIsSet("REKENBRUG_KILL_SEED")
                                  ? quint32(qEnvironmentVariableIntValue("REKENBRUG_KILL_SEED"))
                                  : zaad);
        int regels = 0;
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir map, data;
            Kind kind(map.path(), QStringLiteral("Anna"), data.path(), kans.generate(), 0, int(kans.bounded(2, 15)));
            kind.Lees(int(kans.bounded(500, 4000)));
            kind.Dood();
            const Inhoud inhoud = LeesMap(map.path());
            QVERIFY2(inhoud.kapot.isEmpty(), qPrintable(inhoud.kapot.join(u'\n')));
            for (auto it = inhoud.keer.cbegin(); it != inhoud.keer.cend(); ++it) {
                QVERIFY2(it.value() == 1, qPrintable(it.key() + QStringLiteral(" twice")));
                QVERIFY2(kind.gemaakt.contains(it.key()), qPrintable(it.key() + QStringLiteral(" never made")));
            }
            // Every line said to be in MAP is, and so is every one made two
            // seconds before the kill: the writer takes milliseconds, and a
            // busy machine gets two seconds to spare.
            for (const QString& id : kind.inMap)
                QVERIFY2(inhoud.keer.contains(id), qPrintable(id + QStringLiteral(" was in MAP and is lost")));
            for (auto it = kind.gemaakt.cbegin(); it != kind.gemaakt.cend(); ++it)
                if (it.value() < kind.gedood_ - 2000)
                    QVERIFY2(inhoud.keer.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is lost")));
            regels += int(inhoud.keer.size());
        }
        QVERIFY2(regels > runs * 5, "the children hardly worked before they were killed");
    }

    void thirtyAtOnce()
    {
        QTemporaryDir map, data;
        std::vector<std::unique_ptr<Kind>> kinderen;
        for (int i = 0; i < 30; ++i)  // ten children, each on three computers that start at once
            kinderen.push_back(std::make_unique<Kind>(map.path(), QStringLiteral("Kind %1").arg(i % 10), data.path(),
                                                      quint64(100 + i), 15, 0));
        QSet<QString> gemaakt;
        for (auto& k : kinderen) {
            QVERIFY(k->Wacht(240000));
            QVERIFY2(k->einde && k->meldingen.isEmpty(), qPrintable(k->uitvoer));
            for (auto it = k->gemaakt.cbegin(); it != k->gemaakt.cend(); ++it)
                gemaakt << it.key();
        }
        const Inhoud inhoud = LeesMap(map.path());
        QVERIFY2(inhoud.kapot.isEmpty(), qPrintable(inhoud.kapot.join(u'\n')));
        QCOMPARE(QSet<QString>(inhoud.keer.keyBegin(), inhoud.keer.keyEnd()), gemaakt);
        for (int keer : inhoud.keer)
            QCOMPARE(keer, 1);
        QSet<QString> runs;
        for (auto it = inhoud.runs.cbegin(); it != inhoud.runs.cend(); ++it) {
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QStringLiteral(" holds two runs")));
            runs += it.value();
        }
        QCOMPARE(runs.size(), 30);
        QCOMPARE(inhoud.bestanden, 30);
        QVERIFY(Bestanden(data.path()).isEmpty());
    }

    void unusableMapAtStart()
    {
        QTemporaryDir plek, data;
        int status = 0;
        const QString weg = plek.filePath(QStringLiteral("weg"));
        QCOMPARE(Open({}, weg, data.path(), status), QStringLiteral("de map %1 voor de resultaten bestaat niet.").arg(weg));
        QCOMPARE(status, 2);
        QVERIFY(!QFileInfo::exists(weg));

        const QString bestand = plek.filePath(QStringLiteral("bestand"));
        QFile(bestand).open(QIODevice::WriteOnly);
        QCOMPARE(Open({}, bestand, data.path(), status),
                 QStringLiteral("%1 is geen map; geef de map voor de resultaten.").arg(bestand));
        QCOMPARE(status, 2);
        QCOMPARE(QFileInfo(bestand).size(), 0);

        if (const char* waarom = WaaromNietAlsNobody())
            QSKIP(waarom);
        const QString dicht = plek.filePath(QStringLiteral("dicht"));
        QDir().mkdir(dicht);
        ::chmod(QFile::encodeName(dicht).constData(), 0555);
        Bezit(data.path(), 0700);
        QVERIFY(Open({QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups")},
                     dicht, data.path(), status)
                    .startsWith(QStringLiteral("in de map %1 mogen geen resultaten geschreven worden").arg(dicht)));
        QCOMPARE(status, 2);
        QVERIFY(Bestanden(dicht).isEmpty());

        if (!OwnMountNamespace())
            QSKIP("a full folder needs a mount namespace of its own, which unshare cannot make here");
        const QString vol = plek.filePath(QStringLiteral("vol"));
        QDir().mkdir(vol);
        const QString melding = Open({QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"),
                                      QStringLiteral("-c"),
                                      QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\" && exec \"$@\""), vol},
                                     vol, data.path(), status);
        QCOMPARE(melding, QStringLiteral("de map %1 voor de resultaten is vol; maak er ruimte.").arg(vol));
        QCOMPARE(status, 2);
    }

    void folderThatCanBeAddedToButNotListed()
    {
        if (const char* waarom = WaaromNietAlsNobody())
            QSKIP(waarom);
        QTemporaryDir map, data;
        Bezit(map.path(), 0333);  // create, but not list or read
        Bezit(data.path(), 0700);
        Kind kind(map.path(), QStringLiteral("Zoë"), data.path(), 7, 12, 0, true);
        QVERIFY(kind.Wacht(60000));
        QVERIFY2(kind.einde && kind.meldingen.isEmpty(), qPrintable(kind.uitvoer));
        const Inhoud inhoud = LeesMap(map.path());
        QCOMPARE(QSet<QString>(inhoud.keer.keyBegin(), inhoud.keer.keyEnd()),
                 QSet<QString>(kind.gemaakt.keyBegin(), kind.gemaakt.keyEnd()));
        QCOMPARE(inhoud.bestanden, 1);
    }

    // The child's folder cannot be written for a second during the lesson,
    // as when the server restarts: the lines wait and arrive afterwards,
    // each once, and nothing is left in the data folder.
    void mapAwayForAWhile()
    {
        if (const char* waarom = WaaromNietAlsNobody())
            QSKIP(waarom);
        QTemporaryDir map, data;
        Bezit(map.path(), 0777);
        Bezit(data.path(), 0700);
        Kind kind(map.path(), QStringLiteral("Anna"), data.path(), 11, 120, 25, true);
        kind.LeesTot(5);
        const QString kindmap = map.filePath(QStringLiteral("Anna"));
        QVERIFY(QFileInfo(kindmap).isDir());
        Dicht(kindmap, true);
        kind.Lees(1500);
        const int tijdensWeg = int(kind.gemaakt.size());
        Dicht(kindmap, false);
        QVERIFY(kind.Wacht(120000));
        QVERIFY2(kind.einde && kind.meldingen.isEmpty(), qPrintable(kind.uitvoer));
        QVERIFY(tijdensWeg > 0);
        const Inhoud inhoud = LeesMap(map.path());
        QVERIFY2(inhoud.kapot.isEmpty(), qPrintable(inhoud.kapot.join(u'\n')));
        QCOMPARE(QSet<QString>(inhoud.keer.keyBegin(), inhoud.keer.keyEnd()),
                 QSet<QString>(kind.gemaakt.keyBegin(), kind.gemaakt.keyEnd()));
        for (int keer : inhoud.keer)
            QCOMPARE(keer, 1);
        QVERIFY(inhoud.bestanden > 1);  // the run went on in a file of its own
        QVERIFY2(Bestanden(data.path() + QStringLiteral("/wachtend")).filter(QStringLiteral(".csv")).isEmpty(),
                 qPrintable(Bestanden(data.path()).join(u'\n')));
    }

    // MAP stays away until the end of the lesson: the lines are kept in the
    // data folder, for the account alone, and go to MAP at the next start.
    void mapAwayAtTheEnd()
    {
        if (const char* waarom = WaaromNietAlsNobody())
            QSKIP(waarom);
        QTemporaryDir map, data;
        Bezit(map.path(), 0777);
        Bezit(data.path(), 0700);
        const QString kindmap = map.filePath(QStringLiteral("Anna"));
        QSet<QString> gemaakt;
        {
            Kind kind(map.path(), QStringLiteral("Anna"), data.path(), 12, 40, 20, true);
            kind.LeesTot(3);
            Dicht(kindmap, true);
            QVERIFY(kind.Wacht(120000));
            QCOMPARE(kind.meldingen.size(), 1);
            QVERIFY2(kind.meldingen.front().contains(QStringLiteral("gaan naar")), qPrintable(kind.meldingen.front()));
            gemaakt = QSet<QString>(kind.gemaakt.keyBegin(), kind.gemaakt.keyEnd());
        }
        const QStringList bewaard = Bestanden(data.path() + QStringLiteral("/wachtend")).filter(QStringLiteral(".csv"));
        QVERIFY(!bewaard.isEmpty());
        for (const QString& pad : bewaard)
            QVERIFY(!(QFileInfo(pad).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)));
        QVERIFY(!(QFileInfo(data.path() + QStringLiteral("/wachtend")).permissions() & QFile::ExeOther));

        Dicht(kindmap, false);
        Kind volgende(map.path(), QStringLiteral("Anna"), data.path(), 13, 2, 0, true);
        QVERIFY(volgende.Wacht(60000));
        QVERIFY2(volgende.meldingen.isEmpty(), qPrintable(volgende.uitvoer));
        gemaakt += QSet<QString>(volgende.gemaakt.keyBegin(), volgende.gemaakt.keyEnd());
        const Inhoud inhoud = LeesMap(map.path());
        QVERIFY2(inhoud.kapot.isEmpty(), qPrintable(inhoud.kapot.join(u'\n')));
        QCOMPARE(QSet<QString>(inhoud.keer.keyBegin(), inhoud.keer.keyEnd()), gemaakt);
        QVERIFY(Bestanden(data.path() + QStringLiteral("/wachtend")).filter(QStringLiteral(".csv")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ResultsRunTest)
#include "tst_resultsrun.moc"
