/*
 * Deletes one child's folder, or the exercises from before a date in the whole results folder.
 * Both check the request first, then describe what would go in one text, which serves as the
 * preview without `ja` and as the report afterwards. VerwijderLeerling removes a folder as it
 * stands; RuimOp reads the files, keeps a plan with their new contents in memory, and changes the
 * disk only when that plan is complete and confirmed.
 */
#include "overview/OverviewRemoval.h"

#include "exercise/CountWords.h"
#include "paper/SafeFile.h"
#include "results/LineFormat.h"
#include "results/Names.h"
#include "results/ResultFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace regelindeling;

namespace {

Uitkomst KanNiet(const QString& fout)
{
    return {kKanNiet, {}, {fout}};
}

QString Bestanden(int n)
{
    return Aantal(n, u"bestand", u"bestanden");
}

QString VraagJa(const QString& wat)
{
    return QStringLiteral("er is niets verwijderd; geef --ja om %1 te verwijderen.").arg(wat);
}

// What a results file holds before a date: its whole lines, those before
// it, and the file without them.
struct Opgeruimd
{
    // Only lines that SplitsRegel accepts are counted. When weg equals regels, none of those is
    // left to keep and the whole file goes; when weg is 0 the file is left alone.
    int regels = 0;
    int weg = 0;
    QByteArray rest;
};

Opgeruimd RuimBestandOp(const QByteArray& inhoud, QDate grens)
{
    Opgeruimd o;
    o.rest = Bestandskop();
    Cellen cellen;
    QByteArray ruimte;
    // The search starts at the end of the first line, so the old heading is skipped and
    // Bestandskop() takes its place in rest.
    qsizetype begin = inhoud.indexOf('\n');
    while (begin >= 0 && begin + 1 < inhoud.size()) {
        const qsizetype eind = inhoud.indexOf('\n', begin + 1);
        if (eind < 0)
            break;  // half a line: it goes with the rest
        // Runs from after one newline up to and including the next: with newlines at 4 and 9 it
        // takes 5 bytes, 5 to 9. The kept lines can thus be joined in rest without adding line
        // ends.
        const QByteArrayView r(inhoud.constData() + begin + 1, eind - begin);
        begin = eind;
        if (!SplitsRegel(r, cellen, ruimte))
            continue;
        ++o.regels;
        const QDate dag = QDate::fromString(QString::fromLatin1(cellen[kDatum]), Qt::ISODate);
        // The limit day itself stays: with 1-8-2026, a line of 31-7-2026 goes and one of 1-8-2026
        // is kept. A line without a valid date is kept too, as its age can't be told.
        if (dag.isValid() && dag < grens)
            ++o.weg;
        else
            o.rest += r;
    }
    return o;
}

}  // namespace

