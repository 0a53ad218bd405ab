// The overview of a small class whose numbers were counted by hand, not by
// the program (ClassFixture.h).
#include "ClassFixture.h"
#include "overview/OverviewMode.h"
#include "overview/OverviewRemoval.h"
#include "results/LineFormat.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A results file of Eva's with one exercise of November and one of
// December, so that clearing up to December rewrites it.
QString TweeMaanden(const QTemporaryDir& map)
{
    // The file is named after its first day, but its second exercise falls on 1-12-2026, the very
    // date the clear-up tests give. That date is not itself cleared up, so one line goes and one
    // stays, and the file cannot simply be deleted.
    const QString pad = map.filePath(QStringLiteral("Eva/2026-11-30_10-00-00_pc.csv"));
    Schrijf(pad, {Oefening(QStringLiteral("Eva"), QDate(2026, 11, 30), 1, "GGGGG", 0, 30),
                  Oefening(QStringLiteral("Eva"), QDate(2026, 12, 1), 2, "GGGGG", 0, 30)});
    return pad;
}

// A file that cannot be opened gives an empty array, just as an empty file does; a caller that
// must tell the two apart has to check for content.
QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An owner and a group other than those that this user's files get: for
// root any (nobody's), for others a second group of their own, if any.
std::optional<std::pair<uid_t, gid_t>> AndereEigenaar()
{
    // Root may give a file to any user and group, so no membership has to be looked up.
    if (::geteuid() == 0)
        return std::pair{uid_t(65534), gid_t(65534)};
    gid_t groepen[64];
    // On failure, as with more than 64 groups, getgroups returns -1; the loop then runs zero times
    // and the caller gets nullopt.
    const int n = ::getgroups(64, groepen);
    // Without root, chown succeeds only if the owner stays the same and the new group is one of
    // the user's own. That is why the pair holds the user's own id and a group from this list that
    // differs from the one new files normally get.
    for (int i = 0; i < n; ++i)
        if (groepen[i] != ::getegid())
            return std::pair{::geteuid(), groepen[i]};
    return std::nullopt;
}

