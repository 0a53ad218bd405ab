/*
 * Holds the table of options and answers questions about it: finding rows by name or by heading,
 * writing values back as arguments, and wording the refusals. The table is built once and then
 * only read, so the spans and pointers handed out point into it and copy nothing. The wording
 * follows a value's kind: one phrase says what the kind accepts, and the general refusals are
 * built round that phrase. The checks of form, of blankness and of range are separate, so a value
 * that passes one may still fail another.
 */
#include "options/Options.h"

#include "toolkit/SysUtils.h"

#include <algorithm>
#include <vector>

using namespace optie;

namespace {

// A limit of the bar: the boxes take two characters, and a limit is a
// whole ten.
constexpr Bereik kGrenzen{10, 90};

// Works out the examples from kGrenzen, so that the help follows the range in the rows: with 10
// and 90 it reads "Term1 kleiner dan GRENS: 10, 20, ... of 90".
QString Grenshulp(const QString& term)
{
    return QStringLiteral("%1 kleiner dan GRENS: %2, %3, ... of %4")
        .arg(term)
        .arg(kGrenzen.laagste)
        .arg(kGrenzen.laagste + 10)
        .arg(kGrenzen.hoogste);
}

// The static is built at the first call and lives until the program ends, which keeps pointers
// into it valid. Rows of one group must stay adjacent, as OptiesVan returns a single run of them.
const std::vector<Optie>& Tabel()
{
    using enum Waardesoort;
    using G = Optiegroep;
    static const QString kBestandsnaam = QStringLiteral("BESTAND");
    static const QString kMapnaam = QStringLiteral("MAP");
    static const QString kNaamnaam = QStringLiteral("NAAM");
    static const QString kDatumnaam = QStringLiteral("DATUM");
    // The last two fields may be left out: the range is then 0 to 0 and the row may not stand in a
    // series file. The settings and the lock set that last field to true; the option that names a
    // series file does not, so such a file cannot name another.
    static const std::vector<Optie> tabel{
        {kTerm1KleinerDan, Grens, G::Instelling, QStringLiteral("GRENS"),
         Grenshulp(QStringLiteral("Term1")), kGrenzen, true},
        {kTerm2KleinerDan, Grens, G::Instelling, QStringLiteral("GRENS"),
         Grenshulp(QStringLiteral("Term2")), kGrenzen, true},
        {kTerm1Tientallen, Schakelaar, G::Instelling, {}, QStringLiteral("Term1 alleen tientallen"), {}, true},
        {kTerm2Tientallen, Schakelaar, G::Instelling, {}, QStringLiteral("Term2 alleen tientallen"), {}, true},
        {kBewerking, Bewerking, G::Instelling, QStringLiteral("SOORT"), QStringLiteral("optellen, aftrekken of beide"),
         {}, true},
        {kModel, Model, G::Instelling, QStringLiteral("NUMMER"), QStringLiteral("scherm Model 1 of Model 2"), {}, true},

        {kVergrendeld, Schakelaar, G::Venster, {}, QStringLiteral("de balk Instelling neemt geen klik of toets aan"),
         {}, true},
        {kReeks, Bestand, G::Venster, kBestandsnaam,
         QStringLiteral("de instellingen en het slot uit BESTAND, een\noptie per regel (de reeks van deze week)")},

        {kResultaten, Map, G::Resultaten, kMapnaam,
         QStringLiteral("bewaart elke oefening in MAP, een map op de\nserver van de school")},
        {kLeerling, Naam, G::Resultaten, kNaamnaam,
         QStringLiteral("de naam van het kind; zonder deze optie de\ninlognaam; bij --%1: alleen dit kind").arg(kOverzicht)},
        {kKiesLeerling, Schakelaar, G::Resultaten, {}, QStringLiteral("het kind kiest zijn naam uit MAP/klas.txt")},

        {kWerkblad, Pdf, G::Werkblad, kBestandsnaam, QStringLiteral("schrijft een werkblad als PDF; geen venster")},
        {kAantal, Aantal, G::Werkblad, QStringLiteral("AANTAL"),
         QStringLiteral("aantal oefeningen, 1 tot en met %1 (standaard %2)").arg(kHoogsteAantal).arg(kStandaardAantal),
         {1, kHoogsteAantal}},
        {kZaad, Bladnummer, G::Werkblad, QStringLiteral("NUMMER"), QStringLiteral("maakt werkblad nr. NUMMER opnieuw"),
         {0, int(kHoogsteBladnummer)}},
        {kZonderAntwoorden, Schakelaar, G::Werkblad, {}, QStringLiteral("zonder de bladzijde met de antwoorden")},
        {kOverschrijven, Schakelaar, G::Werkblad, {},
         QStringLiteral("vervangt BESTAND als het al bestaat; ook bij\n--%1 en --%2").arg(kPdf, kCsv)},

        {kOverzicht, Map, G::Overzicht, kMapnaam, QStringLiteral("toont wat de kinderen in MAP oefenden")},
        {kVan, Datum, G::Overzicht, kDatumnaam, QStringLiteral("vanaf DATUM, zoals 17-12-2026")},
        {kTot, Datum, G::Overzicht, kDatumnaam, QStringLiteral("tot en met DATUM (zonder deze optie: vandaag)")},
        {kPdf, Bestand, G::Overzicht, kBestandsnaam, QStringLiteral("schrijft het overzicht ook als PDF")},
        {kCsv, Bestand, G::Overzicht, kBestandsnaam,
         QStringLiteral("schrijft de oefeningen van de periode in een\nbestand voor een rekenblad")},
        {kVerwijderLeerling, Naam, G::Overzicht, kNaamnaam, QStringLiteral("verwijdert de resultaten van NAAM")},
        {kOpruimenTot, Datum, G::Overzicht, kDatumnaam,
         QStringLiteral("verwijdert de oefeningen van voor DATUM;\n%1: die van de vorige schooljaren").arg(kDitSchooljaar)},
        {kJa, Schakelaar, G::Overzicht, {},
         QStringLiteral("verwijdert echt; zonder --%1 zegt Rekenbrug alleen\nwat het zou verwijderen").arg(kJa)},

        {kLeerkracht, Schakelaar, G::Leerkracht, {},
         QStringLiteral("opent het venster voor de leerkracht: de reeks van\ndeze week, werkbladen en resultaten")},
    };
    return tabel;
}

}  // namespace

