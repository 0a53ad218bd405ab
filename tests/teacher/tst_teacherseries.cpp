// The page "De reeks van deze week" of the teacher's window, driven by its
// widgets: what it says the child's window makes of each combination of
// settings against what a real child's window shows for the same draws;
// the series saved for the class and read back by the child's window as
// rekenbrug --reeks reads it; a save that fails (no rights, a full disk, a
// share that is gone) leaves the old file; a pupil computer that starts
// while the file is written reads the old series or the new one; "Nu
// proberen" writes no results; and the launcher for the pupil computers.
#include "TeacherTest.h"
#include "childwindow/ChildWindow.h"
#include "settings/SeriesFile.h"
#include "support/SettingCombinations.h"
#include "support/WindowTest.h"
#include "teacher/Launcher.h"
#include "teacher/LauncherDialog.h"
#include "paper/SafeFile.h"
#include "teacher/Remembered.h"
#include "teacher/SeriesPage.h"

#include <QLabel>
#include <QDirIterator>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(StartInstellingen)

namespace {

QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(geen bestand)");
}

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        qFatal("cannot write %s", qPrintable(pad));
}

// The limits that the child's window showed for each kind of exercise, in
// 40 exercises from the start, worked as a child works them: "?!" and OK.
QMap<QString, QPair<QSet<int>, QSet<int>>> GrenzenInHetVenster(const StartInstellingen& s, QStringList& sommen)
{
    RandomizeFrom(1);
    QMap<QString, QPair<QSet<int>, QSet<int>>> grenzen;
    {
        WindowFixture f([&s](TForm1& form) { ZetKlaar(form, s, false); });
        for (int i = 0; i < 40; ++i) {
            const bool min = f->Label5->Caption() == QLatin1String("-");
            auto& g = grenzen[min ? QStringLiteral("aftrekken") : QStringLiteral("optellen")];
            g.first.insert(f->Max->Text().toInt());
            g.second.insert(f->Max1->Text().toInt());
            sommen << QStringLiteral("%1 %2 %3 = %4")
                          .arg(f->lblTerm1->Caption(), min ? QStringLiteral("\u2212") : QStringLiteral("+"),
                               f->lblTerm2->Caption(), f->Kontrol5->Caption());
            f.finish();
            f.pressOk();
        }
    }
    RandomizeFromClock();
    return grenzen;
}

// What the teacher's sentence says the window makes of one limit of one
// kind of exercise: the values, or nothing when it takes the limit as given.
QString Gezegd(const QString& verbetering, const QString& soort, const QString& welk)
{
    const QRegularExpression deel(QStringLiteral("bij %1 is ([^;.]*)").arg(soort));
    const QString zin = deel.match(verbetering).captured(1);
    const QRegularExpression grens(QStringLiteral("het %1 getal kleiner dan ([0-9, of]+) in plaats van").arg(welk));
    return grens.match(zin).captured(1);
}

QString Waarden(const QSet<int>& set)
{
    QList<int> lijst(set.begin(), set.end());
    std::sort(lijst.begin(), lijst.end());
    QStringList tekst;
    for (int w : lijst)
        tekst << QString::number(w);
    const QString laatste = tekst.takeLast();
    return tekst.isEmpty() ? laatste : tekst.join(QStringLiteral(", ")) + QStringLiteral(" of ") + laatste;
}

// The rights of a user who is not root: the test's own user, or nobody
// while the test runs as root (as the real user too, which the checks of
// access ask for, while root stays the saved one to come back to).
class AlsIemandAnders
{
public:
    // Whether that user can reach `map` at all: in a root unpacked into a
    // private folder not even / is open to others, and every save would
    // fail for want of the folder instead of for want of rights.
    static bool Bereikt(const QString& map)
    {
        if (::geteuid() != 0)
            return true;
        return QProcess::execute(QStringLiteral("setpriv"),
                                 {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("test"), QStringLiteral("-x"),
                                  map}) == 0;
    }

public:
    AlsIemandAnders()
    {
        if (::geteuid() == 0) {
            if (::setresuid(65534, 65534, 0) != 0)
                qFatal("cannot become nobody");
            wasRoot_ = true;
        }
    }
    ~AlsIemandAnders()
    {
        if (wasRoot_ && ::setresuid(0, 0, 0) != 0)
            qFatal("cannot become root again");
    }

private:
    bool wasRoot_ = false;
};

}  // namespace

class TeacherSeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EigenInstellingen(instellingen_); }
    void correctedAsTheChildsWindowCorrects_data();
    void correctedAsTheChildsWindowCorrects();
    void savedSeriesOpensTheChildsWindowWithIt_data();
    void savedSeriesOpensTheChildsWindowWithIt();
    void showsTheSeriesThatIsOnTheShare_data();
    void showsTheSeriesThatIsOnTheShare();
    void aFailedSaveLeavesTheOldFile_data();
    void aFailedSaveLeavesTheOldFile();
    void aPupilComputerReadsTheOldSeriesOrTheNew();
    void tryingNowWritesNoResults();
    void theLauncherIsAValidDesktopEntry_data();
    void theLauncherIsAValidDesktopEntry();
    void theLauncherDialogSavesIt();
    void theProgramTakesTheLaunchersCommand();
    void noLauncherWithoutASeriesFile();
    void anExistingLauncherIsReplacedOnlyWhenAsked_data();
    void anExistingLauncherIsReplacedOnlyWhenAsked();
    void checkingSaysWhoseResultsArrivedToday();
    void choicesKeptByAnEarlierVersionStillLoad();

private:
    QTemporaryDir instellingen_;
};

void TeacherSeriesTest::correctedAsTheChildsWindowCorrects_data()
{
    QTest::addColumn<QString>("opties");
    for (const Instellingencombinatie& c : Instellingencombinaties())
        QTest::newRow(c.naam) << c.opties;
}

// The teacher's sentence names each limit that the child's window draws
// below instead of the one asked, with every value it takes, and says
// nothing when the window takes them as given; the examples are the
// child's own first exercises.
void TeacherSeriesTest::correctedAsTheChildsWindowCorrects()
{
    QFETCH(QString, opties);
    NoMessageBoxes geenFouten;
    const StartInstellingen s = UitOpties(opties).instellingen;
    LeerkrachtFixture t;
    t.zet(QStringLiteral("instellingen"), s);
    auto* verbeteringVak = t.vind<QLabel>(QStringLiteral("verbetering"));
    const QString verbetering = verbeteringVak->text();

    QStringList sommen;
    const auto grenzen = GrenzenInHetVenster(s, sommen);
    bool verbeterd = false;
    for (auto it = grenzen.begin(); it != grenzen.end(); ++it) {
        const std::pair<const char*, const QSet<int>*> termen[] = {{"eerste", &it->first}, {"tweede", &it->second}};
        for (const auto& [welk, waarden] : termen) {
            const int gevraagd = QString::fromLatin1(welk) == QLatin1String("eerste") ? s.term1Grens : s.term2Grens;
            const bool anders = *waarden != QSet<int>{gevraagd};
            verbeterd = verbeterd || anders;
            QCOMPARE(Gezegd(verbetering, it.key(), QString::fromLatin1(welk)), anders ? Waarden(*waarden) : QString());
        }
    }
    QCOMPARE(verbeteringVak->isVisibleTo(&t.venster()), verbeterd);
    const QString voorbeelden = t.vind<QLabel>(QStringLiteral("voorbeelden"))->text();
    for (int i = 0; i < 4; ++i)
        QVERIFY2(voorbeelden.contains(sommen[i]), qPrintable(voorbeelden + " / " + sommen[i]));
}

void TeacherSeriesTest::savedSeriesOpensTheChildsWindowWithIt_data()
{
    QTest::addColumn<QString>("opties");
    QTest::addColumn<bool>("vergrendeld");
    QTest::newRow("the guide's series, locked")
        << "--bewerking aftrekken --term1-kleiner-dan 50 --term2-kleiner-dan 50 --term2-tientallen" << true;
    QTest::newRow("both, whole tens, layout 2, open")
        << "--term1-kleiner-dan 20 --term2-kleiner-dan 60 --bewerking beide --term1-tientallen --term2-tientallen "
           "--model 2"
        << false;
    QTest::newRow("the designed window") << "" << false;
}

