// The command line, as a teacher meets it at a terminal without a display
// (over ssh, say): help, the version and every command line that cannot be
// carried out are answered on the terminal, in Dutch, before any window is
// opened; a wrong one ends with status 2 and one line on standard error. A
// window asked for ends with status 1 and one Dutch line that says why it
// cannot be opened, not with Qt's abort.
//
// One table of command lines is run twice: read in this process, as the
// program reads it, and given to the built program, which is asked for the
// X11 platform with no X server to reach, so that anything that needed a
// display would fail.
#include "program/CommandLine.h"
#include "program/QtDutch.h"
#include "results/LineFormat.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(StartInstellingen)

namespace {

QProcessEnvironment NoDisplay(const QString& runtimeDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

QStringList Command(const QStringList& arguments)
{
    return QStringList{QStringLiteral("rekenbrug")} + arguments;
}

StartInstellingen Settings(int term1, int term2, bool tens1, bool tens2, Bewerking bewerking, int model)
{
    return {term1, term2, tens1, tens2, bewerking, model};
}

const QString kHelp = QStringLiteral("Gebruik: rekenbrug [OPTIE]...");
const QString kToAllOptions = QStringLiteral(" rekenbrug --help toont alle opties.\n");
const QString kToTheValues = QStringLiteral(" rekenbrug --help zegt wat elke optie vraagt.\n");
const QString kLimits = QStringLiteral("een getal van 10 tot en met 90 (een tiental, zoals 50)");
const QString kStartOnTheDesktop =
    QStringLiteral("start Rekenbrug op het bureaublad (een werkblad maken kan ook zonder: rekenbrug --help).\n");
const QString kNoDisplay =
    QStringLiteral("rekenbrug: geen beeldscherm gevonden om het venster op te openen; ") + kStartOnTheDesktop;

// A kept series file (tests/settings/series/).
QString Series(const char* name)
{
    return QStringLiteral(REKENBRUG_SERIES "/") + QLatin1String(name);
}

// Everything in a folder, with the size and the time of each file: what a
// command line that is refused must leave as it was.
QStringList Snapshot(const QString& folder)
{
    QStringList seen;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        seen << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    seen.sort();
    return seen;
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A class's results folder: Anna practised on 2 March 2026, and a class
// list; beside it an empty folder, one with an empty class list, a file
// and a PDF that exists.
void MakeFolders(const QString& root)
{
    Oefenregel line;
    line.id = QStringLiteral("r1-1");
    line.datum = QDate(2026, 3, 2);
    line.tijd = QTime(10, 0);
    line.leerling = QStringLiteral("Anna");
    line.computer = QStringLiteral("pc");
    line.term1 = 27;
    line.term2 = 5;
    WriteFile(root + QStringLiteral("/klas/Anna/2026-03-02_10-00-00_pc.csv"), Bestandskop() + AlsRegel(line));
    WriteFile(root + QStringLiteral("/klas/klas.txt"), "Anna\n");
    QDir(root).mkdir(QStringLiteral("leeg"));
    WriteFile(root + QStringLiteral("/legeklas/klas.txt"), "\n");
    WriteFile(root + QStringLiteral("/bestand"), "tekst\n");
    WriteFile(root + QStringLiteral("/bestaat.pdf"), "%PDF-1.4\n");
}

}  // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inProcess_data();
    void inProcess();
    void builtProgram_data();
    void builtProgram();
    void settings_data();
    void settings();
    void modes_data();
    void modes();
    void aWindowGoesOnWithQtsOptions();
    void helpNamesOnlyKnownOptions();
    void eachOptionOnceUnderItsHeading();
    void helpExampleIsTheGuidesSeries();

private:
    QTemporaryDir runtime_;
};

void CommandLineTest::initTestCase()
{
    // As the program reads its command line: with Qt's texts in Dutch.
    QVERIFY(InstallQtDutch());
}

// The command lines with what the terminal shows: the exit status, the
// first line of standard output and all of standard error. Status 1 is a
// window that was asked for and cannot open; what comes before its last
// line was said while the command line was read.
static void Table()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto row = [](const char* name, const QStringList& arguments, int status, const QString& out,
                        const QString& err) { QTest::newRow(name) << arguments << status << out << err; };
    const auto refused = [&row](const char* name, const QStringList& arguments, const QString& line) {
        row(name, arguments, 2, QString(), QStringLiteral("rekenbrug: ") + line);
    };