Uitkomst VerwijderLeerling(const VerwijderVraag& vraag)
{
    if (const QString fout = WaaromGeenMap(vraag.map); !fout.isEmpty())
        return KanNiet(fout);
    if (const QString fout = WaaromGeenNaam(vraag.leerling, QStringLiteral("verwijder-leerling")); !fout.isEmpty())
        return KanNiet(fout);
    const QString map = VeiligeNaam(vraag.leerling);
    const QString pad = QDir(vraag.map).filePath(map);
    // A child without a folder is no error: the status is 0, with or without `ja`.
    if (!QFileInfo(pad).isDir())
        return {0, QStringLiteral("Er zijn geen resultaten van %1 in %2; er is niets verwijderd.\n").arg(vraag.leerling, vraag.map), {}};

    int bestanden = 0, regels = 0;
    // Hidden files are counted as well, because removeRecursively takes them along.
    QDirIterator it(pad, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    for (; it.hasNext(); it.next())
        ++bestanden;
    // Each exercise once, with the first and the last day, for the teacher
    // to check.
    QDate eerste, laatste;
    LeesResultaten(pad, [&](const Gelezen& g) {
        ++regels;
        const QDate dag = QDate::fromString(QString::fromLatin1(g.cellen[kDatum]), Qt::ISODate);
        if (!dag.isValid())
            return;
        if (!eerste.isValid() || dag < eerste)
            eerste = dag;
        if (!laatste.isValid() || dag > laatste)
            laatste = dag;
    });
    QString wat = QStringLiteral("de map %1 met %2 (%3").arg(pad, Bestanden(bestanden), Oefeningen(regels));
    if (eerste.isValid())
        wat += QStringLiteral(", van %1 tot en met %2").arg(DatumTekst(eerste), DatumTekst(laatste));
    wat += u')';
    if (!vraag.ja)
        return {kKanNiet, QStringLiteral("Verwijderd zou worden: %1.\n").arg(wat),
                {VraagJa(QStringLiteral("de resultaten van %1").arg(vraag.leerling))}};
    // Goes on past a file that it can't remove, so on failure a part of the folder may be gone
    // already.
    if (!QDir(pad).removeRecursively())
        return KanNiet(QStringLiteral("%1 kon niet helemaal verwijderd worden; kijk of je er mag schrijven.").arg(pad));
    return {0,
            QStringLiteral("Verwijderd: %1. Staat %2 in %3, haal de naam daar dan ook weg.\n")
                .arg(wat, vraag.leerling, QDir(vraag.map).filePath(QStringLiteral("klas.txt"))),
            {}};
}

Uitkomst RuimOp(const OpruimVraag& vraag)
{
    if (const QString fout = WaaromGeenMap(vraag.map); !fout.isEmpty())
        return KanNiet(fout);
    QDate grens = BeginSchooljaar(vraag.vandaag);
    if (vraag.tot != kDitSchooljaar) {
        const std::optional<QDate> dag = LeesDatum(vraag.tot);
        if (!dag)
            return KanNiet(QStringLiteral("--opruimen-tot %1 is geen datum; schrijf een datum als 1-8-2026, of %2.")
                               .arg(vraag.tot, kDitSchooljaar));
        grens = *dag;
    }

    struct Plan
    {
        QString pad;
        Opgeruimd opgeruimd;
    };
    QList<Plan> plan;
    int regels = 0, helemaal = 0;
    QDirIterator it(vraag.map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        if (!IsResultatenbestand(pad))
            continue;
        QFile f(pad);
        // One unreadable file stops the whole run here, while nothing has been changed yet.
        if (!f.open(QIODevice::ReadOnly))
            return KanNiet(QStringLiteral("%1 kan niet gelezen worden; er is niets verwijderd.").arg(pad));
        Opgeruimd o = RuimBestandOp(f.readAll(), grens);
        if (o.weg == 0)
            continue;
        regels += o.weg;
        helemaal += o.weg == o.regels;
        plan.append({pad, std::move(o)});
    }
    const QString wat = QStringLiteral("%1 van vóór %2 uit %3").arg(Oefeningen(regels), DatumTekst(grens),
                                                                     Bestanden(int(plan.size())));
    if (plan.isEmpty())
        return {0, QStringLiteral("Er zijn geen oefeningen van vóór %1 in %2; er is niets verwijderd.\n")
                       .arg(DatumTekst(grens), vraag.map),
                {}};
    const QString helemaalWeg = QStringLiteral(" (%1 daarvan %2 helemaal weg)")
                                    .arg(helemaal)
                                    .arg(helemaal == 1 ? QStringLiteral("gaat") : QStringLiteral("gaan"));
    if (!vraag.ja)
        return {kKanNiet, QStringLiteral("Verwijderd zou worden: %1%2.\n").arg(wat, helemaalWeg),
                {VraagJa(QStringLiteral("deze oefeningen"))}};
    // Files are changed one by one and nothing is put back: a failure stops at that file, and the
    // message says that the earlier ones are done.
    for (const Plan& p : plan) {
        bool gelukt = false;
        if (p.opgeruimd.weg == p.opgeruimd.regels) {
            gelukt = QFile::remove(p.pad);
            // rmdir takes only an empty folder, so a folder that still holds other files stays,
            // and its result needs no check.
            QDir().rmdir(QFileInfo(p.pad).path());  // a child's folder that is empty now
        } else {
            gelukt = !SchrijfHeel(p.pad, p.opgeruimd.rest);
        }
        if (!gelukt)
            return KanNiet(QStringLiteral("%1 kon niet veranderd worden; wat ervoor kwam is wel verwijderd.").arg(p.pad));
    }
    return {0, QStringLiteral("Verwijderd: %1%2.\n").arg(wat, helemaalWeg), {}};
}
