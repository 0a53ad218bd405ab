/*
 * Turns a request for an overview into text, and when asked into a PDF and a CSV, from the results
 * in a folder. The folder, periods, name and output paths are checked first; then the results are
 * read and made into pages, and only after that are files written. Making the pages is a step of
 * its own, open to a caller that wants pages rather than text. The CSV does not come from those
 * pages: it reads the folder again and copies the stored lines.
 */
#include "overview/OverviewMode.h"

#include "exercise/CountWords.h"
#include "overview/OverviewPdf.h"
#include "overview/OverviewText.h"
#include "paper/SafeFile.h"
#include "results/LineFormat.h"
#include "results/Names.h"
#include "results/ResultFiles.h"

#include <QFileInfo>
#include <algorithm>

using namespace regelindeling;

namespace {

// The file names that a line about a folder suggests.
const QString kPdfVoorbeeld = QStringLiteral("overzicht.pdf");
const QString kCsvVoorbeeld = QStringLiteral("resultaten.csv");

Uitkomst KanNiet(const QString& fout)
{
    return {kKanNiet, {}, {fout}};
}

// A class list that cannot be opened counts as an empty one, so the overview can go on without it.
// At most 1 MiB (1 << 20 bytes) is read; what follows is ignored.
QList<Klasgenoot> Klas(const QString& map)
{
    QFile f(map + u'/' + kKlasbestand);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return KlasUitTekst(f.read(1 << 20));
}

// The lines of the period (of one child, when asked) as one file, each line
// once.
Schrijffout SchrijfCsv(const QString& map, const QString& pad, const Periode& periode, const QString& leerling,
                       int& aantal)
{
    QByteArray inhoud = Bestandskop();
    aantal = 0;
    LeesResultaten(map, [&](const Gelezen& g) {
        const QDate dag = QDate::fromString(QString::fromLatin1(g.cellen[kDatum]), Qt::ISODate);
        if (!periode.Bevat(dag))
            return;
        if (!leerling.isEmpty() && QString::fromUtf8(g.cellen[kLeerling]).trimmed() != leerling)
            return;
        // Only the view is shortened, not the stored bytes. Stripping the old ending first gives
        // each line exactly one "\r\n", whether it came with "\n", "\r\n" or none.
        QByteArrayView r = g.ruw;
        while (r.endsWith('\n') || r.endsWith('\r'))
            r.chop(1);
        inhoud += r;
        inhoud += "\r\n";
        ++aantal;
    });
    return SchrijfHeel(pad, inhoud);
}

}  // namespace

Overzichtpaginas MaakOverzicht(const OverzichtVraag& vraag, const Voortgang& voortgang)
{
    Overzichtpaginas paginas;
    if (const QString fout = WaaromGeenMap(vraag.map); !fout.isEmpty()) {
        paginas.fout = fout;
        return paginas;
    }
    const Perioden perioden = PeriodenVoor(vraag);
    if (!perioden.fout.isEmpty()) {
        paginas.fout = perioden.fout;
        return paginas;
    }
    const QString leerling = vraag.leerling.trimmed();
    const bool gegevenPeriode = !vraag.van.isEmpty();
    // One reading serves the class page and the child pages, so it spans their periods together.
    // If vorig starts on day 8, nu ends on day 21 and kind runs from day 1 to day 14, the reading
    // runs from day 1 to day 21.
    const Periode lezen{std::min(perioden.vorig.van, perioden.kind.van), std::max(perioden.nu.tot, perioden.kind.tot)};
    const Klasresultaten resultaten =
        VerzamelResultaten(vraag.map, lezen, perioden.kind, Klas(vraag.map), leerling, voortgang);
    paginas.overgeslagen = resultaten.overgeslagen;
    paginas.gelezen = resultaten.gelezen;
    // No fout is set here: finding nothing is not an error, and the caller sees it from gelezen
    // being 0, with overgeslagen already filled in.
    if (resultaten.gelezen == 0)
        return paginas;
    if (leerling.isEmpty())
        paginas.klas = MaakKlaspagina(resultaten, perioden, gegevenPeriode);
    for (const Kindresultaten& k : resultaten.kinderen)
        paginas.kinderen.append(MaakKindpagina(k, perioden.kind));
    return paginas;
}