    row("help", {"--help"}, 0, kHelp, "");
    row("help with one dash", {"-help"}, 0, kHelp, "");
    row("help among settings", {"--model", "2", "-h"}, 0, kHelp, "");
    row("help beside a wrong value", {"--bewerking", "delen", "--help"}, 0, kHelp, "");
    row("version", {"--version"}, 0, "Rekenbrug 6.01", "");
    row("version, short", {"-v"}, 0, "Rekenbrug 6.01", "");

    // What Qt's parser refuses, in Qt's own Dutch.
    refused("unknown option", {"--term3-kleiner-dan", "50"}, "Onbekende optie: 'term3-kleiner-dan'." + kToAllOptions);
    refused("unknown option with a value", {"--kleur=rood"}, "Onbekende optie: 'kleur'." + kToAllOptions);
    refused("unknown single-dash option", {"-x"}, "Onbekende optie: 'x'." + kToAllOptions);
    refused("help beside an unknown option", {"--hulp", "--help"}, "Onbekende optie: 'hulp'." + kToAllOptions);
    refused("one of Qt's options that is not the program's", {"-widgetcount"},
            "Onbekende optie: 'widgetcount'." + kToAllOptions);
    refused("missing value", {"--bewerking", "aftrekken", "--term2-kleiner-dan"},
            "Ontbrekende waarde na '--term2-kleiner-dan'." + kToTheValues);
    refused("a Qt option without its value", {"-platform"}, "Ontbrekende waarde na '-platform'." + kToTheValues);
    refused("a switch with a value", {"--vergrendeld=ja"}, "Onverwachte waarde na '--vergrendeld'." + kToTheValues);
    refused("a switch of the bar with a value", {"--term2-tientallen=ja"},
            "Onverwachte waarde na '--term2-tientallen'." + kToTheValues);

    // Qt's options that would show the window otherwise than designed.
    const QString otherwise = QStringLiteral(" zou het venster anders tonen dan het ontworpen is en wordt niet aangenomen.\n");
    refused("mirrored", {"-reverse"}, "-reverse" + otherwise);
    refused("mirrored, two dashes", {"--reverse"}, "-reverse" + otherwise);
    refused("another style", {"-style", "fusion"}, "-style" + otherwise);
    refused("another style after =", {"--style=windows"}, "-style" + otherwise);
    refused("a style sheet", {"-stylesheet", "kleur.qss", "--model", "2"}, "-stylesheet" + otherwise);
    refused("another title", {"-qwindowtitle", "Spel"}, "-qwindowtitle" + otherwise);
    refused("another place", {"-geometry", "800x600+0+0"}, "-geometry" + otherwise);

    // Values that the rules of the settings refuse.
    refused("limit that is no number", {"--term1-kleiner-dan", "5O"},
            "--term1-kleiner-dan vraagt " + kLimits + ", niet \"5O\".\n");
    refused("limit in words", {"--term2-kleiner-dan", "vijftig"},
            "--term2-kleiner-dan vraagt " + kLimits + ", niet \"vijftig\".\n");
    refused("limit with a decimal comma", {"--term1-kleiner-dan", "4,5"},
            "--term1-kleiner-dan vraagt " + kLimits + ", niet \"4,5\".\n");
    refused("empty limit", {"--term1-kleiner-dan="}, "--term1-kleiner-dan vraagt " + kLimits + ", niet \"\".\n");
    refused("limit taking the next option", {"--term1-kleiner-dan", "--model", "2"},
            "--term1-kleiner-dan vraagt " + kLimits + ", niet \"--model\".\n");
    refused("wrong operation", {"--bewerking=vermenigvuldigen"},
            "--bewerking vraagt optellen, aftrekken of beide, niet \"vermenigvuldigen\".\n");
    refused("wrong layout", {"--model", "3"}, "--model vraagt 1 of 2, niet \"3\".\n");
    refused("layout in words", {"--model", "twee"}, "--model vraagt 1 of 2, niet \"twee\".\n");
    refused("wrong among good ones", {"--term1-kleiner-dan", "47", "--model", "0"},
            "--model vraagt 1 of 2, niet \"0\".\n");
    refused("a file name", {"blad.pdf"}, "\"blad.pdf\" is geen optie; rekenbrug --help toont alle opties.\n");
    refused("an option after --", {"--", "--model", "2"},
            "\"--model\" is geen optie; rekenbrug --help toont alle opties.\n");