// Saved for the class and read back as a pupil computer's launcher reads
// it: the same settings and lock, and the child's window that they open is
// the one that the same settings give on the command line.
void TeacherSeriesTest::savedSeriesOpensTheChildsWindowWithIt()
{
    QFETCH(QString, opties);
    QFETCH(bool, vergrendeld);
    NoMessageBoxes geenFouten;
    QTemporaryDir klas;
    const QString reeks = klas.filePath(QStringLiteral("reeks.txt"));
    const StartInstellingen s = UitOpties(opties).instellingen;
    LeerkrachtFixture t;
    t.typ(QStringLiteral("reeksbestand"), reeks);
    t.zet(QStringLiteral("instellingen"), s, vergrendeld);
    t.klik(QStringLiteral("opslaan"));
    QCOMPARE(t.berichten, QStringList());
    QVERIFY2(t.vind<QLabel>(QStringLiteral("melding"))->text().startsWith(QLatin1String("De reeks is bewaard in")),
             qPrintable(t.vind<QLabel>(QStringLiteral("melding"))->text()));

    const Opdracht gelezen = LeesOpdrachtregel({QStringLiteral("rekenbrug"), QStringLiteral("--reeks"), reeks});
    QCOMPARE(gelezen.fout, QString());
    QCOMPARE(gelezen.wijze, Opdracht::Wijze::Venster);
    QVERIFY(gelezen.instellingen == s);
    QCOMPARE(gelezen.vergrendeld, vergrendeld);
    QCOMPARE(gelezen.verbeteringen, QStringList());

    // The child's window from the file, and from the command line.
    const auto bar = [](const WindowFixture& f) {
        QStringList gezien{f->Max->Text(), f->Max1->Text()};
        for (const char* naam : {"Optellen", "Aftrekken", "OptellenEnAftrekken", "Model1", "Model2"})
            gezien << QString::number(f->Find<TRadioButton>(naam)->Checked());
        for (const char* naam : {"Term1AlleenTientallen", "Term2AlleenTientallen"})
            gezien << QString::number(f->Find<TCheckBox>(naam)->Checked());
        gezien << QString::number(f->Max->focusPolicy() == Qt::NoFocus);
        return gezien;
    };
    const Opdracht opdrachtregel = UitOpties(opties + (vergrendeld ? QStringLiteral(" --vergrendeld") : QString()));
    RandomizeFrom(5);
    const WindowFixture uitBestand([&](TForm1& f) { ZetKlaar(f, gelezen.instellingen, gelezen.vergrendeld); });
    RandomizeFrom(5);
    const WindowFixture uitOpdracht([&](TForm1& f) { ZetKlaar(f, opdrachtregel.instellingen, opdrachtregel.vergrendeld); });
    RandomizeFromClock();
    QCOMPARE(bar(uitBestand), bar(uitOpdracht));
    QCOMPARE(uitBestand.exerciseShown(), uitOpdracht.exerciseShown());
}

void TeacherSeriesTest::showsTheSeriesThatIsOnTheShare_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<bool>("nieuwer");
    QTest::newRow("written by hand") << QByteArray("# met de hand\n--bewerking beide\n--term1-kleiner-dan 70\n--model 2\n")
                                     << false;
    // A teacher's computer not yet updated shows what it knows of a series
    // saved by a newer one, and says that saving would leave out the rest.
    QTest::newRow("saved by a newer Rekenbrug")
        << QByteArray("# rekenbrug-reeks versie 2\n--bewerking beide\n--klaar-na 20\n--term1-kleiner-dan 70\n"
                      "--model 2\n[groep Anna]\n--model 1\n")
        << true;
}

// The window opens with the series that the pupil computers have now.
void TeacherSeriesTest::showsTheSeriesThatIsOnTheShare()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, nieuwer);
    QTemporaryDir klas;
    const QString reeks = klas.filePath(QStringLiteral("reeks.txt"));
    Schrijf(reeks, inhoud);
    QSettings onthouden(QStringLiteral("rekenbrug"), QStringLiteral("leerkracht"));
    onthouden.clear();
    onthouden.setValue(QStringLiteral("reeks/bestand"), reeks);
    onthouden.sync();
    Leerkrachtomgeving omgeving;
    LeerkrachtVenster venster(omgeving);
    auto* pagina = venster.findChild<ReeksPagina*>(QStringLiteral("reeksPagina"));
    QVERIFY(pagina);
    StartInstellingen verwacht;
    verwacht.bewerking = Bewerking::OptellenEnAftrekken;
    verwacht.term1Grens = 70;
    verwacht.model = 2;
    QVERIFY(pagina->Instellingen() == verwacht);
    QVERIFY(!venster.findChild<QCheckBox*>(QStringLiteral("vergrendeld"))->isChecked());
    const QString melding = venster.findChild<QLabel*>(QStringLiteral("melding"))->text();
    QVERIFY2(melding.startsWith(QStringLiteral("Dit is de reeks die nu in %1 staat").arg(reeks)), qPrintable(melding));
    QCOMPARE(melding.contains(QLatin1String("nieuwere Rekenbrug")) && melding.contains(QLatin1String("laat het weg")),
             nieuwer);
}

