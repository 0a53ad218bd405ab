// The page "Werkblad maken" of the teacher's window, driven by its widgets:
// the sheet it saves is the sheet that rekenbrug --werkblad writes for the
// same number and settings (the same pages, read back with poppler-utils),
// the sheet it prints is drawn as that PDF is, and the preview shows the
// sheet's pages from the first.
#include "TeacherTest.h"
#include "worksheet/SheetPages.h"

#include <QImage>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>

namespace {

// Waits for the program to end and returns its standard output. One that cannot start, runs longer
// than 60 seconds or returns another exit code than 0 ends the whole test program through qFatal,
// so callers use the result without a check.
QString Uitvoer(const QString& programma, const QStringList& argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(programma), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF as a printer gets them: each rendered, and its text.
struct Bladzijden
{
    // One image for each page, in page order and all in the same pixel format.
    QList<QImage> beelden;
    QString tekst;
};

// naam is the start of the page files' names in werk. Two PDFs read into the same directory need
// different names, or pages left by the first could be taken for pages of the second.
Bladzijden Lees(const QString& pdf, const QTemporaryDir& werk, const QString& naam)
{
    const QString voor = werk.filePath(naam);
    Uitvoer(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, voor});
    Bladzijden b;
    // pdftoppm pads the page number to the width of the last one: page 1 is "venster-1.png" in a
    // PDF of 2 pages but "venster-01.png" in one of 12. Both forms are tried, and the first number
    // found in neither ends the list.
    for (int i = 1;; ++i) {
        QImage beeld(QStringLiteral("%1-%2.png").arg(voor).arg(i));
        if (beeld.isNull())
            beeld = QImage(QStringLiteral("%1-%2.png").arg(voor).arg(i, 2, 10, QLatin1Char('0')));
        if (beeld.isNull())
            break;
        // Images of different formats are never equal in Qt, and the format a PNG loads in depends
        // on its contents. One common format leaves only the size and the pixels to compare.
        b.beelden << beeld.convertToFormat(QImage::Format_RGB32);
    }
    // The last "-" sends the text to standard output, where Uitvoer picks it up. With -layout the
    // text keeps its place on the line, so a shifted column shows as a difference.
    b.tekst = Uitvoer(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return b;
}

// Types the number as a user would, so that the page hears of it through the spin box itself. A
// number outside the box's range does not arrive as typed and fails the comparison at the end.
void ZetGetal(const LeerkrachtFixture& t, const QString& naam, int waarde)
{
    auto* vak = t.vind<QSpinBox>(naam);
    vak->setFocus();
    // With the old number selected, the typed digits replace it instead of being added to it.
    vak->selectAll();
    QTest::keyClicks(vak, QString::number(waarde));
    // Leaving the box ends the editing. A spin box without keyboard tracking reports its new value
    // only then.
    QTest::keyClick(vak, Qt::Key_Tab);
    QCOMPARE(vak->value(), waarde);
}

}  // namespace

class TeacherSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theSameSheetAsTheCommandLine_data();
    void theSameSheetAsTheCommandLine();
    void printedFromTheSameDrawing();
    void aSheetThatCannotBeSavedIsSaidSo();

private:
    // A member, because the directory is removed together with its object: as a local of
    // initTestCase it would be gone before the first test.
    QTemporaryDir instellingen_;
};