    // The results of the window, and the overview: options that belong to
    // another, or without the one they belong to.
    refused("the class list without results", {"--kies-leerling"}, "--kies-leerling hoort bij --resultaten.\n");
    refused("a child without results", {"--leerling", "Anna"},
            "--leerling hoort bij --resultaten of --overzicht.\n");
    refused("a child and the class list", {"--resultaten", "klas", "--leerling", "Anna", "--kies-leerling"},
            "--leerling hoort niet bij --kies-leerling.\n");
    refused("results without their folder", {"--model", "2", "--resultaten"},
            "Ontbrekende waarde na '--resultaten'." + kToTheValues);
    refused("results in an empty folder name", {"--resultaten="},
            "--resultaten zonder map; geef de map met de resultaten.\n");
    refused("an empty name", {"--resultaten", "klas", "--leerling", ""},
            "--leerling zonder naam; geef de naam van een kind.\n");
    refused("a name of blanks", {"--resultaten", "klas", "--leerling", "   "},
            "--leerling zonder naam; geef de naam van een kind.\n");
    refused("a name that is no folder's", {"--resultaten", "klas", "--leerling", ".."},
            "--leerling \"..\" is geen naam; geef de naam van een kind.\n");
    refused("results of a worksheet", {"--werkblad", "blad.pdf", "--resultaten", "klas"},
            "--resultaten hoort niet bij --werkblad.\n");
    refused("a worksheet of a child", {"--werkblad", "blad.pdf", "--leerling", "Anna"},
            "--leerling hoort niet bij --werkblad.\n");
    refused("the overview and a worksheet", {"--overzicht", "klas", "--werkblad", "blad.pdf"},
            "--overzicht hoort niet bij --werkblad.\n");
    refused("the overview locked", {"--overzicht", "klas", "--vergrendeld"},
            "--vergrendeld hoort niet bij --overzicht.\n");
    refused("the overview of a series", {"--overzicht", "klas", "--reeks", "reeks.txt"},
            "--reeks hoort niet bij --overzicht.\n");
    refused("the overview with a setting", {"--overzicht", "klas", "--model", "2"},
            "--model hoort niet bij --overzicht.\n");
    refused("the overview with a worksheet's count", {"--overzicht", "klas", "--aantal", "5"},
            "--aantal hoort bij --werkblad.\n");
    refused("a PDF without the overview", {"--pdf", "overzicht.pdf"}, "--pdf hoort bij --overzicht.\n");
    refused("a period without the overview", {"--van", "1-12-2026"}, "--van hoort bij --overzicht.\n");
    refused("a removal without the overview", {"--verwijder-leerling", "Anna", "--ja"},
            "--verwijder-leerling hoort bij --overzicht.\n");
    refused("--ja without a removal", {"--overzicht", "klas", "--ja"},
            "--ja hoort bij --verwijder-leerling of --opruimen-tot.\n");
    refused("two removals", {"--overzicht", "klas", "--verwijder-leerling", "Anna", "--opruimen-tot", "1-8-2026"},
            "--opruimen-tot hoort niet bij --verwijder-leerling.\n");
    refused("a removal with a PDF", {"--overzicht", "klas", "--opruimen-tot", "dit-schooljaar", "--pdf", "o.pdf"},
            "--pdf hoort niet bij --opruimen-tot.\n");
    refused("a removal of one child", {"--overzicht", "klas", "--verwijder-leerling", "Anna", "--leerling", "Bram"},
            "--leerling hoort niet bij --verwijder-leerling.\n");
    refused("a removal without its date", {"--overzicht", "klas", "--opruimen-tot"},
            "Ontbrekende waarde na '--opruimen-tot'." + kToTheValues);
    refused("an empty date", {"--overzicht", "klas", "--van", ""},
            "--van zonder datum; schrijf een datum als 17-12-2026.\n");
    refused("an empty file name", {"--overzicht", "klas", "--pdf", " "},
            "--pdf zonder bestandsnaam; geef de naam van een bestand.\n");
    refused("the removal of no name", {"--overzicht", "klas", "--verwijder-leerling", ""},
            "--verwijder-leerling zonder naam; geef de naam van een kind.\n");
    refused("the overview of no folder", {"--overzicht", ""}, "--overzicht zonder map; geef de map met de resultaten.\n");
    refused("a series of no file", {"--reeks="}, "--reeks zonder bestandsnaam; geef de naam van een bestand.\n");
    refused("a series of blanks", {"--reeks", " ", "--vergrendeld"},
            "--reeks zonder bestandsnaam; geef de naam van een bestand.\n");