Uitkomst Overzicht(const OverzichtVraag& vraag)
{
    // MaakOverzicht repeats the checks of folder and periods but reports them through
    // paginas.fout, which is not read here; this is where they become a refusal.
    if (const QString fout = WaaromGeenMap(vraag.map); !fout.isEmpty())
        return KanNiet(fout);
    const Perioden perioden = PeriodenVoor(vraag);
    if (!perioden.fout.isEmpty())
        return KanNiet(perioden.fout);
    if (!vraag.leerling.isEmpty())
        if (const QString fout = WaaromGeenNaam(vraag.leerling, QStringLiteral("leerling")); !fout.isEmpty())
            return KanNiet(fout);
    const Bestaand bestaand = vraag.overschrijven ? Bestaand::Vervangen : Bestaand::Laten;
    for (const auto& [pad, voorbeeld] : {std::pair{vraag.pdf, kPdfVoorbeeld}, std::pair{vraag.csv, kCsvVoorbeeld}})
        if (!pad.isEmpty())
            if (const Schrijffout fout = WaaromNietTeSchrijven(pad, bestaand))
                return KanNiet(AlsRegel(fout, voorbeeld));
    // The test on pdf keeps two absent paths from comparing as equal. Absolute paths are compared,
    // so a relative and a full name for the same file match.
    if (!vraag.pdf.isEmpty() && QFileInfo(vraag.pdf).absoluteFilePath() == QFileInfo(vraag.csv).absoluteFilePath())
        return KanNiet(QStringLiteral("--pdf en --csv noemen hetzelfde bestand."));

    const QString leerling = vraag.leerling.trimmed();
    const bool gegevenPeriode = !vraag.van.isEmpty();
    const Overzichtpaginas paginas = MaakOverzicht(vraag);
    Uitkomst uit;
    uit.fouten = paginas.overgeslagen;
    if (paginas.gelezen == 0) {
        uit.uit = QStringLiteral("Er zijn nog geen resultaten in %1.\n").arg(vraag.map);
        return uit;
    }
    const std::optional<Klaspagina>& klas = paginas.klas;
    const QList<Kindpagina>& kinderen = paginas.kinderen;
    if (!leerling.isEmpty() && kinderen.isEmpty()) {
        uit.uit = QStringLiteral("Er zijn geen resultaten van %1 in %2.\n").arg(leerling, vraag.map);
        return uit;
    }
    if (klas)
        uit.uit += AlsTekst(*klas, gegevenPeriode);
    for (const Kindpagina& k : kinderen)
        uit.uit += QStringLiteral("\n\f\n") + AlsTekst(k);

    if (!vraag.pdf.isEmpty()) {
        if (const Schrijffout fout = SchrijfOverzichtPdf(vraag.pdf, klas, kinderen))
            return KanNiet(AlsRegel(fout, kPdfVoorbeeld));
        uit.uit += QStringLiteral("\nHet overzicht staat in %1.\n").arg(vraag.pdf);
    }
    // Takes perioden.kind, the period of the child pages, so that the file and those pages cover
    // the same days.
    if (!vraag.csv.isEmpty()) {
        int aantal = 0;
        if (const Schrijffout fout = SchrijfCsv(vraag.map, vraag.csv, perioden.kind, leerling, aantal))
            return KanNiet(AlsRegel(fout, kCsvVoorbeeld));
        uit.uit += QStringLiteral("%1 in %2.\n").arg(Aantal(aantal, u"regel staat", u"regels staan"), vraag.csv);
    }
    return uit;
}
