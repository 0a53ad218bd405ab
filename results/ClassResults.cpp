/*
 * Gathers a tally per child per day and the latest example of each cause in one pass.
 * VerzamelResultaten first enters the children of the class list, then takes the lines from
 * LeesResultaten through one path: date, child, judgements, numbers, and only then the tally and
 * the example. Examples stay raw lines until the reading ends, and the children are sorted last,
 * because the lists run parallel by index until then. Som and Kind answer questions on the
 * finished result.
 */
#include "results/ClassResults.h"

#include "results/LineFormat.h"
#include "results/ResultFiles.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

using namespace regelindeling;

namespace {

std::optional<Oordeel> Woord(QByteArrayView cel)
{
    return OordeelVan(cel);
}

QDate Datum(QByteArrayView cel)
{
    // yyyy-MM-dd, as the writer writes it; quicker than a general parse.
    if (cel.size() != 10 || cel[4] != '-' || cel[7] != '-')
        return {};
    // The length is checked before these fixed positions are read: "2024-03-07" gives 2024, 3 and
    // 7.
    const auto getal = [&cel](int van, int lengte) {
        int w = 0;
        for (int i = van; i < van + lengte; ++i) {
            if (cel[i] < '0' || cel[i] > '9')
                return -1;
            w = w * 10 + (cel[i] - '0');
        }
        return w;
    };
    return QDate(getal(0, 4), getal(5, 2), getal(8, 2));
}

// Answers -1 for an empty cell, a non-digit or a number too large. The limit is tested before the
// next digit is added, so w stays at most 100000009 and cannot overflow.
int Getal(QByteArrayView cel)
{
    int w = 0;
    for (char c : cel) {
        if (c < '0' || c > '9' || w > 10000000)
            return -1;
        w = w * 10 + (c - '0');
    }
    return cel.isEmpty() ? -1 : w;
}

// "'=Jan" becomes "=Jan", but "'t Hart" keeps its apostrophe, as a t starts no formula.
QString Naam(QByteArrayView cel)
{
    // The apostrophe that keeps a formula from running is not part of it.
    if (cel.size() > 1 && cel.front() == '\'' && QByteArrayView("=+-@\t\r").contains(cel[1]))
        cel = cel.sliced(1);
    return QString::fromUtf8(cel).trimmed();
}

// The latest exercise of a cause, kept as its line until all are read.
struct RuwVoorbeeld
{
    QDate dag;
    QByteArray tijd;  // HH:mm:ss, which sorts as the time does
    QByteArray regel;
};

}  // namespace

// QMap keeps the days in order, so the sum starts at the first day with results in the period and
// stops after the last; no such day gives a zero tally.
Telling Kindresultaten::Som(const Periode& periode) const
{
    Telling t;
    for (auto it = perDag.lowerBound(periode.van); it != perDag.end() && it.key() <= periode.tot; ++it)
        t += it.value();
    return t;
}

// The pointer goes into kinderen and holds until that list changes; null when no child has the
// name.
const Kindresultaten* Klasresultaten::Kind(const QString& naam) const
{
    for (const Kindresultaten& k : kinderen)
        if (k.naam == naam)
            return &k;
    return nullptr;
}