    // A series file of the version that the program knows, with an option
    // of a later version: a typo.
    refused("a later option in a series of version 1", {"--reeks", Series("versie-1-met-tikfout.txt")},
            Series("versie-1-met-tikfout.txt") +
                ", regel 3: Onbekende optie: 'klaar-na'. rekenbrug --help toont alle opties.\n");

    // The window, which cannot open here.
    row("a window", {}, 1, "", kNoDisplay);
    row("a window with settings", {"--model", "2", "--bewerking", "beide", "--vergrendeld"}, 1, "", kNoDisplay);
    // The display is the first need of a window: the results are looked at
    // only once it is there.
    row("a window with results", {"--resultaten", "/nergens", "--leerling", "Anna"}, 1, "", kNoDisplay);
    row("a window with the class list", {"--resultaten", "/nergens", "--kies-leerling"}, 1, "", kNoDisplay);
    row("a window with a corrected limit", {"--term2-kleiner-dan", "100", "--bewerking", "aftrekken"}, 1, "",
        "rekenbrug: --term2-kleiner-dan 100 wordt 90: een grens is een tiental van 10 tot en met 90.\n" + kNoDisplay);
    row("a display that is not there", {"-display", ":4711"}, 1, "",
        "rekenbrug: het venster kan niet geopend worden: het beeldscherm :4711 is niet te bereiken of laat "
        "Rekenbrug niet toe; " +
            kStartOnTheDesktop);
    // A series of a later version opens the window with what the program
    // knows of it, and says what it passed over.
    const QString later = Series("versie-2.txt");
    const QString newer = QStringLiteral(" overgeslagen; de reeks is van versie 2, deze Rekenbrug kent versie 1.\n");
    row("a series of a later version", {"--reeks", later}, 1, "",
        "rekenbrug: " + later + ", regel 9: \"--klaar-na 20\" is" + newer + "rekenbrug: " + later +
            ", regel 10: \"--tekens\" is" + newer + "rekenbrug: " + later +
            ", regels 13 tot en met 15: \"[groep Anna]\" en wat erin staat zijn" + newer + "rekenbrug: " + later +
            ", regels 17 tot en met 18: \"[groep Bram]\" en wat erin staat zijn" + newer + kNoDisplay);
    row("a platform that Qt does not have", {"-platform", "nergens"}, 1, "",
        "rekenbrug: het venster kan niet geopend worden: het platform nergens van Qt start niet (is het "
        "geïnstalleerd, met alle bibliotheken die het nodig heeft?); een werkblad maken kan ook zonder: rekenbrug "
        "--help.\n");
}

