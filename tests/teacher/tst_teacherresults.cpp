// The page "Resultaten" of the teacher's window, driven by its widgets: the
// class counted by hand for the overview's tests (ClassFixture.h) shows the
// same figures here; a removal removes exactly what it named when asked,
// and nothing when the teacher says no; a folder of thousands of files is
// read while the window goes on answering, with its progress shown.
#include "ClassFixture.h"
#include "TeacherTest.h"
#include "teacher/ResultsPage.h"

#include <QDateEdit>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

// Every file under a folder with its contents.
QMap<QString, QByteArray> Bestanden(const QString& map)
{
    QMap<QString, QByteArray> inhoud;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        QFile f(pad);
        f.open(QIODevice::ReadOnly);
        inhoud.insert(QDir(map).relativeFilePath(pad), f.readAll());
    }
    return inhoud;
}

// The class page as the tree shows it: each group, then its children with
// their weeks.
QStringList KlasInDeBoom(const LeerkrachtFixture& t)
{
    QStringList regels;
    auto* boom = t.vind<QTreeWidget>(QStringLiteral("klaspagina"));
    for (int i = 0; i < boom->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* groep = boom->topLevelItem(i);
        regels << groep->text(0);
        for (int j = 0; j < groep->childCount(); ++j) {
            const QTreeWidgetItem* kind = groep->child(j);
            regels << QStringLiteral("  %1 | %2 | %3").arg(kind->text(0), kind->text(1), kind->text(2)).trimmed();
        }
    }
    return regels;
}

// Opens the results of `map` as a teacher does, and waits until they are
// read.
void Open(LeerkrachtFixture& t, const QString& map)
{
    t.typ(QStringLiteral("resultatenMap"), map);
    auto* pagina = t.vind<ResultatenPagina>(QStringLiteral("resultatenPagina"));
    QSignalSpy gelezen(pagina, &ResultatenPagina::Gelezen);
    t.open(2);
    QVERIFY(gelezen.wait(30000));
}

void Kies(const LeerkrachtFixture& t, const QString& leerling)
{
    auto* keuze = t.vind<QComboBox>(QStringLiteral("leerling"));
    keuze->setFocus();
    QTest::keyClick(keuze, Qt::Key_Home);
    while (keuze->currentText() != leerling && keuze->currentIndex() < keuze->count() - 1)
        QTest::keyClick(keuze, Qt::Key_Down);
    QCOMPARE(keuze->currentText(), leerling);
}

}  // namespace

class TeacherResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EigenInstellingen(instellingen_); }
    void init() { MaakKlas(klas_.path()); }
    void cleanup() { QDir(klas_.path()).removeRecursively(); }
    void theClassCountedByHand();
    void aChildLeavesTheClass_data();
    void aChildLeavesTheClass();
    void clearingUpToADate();
    void thousandsOfFilesWhileTheWindowAnswers();

private:
    QTemporaryDir instellingen_;
    QTemporaryDir klas_;
};

void TeacherResultsTest::theClassCountedByHand()
{
    LeerkrachtFixture t;
    Open(t, klas_.path());
    QCOMPARE(t.vind<QLabel>(QStringLiteral("periode"))->text(),
             QStringLiteral("Deze week (14-12-2026 t/m 20-12-2026), naast vorige week (7-12-2026 t/m 13-12-2026)"));
    const QStringList klas = KlasInDeBoom(t);
    QVERIFY2(klas.contains(QStringLiteral("Eerste fout in de splitsing (1)")), qPrintable(klas.join(u'\n')));
    QVERIFY2(klas.contains(QStringLiteral("Anna (groep A) | 2 van 12 oefeningen (17%), 6 minuten | niet geoefend")),
             qPrintable(klas.join(u'\n')));
    QVERIFY(klas.contains(QStringLiteral("Gaat goed (1)")));
    QVERIFY(klas.contains(QStringLiteral("Cas | 10 van 10 oefeningen helemaal goed, 5 minuten | niet geoefend")));
    QVERIFY(klas.contains(QStringLiteral("Weinig of niet geoefend (2)")));
    QVERIFY(klas.contains(QStringLiteral("Bram (groep B) | 5 oefeningen, 5 minuten | 10 oefeningen, 10 minuten")));
    QVERIFY(klas.contains(QStringLiteral("Daan (groep A) | niet geoefend | niet geoefend")));
    QVERIFY(!klas.join(u'\n').contains(QLatin1String("Uitkomst goed, splitsing fout")));

    auto* leerling = t.vind<QComboBox>(QStringLiteral("leerling"));
    QStringList kinderen;
    for (int i = 0; i < leerling->count(); ++i)
        kinderen << leerling->itemText(i);
    QCOMPARE(kinderen, (QStringList{"Anna", "Bram", "Cas", "Daan"}));
    // A child's page is one page, as the overview draws it.
    QCOMPARE(t.vind<QPrintPreviewWidget>(QStringLiteral("kindpagina"))->pageCount(), 1);
    const QString melding = t.vind<QLabel>(QStringLiteral("resultatenMelding"))->text();
    QVERIFY2(melding.startsWith(QStringLiteral("39 oefeningen gelezen uit %1.").arg(klas_.path())), qPrintable(melding));
    QVERIFY(melding.contains(QLatin1String("notities.txt is geen resultatenbestand van Rekenbrug")));
}

