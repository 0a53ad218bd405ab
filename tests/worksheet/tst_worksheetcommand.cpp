// The built program asked for a worksheet at a terminal without a display,
// as a teacher over ssh or a server that makes the sheets of a class asks
// for one. The program is asked for the X11 platform with no X server to
// reach, so that a sheet that needed a display would fail, and without a
// session's runtime folder, as a job on a server runs. A sheet is
// written whole or not at all: every bad command line, every place that
// cannot be written and a disk that fills up while writing give one Dutch
// line on standard error and status 2, and leave the folder as it was.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// What one run of the program leaves for a test to check, besides the files in the work folder.
struct Run
{
    // Stays clear of the codes the tests expect, 0 for a sheet written and 2 for a refusal.
    int status = -1;
    QString out;
    QString err;
};

// What a folder holds: each name with its contents.
QMap<QString, QByteArray> Inhoud(const QDir& map)
{
    // A map sorts by name, so two snapshots compare equal whatever order the folder is listed in.
    QMap<QString, QByteArray> inhoud;
    // Hidden entries count too: a half-written file left behind under a name with a leading dot
    // would show up as a difference.
    for (const QFileInfo& f : map.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(f.filePath());
        // An entry that is not a readable file is noted as "(map)". What a folder holds is not
        // looked into, so only its presence is compared.
        inhoud.insert(f.fileName(), f.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(map)"));
    }
    return inhoud;
}

}  // namespace

// Each test runs the built program through Start in a folder of its own, then checks the exit
// status, the exact output and what the folder holds: Text reads a sheet's words back, Inhoud
// compares the whole folder before and after.
class WorksheetCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesASheetWithoutADisplay();
    void aNumberMakesTheSameSheetAgain();
    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row it added.
    void badInputLeavesTheFolderAsItWas_data();
    void badInputLeavesTheFolderAsItWas();
    void replacesAFileOnlyWhenAsked();

private:
    // Runs the program in the work folder; with a file size limit, as a
    // disk that fills up while the sheet is written.
    Run Start(const QStringList& arguments, bool diskFillsUp = false) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Set outright rather than left to the environment: a test run that has chosen a platform
        // without a display for itself would otherwise pass it on, and a sheet that needs a
        // display would go unnoticed.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(env);
        // The file names in the arguments are relative, so they land in the work folder, and the
        // messages can be compared without its random path.
        program.setWorkingDirectory(work_->path());
        // The limit is 8 blocks of 512 bytes, so no file can grow past 4096 bytes. Ignoring XFSZ
        // outlasts the exec, which is why the program sees a failed write instead of being killed
        // by the signal. The shell takes the first argument after the script as $0, here the
        // program, and the rest as "$@"; exec puts the program in the shell's place, so the exit
        // status is the program's own.
        if (diskFillsUp) {
            // Writing past the limit fails, rather than ending the program.
            program.start(QStringLiteral("/bin/sh"),
                          QStringList{QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\""),
                                      QStringLiteral(REKENBRUG_PROGRAM)} +
                              arguments);
        } else {
            program.start(QStringLiteral(REKENBRUG_PROGRAM), arguments);
        }
        if (!program.waitForFinished(30000))
            program.kill();
        // An exit code means something only after a normal exit; a crash is turned into -1, which
        // no test accepts.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
    }

    QDir Work() const { return QDir(work_->path()); }

    // The words of all pages in one string, so a count taken from it covers the exercises and the
    // answers together.
    QString Text(const QString& pdf) const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {Work().filePath(pdf), QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Held by pointer so that init can put a new folder in its place; the old one is deleted from
    // disk with its object.
    std::unique_ptr<QTemporaryDir> work_;
};

