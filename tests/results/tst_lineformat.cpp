// The results file as a spreadsheet opens it: the byte-order mark and the
// Dutch header, ";" between the fields, quotes where a field would be split
// or ended, no cell that runs as a formula, and every line read back as it
// was written. The names of a child's folder, and the class list.
#include "results/ClassList.h"
#include "results/LineFormat.h"
#include "results/Names.h"

#include <QTest>

// Lets classList_data hand a whole list of children to classList as one column. It stands outside
// the namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(QList<Klasgenoot>)

namespace {

// One exercise with awkward text in it: quotes, a semicolon and a comma in the name, and answers
// that begin with "-", "=" or "@". The tests below look for its values as literal bytes, so a
// change here has to be made there too.
Oefenregel Voorbeeld()
{
    Oefenregel r;
    r.id = QStringLiteral("r0123456789abcdef-7");
    r.datum = QDate(2026, 12, 17);
    r.tijd = QTime(10, 15, 3);
    r.leerling = QStringLiteral("Zoë \"Zo\"; van Dijk, jr.");
    r.computer = QStringLiteral("lokaal-12");
    r.instelling = {30, 20, false, true, QStringLiteral("optellen en aftrekken"), 2};
    r.term1 = 27;
    r.term2 = 5;
    r.afgemaakt = true;
    r.punt = 0;
    r.keerVraag = 2;
    r.seconden = 41;
    r.eersteVraag.gezien = true;
    r.eersteVraag.velden = {{{QStringLiteral("-3"), Oordeel::Fout},
                             {QStringLiteral("=1+"), Oordeel::Fout},
                             {{}, Oordeel::Leeg},
                             {QStringLiteral("@2"), Oordeel::Fout},
                             {QStringLiteral("32"), Oordeel::Goed}}};
    r.afronden.gezien = true;
    r.afronden.velden = {{{QStringLiteral("3"), Oordeel::Goed},
                          {QStringLiteral("2"), Oordeel::Goed},
                          {QStringLiteral("30"), Oordeel::Goed},
                          {QStringLiteral("2"), Oordeel::Goed},
                          {QStringLiteral("33"), Oordeel::Fout}}};
    return r;
}

}  // namespace

class LineFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void fileStartsForASpreadsheet()
    {
        const QByteArray kop = Bestandskop();
        QVERIFY(kop.startsWith("\xEF\xBB\xBF"));
        QVERIFY(kop.endsWith("\r\n"));
        // A plain split will do only while no column name holds a ";". The last name has to equal
        // "id" exactly, so Kopregel brings no line end; Bestandskop does.
        const QList<QByteArray> namen = Kopregel().split(';');
        QCOMPARE(namen.size(), regelindeling::kKolommen);
        QCOMPARE(namen.front(), QByteArray("datum"));
        QCOMPARE(namen[1], QByteArray("tijd"));
        QVERIFY(namen.contains("oordeel lus bij ?!"));
        QCOMPARE(namen.back(), QByteArray("id"));
    }

    void lineReadsBackAsWritten()
    {
        const Oefenregel r = Voorbeeld();
        const QByteArray regel = AlsRegel(r);
        QVERIFY(regel.endsWith("\r\n"));
        QCOMPARE(regel.count('\n'), 1);
        const std::optional<Oefenregel> terug = LeesRegel(regel);
        QVERIFY(terug);
        // The answer "-3" stands in the line as "'-3", so the reader has to take the apostrophe
        // off again for the two to be equal.
        QCOMPARE(*terug, r);
    }

    void fieldsThatWouldSplitAreQuoted()
    {
        const QByteArray regel = AlsRegel(Voorbeeld());
        // The whole name goes between quotes and each quote inside it is doubled: "Zo" becomes
        // ""Zo"", and the ";" after it no longer ends the field.
        QVERIFY2(regel.contains(";\"Zoë \"\"Zo\"\"; van Dijk, jr.\";"), regel.constData());
        QVERIFY(regel.startsWith("2026-12-17;10:15:03;"));
        QVERIFY(regel.contains(";plus;5;ja;0;2;41;"));
    }

    void noCellRunsAsAFormula()
    {
        const QByteArray regel = AlsRegel(Voorbeeld());
        Cellen cellen;
        QByteArray ruimte;
        QVERIFY(SplitsRegel(regel, cellen, ruimte));
        // The cells are judged after splitting, since in the raw line an opening quote could hide
        // the first character. Empty cells are passed over because front() needs at least one
        // byte.
        for (QByteArrayView cel : cellen.cel)
            if (!cel.isEmpty())
                QVERIFY2(!QByteArrayView("=+-@\t\r").contains(cel.front()), cel.toByteArray().constData());
        QVERIFY(regel.contains(";'-3;fout;'=1+;fout;"));
    }

    void unfinishedExerciseSaysSo()
    {
        Oefenregel r = Voorbeeld();
        r.afgemaakt = false;
        r.afronden = {};
        const QByteArray regel = AlsRegel(r);
        // The point is left empty although r.punt is still 0: "nee;;2;41" against "ja;0;2;41" for
        // the finished exercise.
        QVERIFY(regel.contains(";nee;;2;41;"));
        // A cleared afronden still writes its cells, empty, so that the id stays in its own
        // column.
        QVERIFY(regel.contains(";;;;;;;;;;r0123456789abcdef-7\r\n"));
        const std::optional<Oefenregel> terug = LeesRegel(regel);
        QVERIFY(terug && !terug->afgemaakt && !terug->afronden.gezien);
    }

    void brokenLinesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("regel");
        // The broken rows are made from a good line. A replace that no longer finds its text would
        // leave that line whole, and the row would then fail.
        const QByteArray heel = AlsRegel(Voorbeeld());
        QTest::newRow("half") << heel.left(heel.size() / 2);
        // trimmed() takes the line end off first, so that the extra field comes before it.
        QTest::newRow("one field more") << heel.trimmed() + ";x\r\n";
        QTest::newRow("quote not closed") << QByteArray(heel).replace("jr.\";", "jr.;");
        QTest::newRow("no verdict") << QByteArray(heel).replace(";goed;", ";best;");
        QTest::newRow("empty") << QByteArray();
    }
    void brokenLinesAreRefused()
    {
        QFETCH(QByteArray, regel);
        QVERIFY(!LeesRegel(regel));
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("veilig");
        QTest::newRow("plain") << "Anna" << "Anna";
        QTest::newRow("accents kept") << " Zoë José " << "Zoë José";
        QTest::newRow("slash") << "a/b\\c" << "a_b_c";
        // The leading dots go, both slashes become "_", and the two dots left in the middle shrink
        // to one.
        QTest::newRow("up") << "../../etc" << "_._etc";
        // Nothing usable is left, so the result is empty, as it is for blanks; a caller has to
        // reckon with that.
        QTest::newRow("dots alone") << ".." << "";
        QTest::newRow("hidden") << ".anna" << "anna";
        QTest::newRow("control") << QStringLiteral("An\tna\n") << "An_na";
        QTest::newRow("windows") << "Anna: \"A\"?" << "Anna_ _A__";
        QTest::newRow("blanks") << "   " << "";
    }
    void safeNames()
    {
        QFETCH(QString, naam);
        QFETCH(QString, veilig);
        QCOMPARE(VeiligeNaam(naam), veilig);
        QVERIFY(!VeiligeNaam(naam).contains(u'/'));
        QVERIFY(!VeiligeNaam(naam).contains(QLatin1String("..")));
    }

    void runFileNames()
    {
        const QDateTime start(QDate(2026, 12, 17), QTime(10, 15, 3));
        // The first run gets no number; a higher one is added at the end, as "_3" below.
        QCOMPARE(RunBestand(start, QStringLiteral("pc"), 1), QStringLiteral("2026-12-17_10-15-03_pc.csv"));
        QCOMPARE(RunBestand(start, QStringLiteral("pc"), 3), QStringLiteral("2026-12-17_10-15-03_pc_3.csv"));
    }

    void classList_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QList<Klasgenoot>>("kinderen");
        // The literal is cut after the mark because a hex escape would take the "A" of Anna as
        // another digit. Both kinds of line end count, blank and "#" lines are skipped, and Anna
        // stays in twice, once for each group.
        QTest::newRow("names and groups") << QByteArray("\xEF\xBB\xBF" "Anna;A\r\nBram\n\n# oud\n Zo\xC3\xAB ; B \nAnna;C\n")
                                          << QList<Klasgenoot>{{"Anna", "A"}, {"Bram", ""}, {"Zoë", "B"}};
        // A lone EB or E9 byte is not valid UTF-8 here, so the text has to be read as one byte per
        // letter to give "ë" and "é".
        QTest::newRow("western european") << QByteArray("Zo\xEB\nJos\xE9;2\n")
                                          << QList<Klasgenoot>{{"Zoë", ""}, {"José", "2"}};
        QTest::newRow("nothing") << QByteArray("\n# alleen uitleg\n  \n") << QList<Klasgenoot>{};
    }
    void classList()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QList<Klasgenoot>, kinderen);
        QCOMPARE(KlasUitTekst(tekst), kinderen);
    }
};

QTEST_GUILESS_MAIN(LineFormatTest)
#include "tst_lineformat.moc"