void TeacherResultsTest::aChildLeavesTheClass_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// "Leerling verwijderen" names the folder, its files and exercises and
// their days before it asks; yes removes that folder and nothing else.
void TeacherResultsTest::aChildLeavesTheClass()
{
    QFETCH(bool, ja);
    LeerkrachtFixture t;
    Open(t, klas_.path());
    Kies(t, QStringLiteral("Bram"));
    const QMap<QString, QByteArray> voor = Bestanden(klas_.path());
    t.ja = ja;
    auto* pagina = t.vind<ResultatenPagina>(QStringLiteral("resultatenPagina"));
    QSignalSpy gelezen(pagina, &ResultatenPagina::Gelezen);
    t.klik(QStringLiteral("verwijderLeerling"));
    QCOMPARE(t.berichten.size(), 1);
    QCOMPARE(t.berichten.first(),
             QStringLiteral("Verwijderd zou worden: de map %1/Bram met 2 bestanden (15 oefeningen, van 8-12-2026 tot en "
                            "met 15-12-2026).\n\nDit kan niet ongedaan gemaakt worden. Wil je dit verwijderen?")
                 .arg(klas_.path()));
    QMap<QString, QByteArray> verwacht = voor;
    if (ja) {
        verwacht.remove(QStringLiteral("Bram/2026-12-08_09-00-00_pc.csv"));
        verwacht.remove(QStringLiteral("Bram/2026-12-15_09-00-00_pc.csv"));
        QVERIFY(gelezen.wait(30000));
        QVERIFY(!QFileInfo::exists(klas_.filePath(QStringLiteral("Bram"))));
        // Bram is in the class list still: the page says so, as it says
        // of Daan, who never practised.
        QVERIFY(KlasInDeBoom(t).contains(QStringLiteral("Bram (groep B) | niet geoefend | niet geoefend")));
    } else {
        QCOMPARE(t.vind<QLabel>(QStringLiteral("resultatenMelding"))->text(), QStringLiteral("Er is niets verwijderd."));
    }
    QCOMPARE(Bestanden(klas_.path()), verwacht);
}

// "Opruimen" removes the exercises from before the date it names, and
// only those: here Anna's one exercise of November, with its file.
void TeacherResultsTest::clearingUpToADate()
{
    LeerkrachtFixture t;
    Open(t, klas_.path());
    auto* datum = t.vind<QDateEdit>(QStringLiteral("opruimDatum"));
    // By default the end of the last school year: nothing before it here.
    QCOMPARE(datum->date(), QDate(2026, 8, 1));
    {
        t.klik(QStringLiteral("opruimen"));
        QCOMPARE(t.berichten, QStringList());
        QCOMPARE(t.vind<QLabel>(QStringLiteral("resultatenMelding"))->text(),
                 QStringLiteral("Er zijn geen oefeningen van vóór 1-8-2026 in %1; er is niets verwijderd.").arg(klas_.path()));
    }
    datum->setFocus();
    datum->setSelectedSection(QDateTimeEdit::MonthSection);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(datum, Qt::Key_Up);
    QCOMPARE(datum->date(), QDate(2026, 12, 1));
    QMap<QString, QByteArray> verwacht = Bestanden(klas_.path());
    verwacht.remove(QStringLiteral("Anna/2026-11-02_10-00-00_pc.csv"));
    t.klik(QStringLiteral("opruimen"));
    QCOMPARE(t.berichten.size(), 1);
    QVERIFY2(t.berichten.first().startsWith(
                 QStringLiteral("Verwijderd zou worden: 1 oefening van vóór 1-12-2026 uit 1 bestand (1 daarvan gaat "
                                "helemaal weg).")),
             qPrintable(t.berichten.first()));
    QCOMPARE(Bestanden(klas_.path()), verwacht);
}

// A class year's folder: the window answers all the while it is read (a
// timer of the window's thread keeps ticking, never a quarter of a second
// apart; told of every file, the bar once kept it silent for seconds), and
// the bar shows how many of the files are read.
void TeacherResultsTest::thousandsOfFilesWhileTheWindowAnswers()
{
    QTemporaryDir groot;
    constexpr int kBestanden = 3000;
    for (int i = 0; i < kBestanden; ++i) {
        const QString kind = QStringLiteral("Kind%1").arg(i % 30);
        const QDate dag = QDate(2026, 9, 1).addDays(i / 30);
        Schrijf(groot.filePath(QStringLiteral("%1/%2_10-00-00_pc.csv").arg(kind, dag.toString(Qt::ISODate))),
                {Oefening(kind, dag, 1, "GGGGG", 0, 30), Oefening(kind, dag, 2, "FGFGF", 0, 30)});
    }
    LeerkrachtFixture t;
    auto* balk = t.vind<QProgressBar>(QStringLiteral("voortgang"));
    int hoogste = 0;
    bool getoond = false;
    qint64 langsteStilte = 0;
    QElapsedTimer sinds;
    sinds.start();
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] {
        langsteStilte = std::max(langsteStilte, sinds.restart());
        getoond = getoond || balk->isVisible();
        hoogste = std::max(hoogste, balk->maximum());
    });
    tik.start(5);
    Open(t, groot.path());
    tik.stop();
    QVERIFY(getoond);
    QCOMPARE(hoogste, kBestanden);
    QVERIFY2(langsteStilte < 250, qPrintable(QString::number(langsteStilte)));
    QVERIFY(!balk->isVisible());
    QCOMPARE(t.vind<QComboBox>(QStringLiteral("leerling"))->count(), 30);
}

QTEST_MAIN(TeacherResultsTest)
#include "tst_teacherresults.moc"