// Runs one of the command-line tools that read a PDF and returns what it printed. A tool that is
// not installed, takes over 30 seconds or ends with an error stops the whole test program through
// qFatal, since this function has no test result of its own to fail.
QString Poppler(const QString& programma, const QStringList& argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("%s failed", qPrintable(programma));
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The tests share one class folder, filled once and from then on only read. A test that clears up,
// removes or exports does so in a temporary folder of its own, so the tests do not depend on each
// other's order. Keep it so: one changed line in map_ would upset the hand-counted numbers
// everywhere.
class OverviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir map_;
    // The starting question of the tests: the shared folder, with a fixed today so that "this
    // week" and the school year do not move with the clock. Each test fills in only what it is
    // about.
    OverzichtVraag Vraag() const
    {
        OverzichtVraag v;
        v.map = map_.path();
        v.vandaag = kVandaag;
        return v;
    }

private slots:
    void initTestCase() { MaakKlas(map_.path()); }

    void annaCountedByHand()
    {
        // Monday to Sunday around kVandaag. The collection below starts at 1 August, so Anna's
        // exercise of November is read as well, but Som(week) leaves it out.
        const Periode week{QDate(2026, 12, 14), QDate(2026, 12, 20)};
        const Klasresultaten k = VerzamelResultaten(map_.path(), {QDate(2026, 8, 1), kVandaag}, week, {});
        const Kindresultaten* anna = k.Kind(QStringLiteral("Anna"));
        QVERIFY(anna);
        const Telling t = anna->Som(week);
        QCOMPARE(t.afgemaakt, 12);
        QCOMPARE(t.nietAfgemaakt, 1);
        QCOMPARE(t.punten, 7);      // 1-6 and the one without a split
        QCOMPARE(t.zonderHulp, 5);  // 1-4 and the one without a split
        // 380 seconds, the unfinished exercise included; the class page shows them as 6 minutes.
        QCOMPARE(t.seconden, 12 * 30 + 20);
        // Each finished exercise has exactly one cause, so these counts add up to afgemaakt: 8 + 2
        // + 1 + 1 = 12.
        QCOMPARE(t.oorzaak[int(Oorzaak::Geen)], 8);  // the empty one has no wrong step
        QCOMPARE(t.oorzaak[int(Oorzaak::Splitsing)], 2);
        QCOMPARE(t.oorzaak[int(Oorzaak::UitkomstGoedSplitsingFout)], 1);
        QCOMPARE(t.oorzaak[int(Oorzaak::Lus)], 1);
        QCOMPARE(t.oorzaak[int(Oorzaak::Rest)], 0);
        QCOMPARE(t.oorzaak[int(Oorzaak::Uitkomst)], 0);
        const auto stap = [&t](Stap s) { return t.stap[int(s)]; };
        // Shown in 11 of 12: the one without a split asks only the result.
        QCOMPARE(stap(Stap::Splitsing).getoond, 11);
        // Two causes meet in this step: the 2 of Splitsing and the 1 of UitkomstGoedSplitsingFout.
        QCOMPARE(stap(Stap::Splitsing).oorzaak, 3);
        // The split is the first step, so no earlier error can carry over into it.
        QCOMPARE(stap(Stap::Splitsing).vervolgfout, 0);
        QCOMPARE(stap(Stap::Splitsing).leeg, 1);
        QCOMPARE(stap(Stap::Lus).oorzaak, 1);
        QCOMPARE(stap(Stap::Lus).vervolgfout, 2);  // after the wrong splits of 7 and 8
        QCOMPARE(stap(Stap::Rest).getoond, 11);
        QCOMPARE(stap(Stap::Rest).vervolgfout, 2);  // 8, and 9 under the right result
        QCOMPARE(stap(Stap::Uitkomst).getoond, 12);
        QCOMPARE(stap(Stap::Uitkomst).oorzaak, 0);
        QCOMPARE(stap(Stap::Uitkomst).vervolgfout, 3);  // 7, 8 and 10
        // Geen has the highest count, 8, but is no mistake and does not compete; of the real
        // causes Splitsing leads with 2 against 1 and 1.
        QCOMPARE(MeestVoorkomend(t), Oorzaak::Splitsing);
        // 3 of 11 is 27.3%, rounded to 27. The divisor is how often the step was shown, not the 12
        // finished exercises.
        QCOMPARE(Percentage(stap(Stap::Splitsing).oorzaak, stap(Stap::Splitsing).getoond), 27);
        // The line that stands in two files counts once; the half line and
        // the notes are passed over, each with its line.
        QCOMPARE(k.gelezen, 1 + 12 + 1 + 15 + 10);
        QCOMPARE(k.overgeslagen.size(), 2);
        QVERIFY(k.overgeslagen.contains(QStringLiteral("notities.txt is geen resultatenbestand van Rekenbrug; overgeslagen.")));
        QVERIFY(k.overgeslagen.contains(
            QStringLiteral("Anna/2026-12-15_10-00-00_pc.csv: de laatste regel is maar half geschreven; overgeslagen.")));
    }

    void classPageIsListsToActOn()
    {
        const Uitkomst u = Overzicht(Vraag());
        QCOMPARE(u.status, 0);
        // The two passed-over items, the notes and the half line, are reported here without
        // turning the status into a failure.
        QCOMPARE(u.fouten.size(), 2);
        // A form feed ends each page of the text, so the first section is the class page alone and
        // the children's pages cannot satisfy the checks below.
        const QString klas = u.uit.section(u'\f', 0, 0);
        QVERIFY2(klas.contains(QStringLiteral("Deze week (14-12-2026 t/m 20-12-2026), naast vorige week (7-12-2026 t/m 13-12-2026)")), qPrintable(klas));
        // The class page counts by cause: 2 of 12 is 16.7%, shown as 17%. The wrong split under a
        // right result is a cause of its own and is not among these 2.
        QVERIFY2(klas.contains(QStringLiteral(
                     "Eerste fout in de splitsing (1)\n  Term2 wordt verkeerd gesplitst; de rest van de som volgt daaruit.\n"
                     "  - Anna (groep A): deze week: 2 van 12 oefeningen (17%), 6 minuten; vorige week: niet geoefend\n")),
                 qPrintable(klas));
        // Cas made exactly 10 exercises, which is just enough: the limit is "fewer than 10".
        QVERIFY(klas.contains(QStringLiteral(
            "Gaat goed (1)\n  Minder dan 1 op de 10 oefeningen begint met een fout.\n"
            "  - Cas: deze week: 10 van 10 oefeningen helemaal goed, 5 minuten; vorige week: niet geoefend\n")));
        // This week's count decides: Bram's 10 of last week do not keep him off this list. Daan
        // comes from the class list alone, without any results.
        QVERIFY(klas.contains(QStringLiteral(
            "Weinig of niet geoefend (2)\n  Minder dan 10 oefeningen afgemaakt.\n"
            "  - Bram (groep B): deze week: 5 oefeningen, 5 minuten; vorige week: 10 oefeningen, 10 minuten\n"
            "  - Daan (groep A): deze week: niet geoefend; vorige week: niet geoefend\n")));
        // Anna's single exercise of this kind must not produce a heading of its own.
        QVERIFY(!klas.contains(QStringLiteral("Uitkomst goed, splitsing fout")));
    }

    void childPageHasNoOtherChild()
    {
        OverzichtVraag v = Vraag();
        v.leerling = QStringLiteral("Anna");
        const Uitkomst u = Overzicht(v);
        QCOMPARE(u.status, 0);
        for (const char* ander : {"Bram", "Cas", "Daan", "de klas"})
            QVERIFY2(!u.uit.contains(QLatin1String(ander)), ander);
        // No period is given, so the exercise of November joins the 12 of this week: 13 finished,
        // 8 right instead of 7, 6 without help instead of 5. 8 of 13 is 61.5%, shown as 62%.
        QVERIFY2(u.uit.contains(QStringLiteral("Anna maakte 13 oefeningen af in 7 minuten, op 5 dagen.\n"
                                               "8 daarvan waren helemaal goed (62%), 6 zonder hulp van het vraagteken.\n"
                                               "Gaat er iets mis, dan meestal eerst bij: splitsing (2 keer).\n"
                                               "1 oefening niet afgemaakt (die tellen niet mee).\n")),
                 qPrintable(u.uit));
        // Over the school year: the exercise of November asks every step too.
        QVERIFY2(u.uit.contains(QStringLiteral("  splitsing  ########                        25% van 12; daarna nog fout: 0, leeg: 1\n")), qPrintable(u.uit));
        // 1 of 12 is 8.3%. Both bars fit a full width of 30: 2.5 becomes 3 marks here, and the 7.5
        // of the 25% above becomes 8.
        QVERIFY(u.uit.contains(QStringLiteral("  lus        ###                              8% van 12; daarna nog fout: 2, leeg: 1\n")));
        // 7 of the 12 exercises of this week were right, 58.3%. November's has a week of its own.
        QVERIFY(u.uit.contains(QStringLiteral("  week 51  ##############################   12  58% goed\n")));
        // The latest exercise of the typical mistake, as it was typed.
        QVERIFY2(u.uit.contains(QStringLiteral("  27 + 5, op 15-12-2026\n  splitsing: 9 en 9 (juist is 3 en 2)\n"
                                               "  lus: 9 (juist is 30)\n  rest: 9 (juist is 2)\n  uitkomst: 9 (juist is 32)\n")),
                 qPrintable(u.uit));
    }

    void tooFewForARate()
    {
        OverzichtVraag v = Vraag();
        v.leerling = QStringLiteral("Bram");
        // Leaves only the 5 exercises of this week. With last week's 10 included Bram would have
        // 15, enough for a rate.
        v.van = QStringLiteral("14-12-2026");
        const Uitkomst u = Overzicht(v);
        QVERIFY2(u.uit.contains(QStringLiteral("Te weinig gemaakt om te zeggen hoe het gaat (minder dan 10 oefeningen).")),
                 qPrintable(u.uit));
        QVERIFY(u.uit.contains(QStringLiteral("  splitsing  ")));
        QVERIFY(u.uit.contains(QStringLiteral("te weinig gemaakt van 5")));
        // A step that his exercises do not ask is marked as not applicable, which differs from one
        // that was asked too seldom.
        QVERIFY(u.uit.contains(QStringLiteral("  rest       n.v.t.\n")));
    }

    void pdfReadBack()
    {
        QTemporaryDir uit;
        OverzichtVraag v = Vraag();
        v.pdf = uit.filePath(QStringLiteral("klas.pdf"));
        QCOMPARE(Overzicht(v).status, 0);
        // REKENBRUG_OVERVIEW_PDF=file keeps a copy, to look at.
        if (const QString kopie = qEnvironmentVariable("REKENBRUG_OVERVIEW_PDF"); !kopie.isEmpty())
            QFile::copy(v.pdf, kopie);
        const QString info = Poppler(QStringLiteral("pdfinfo"), {v.pdf});
        // A4 in points; the pattern allows for either way of rounding its width and height.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[45].* x 84[12].*"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+5\\n"))), qPrintable(info));
        // -f and -l pick the first and last page, here both page 1, and the final "-" sends the
        // text to standard output, where Poppler() reads it.
        const QString klas = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                  QStringLiteral("-l"), QStringLiteral("1"), v.pdf,
                                                                  QStringLiteral("-")});
        QVERIFY2(klas.contains(QStringLiteral("Eerste fout in de splitsing (1)")), qPrintable(klas));
        QVERIFY(klas.contains(QStringLiteral("Anna (groep A)")));
        QVERIFY(klas.contains(QStringLiteral("Weinig of niet geoefend (2)")));
        const QString anna = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"),
                                                                  QStringLiteral("-l"), QStringLiteral("2"), v.pdf,
                                                                  QStringLiteral("-")});
        QVERIFY2(anna.contains(QStringLiteral("Rekenbrug: Anna")), qPrintable(anna));
        QVERIFY(anna.contains(QStringLiteral("25% van 12")));
        QVERIFY(anna.contains(QStringLiteral("splitsing: 9 en 9 (juist is 3 en 2)")));
        for (const char* ander : {"Bram", "Cas", "Daan"})
            QVERIFY2(!anna.contains(QLatin1String(ander)), ander);

        // No overwrite without being told.
        const QByteArray eerst = [&] { QFile f(v.pdf); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // The same question again, now that its PDF exists. The refusal must come before the file
        // is opened for writing, hence the comparison of all its bytes below.
        const Uitkomst nogEens = Overzicht(v);
        QCOMPARE(nogEens.status, 2);
        QVERIFY(nogEens.fouten.front().contains(QStringLiteral("bestaat al")));
        QFile f(v.pdf);
        f.open(QIODevice::ReadOnly);
        QCOMPARE(f.readAll(), eerst);
    }

    void csvExportHoldsEachLineOnce()
    {
        QTemporaryDir uit;
        OverzichtVraag v = Vraag();
        v.csv = uit.filePath(QStringLiteral("klas.csv"));
        QCOMPARE(Overzicht(v).status, 0);
        QFile f(v.csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray tekst = f.readAll();
        QVERIFY(tekst.startsWith(Bestandskop()));
        const QList<QByteArray> regels = tekst.mid(Bestandskop().size()).split('\n');
        // The text ends in a newline, so split leaves an empty last element that is not counted.
        // The 39 lines are Anna's 14, Bram's 15 and Cas's 10.
        QCOMPARE(regels.size() - 1, 1 + 12 + 1 + 15 + 10);
        // Stops before that empty element. The newline that split took away is put back, so that
        // LeesRegel gets a complete line.
        for (qsizetype i = 0; i + 1 < regels.size(); ++i)
            QVERIFY(LeesRegel(regels[i] + '\n'));
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("van");
        QTest::addColumn<QString>("tot");
        QTest::addColumn<QString>("fout");
        QTest::newRow("no date") << "32-13-2026" << "" << "--van 32-13-2026 is geen datum; schrijf een datum als 17-12-2026.";
        QTest::newRow("words") << "" << "gisteren" << "--tot gisteren is geen datum; schrijf een datum als 17-12-2026.";
        // The two dates are given in different notations and both are understood; the message
        // writes the second one back as day-month-year.
        QTest::newRow("after") << "18-12-2026" << "2026-12-01" << "--van 18-12-2026 ligt na --tot 1-12-2026.";
    }
    void badInput()
    {
        QFETCH(QString, van);
        QFETCH(QString, tot);
        QFETCH(QString, fout);
        OverzichtVraag v = Vraag();
        v.van = van;
        v.tot = tot;
        const Uitkomst u = Overzicht(v);
        QCOMPARE(u.status, 2);
        QCOMPARE(u.fouten, QStringList{fout});
        QVERIFY(u.uit.isEmpty());
    }

    void nothingYet()
    {
        QTemporaryDir leeg;
        OverzichtVraag v = Vraag();
        v.map = leeg.path();
        const Uitkomst u = Overzicht(v);
        QCOMPARE(u.status, 0);
        QCOMPARE(u.uit, QStringLiteral("Er zijn nog geen resultaten in %1.\n").arg(leeg.path()));
        // An existing folder without results is a normal start of the year, with status 0; a
        // folder that does not exist is an error.
        v.map = leeg.filePath(QStringLiteral("weg"));
        QCOMPARE(Overzicht(v).status, 2);
    }

    void aClearedUpFileKeepsItsRightsAndGroup_data()
    {
        QTest::addColumn<int>("rechten");
        QTest::newRow("the child's alone") << 0600;
        QTest::newRow("read by the group") << 0640;
        // The telling case: under the common umask 022 a newly made file would lose the group's
        // right to write, 0660 becoming 0640, unless the rights are set explicitly.
        QTest::newRow("written by the group") << 0660;
        QTest::newRow("read by all") << 0644;
    }

    // A file that keeps lines after the date is written anew, whole, with
    // the permissions, the group (and, cleared up by root, the owner) that
    // it had: those who could read or write it still can, and nobody else.
    void aClearedUpFileKeepsItsRightsAndGroup()
    {
        QFETCH(int, rechten);
        QTemporaryDir map;
        const QString pad = TweeMaanden(map);
        const QByteArray naam = QFile::encodeName(pad);
        QCOMPARE(::chmod(naam.constData(), mode_t(rechten)), 0);
        const auto eigenaar = AndereEigenaar();
        if (eigenaar)
            QCOMPARE(::chown(naam.constData(), eigenaar->first, eigenaar->second), 0);

        const Uitkomst u = RuimOp({map.path(), QStringLiteral("1-12-2026"), true, kVandaag});
        QCOMPARE(u.status, 0);
        QVERIFY2(u.uit.contains(QStringLiteral("1 oefening van vóór 1-12-2026 uit 1 bestand")), qPrintable(u.uit));
        const QByteArray rest = Inhoud(pad);
        QVERIFY(rest.contains("2026-12-01") && !rest.contains("2026-11-30"));
        struct stat na{};
        QCOMPARE(::stat(naam.constData(), &na), 0);
        // The mask drops the bits for the kind of file and keeps the permissions along with the
        // setuid, setgid and sticky bits.
        QCOMPARE(int(na.st_mode & 07777), rechten);
        if (eigenaar) {
            QCOMPARE(na.st_uid, eigenaar->first);
            QCOMPARE(na.st_gid, eigenaar->second);
        }
        // Hidden files are listed too, so a temporary file left behind by the rewrite would show
        // up.
        QCOMPARE(QDir(QFileInfo(pad).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(pad).fileName()});
        if (!eigenaar)
            qInfo("this user has no second group: the permissions were checked, the group not");
    }

    // A rewrite that fails (here the file may grow no further than a few
    // bytes, as on a full disk) says so and leaves the file as it was, with
    // nothing beside it.
    void aClearUpThatFailsLeavesTheFile()
    {
        QTemporaryDir map;
        const QString pad = TweeMaanden(map);
        const QByteArray voor = Inhoud(pad);
        // Must come before the limit is set: by default this signal ends the process, while
        // ignored it lets the write fail with an error that RuimOp can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit was{};
        ::getrlimit(RLIMIT_FSIZE, &was);
        rlimit klein = was;
        // Only the soft limit is lowered. The hard one stays as it was, so the old value can be
        // put back without special rights.
        klein.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &klein);
        // The limit holds for every file this process writes, the test's own log included, so it
        // surrounds this one call and is lifted before anything is checked.
        const Uitkomst u = RuimOp({map.path(), QStringLiteral("1-12-2026"), true, kVandaag});
        ::setrlimit(RLIMIT_FSIZE, &was);
        QCOMPARE(u.status, 2);
        QCOMPARE(u.fouten, QStringList{QStringLiteral("%1 kon niet veranderd worden; wat ervoor kwam is wel verwijderd.").arg(pad)});
        QCOMPARE(Inhoud(pad), voor);
        QCOMPARE(QDir(QFileInfo(pad).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(pad).fileName()});
    }

    // Each removal is asked twice, first without ja, which must describe it and leave the files
    // alone, then with ja. It works in its own copy of the class, because the second round really
    // deletes.
    void removalsSayWhatAndWaitForJa()
    {
        QTemporaryDir map;
        MaakKlas(map.path());
        VerwijderVraag weg{map.path(), QStringLiteral("Anna"), false, kVandaag};
        Uitkomst u = VerwijderLeerling(weg);
        QCOMPARE(u.status, 2);
        // The 14 are the exercise of November, the 12 finished and the one unfinished; the line
        // that stands in two files counts once here too.
        QVERIFY2(u.uit.contains(QStringLiteral("6 bestanden (14 oefeningen, van 2-11-2026 tot en met 17-12-2026)")),
                 qPrintable(u.uit));
        QVERIFY(u.fouten.front().contains(QStringLiteral("--ja")));
        QVERIFY(QFileInfo(map.filePath(QStringLiteral("Anna"))).isDir());

        OpruimVraag opruimen{map.path(), QStringLiteral("1-12-2026"), false, kVandaag};
        u = RuimOp(opruimen);
        QCOMPARE(u.status, 2);
        QVERIFY2(u.uit.contains(QStringLiteral("1 oefening van vóór 1-12-2026 uit 1 bestand")), qPrintable(u.uit));
        QVERIFY(QFileInfo::exists(map.filePath(QStringLiteral("Anna/2026-11-02_10-00-00_pc.csv"))));
        opruimen.ja = true;
        QCOMPARE(RuimOp(opruimen).status, 0);
        // All of this file lies before the date, so it disappears as a whole instead of being
        // rewritten.
        QVERIFY(!QFileInfo::exists(map.filePath(QStringLiteral("Anna/2026-11-02_10-00-00_pc.csv"))));
        // By default: everything before the school year, of which there is none.
        QVERIFY(RuimOp({map.path(), kDitSchooljaar, true, kVandaag}).uit.contains(QStringLiteral("van vóór 1-8-2026")));
        // An empty value is no date, not the default.
        QCOMPARE(RuimOp({map.path(), {}, true, kVandaag}).status, 2);

        // The clear-up above has already taken the exercise of November, so the counts of the
        // first answer no longer hold; only the removal itself is checked.
        weg.ja = true;
        u = VerwijderLeerling(weg);
        QCOMPARE(u.status, 0);
        QVERIFY(!QFileInfo::exists(map.filePath(QStringLiteral("Anna"))));
        QVERIFY(QFileInfo(map.filePath(QStringLiteral("Bram"))).isDir());
    }
};

QTEST_MAIN(OverviewTest)
#include "tst_overview.moc"