void CommandLineTest::inProcess_data()
{
    Table();
}

void CommandLineTest::inProcess()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Opdracht read = LeesOpdrachtregel(Command(arguments));
    if (status == 1) {
        // A window: what was said while reading, without the line of the
        // display that is missing here.
        QCOMPARE(read.wijze, Opdracht::Wijze::Venster);
        QCOMPARE(read.verbeteringen.join(QString()), err.left(err.lastIndexOf(u'\n', -2) + 1));
        return;
    }
    QCOMPARE(read.wijze, Opdracht::Wijze::Antwoord);
    QCOMPARE(read.status, status);
    QCOMPARE(read.uitvoer.section(u'\n', 0, 0), out);
    QCOMPARE(read.fout, err);
}

void CommandLineTest::builtProgram_data()
{
    Table();
}

void CommandLineTest::builtProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    program.setProcessEnvironment(NoDisplay(runtime_.path()));
    program.start(QStringLiteral(REKENBRUG_PROGRAM), arguments);
    if (!program.waitForFinished(20000))
        program.kill();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).section(u'\n', 0, 0), out);
}

// The forms in which a command line gives the settings.
void CommandLineTest::settings_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<StartInstellingen>("expected");
    QTest::addColumn<bool>("locked");
    const auto add = Bewerking::Optellen;
    const auto sub = Bewerking::Aftrekken;
    QTest::newRow("none: the designed window") << "" << StartInstellingen{} << false;
    QTest::newRow("lock") << "--vergrendeld" << StartInstellingen{} << true;
    QTest::newRow("value after =") << "--term1-kleiner-dan=60 --model=2" << Settings(60, 10, false, false, add, 2)
                                   << false;
    QTest::newRow("one dash") << "-term2-kleiner-dan 20 -term2-tientallen" << Settings(10, 20, false, true, add, 1)
                              << false;
    QTest::newRow("the last of a repeated option counts") << "--model 2 --bewerking aftrekken --model 1"
                                                           << Settings(10, 10, false, false, sub, 1) << false;
    QTest::newRow("Qt's options that choose the display are passed over")
        << "-platform offscreen --model 2 -display :0 -platformtheme gtk3 -session 1a2b_3c --vergrendeld"
        << Settings(10, 10, false, false, add, 2) << true;
}

void CommandLineTest::settings()
{
    QFETCH(QString, line);
    QFETCH(StartInstellingen, expected);
    QFETCH(bool, locked);
    const Opdracht read = LeesOpdrachtregel(Command(line.split(u' ', Qt::SkipEmptyParts)));
    QCOMPARE(read.fout, QString());
    QCOMPARE(read.wijze, Opdracht::Wijze::Venster);
    QVERIFY(read.instellingen == expected);
    QCOMPARE(read.vergrendeld, locked);
    QCOMPARE(read.verbeteringen, QStringList());
}