void TeacherSeriesTest::aFailedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("fout");
    QTest::addColumn<QString>("gezegd");
    QTest::newRow("no rights") << "rechten" << "Je mag niet schrijven in de map";
    QTest::newRow("a full disk") << "vol" << "het schrijven mislukte. Is de schijf vol";
    QTest::newRow("the share is gone") << "weg" << "is niet te vinden. Is de schijf van de school verbonden?";
    QTest::newRow("a read-only series") << "alleen-lezen" << "mag niet veranderd worden";
}

// Each failure is one Dutch message in the window, and the series that the
// pupil computers read stays as it was, with no file left beside it.
void TeacherSeriesTest::aFailedSaveLeavesTheOldFile()
{
    QFETCH(QString, fout);
    QFETCH(QString, gezegd);
    QTemporaryDir basis;
    QVERIFY(QFile::setPermissions(basis.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther));
    const QString map = basis.filePath(QStringLiteral("klas"));
    QVERIFY(QDir().mkpath(map));
    const QString reeks = map + QStringLiteral("/reeks.txt");
    const bool alsIemandAnders = fout == QLatin1String("rechten") || fout == QLatin1String("alleen-lezen");
    if (alsIemandAnders && !AlsIemandAnders::Bereikt(map))
        QSKIP("the user nobody cannot reach the test's folder: a folder on its way is closed to others");
    const QByteArray oud = "--bewerking aftrekken\n--term1-kleiner-dan 50\n";
    Schrijf(reeks, oud);
    LeerkrachtFixture t;
    t.typ(QStringLiteral("reeksbestand"), reeks);
    t.zet(QStringLiteral("instellingen"), UitOpties("--bewerking beide --model 2").instellingen, true);
    {
        std::unique_ptr<AlsIemandAnders> iemandAnders;
        rlimit was{};
        if (fout == QLatin1String("rechten")) {
            QVERIFY(QFile::setPermissions(map, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            ::chmod(QFile::encodeName(reeks).constData(), 0666);
            iemandAnders = std::make_unique<AlsIemandAnders>();
        } else if (fout == QLatin1String("vol")) {
            // A file may grow no further than a few bytes, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &was);
            rlimit klein = was;
            klein.rlim_cur = 16;
            ::setrlimit(RLIMIT_FSIZE, &klein);
        } else if (fout == QLatin1String("weg")) {
            QVERIFY(QDir(map).removeRecursively());
        } else {
            ::chmod(QFile::encodeName(map).constData(), 0777);
            QVERIFY(QFile::setPermissions(reeks, QFile::ReadOwner | QFile::ReadOther));
            iemandAnders = std::make_unique<AlsIemandAnders>();
        }
        t.klik(QStringLiteral("opslaan"));
        if (fout == QLatin1String("vol"))
            ::setrlimit(RLIMIT_FSIZE, &was);
    }
    QCOMPARE(t.berichten.size(), 1);
    QVERIFY2(t.berichten.first().contains(gezegd), qPrintable(t.berichten.first()));
    QVERIFY2(t.berichten.first().contains(QLatin1String("niet bewaard")) ||
                 t.berichten.first().contains(QLatin1String("niet veranderd")),
             qPrintable(t.berichten.first()));
    if (fout == QLatin1String("weg")) {
        QVERIFY(!QFileInfo::exists(map));
        return;
    }
    QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(Inhoud(reeks), oud);
    QCOMPARE(QDir(map).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("reeks.txt")});
}

// While the teacher saves one series after another, a pupil computer that
// starts reads one of them whole, never half of one and never none.
void TeacherSeriesTest::aPupilComputerReadsTheOldSeriesOrTheNew()
{
    QTemporaryDir klas;
    const QString reeks = klas.filePath(QStringLiteral("reeks.txt"));
    StartInstellingen een, twee;
    een.bewerking = Bewerking::Aftrekken;
    een.term1Grens = 50;
    twee.term2Tientallen = true;
    twee.model = 2;
    // Long comments make each write take long enough to be met halfway.
    const QStringList lang(200, QStringLiteral("Een regel uitleg voor wie het bestand opent, om het groot te maken."));
    const QByteArray teksten[] = {ReeksTekst(een, true, lang), ReeksTekst(twee, false, lang)};
    QCOMPARE(AlsZin(SchrijfHeel(reeks, teksten[0]), QStringLiteral("De reeks")), QString());

    // The teacher saves at least 300 times, and on until the pupil computer
    // has read often enough: on a fast disk (a tmpfs) 300 saves are over
    // before a reader has begun.
    constexpr int kLezingen = 200;
    std::atomic_bool klaar = false, genoegGelezen = false;
    std::thread leraar([&] {
        for (int i = 1; i <= 300 || !genoegGelezen; ++i)
            if (SchrijfHeel(reeks, teksten[i % 2]))
                qFatal("a save failed");
        klaar = true;
    });
    int gelezen = 0;
    QSet<int> gezien;
    while (!klaar) {
        const GelezenReeks r = LeesReeks(reeks);
        if (!r.fout.isEmpty() || !((r.instellingen == een && r.vergrendeld) || (r.instellingen == twee && !r.vergrendeld))) {
            genoegGelezen = true;
            leraar.join();
            QFAIL(qPrintable(QStringLiteral("read a series that is neither: %1").arg(r.fout)));
        }
        gezien.insert(r.instellingen == een ? 1 : 2);
        genoegGelezen = ++gelezen >= kLezingen;
    }
    leraar.join();
    QVERIFY(gelezen >= kLezingen);
    QCOMPARE(gezien.size(), 2);
}

// "Nu proberen" opens the child's window with the settings shown, and it
// keeps nothing: no file in the home folder, the data folders or the
// working folder, and no results option on its command line.
void TeacherSeriesTest::tryingNowWritesNoResults()
{
    QTemporaryDir thuis, werk;
    const QByteArray wasThuis = qgetenv("HOME");
    const QString wasWerk = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(thuis.path()));
    for (const char* xdg : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(xdg, QFile::encodeName(thuis.filePath(QString::fromLatin1(xdg))));
    QDir::setCurrent(werk.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        LeerkrachtFixture t;
        t.zet(QStringLiteral("instellingen"), UitOpties("--bewerking aftrekken --model 2").instellingen, true);
        NoMessageBoxes geenFouten;
        t.klik(QStringLiteral("proberen"));
        QCOMPARE(t.berichten, QStringList());
        auto* pagina = t.vind<ReeksPagina>(QStringLiteral("reeksPagina"));
        const pid_t kind = pid_t(pagina->Proefproces());
        QVERIFY(kind > 0);
        QFile opdracht(QStringLiteral("/proc/%1/cmdline").arg(kind));
        QVERIFY(opdracht.open(QIODevice::ReadOnly));
        const QList<QByteArray> argumenten = opdracht.readAll().split('\0');
        QVERIFY(argumenten.contains("--bewerking") && argumenten.contains("aftrekken") && argumenten.contains("--vergrendeld"));
        QVERIFY(!argumenten.contains("--resultaten"));
        // The child works for a while; then the window is closed.
        QTest::qWait(1500);
        QCOMPARE(::kill(kind, 0), 0);
        ::kill(kind, SIGTERM);
    }
    QDir::setCurrent(wasWerk);
    qputenv("HOME", wasThuis);
    QStringList gemaakt;
    for (const QTemporaryDir* map : {&thuis, &werk}) {
        QDirIterator it(map->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        // The font library may keep a cache of the fonts it found; that is
        // no work of the program's.
        while (it.hasNext())
            if (const QString pad = it.next(); !pad.contains(QLatin1String("/fontconfig/")))
                gemaakt << pad;
    }
    // The teacher's window keeps its own choices elsewhere (the test's
    // folder); what is here came from the child's window.
    QCOMPARE(gemaakt, QStringList());
}

void TeacherSeriesTest::theLauncherIsAValidDesktopEntry_data()
{
    QTest::addColumn<QString>("reeks");
    QTest::addColumn<QString>("resultaten");
    QTest::newRow("plain") << "/klas/reeks.txt" << "/klas";
    QTest::newRow("blanks and an accent") << "/srv/school/groep 4 (juf Eefje)/reeks.txt" << "/srv/school/groep 4 (juf Eefje)";
    QTest::newRow("quotes, a dollar, a percent, a backslash") << "/klas/\"a\" $b 100%/re\\eks.txt" << "";
}

// The launcher that the window saves passes desktop-file-validate, and its
// Exec line, unquoted as the desktop's launcher unquotes it, gives the
// program the arguments of the command shown.
void TeacherSeriesTest::theLauncherIsAValidDesktopEntry()
{
    QFETCH(QString, reeks);
    QFETCH(QString, resultaten);
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        QSKIP("desktop-file-utils is not installed (scripts/packages.sh lists it for the tests)");
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("rekenbrug-klas.desktop"));
    const Starter starter{QStringLiteral("Rekenbrug: groep 4"), reeks, resultaten, true, true};
    QCOMPARE(AlsZin(SchrijfHeel(pad, AlsDesktopbestand(starter)), QStringLiteral("De starter")), QString());
    QProcess valideer;
    valideer.start(QStringLiteral("desktop-file-validate"), {pad});
    QVERIFY(valideer.waitForFinished());
    QCOMPARE(QString::fromUtf8(valideer.readAll()), QString());
    QCOMPARE(valideer.exitCode(), 0);

    // The Exec value, its escapes undone, then split as the desktop entry
    // format says: words, double quotes, and a backslash before " ` $ \.
    QString exec;
    for (const QString& regel : QString::fromUtf8(Inhoud(pad)).split(u'\n'))
        if (regel.startsWith(QLatin1String("Exec=")))
            exec = regel.mid(5).replace(QLatin1String("\\\\"), QLatin1String("\\"));
    QStringList woorden;
    QString woord;
    bool binnen = false, begonnen = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (binnen && c == u'\\') {
            woord += exec[++i];
        } else if (c == u'"') {
            binnen = !binnen;
            begonnen = true;
        } else if (c == u' ' && !binnen) {
            if (begonnen || !woord.isEmpty())
                woorden << woord;
            woord.clear();
            begonnen = false;
        } else {
            woord += c;
        }
    }
    woorden << woord;
    for (QString& w : woorden)
        w.replace(QLatin1String("%%"), QLatin1String("%"));
    QCOMPARE(woorden, QStringList{QStringLiteral("rekenbrug")} + StarterArgumenten(starter));
}

