// A worksheet's number is a promise: a teacher writes it on a sheet to
// print the same sheet again next year. The exact exercises of a few
// numbered sheets are kept in sheets_by_number.txt, and the sheets made
// now must be those, exercise for exercise. A deliberate change of the
// draws changes that file in the same commit.
#include "program/CommandLine.h"
#include "worksheet/SheetExercises.h"

#include <QFile>
#include <QTest>

namespace {

// One exercise as the file writes it: "27 + 5 = 32, split 3 2, loop 30".
QString Line(const BladOefening& o)
{
    QString line = QStringLiteral("%1 %2 %3 = %4").arg(o.term1, o.teken, o.term2, o.uitkomst);
    if (o.splitsing)
        line += QStringLiteral(", split %1 %2, loop %3").arg(o.splits1, o.splits2, o.lus);
    return line;
}

struct Sheet
{
    QString command;
    QStringList exercises;
};

// The file's sheets: a line "rekenbrug --werkblad ..." and the exercises
// after it; lines starting with # are comments.
QList<Sheet> Kept()
{
    QFile file(QStringLiteral(SHEETS_BY_NUMBER));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", SHEETS_BY_NUMBER);
    QList<Sheet> sheets;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("rekenbrug ")))
            sheets.append({line, {}});
        else if (!sheets.isEmpty())
            sheets.last().exercises.append(line);
    }
    return sheets;
}

}  // namespace

class SheetNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void aNumberPrintsTheSameSheet_data();
    void aNumberPrintsTheSameSheet();
};

void SheetNumbersTest::aNumberPrintsTheSameSheet_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("exercises");
    const QList<Sheet> sheets = Kept();
    QVERIFY(!sheets.isEmpty());
    for (const Sheet& sheet : sheets)
        QTest::newRow(qPrintable(sheet.command)) << sheet.command << sheet.exercises;
}

void SheetNumbersTest::aNumberPrintsTheSameSheet()
{
    QFETCH(QString, command);
    QFETCH(QStringList, exercises);
    const Opdracht read = LeesOpdrachtregel(command.split(u' ', Qt::SkipEmptyParts));
    QCOMPARE(read.wijze, Opdracht::Wijze::Werkblad);
    QVERIFY(read.werkblad.nummer.has_value());
    QStringList made;
    for (const BladOefening& o : MaakWerkblad(read.instellingen, read.werkblad.aantal, *read.werkblad.nummer).oefeningen)
        made << Line(o);
    if (made != exercises)
        qWarning("the sheet as it is made now:\n%s", qPrintable(made.join(u'\n')));
    QCOMPARE(made, exercises);
}

QTEST_MAIN(SheetNumbersTest)
#include "tst_sheetnumbers.moc"