Klasresultaten VerzamelResultaten(const QString& map, const Periode& lezen, const Periode& voorbeeldperiode,
                                  const QList<Klasgenoot>& klas, const QString& leerling, const Voortgang& voortgang)
{
    Klasresultaten uit;
    QHash<QByteArray, qsizetype> kindVan;  // by the name as it stands in the file
    QHash<QString, qsizetype> kindMetNaam;
    QList<std::array<std::optional<RuwVoorbeeld>, kOorzaken>> voorbeelden;
    // Finds the child or adds it, with its row of examples under the same index. A later append
    // can move the list, so the reference is for immediate use.
    const auto kind = [&](const QString& naam) -> Kindresultaten& {
        auto it = kindMetNaam.find(naam);
        if (it == kindMetNaam.end()) {
            uit.kinderen.append(Kindresultaten{naam, {}, false, {}, {}});
            voorbeelden.append(std::array<std::optional<RuwVoorbeeld>, kOorzaken>{});
            it = kindMetNaam.insert(naam, uit.kinderen.size() - 1);
        }
        return uit.kinderen[*it];
    };
    for (const Klasgenoot& k : klas) {
        if (!leerling.isEmpty() && k.naam != leerling)
            continue;
        Kindresultaten& r = kind(k.naam);
        r.groep = k.groep;
        r.inKlaslijst = true;
    }

    QByteArray vorigeNaam;
    // -1 means a child that does not count. A first line with an empty name equals vorigeNaam and
    // so is passed over too.
    qsizetype vorigKind = -1;
    uit.overgeslagen = LeesResultaten(map, [&](const Gelezen& g) {
        const Cellen& c = g.cellen;
        ++uit.gelezen;
        const QDate dag = Datum(c[kDatum]);
        if (!dag.isValid()) {
            uit.overgeslagen << QStringLiteral("%1: een regel zonder datum; overgeslagen.").arg(g.bestand);
            return;
        }
        if (!lezen.Bevat(dag))
            return;
        // A file holds the lines of one child: the name of the line before
        // is most often this one's.
        if (c[kLeerling] != vorigeNaam) {
            vorigeNaam = c[kLeerling].toByteArray();
            auto gevonden = kindVan.constFind(vorigeNaam);
            if (gevonden == kindVan.constEnd()) {
                const QString naam = Naam(c[kLeerling]);
                const bool telt = !naam.isEmpty() && (leerling.isEmpty() || naam == leerling);
                if (telt)
                    kind(naam);
                // The -1 is kept as well, so a name that does not count need not be decoded again.
                gevonden = kindVan.insert(vorigeNaam, telt ? kindMetNaam.value(naam) : -1);
            }
            vorigKind = *gevonden;
        }
        if (vorigKind < 0)
            return;
        std::array<Oordeel, kVelden> velden{};
        const bool afgemaakt = c[kAfgemaakt] == "ja";
        for (int v = 0; v < kVelden && afgemaakt; ++v) {
            const std::optional<Oordeel> o = Woord(c[kAfronden + 2 * v + 1]);
            if (!o) {
                uit.overgeslagen << QStringLiteral("%1: een regel zonder oordeel bij ?!; overgeslagen.").arg(g.bestand);
                return;
            }
            velden[v] = *o;
        }
        // An unfinished line scores 0 without its point cell being read.
        const int punt = afgemaakt ? Getal(c[kPunt]) : 0;
        const int keer = Getal(c[kKeerVraag]);
        const int seconden = Getal(c[kSeconden]);
        if (punt < 0 || punt > 1 || keer < 0 || seconden < 0) {
            uit.overgeslagen << QStringLiteral("%1: een regel met een onleesbaar getal; overgeslagen.").arg(g.bestand);
            return;
        }
        // The tally changes only after the checks above, so a rejected line leaves no part of
        // itself in it.
        Kindresultaten& k = uit.kinderen[vorigKind];
        k.perDag[dag].Tel(afgemaakt, punt, keer, seconden, velden);
        ++uit.regels;
        if (!afgemaakt || !voorbeeldperiode.Bevat(dag))
            return;
        const int oorzaak = static_cast<int>(Ontleed(velden).oorzaak);
        std::optional<RuwVoorbeeld>& voorbeeld = voorbeelden[vorigKind][oorzaak];
        // An example of 10:15:00 stays when a line of 10:14:59 on the same day comes by; another
        // of 10:15:00 replaces it.
        if (!voorbeeld)
            voorbeeld.emplace();
        else if (voorbeeld->dag > dag || (voorbeeld->dag == dag && voorbeeld->tijd > c[kTijd]))
            return;
        // Copied into the buffers it has: no allocation for each newer line.
        voorbeeld->dag = dag;
        const auto kopieer = [](QByteArray& naar, QByteArrayView van) {
            naar.resize(van.size());
            std::copy(van.begin(), van.end(), naar.data());
        };
        kopieer(voorbeeld->tijd, c[kTijd]);
        kopieer(voorbeeld->regel, g.ruw);
    }, voortgang);
    // Must come before the sort, which breaks the shared index.
    for (qsizetype i = 0; i < uit.kinderen.size(); ++i)
        for (int o = 0; o < kOorzaken; ++o)
            if (voorbeelden[i][o])
                uit.kinderen[i].voorbeeld[o] = LeesRegel(voorbeelden[i][o]->regel);

    QCollator volgorde(QLocale(QLocale::Dutch, QLocale::Netherlands));
    volgorde.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(uit.kinderen.begin(), uit.kinderen.end(),
              [&volgorde](const Kindresultaten& a, const Kindresultaten& b) { return volgorde.compare(a.naam, b.naam) < 0; });
    return uit;
}