// The command of the launcher is one the program takes: the series, the
// results with the class list, and the lock.
void TeacherSeriesTest::theProgramTakesTheLaunchersCommand()
{
    QTemporaryDir klas;
    const QString reeks = klas.filePath(QStringLiteral("reeks.txt"));
    Schrijf(reeks, "--bewerking aftrekken\n--term1-kleiner-dan 50\n");
    const Starter starter{QStringLiteral("Rekenbrug: groep 4"), reeks, klas.path(), true, true};
    const Opdracht gelezen = LeesOpdrachtregel(QStringList{QStringLiteral("rekenbrug")} + StarterArgumenten(starter));
    QCOMPARE(gelezen.fout, QString());
    QCOMPARE(gelezen.wijze, Opdracht::Wijze::Venster);
    QCOMPARE(gelezen.resultaten.map, klas.path());
    QVERIFY(gelezen.resultaten.kiezen);
    QVERIFY(gelezen.vergrendeld);
    QCOMPARE(gelezen.instellingen.term1Grens, 50);
    QCOMPARE(gelezen.instellingen.bewerking, Bewerking::Aftrekken);
}

// "Starter voor de leerlingcomputers" shows the command and saves the
// launcher where the teacher chooses.
void TeacherSeriesTest::theLauncherDialogSavesIt()
{
    QTemporaryDir klas, bureau;
    const QString reeks = klas.filePath(QStringLiteral("reeks.txt"));
    LeerkrachtFixture t;
    t.typ(QStringLiteral("reeksbestand"), reeks);
    t.typ(QStringLiteral("resultatenMap"), klas.path());
    t.antwoord = bureau.filePath(QStringLiteral("rekenbrug-klas.desktop"));
    QString opdracht;
    QStringList gemeld;
    QTimer::singleShot(100, [&] {
        auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialoog && dialoog->objectName() == QLatin1String("starterDialoog"));
        opdracht = dialoog->findChild<QLineEdit*>(QStringLiteral("opdracht"))->text();
        QTest::mouseClick(dialoog->findChild<QAbstractButton*>(QStringLiteral("slaStarterOp")), Qt::LeftButton);
        gemeld = t.berichten;
        dialoog->reject();
    });
    t.klik(QStringLiteral("starter"));
    QCOMPARE(opdracht, QStringLiteral("rekenbrug --reeks %1 --resultaten %2 --kies-leerling --vergrendeld")
                           .arg(reeks, klas.path()));
    QCOMPARE(gemeld.size(), 1);
    QVERIFY2(gemeld.first().startsWith(QStringLiteral("De starter is bewaard als %1").arg(t.antwoord)),
             qPrintable(gemeld.first()));
    QVERIFY(Inhoud(t.antwoord).contains("Exec=rekenbrug --reeks "));
    QCOMPARE(t.gevraagd.last().soort, Bestandsvraag::Soort::Opslaan);
    QCOMPARE(t.gevraagd.last().achtervoegsel, QStringLiteral("desktop"));
}

