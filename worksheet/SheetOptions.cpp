#include "worksheet/SheetOptions.h"

#include "toolkit/SysUtils.h"

#include <array>

namespace {

const auto kAantal = QStringLiteral("aantal");
const auto kZaad = QStringLiteral("zaad");
const auto kZonderAntwoorden = QStringLiteral("zonder-antwoorden");
const auto kOverschrijven = QStringLiteral("overschrijven");

const std::array<Optie, 5>& Opties()
{
    static const std::array<Optie, 5> opties{{
        {kWerkblad, QStringLiteral("BESTAND"), QStringLiteral("schrijft een werkblad als PDF; geen venster"),
         QStringLiteral("een bestandsnaam die op .pdf eindigt, zoals blad.pdf")},
        {kAantal, QStringLiteral("AANTAL"),
         QStringLiteral("aantal oefeningen, 1 tot en met %1 (anders %2)").arg(kHoogsteAantal).arg(kStandaardAantal),
         QStringLiteral("een getal van 1 tot en met %1").arg(kHoogsteAantal)},
        {kZaad, QStringLiteral("NUMMER"), QStringLiteral("maakt werkblad nr. NUMMER opnieuw"),
         QStringLiteral("het nummer onderaan een werkblad, van 0 tot en met %1").arg(kHoogsteBladnummer)},
        {kZonderAntwoorden, {}, QStringLiteral("zonder de bladzijde met de antwoorden"), {}},
        {kOverschrijven, {}, QStringLiteral("vervangt BESTAND als het al bestaat"), {}},
    }};
    return opties;
}

const Optie& OptieVan(const QString& naam)
{
    for (const Optie& o : Opties())
        if (o.naam == naam)
            return o;
    return Opties().front();
}

// A whole number from `laagste` to `hoogste`, blanks around it allowed.
std::optional<int> GetalTussen(const QString& waarde, int laagste, int hoogste)
{
    int getal = 0;
    if (!TryStrToDecimalInt(Trim(waarde), getal) || getal < laagste || getal > hoogste)
        return std::nullopt;
    return getal;
}

}  // namespace

EigenOpties WerkbladOpties()
{
    return {QStringLiteral("Werkblad om af te drukken"), Opties(), kWerkblad};
}

WerkbladVraag LeesWerkbladVraag(const Opdrachtregel& opdracht)
{
    WerkbladVraag vraag;
    const auto weiger = [&vraag, &opdracht](const QString& naam) {
        vraag.fout = Weigering(OptieVan(naam), opdracht.eigen.value(naam));
        return vraag;
    };

    vraag.bestand = opdracht.eigen.value(kWerkblad);
    // A name that is only the extension, or another name, is most often an
    // option that took the place of the file: "--werkblad --aantal 20".
    if (!vraag.bestand.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ||
        vraag.bestand.section(u'/', -1).size() <= 4)
        return weiger(kWerkblad);
    if (opdracht.Gegeven(kAantal)) {
        const std::optional<int> aantal = GetalTussen(opdracht.eigen.value(kAantal), 1, kHoogsteAantal);
        if (!aantal)
            return weiger(kAantal);
        vraag.aantal = *aantal;
    }
    if (opdracht.Gegeven(kZaad)) {
        const std::optional<int> nummer =
            GetalTussen(opdracht.eigen.value(kZaad), 0, static_cast<int>(kHoogsteBladnummer));
        if (!nummer)
            return weiger(kZaad);
        vraag.nummer = static_cast<std::uint32_t>(*nummer);
    }
    vraag.antwoorden = !opdracht.Gegeven(kZonderAntwoorden);
    vraag.overschrijven = opdracht.Gegeven(kOverschrijven);
    return vraag;
}