// Qt Test calls this before every test function and before every row of one with data, so nothing
// a run writes can reach the next.
void WorksheetCommandTest::init()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed (scripts/packages.sh lists it for the tests)");
    work_ = std::make_unique<QTemporaryDir>();
    // An earlier sheet, and a folder whose name looks like a file's.
    QFile old(Work().filePath(QStringLiteral("bestaat.pdf")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Plain text, not a PDF: a test can tell whether the file was kept, by these bytes, or
    // replaced, by the words pdftotext finds.
    old.write("een eerder werkblad");
    // Closing writes the buffered text to disk before the program or a snapshot reads the file.
    old.close();
    QVERIFY(Work().mkdir(QStringLiteral("map.pdf")));
}

void WorksheetCommandTest::writesASheetWithoutADisplay()
{
    const Run run = Start({QStringLiteral("--werkblad"), QStringLiteral("blad.pdf"), QStringLiteral("--zaad"),
                           QStringLiteral("77"), QStringLiteral("--bewerking"), QStringLiteral("aftrekken"),
                           QStringLiteral("--term1-kleiner-dan"), QStringLiteral("47")});
    QCOMPARE(run.status, 0);
    // No --aantal was given, so this also holds the default of 12 exercises, with their answers.
    QCOMPARE(run.out, QStringLiteral("Werkblad nr. 77 met 12 oefeningen en de antwoorden staat in blad.pdf.\n"));
    // A limit is corrected as on the window, and said.
    QCOMPARE(run.err, QStringLiteral("rekenbrug: --term1-kleiner-dan 47 wordt 40: een grens is een tiental van 10 tot "
                                     "en met 90.\n"));
    const QString text = Text(QStringLiteral("blad.pdf"));
    QVERIFY2(text.startsWith(QLatin1String("Aftrekken, Term1 kleiner dan 40, Term2 kleiner dan 10")), qPrintable(text));
    // Each of the 12 subtractions has the caption "Verschil" over its result, once on the exercise
    // page and once on the answer page: 12 x 2 = 24.
    QCOMPARE(text.count(QStringLiteral("Verschil")), 24);
    QVERIFY(text.contains(QLatin1String("Naam:")) && text.contains(QLatin1String("Antwoorden")));

    // Also when the command line asks Qt for the X11 platform itself.
    const Run single = Start({QStringLiteral("--werkblad=een.pdf"), QStringLiteral("--aantal=1"),
                              QStringLiteral("--zonder-antwoorden"), QStringLiteral("-platform"), QStringLiteral("xcb")});
    QCOMPARE(single.status, 0);
    // Without --zaad the program picks the number, so only its form can be checked. One exercise
    // takes the singular, and the answers go unmentioned.
    QVERIFY2(single.out.contains(QRegularExpression(QStringLiteral("^Werkblad nr\\. \\d+ met 1 oefening staat in "
                                                                   "een\\.pdf\\.\\n$"))),
             qPrintable(single.out));
    // One addition, the default, and no answer page: the caption appears once.
    QCOMPARE(Text(QStringLiteral("een.pdf")).count(QStringLiteral("Som")), 1);
    QVERIFY(!Text(QStringLiteral("een.pdf")).contains(QLatin1String("Antwoorden")));
}

void WorksheetCommandTest::aNumberMakesTheSameSheetAgain()
{
    // The number repeats a sheet only together with the same settings, so all three runs share
    // these.
    const QStringList settings{QStringLiteral("--bewerking"), QStringLiteral("beide"),
                               QStringLiteral("--term1-kleiner-dan"), QStringLiteral("90"),
                               QStringLiteral("--term2-kleiner-dan"), QStringLiteral("90")};
    const Run first = Start(QStringList{QStringLiteral("--werkblad"), QStringLiteral("eerste.pdf")} + settings);
    QCOMPARE(first.status, 0);
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("nr\\. (\\d+) ")).match(first.out);
    QVERIFY2(number.hasMatch(), qPrintable(first.out));
    // The number is at the foot of every page.
    QCOMPARE(Text(QStringLiteral("eerste.pdf")).count(QStringLiteral("werkblad nr. ") + number.captured(1)), 2);

    const Run again = Start(QStringList{QStringLiteral("--werkblad"), QStringLiteral("opnieuw.pdf"),
                                        QStringLiteral("--zaad"), number.captured(1)} +
                            settings);
    QCOMPARE(again.status, 0);
    // The words are compared, not the bytes, so details such as a creation date inside the PDF
    // play no part. The count above has shown that the first text is not empty.
    QCOMPARE(Text(QStringLiteral("opnieuw.pdf")), Text(QStringLiteral("eerste.pdf")));

    const Run other = Start(QStringList{QStringLiteral("--werkblad"), QStringLiteral("ander.pdf")} + settings);
    QCOMPARE(other.status, 0);
    // This run got no --zaad. The number stands at the foot of the page, so a different one is
    // enough to make the texts differ.
    QVERIFY(Text(QStringLiteral("ander.pdf")) != Text(QStringLiteral("eerste.pdf")));
}