// What only the way of running can find, in folders of this test (MAP
// stands for its path): the built program with everything it needs, the
// window off screen. A refused one changes nothing there.
void CommandLineTest::modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const auto row = [](const char* name, const QStringList& arguments, int status, const QString& out,
                        const QString& err) { QTest::newRow(name) << arguments << status << out << err; };
    const QStringList window{"-platform", "offscreen", "--leerling", "Anna"};

    row("the overview of a folder that is not there", {"--overzicht", "MAP/weg"}, 2, "",
        "rekenbrug: de map MAP/weg bestaat niet.\n");
    row("the overview of a file", {"--overzicht", "MAP/bestand"}, 2, "",
        "rekenbrug: MAP/bestand is geen map; geef de map met de resultaten.\n");
    row("the overview of a folder without results", {"--overzicht", "MAP/leeg"}, 0,
        "Er zijn nog geen resultaten in MAP/leeg.", "");
    row("a day that is no date", {"--overzicht", "MAP/klas", "--van", "31-02-2026"}, 2, "",
        "rekenbrug: --van 31-02-2026 is geen datum; schrijf een datum als 17-12-2026.\n");
    row("a period that ends before it starts", {"--overzicht", "MAP/klas", "--van", "2-3-2026", "--tot", "1-3-2026"},
        2, "", "rekenbrug: --van 2-3-2026 ligt na --tot 1-3-2026.\n");
    row("a PDF that exists", {"--overzicht", "MAP/klas", "--pdf", "MAP/bestaat.pdf"}, 2, "",
        "rekenbrug: MAP/bestaat.pdf bestaat al; kies een andere naam, of geef --overschrijven om het te vervangen.\n");
    row("a PDF in a folder that is not there", {"--overzicht", "MAP/klas", "--pdf", "MAP/weg/o.pdf"}, 2, "",
        "rekenbrug: de map MAP/weg bestaat niet.\n");
    row("a child's removal without --ja", {"--overzicht", "MAP/klas", "--verwijder-leerling", "Anna"}, 2,
        "Verwijderd zou worden: de map MAP/klas/Anna met 1 bestand (1 oefening, van 2-3-2026 tot en met 2-3-2026).",
        "rekenbrug: er is niets verwijderd; geef --ja om de resultaten van Anna te verwijderen.\n");
    row("a removal before a date without --ja", {"--overzicht", "MAP/klas", "--opruimen-tot", "1-8-2026"}, 2,
        "Verwijderd zou worden: 1 oefening van vóór 1-8-2026 uit 1 bestand (1 daarvan gaat helemaal weg).",
        "rekenbrug: er is niets verwijderd; geef --ja om deze oefeningen te verwijderen.\n");
    row("a removal before no date", {"--overzicht", "MAP/klas", "--opruimen-tot", "gisteren", "--ja"}, 2, "",
        "rekenbrug: --opruimen-tot gisteren is geen datum; schrijf een datum als 1-8-2026, of dit-schooljaar.\n");

    row("results in a folder that is not there", QStringList{"--resultaten", "MAP/weg"} + window, 2, "",
        "rekenbrug: de map MAP/weg voor de resultaten bestaat niet.\n");
    row("results in a file", QStringList{"--resultaten", "MAP/bestand"} + window, 2, "",
        "rekenbrug: MAP/bestand is geen map; geef de map voor de resultaten.\n");
    row("the class list that is not there", {"--resultaten", "MAP/leeg", "--kies-leerling", "-platform", "offscreen"},
        2, "", "rekenbrug: MAP/leeg/klas.txt bestaat niet; zet er de namen van de kinderen in, een naam per regel.\n");
    row("an empty class list", {"--resultaten", "MAP/legeklas", "--kies-leerling", "-platform", "offscreen"}, 2, "",
        "rekenbrug: MAP/legeklas/klas.txt is leeg; zet er de namen van de kinderen in, een naam per regel.\n");
}

void CommandLineTest::modes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir root;
    MakeFolders(root.path());
    for (QString& argument : arguments)
        argument.replace(QLatin1String("MAP"), root.path());
    const QStringList before = Snapshot(root.path());
    QProcess program;
    QProcessEnvironment env = NoDisplay(runtime_.path());
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(REKENBRUG_PROGRAM), arguments);
    if (!program.waitForFinished(20000))
        program.kill();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString(err).replace(QLatin1String("MAP"), root.path()));
    QCOMPARE(program.exitCode(), status);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).section(u'\n', 0, 0),
             QString(out).replace(QLatin1String("MAP"), root.path()));
    QCOMPARE(Snapshot(root.path()), before);
}

// A limit out of range is corrected and said, and the program goes on to
// start; -platform reaches Qt, which then needs no X server.
void CommandLineTest::aWindowGoesOnWithQtsOptions()
{
    QProcess program;
    program.setProcessEnvironment(NoDisplay(runtime_.path()));
    program.start(QStringLiteral(REKENBRUG_PROGRAM),
                  {QStringLiteral("--term2-kleiner-dan"), QStringLiteral("100"), QStringLiteral("-platform"),
                   QStringLiteral("offscreen"), QStringLiteral("--bewerking"), QStringLiteral("aftrekken")});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(1500);
    program.kill();
    program.waitForFinished();
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!ended, qPrintable(err));
    QCOMPARE(err.section(u'\n', 0, 0),
             QStringLiteral("rekenbrug: --term2-kleiner-dan 100 wordt 90: een grens is een tiental van 10 tot en "
                            "met 90."));
}