void TeacherSheetTest::initTestCase()
{
    EigenInstellingen(instellingen_);
    // A skip in initTestCase skips every test of the class, so the tests can count on both
    // programs.
    for (const char* nodig : {"pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(nodig)).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/packages.sh lists it for the tests)");
}

void TeacherSheetTest::theSameSheetAsTheCommandLine_data()
{
    // The options are one text used twice: UitOpties turns it into the window's settings, and the
    // command line gets it split at the spaces. No value in it can therefore contain a space.
    QTest::addColumn<QString>("opties");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<bool>("antwoorden");
    QTest::newRow("the guide's sheet") << "--bewerking beide --term1-kleiner-dan 50" << 12 << true;
    QTest::newRow("subtractions with whole tens, 20, no answers")
        << "--bewerking aftrekken --term1-kleiner-dan 50 --term2-kleiner-dan 50 --term2-tientallen" << 20 << false;
}

void TeacherSheetTest::theSameSheetAsTheCommandLine()
{
    QFETCH(QString, opties);
    QFETCH(int, aantal);
    QFETCH(bool, antwoorden);
    QTemporaryDir werk;
    LeerkrachtFixture t;
    t.open(1);
    t.zet(QStringLiteral("werkbladInstellingen"), UitOpties(opties).instellingen);
    ZetGetal(t, QStringLiteral("aantal"), aantal);
    ZetGetal(t, QStringLiteral("bladnummer"), 2026);
    // A click toggles the box, so it is clicked only when its state differs from the row's.
    auto* metAntwoorden = t.vind<QCheckBox>(QStringLiteral("antwoorden"));
    if (metAntwoorden->isChecked() != antwoorden)
        t.klik(QStringLiteral("antwoorden"));
    // The window gets this path as the answer to its question where to save, so it must be set
    // before the click.
    t.antwoord = werk.filePath(QStringLiteral("venster.pdf"));
    t.klik(QStringLiteral("opslaanPdf"));
    QCOMPARE(t.berichten, QStringList());
    QCOMPARE(t.vind<QLabel>(QStringLiteral("werkbladMelding"))->text(),
             QStringLiteral("Werkblad nr. 2026 staat in %1.").arg(t.antwoord));
    QCOMPARE(t.gevraagd.last().achtervoegsel, QStringLiteral("pdf"));
    QVERIFY(t.gevraagd.last().begin.endsWith(QLatin1String("werkblad-2026.pdf")));

    // The preview shows the sheet's pages, from the first.
    auto* voorbeeld = t.vind<QPrintPreviewWidget>(QStringLiteral("bladvoorbeeld"));
    // The answers take as many pages as the exercises, so a sheet with answers has twice the pages
    // that BladzijdenVoor gives.
    QCOMPARE(voorbeeld->pageCount(), BladzijdenVoor(aantal) * (antwoorden ? 2 : 1));
    QCOMPARE(voorbeeld->currentPage(), 1);

    const QString opdracht = werk.filePath(QStringLiteral("opdracht.pdf"));
    QStringList argumenten{QStringLiteral("--werkblad"), opdracht, QStringLiteral("--zaad"), QStringLiteral("2026"),
                           QStringLiteral("--aantal"), QString::number(aantal)};
    argumenten += opties.split(u' ', Qt::SkipEmptyParts);
    if (!antwoorden)
        argumenten << QStringLiteral("--zonder-antwoorden");
    Uitvoer(QStringLiteral(REKENBRUG_PROGRAM), argumenten);

    const Bladzijden venster = Lees(t.antwoord, werk, QStringLiteral("venster"));
    const Bladzijden verwacht = Lees(opdracht, werk, QStringLiteral("opdracht"));
    // The text goes first because a failing QCOMPARE prints both values, while the QVERIFY of the
    // images can only say that they differ.
    QCOMPARE(venster.tekst, verwacht.tekst);
    // Two empty lists would be equal, so the number of pages is settled before the images are
    // compared.
    QCOMPARE(venster.beelden.size(), voorbeeld->pageCount());
    QVERIFY(venster.beelden == verwacht.beelden);
}

// "Afdrukken" draws the sheet for the printer as the PDF is drawn: printed
// to a file, the same pages.
void TeacherSheetTest::printedFromTheSameDrawing()
{
    QTemporaryDir werk;
    LeerkrachtFixture t;
    t.open(1);
    t.zet(QStringLiteral("werkbladInstellingen"), UitOpties("--bewerking aftrekken --term1-kleiner-dan 40").instellingen);
    ZetGetal(t, QStringLiteral("bladnummer"), 7);
    const QString afgedrukt = werk.filePath(QStringLiteral("afgedrukt.pdf"));
    QString naam;
    // Takes the place of the print dialog: it notes the document's name, turns the printer to a
    // PDF file and returns true to let the printing go on. If it is never called, naam stays empty
    // and the comparison after the click fails.
    t.BijAfdrukken([&](QPrinter& printer) {
        naam = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(afgedrukt);
        return true;
    });
    t.klik(QStringLiteral("afdrukken"));
    QCOMPARE(naam, QStringLiteral("Werkblad nr. 7"));
    t.antwoord = werk.filePath(QStringLiteral("bewaard.pdf"));
    t.klik(QStringLiteral("opslaanPdf"));
    const Bladzijden gedrukt = Lees(afgedrukt, werk, QStringLiteral("gedrukt"));
    const Bladzijden bewaard = Lees(t.antwoord, werk, QStringLiteral("bewaard"));
    QCOMPARE(gedrukt.tekst, bewaard.tekst);
    QCOMPARE(gedrukt.beelden.size(), 2);
    QVERIFY(gedrukt.beelden == bewaard.beelden);
}

// A PDF that cannot be written where the teacher chose is one message in
// the window's words, said in the page's line too, and no file.
void TeacherSheetTest::aSheetThatCannotBeSavedIsSaidSo()
{
    QTemporaryDir werk;
    const QString weg = werk.filePath(QStringLiteral("weg"));
    LeerkrachtFixture t;
    t.open(1);
    // The directory weg is never made, so no file can be opened in it.
    t.antwoord = weg + QStringLiteral("/blad.pdf");
    t.klik(QStringLiteral("opslaanPdf"));
    const QString gezegd = QStringLiteral("De map %1 is niet te vinden. Is de schijf van de school verbonden? Het "
                                          "werkblad is niet bewaard.")
                               .arg(weg);
    QCOMPARE(t.berichten, QStringList{gezegd});
    QCOMPARE(t.vind<QLabel>(QStringLiteral("werkbladMelding"))->text(), gezegd);
    // Saving must not create the missing directory either, and without the directory there is no
    // file.
    QVERIFY(!QFileInfo::exists(weg));
}

QTEST_MAIN(TeacherSheetTest)
#include "tst_teachersheet.moc"