void WorksheetCommandTest::badInputLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("diskFillsUp");
    QTest::addColumn<QString>("err");

    // Adds the prefix and the line end that every message shares. The test compares the whole of
    // standard error, so a second line or a stray warning from Qt fails the row.
    const auto row = [](const char* name, const QString& line, const QStringList& arguments, bool full = false) {
        QTest::newRow(name) << arguments << full << QStringLiteral("rekenbrug: ") + line + u'\n';
    };
    const QString sheet = QStringLiteral("--werkblad");
    row("no file", "Ontbrekende waarde na '--werkblad'. rekenbrug --help zegt wat elke optie vraagt.", {sheet});
    row("not a PDF's name",
        "--werkblad vraagt een bestandsnaam die op .pdf eindigt, zoals blad.pdf, niet \"blad\".", {sheet, "blad"});
    // The word after --werkblad is taken as its value even when it looks like an option, so it is
    // the file name that is refused.
    row("an option where the file goes",
        "--werkblad vraagt een bestandsnaam die op .pdf eindigt, zoals blad.pdf, niet \"--zonder-antwoorden\".",
        {sheet, "--zonder-antwoorden", "--aantal", "5"});
    // 0 and 101 lie just outside the range of 1 to 100, one at each end.
    row("no exercises", "--aantal vraagt een getal van 1 tot en met 100, niet \"0\".",
        {sheet, "blad.pdf", "--aantal", "0"});
    row("too many exercises", "--aantal vraagt een getal van 1 tot en met 100, niet \"101\".",
        {sheet, "blad.pdf", "--aantal=101"});
    row("a count in words", "--aantal vraagt een getal van 1 tot en met 100, niet \"twaalf\".",
        {sheet, "blad.pdf", "--aantal", "twaalf"});
    row("a number too large",
        "--zaad vraagt het nummer onderaan een werkblad, van 0 tot en met 999999, niet \"1000000\".",
        {sheet, "blad.pdf", "--zaad", "1000000"});
    row("a negative number", "--zaad vraagt het nummer onderaan een werkblad, van 0 tot en met 999999, niet \"-1\".",
        {sheet, "blad.pdf", "--zaad=-1"});
    row("a wrong setting", "--bewerking vraagt optellen, aftrekken of beide, niet \"delen\".",
        {sheet, "blad.pdf", "--bewerking", "delen"});
    row("a sheet's option without a sheet", "--aantal hoort bij --werkblad.", {"--aantal", "12"});
    row("the window's lock", "--vergrendeld hoort niet bij --werkblad.", {sheet, "blad.pdf", "--vergrendeld"});
    row("an earlier sheet",
        "bestaat.pdf bestaat al; kies een andere naam, of geef --overschrijven om het te vervangen.",
        {sheet, "bestaat.pdf"});
    // Even --overschrijven does not let a folder be replaced by a file.
    row("a folder", "map.pdf is een map; geef de naam van een bestand, zoals map.pdf/blad.pdf.",
        {sheet, "map.pdf", "--overschrijven"});
    row("a folder that is not there", "de map nergens bestaat niet.", {sheet, "nergens/blad.pdf"});
    row("a file for a folder", "bestaat.pdf is geen map.", {sheet, "bestaat.pdf/blad.pdf"});
    row("a folder no one may write in", "in de map alleen-lezen mag niet geschreven worden.",
        {sheet, "alleen-lezen/blad.pdf"});
    // Forty exercises with answers make eight pages, well past the 4096 bytes that Start allows.
    row("the disk fills up", "het schrijven van vol.pdf is mislukt (is de schijf vol?); er is niets veranderd.",
        {sheet, "vol.pdf", "--aantal", "40"}, true);
    // With --overschrijven the existing name is no longer an objection, so the run gets as far as
    // writing; the earlier sheet must still come through with its contents intact.
    row("the disk fills up over an earlier sheet",
        "het schrijven van bestaat.pdf is mislukt (is de schijf vol?); er is niets veranderd.",
        {sheet, "bestaat.pdf", "--overschrijven"}, true);
}

void WorksheetCommandTest::badInputLeavesTheFolderAsItWas()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, diskFillsUp);
    QFETCH(QString, err);
    if (arguments.contains(QLatin1String("alleen-lezen/blad.pdf"))) {
        // Permission bits do not hold root back, so the refusal this row expects would not come.
        if (geteuid() == 0)
            QSKIP("root may write in any folder");
        QVERIFY(Work().mkdir(QStringLiteral("alleen-lezen")));
        // Readable and enterable but not writable: the folder is found, and only the writing is
        // forbidden.
        QVERIFY(QFile::setPermissions(Work().filePath(QStringLiteral("alleen-lezen")),
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    // Taken after the read-only folder is made, so that the test's own preparation does not count
    // as a change.
    const QMap<QString, QByteArray> before = Inhoud(Work());
    const Run run = Start(arguments, diskFillsUp);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(Inhoud(Work()), before);
}

void WorksheetCommandTest::replacesAFileOnlyWhenAsked()
{
    const Run run = Start({QStringLiteral("--werkblad"), QStringLiteral("bestaat.pdf"), QStringLiteral("--overschrijven"),
                           QStringLiteral("--zaad"), QStringLiteral("5")});
    QCOMPARE(run.status, 0);
    QVERIFY(Text(QStringLiteral("bestaat.pdf")).contains(QLatin1String("werkblad nr. 5")));
    // The keys come sorted, and the exact list also rules out a temporary file left beside the new
    // sheet.
    QCOMPARE(Inhoud(Work()).keys(), (QStringList{QStringLiteral("bestaat.pdf"), QStringLiteral("map.pdf")}));
}

// The test itself runs without a GUI application, so it needs no display either.
QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "tst_worksheetcommand.moc"
