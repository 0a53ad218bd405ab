// The series file and its version, with a kept file of each version in
// tests/settings/series/: one as the program wrote it before files had a
// version (no mark), one as it writes it now, one of a later version that
// has options and sections this program does not know, and one of version 1
// with a later option in it. A program that meets a newer file takes what
// it knows and says what it passed over; in a file of a version it knows, a
// line it cannot take stays refused, as a typo.
#include "program/QtDutch.h"
#include "settings/SeriesFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(StartInstellingen)

namespace {

QString Kept(const char* name)
{
    return QStringLiteral(REKENBRUG_SERIES "/") + QLatin1String(name);
}

QByteArray Content(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Subtractions below 50 with whole tens for Term2, the guide's series.
StartInstellingen GuideSeries(int model)
{
    StartInstellingen s;
    s.term1Grens = 50;
    s.term2Grens = 50;
    s.term2Tientallen = true;
    s.bewerking = Bewerking::Aftrekken;
    s.model = model;
    return s;
}

const QString kNewer = QStringLiteral("de reeks is van versie 2, deze Rekenbrug kent versie 1.");

}  // namespace

class SeriesFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptFiles_data();
    void keptFiles();
    void writerWritesTheKeptFile();
    void markOfTheVersion_data();
    void markOfTheVersion();
    void linesThatCannotBeTaken_data();
    void linesThatCannotBeTaken();
};

void SeriesFileTest::initTestCase()
{
    // As the program reads a series: with Qt's texts in Dutch.
    QVERIFY(InstallQtDutch());
}

void SeriesFileTest::keptFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<StartInstellingen>("expected");
    QTest::addColumn<QStringList>("passedOver");  // with the file's path for %1
    QTest::newRow("version 1, written before versions") << Kept("versie-1-zonder-merk.txt") << GuideSeries(1)
                                                         << QStringList();
    QTest::newRow("version 1") << Kept("versie-1.txt") << GuideSeries(1) << QStringList();
    QTest::newRow("version 2, of a later program")
        << Kept("versie-2.txt") << GuideSeries(2)
        << QStringList{"%1, regel 9: \"--klaar-na 20\" is overgeslagen; " + kNewer,
                       "%1, regel 10: \"--tekens\" is overgeslagen; " + kNewer,
                       "%1, regels 13 tot en met 15: \"[groep Anna]\" en wat erin staat zijn overgeslagen; " + kNewer,
                       "%1, regels 17 tot en met 18: \"[groep Bram]\" en wat erin staat zijn overgeslagen; " + kNewer};
}

// Each kept file gives the series in it, locked; of the later one, what this
// program knows of it, with a line for each thing passed over.
void SeriesFileTest::keptFiles()
{
    QFETCH(QString, path);
    QFETCH(StartInstellingen, expected);
    QFETCH(QStringList, passedOver);
    const GelezenReeks read = LeesReeks(path);
    QCOMPARE(read.fout, QString());
    QVERIFY(read.instellingen == expected);
    QVERIFY(read.vergrendeld);
    QCOMPARE(read.verbeteringen, QStringList());
    for (QString& line : passedOver)
        line = line.arg(path);
    QCOMPARE(read.overgeslagen, passedOver);
}

// What the teacher's window saves is the kept file of version 1, byte for
// byte: the mark, then what the program wrote before there were versions.
void SeriesFileTest::writerWritesTheKeptFile()
{
    const QStringList comments{
        QStringLiteral("De reeks van deze week, bewaard met Rekenbrug voor de leerkracht op 17-12-2026 om 10:15."),
        QStringLiteral("Wat het kind oefent: aftrekkingen onder 50, Term2 alleen tientallen."),
        QStringLiteral("Elke leerlingcomputer leest dit bestand bij de start: rekenbrug --reeks /klas/reeks.txt")};
    const QByteArray written = ReeksTekst(GuideSeries(1), true, comments);
    QCOMPARE(written, Content(Kept("versie-1.txt")));
    const QByteArray mark = written.left(written.indexOf('\n') + 1);
    QCOMPARE(mark, QByteArray("# rekenbrug-reeks versie 1\n"));
    QCOMPARE(written.mid(mark.size()), Content(Kept("versie-1-zonder-merk.txt")));
    // A reader that knows no versions takes the mark for a comment.
    QVERIFY(LeesReeksregels(mark).regels.isEmpty());
}