std::span<const Optie> Opties()
{
    return Tabel();
}

// Cuts out the run from the first row of the group up to the next row of another group. A row
// placed apart from its group would be missed; a group without rows gives an empty span.
std::span<const Optie> OptiesVan(Optiegroep groep)
{
    const std::span<const Optie> alle = Opties();
    const auto vanDeGroep = [groep](const Optie& o) { return o.groep == groep; };
    const auto begin = std::find_if(alle.begin(), alle.end(), vanDeGroep);
    const auto einde = std::find_if_not(begin, alle.end(), vanDeGroep);
    return {begin, einde};
}

// Compares the whole name, capitals included, and expects it without dashes: "model" finds its
// row, while "--model" and "Model" give nullptr, which the caller must test for.
const Optie* OptieVan(const QString& naam)
{
    for (const Optie& o : Opties())
        if (o.naam == naam)
            return &o;
    return nullptr;
}

QString Kop(Optiegroep groep)
{
    switch (groep) {
    case Optiegroep::Instelling:
        return QStringLiteral("Instelling");
    case Optiegroep::Venster:
        return QStringLiteral("Venster");
    case Optiegroep::Resultaten:
        return QStringLiteral("Resultaten bewaren, bij het venster");
    case Optiegroep::Werkblad:
        return QStringLiteral("Werkblad om af te drukken");
    case Optiegroep::Overzicht:
        return QStringLiteral("Overzicht van de resultaten, zonder venster");
    case Optiegroep::Leerkracht:
        return QStringLiteral("Voor de leerkracht");
    }
    return {};
}

// Name and value become separate elements, so blanks in a value need no quotes: model with 2 and
// then vergrendeld give "--model", "2", "--vergrendeld".
QStringList AlsArgumenten(std::span<const Instellingswaarde> waarden)
{
    QStringList argumenten;
    for (const Instellingswaarde& w : waarden) {
        argumenten << QStringLiteral("--") + w.naam;
        if (w.waarde)
            argumenten << *w.waarde;
    }
    return argumenten;
}