// Every option that the help text names is one that the command line
// knows, and every option of the program is named; the lines fit a
// terminal of 80 columns.
void CommandLineTest::helpNamesOnlyKnownOptions()
{
    const QString help = Hulptekst();
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?([a-z][a-z0-9-]*)"));
    QStringList named;
    for (const QRegularExpressionMatch& m : option.globalMatch(help))
        named << m.captured(1);
    named.removeDuplicates();
    QStringList expected{QStringLiteral("help"), QStringLiteral("version"), optie::kVergrendeld};
    expected << QStringList{"resultaten", "leerling", "kies-leerling", "overzicht", "van", "tot", "pdf", "csv",
                            "verwijder-leerling", "opruimen-tot", "ja"};
    for (const Optie& option : Opties())
        expected << option.naam;
    for (const QString& name : expected)
        QVERIFY2(named.contains(name), qPrintable(name));
    for (const QString& name : named) {
        const Opdracht read = LeesOpdrachtregel(Command({QStringLiteral("--") + name}));
        QVERIFY2(!read.fout.contains(QLatin1String("Onbekende optie")), qPrintable(name + ": " + read.fout));
    }
    for (const QString& line : help.split(u'\n'))
        QVERIFY2(line.size() < 80, qPrintable(line));
}

// The help lists each option of the table once, under the heading of its
// group, each heading once: the table keeps a group's options together.
void CommandLineTest::eachOptionOnceUnderItsHeading()
{
    const QStringList lines = Hulptekst().split(u'\n');
    QStringList headings;
    QString heading;
    QMultiHash<QString, QString> under;  // option -> heading
    static const QRegularExpression option(QStringLiteral("^  --([a-z0-9-]+)"));
    for (const QString& line : lines) {
        if (line.endsWith(u':') && !line.startsWith(u' ')) {
            heading = line.chopped(1);
            headings << heading;
        } else if (const QRegularExpressionMatch m = option.match(line); m.hasMatch()) {
            under.insert(m.captured(1), heading);
        }
    }
    QSet<QString> names;
    for (const Optie& o : Opties()) {
        QVERIFY2(!names.contains(o.naam), qPrintable(o.naam));
        names.insert(o.naam);
        QCOMPARE(under.values(o.naam), QStringList{Kop(o.groep)});
        QCOMPARE(o.waardenaam.isEmpty(), o.IsSchakelaar());
    }
    QCOMPARE(QSet<QString>(headings.begin(), headings.end()).size(), headings.size());
    // A group's options, as the readers fetch them, are all of its options.
    for (const Optie& o : Opties())
        QCOMPARE(qsizetype(OptiesVan(o.groep).size()),
                 std::count_if(Opties().begin(), Opties().end(), [&o](const Optie& in) { return in.groep == o.groep; }));
}

// The example of the help text gives the guide's series: subtractions
// below 50 with whole tens for Term2.
void CommandLineTest::helpExampleIsTheGuidesSeries()
{
    const QString help = Hulptekst();
    // The example is the line that starts with the command, not the usage.
    const qsizetype start = help.indexOf(QLatin1String("\n  rekenbrug --")) + 1;
    QVERIFY(start > 0);
    QString example = help.mid(start, help.indexOf(QLatin1String("\n\n"), start) - start);
    example.replace(QLatin1String("\\\n"), QLatin1String(" "));
    const Opdracht read = LeesOpdrachtregel(example.split(u' ', Qt::SkipEmptyParts));
    QCOMPARE(read.fout, QString());
    QVERIFY(read.instellingen == Settings(50, 50, false, true, Bewerking::Aftrekken, 1));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