void SeriesFileTest::markOfTheVersion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("version");
    QTest::newRow("none") << QByteArray("--model 2\n") << 1;
    QTest::newRow("as written") << QByteArray("# rekenbrug-reeks versie 1\n--model 2\n") << 1;
    QTest::newRow("a later one") << QByteArray("# rekenbrug-reeks versie 2\n") << 2;
    QTest::newRow("other blanks and capitals") << QByteArray("  #Rekenbrug-Reeks   VERSIE 3 \r\n") << 3;
    QTest::newRow("below the options") << QByteArray("--model 2\n# rekenbrug-reeks versie 2\n") << 2;
    QTest::newRow("the first of two") << QByteArray("# rekenbrug-reeks versie 2\n# rekenbrug-reeks versie 1\n") << 2;
    QTest::newRow("beyond any number") << QByteArray("# rekenbrug-reeks versie 99999999999999\n")
                                       << std::numeric_limits<int>::max();
    QTest::newRow("a comment that says more") << QByteArray("# rekenbrug-reeks versie 2 van juf Eefje\n") << 1;
    QTest::newRow("a version in words") << QByteArray("# rekenbrug-reeks versie twee\n") << 1;
    QTest::newRow("after an option") << QByteArray("--model 2 # rekenbrug-reeks versie 2\n") << 1;
}

void SeriesFileTest::markOfTheVersion()
{
    QFETCH(QByteArray, text);
    QFETCH(int, version);
    QCOMPARE(LeesReeksregels(text).versie, version);
}

void SeriesFileTest::linesThatCannotBeTaken_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refused");      // %1 the file
    QTest::addColumn<QStringList>("passedOver");
    QTest::addColumn<int>("model");  // what a file that is taken gives
    const QByteArray v1 = "# rekenbrug-reeks versie 1\n";
    const QByteArray v2 = "# rekenbrug-reeks versie 2\n";
    const auto row = [](const char* name, const QByteArray& text, const QString& refused, const QStringList& passed,
                        int model = 1) { QTest::newRow(name) << text << refused << passed << model; };

    // Of a version this program knows: refused, with the line's number.
    row("a later option in version 1", v1 + "--klaar-na 20\n",
        "%1, regel 2: Onbekende optie: 'klaar-na'. rekenbrug --help toont alle opties.", {});
    row("a later option without a mark", "--model 2\n--tekens\n",
        "%1, regel 2: Onbekende optie: 'tekens'. rekenbrug --help toont alle opties.", {});
    row("a section in version 1", v1 + "[groep Anna]\n--model 2\n",
        "%1, regel 2: \"[groep\" is geen optie; rekenbrug --help toont alle opties.", {});
    row("a wrong value in version 1", v1 + "--model 3\n", "%1, regel 2: --model vraagt 1 of 2, niet \"3\".", {});
    row("an option of the launcher", "--resultaten /klas\n",
        "%1, regel 1: --resultaten hoort niet in een reeks; daarin staan alleen de instellingen van de balk en "
        "--vergrendeld.",
        {});

    // Of a newer version: passed over, each with its line, and the rest
    // taken.
    row("a later option in version 2", v2 + "--klaar-na 20\n--model 2\n", {},
        {"%1, regel 2: \"--klaar-na 20\" is overgeslagen; " + kNewer}, 2);
    row("a value of a later version", v2 + "--model 3\n", {}, {"%1, regel 2: \"--model 3\" is overgeslagen; " + kNewer});
    row("two options on a line", v2 + "--model 2 --vergrendeld\n", {},
        {"%1, regel 2: \"--model 2 --vergrendeld\" is overgeslagen; " + kNewer});
    row("a section of its head alone", v2 + "[groep Anna]\n", {},
        {"%1, regel 2: \"[groep Anna]\" is overgeslagen; " + kNewer});
    row("a section to the end, comments and blank lines in it", v2 + "[groep Anna]\n# Anna\n\n--model 2\n", {},
        {"%1, regels 2 tot en met 5: \"[groep Anna]\" en wat erin staat zijn overgeslagen; " + kNewer});
    // What makes a file no series is refused whatever its version.
    row("no text", v2 + "--model 2\n\xff\n", "%1 is geen tekstbestand in UTF-8; bewaar de reeks als platte tekst.", {});
}

void SeriesFileTest::linesThatCannotBeTaken()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, refused);
    QFETCH(QStringList, passedOver);
    QFETCH(int, model);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reeks.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    const GelezenReeks read = LeesReeks(path);
    QCOMPARE(read.fout, refused.isEmpty() ? QString() : refused.arg(path));
    for (QString& line : passedOver)
        line = line.arg(path);
    QCOMPARE(read.overgeslagen, passedOver);
    // Nothing of what was passed over reaches the settings.
    if (refused.isEmpty())
        QCOMPARE(read.instellingen.model, model);
}

QTEST_GUILESS_MAIN(SeriesFileTest)
#include "tst_seriesfile.moc"