// Gives a phrase, not a sentence: it has to read well after "vraagt" in Weigering and after "een
// waarde:" in ZonderWaarde.
QString Aanvaardt(const Optie& optie)
{
    const Bereik& b = optie.bereik;
    switch (optie.soort) {
    case Waardesoort::Schakelaar:
        return {};
    case Waardesoort::Grens:
        return QStringLiteral("een getal van %1 tot en met %2 (een tiental, zoals 50)").arg(b.laagste).arg(b.hoogste);
    case Waardesoort::Bewerking:
        return QStringLiteral("optellen, aftrekken of beide");
    case Waardesoort::Model:
        return QStringLiteral("1 of 2");
    case Waardesoort::Aantal:
        return QStringLiteral("een getal van %1 tot en met %2").arg(b.laagste).arg(b.hoogste);
    case Waardesoort::Bladnummer:
        return QStringLiteral("het nummer onderaan een werkblad, van %1 tot en met %2").arg(b.laagste).arg(b.hoogste);
    case Waardesoort::Pdf:
        return QStringLiteral("een bestandsnaam die op .pdf eindigt, zoals blad.pdf");
    case Waardesoort::Bestand:
        return QStringLiteral("de naam van een bestand");
    case Waardesoort::Map:
        return QStringLiteral("een map");
    case Waardesoort::Naam:
        return QStringLiteral("de naam van een kind");
    case Waardesoort::Datum:
        return QStringLiteral("een datum als 17-12-2026");
    }
    return {};
}

QString Weigering(const Optie& optie, const QString& waarde)
{
    // One call to arg fills in all three texts, so a "%1" typed in the value stays as typed;
    // chained calls could replace it. For model and the value 3 the line is: --model vraagt 1 of
    // 2, niet "3".
    return QStringLiteral("--%1 vraagt %2, niet \"%3\".").arg(optie.naam, Aanvaardt(optie), waarde);
}

QString ZonderWaarde(const Optie& optie)
{
    return QStringLiteral("--%1 vraagt een waarde: %2.").arg(optie.naam, Aanvaardt(optie));
}

// Looks at presence alone. An empty text counts as a value: it passes here for an option that
// takes one, and is refused for a switch.
QString VerkeerdeVorm(const Optie& optie, const std::optional<QString>& waarde)
{
    if (optie.IsSchakelaar() && waarde)
        return QStringLiteral("--%1 neemt geen waarde, ook niet \"%2\".").arg(optie.naam, *waarde);
    if (!optie.IsSchakelaar() && !waarde)
        return ZonderWaarde(optie);
    return {};
}

// An empty result is no approval: blanks for a name or a number give it too, as only the kinds in
// the switch have a line here. Blanks for van, a date, give the line about a missing date.
QString LegeWaarde(const Optie& optie, const QString& waarde)
{
    if (!waarde.trimmed().isEmpty())
        return {};
    switch (optie.soort) {
    case Waardesoort::Map:
        return QStringLiteral("--%1 zonder map; geef de map met de resultaten.").arg(optie.naam);
    case Waardesoort::Datum:
        return QStringLiteral("--%1 zonder datum; schrijf een datum als 17-12-2026.").arg(optie.naam);
    case Waardesoort::Bestand:
        return QStringLiteral("--%1 zonder bestandsnaam; geef de naam van een bestand.").arg(optie.naam);
    default:
        return {};
    }
}

// Both ends belong to the range: for aantal, 1 and 100 are taken, 0 and 101 are not. The range is
// tested only once the conversion has succeeded. Meant for rows that set a range; with the default
// 0 to 0 nothing but 0 gets through. Whole tens are not asked for: 45 passes for a limit.
std::optional<int> GetalVan(const Optie& optie, const QString& waarde)
{
    int getal = 0;
    if (!TryStrToDecimalInt(Trim(waarde), getal) || getal < optie.bereik.laagste || getal > optie.bereik.hoogste)
        return std::nullopt;
    return getal;
}