// Before a series file is chosen there is no command to copy and no
// launcher to save, only what to do first.
void TeacherSeriesTest::noLauncherWithoutASeriesFile()
{
    Onthouden onthouden;
    StarterDialoog dialoog(QString(), QStringLiteral("/klas"), StandaardDialogen(), onthouden);
    auto* opdracht = dialoog.findChild<QLineEdit*>(QStringLiteral("opdracht"));
    QCOMPARE(opdracht->text(), QString());
    QVERIFY(opdracht->placeholderText().startsWith(QLatin1String("Kies eerst het reeksbestand")));
    QCOMPARE(dialoog.findChild<QPlainTextEdit*>(QStringLiteral("desktopbestand"))->toPlainText(), QString());
    QVERIFY(!dialoog.findChild<QAbstractButton*>(QStringLiteral("kopieer"))->isEnabled());
    QVERIFY(!dialoog.findChild<QAbstractButton*>(QStringLiteral("slaStarterOp"))->isEnabled());
}

void TeacherSeriesTest::anExistingLauncherIsReplacedOnlyWhenAsked_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("antwoord");
    QTest::newRow("replace it") << QMessageBox::Yes;
    QTest::newRow("keep the old one") << QMessageBox::No;
}

// Saved with the desktop's own save dialog over a launcher that is already
// there: the teacher is asked first, and only a yes replaces it.
void TeacherSeriesTest::anExistingLauncherIsReplacedOnlyWhenAsked()
{
    QFETCH(QMessageBox::StandardButton, antwoord);
    QTemporaryDir klas, bureau;
    const QString pad = bureau.filePath(QStringLiteral("rekenbrug-klas.desktop"));
    const QByteArray oud = "[Desktop Entry]\nType=Application\nName=De starter van vorig jaar\nExec=rekenbrug\n";
    Schrijf(pad, oud);
    Onthouden onthouden;
    onthouden.Zet(herinnering::kStartermap, bureau.path());
    // The desktop's own file dialog, whose question before it replaces a
    // file is its own; the window's messages come through the seam.
    QStringList teksten;
    Dialogen dialogen = StandaardDialogen();
    dialogen.toon = [&teksten](QWidget*, const Bericht& bericht) {
        teksten << bericht.tekst;
        return true;
    };
    StarterDialoog dialoog(klas.filePath(QStringLiteral("reeks.txt")), klas.path(), dialogen, onthouden);
    dialoog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialoog));

    // The save dialog: the launcher's name typed, Enter, its question
    // answered, and when the dialog stays open after a no, cancelled.
    int bestandsdialogen = 0;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] {
        if (auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            teksten << vraag->text();
            vraag->button(antwoord)->click();
            return;
        }
        auto* kiezer = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!kiezer)
            return;
        if (bestandsdialogen++ > 0) {
            kiezer->reject();
            return;
        }
        auto* naam = kiezer->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(naam);
        naam->setFocus();
        naam->selectAll();
        QTest::keyClicks(naam, QFileInfo(pad).fileName());
        // Pressed after this tick: the dialog's question opens a loop of
        // its own, in which this timer would not tick again to answer it.
        QMetaObject::invokeMethod(naam, [naam] { QTest::keyClick(naam, Qt::Key_Return); }, Qt::QueuedConnection);
    });
    klok.start(20);
    QTest::mouseClick(dialoog.findChild<QAbstractButton*>(QStringLiteral("slaStarterOp")), Qt::LeftButton);
    klok.stop();

    QVERIFY(!teksten.isEmpty());
    QVERIFY2(teksten.first().contains(QFileInfo(pad).fileName()), qPrintable(teksten.first()));
    if (antwoord == QMessageBox::No) {
        QCOMPARE(teksten.size(), 1);
        QCOMPARE(Inhoud(pad), oud);
    } else {
        QCOMPARE(teksten.size(), 2);
        QVERIFY2(teksten.last().startsWith(QLatin1String("De starter is bewaard als")), qPrintable(teksten.last()));
        QCOMPARE(Inhoud(pad), AlsDesktopbestand(dialoog.Gekozen()));
    }
    QCOMPARE(QDir(bureau.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(pad).fileName()});
}

// "Controleren" names the children and the computers whose results came in
// today, each list in the order of the alphabet, and the last of them; a
// file of yesterday does not count.
void TeacherSeriesTest::checkingSaysWhoseResultsArrivedToday()
{
    QTemporaryDir klas;
    const QDate vandaag(2026, 12, 17);
    const struct
    {
        const char* bestand;
        QDate dag;
        QTime tijd;
    } bestanden[] = {
        {"Cas/2026-12-17_10-00-00_lokaal-1.csv", vandaag, QTime(10, 15)},
        {"Anna/2026-12-17_09-00-00_lokaal-2.csv", vandaag, QTime(9, 5)},
        {"Bram/2026-12-17_09-30-00_lokaal-1_2.csv", vandaag, QTime(9, 35)},
        {"Daan/2026-12-16_09-00-00_lokaal-3.csv", vandaag.addDays(-1), QTime(9, 5)},
    };
    for (const auto& b : bestanden) {
        const QString pad = klas.filePath(QString::fromLatin1(b.bestand));
        QVERIFY(QDir().mkpath(QFileInfo(pad).path()));
        Schrijf(pad, "\xef\xbb\xbfkop\r\n");
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(b.dag, b.tijd), QFileDevice::FileModificationTime));
    }
    LeerkrachtFixture t;
    t.typ(QStringLiteral("resultatenMap"), klas.path());
    t.klik(QStringLiteral("controleren"));
    auto* melding = t.vind<QLabel>(QStringLiteral("melding"));
    QTRY_VERIFY_WITH_TIMEOUT(melding->text().startsWith(QLatin1String("Vandaag")), 30000);
    QCOMPARE(melding->text(), QStringLiteral("Vandaag (17 december) zijn er resultaten binnengekomen van 3 kinderen "
                                             "(Anna, Bram en Cas), van de computers lokaal-1 en lokaal-2. Het laatst "
                                             "om 10:15, van Cas."));
    QCOMPARE(t.berichten, QStringList());
}

// Numbers that an earlier version kept as text (the worksheet's count, the
// page that was open) are read as they were meant.
void TeacherSeriesTest::choicesKeptByAnEarlierVersionStillLoad()
{
    {
        QSettings eerder(QStringLiteral("rekenbrug"), QStringLiteral("leerkracht"));
        eerder.clear();
        eerder.setValue(QStringLiteral("werkblad/aantal"), QStringLiteral("7"));
        eerder.setValue(QStringLiteral("venster/pagina"), QStringLiteral("1"));
        eerder.setValue(QStringLiteral("werkblad/antwoorden"), false);
    }
    const Leerkrachtomgeving omgeving;
    LeerkrachtVenster venster(omgeving);
    QCOMPARE(venster.findChild<QSpinBox*>(QStringLiteral("aantal"))->value(), 7);
    QCOMPARE(venster.findChild<QTabWidget*>(QStringLiteral("paginas"))->currentIndex(), 1);
    QVERIFY(!venster.findChild<QCheckBox*>(QStringLiteral("antwoorden"))->isChecked());
}

QTEST_MAIN(TeacherSeriesTest)
#include "tst_teacherseries.moc"
