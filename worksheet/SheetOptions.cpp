#include "worksheet/SheetOptions.h"

#include "toolkit/SysUtils.h"

#include <array>

namespace {

const std::array<Instelling, 5>& Alle()
{
    static const std::array<Instelling, 5> instellingen{{
        {kWerkblad, false, QStringLiteral("een bestandsnaam die op .pdf eindigt, zoals blad.pdf")},
        {kAantal, false, QStringLiteral("een getal van 1 tot en met %1").arg(kHoogsteAantal)},
        {kZaad, false, QStringLiteral("het nummer onderaan een werkblad, van 0 tot en met %1").arg(kHoogsteBladnummer)},
        {kZonderAntwoorden, true, {}},
        {kOverschrijven, true, {}},
    }};
    return instellingen;
}

const Instelling* InstellingVan(const QString& naam)
{
    for (const Instelling& i : Alle())
        if (i.naam == naam)
            return &i;
    return nullptr;
}

// A whole number from `laagste` to `hoogste`, blanks around it allowed.
std::optional<int> GetalTussen(const QString& waarde, int laagste, int hoogste)
{
    int getal = 0;
    if (!TryStrToDecimalInt(Trim(waarde), getal) || getal < laagste || getal > hoogste)
        return std::nullopt;
    return getal;
}

// A name that is only the extension, or another name, is most often an
// option that took the place of the file: "--werkblad --aantal 20".
bool IsPdfNaam(const QString& bestand)
{
    return bestand.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && bestand.section(u'/', -1).size() > 4;
}

// Takes one value into the question; false when it cannot be taken.
bool Neem(WerkbladVraag& vraag, const QString& naam, const QString& waarde)
{
    if (naam == kWerkblad) {
        vraag.bestand = waarde;
        return IsPdfNaam(waarde);
    }
    if (naam == kAantal) {
        const std::optional<int> aantal = GetalTussen(waarde, 1, kHoogsteAantal);
        vraag.aantal = aantal.value_or(vraag.aantal);
        return aantal.has_value();
    }
    if (naam == kZaad) {
        const std::optional<int> nummer = GetalTussen(waarde, 0, static_cast<int>(kHoogsteBladnummer));
        if (nummer)
            vraag.nummer = static_cast<std::uint32_t>(*nummer);
        return nummer.has_value();
    }
    if (naam == kZonderAntwoorden)
        vraag.antwoorden = false;
    else if (naam == kOverschrijven)
        vraag.overschrijven = true;
    return true;
}

}  // namespace

std::span<const Instelling> WerkbladInstellingen()
{
    return Alle();
}

WerkbladVraag LeesWerkbladVraag(std::span<const Instellingswaarde> waarden)
{
    WerkbladVraag vraag;
    const Instelling& bestand = Alle().front();
    bool metBestand = false;
    for (const Instellingswaarde& w : waarden) {
        const Instelling* instelling = InstellingVan(w.naam);
        if (!instelling) {
            vraag.fout = QStringLiteral("--%1 hoort niet bij --%2.").arg(w.naam, kWerkblad);
            return vraag;
        }
        if (QString vorm = VerkeerdeVorm(*instelling, w.waarde); !vorm.isEmpty()) {
            vraag.fout = std::move(vorm);
            return vraag;
        }
        const QString waarde = w.waarde.value_or(QString());
        if (!Neem(vraag, w.naam, waarde)) {
            vraag.fout = Weigering(*instelling, waarde);
            return vraag;
        }
        metBestand = metBestand || instelling == &bestand;
    }
    if (!metBestand)
        vraag.fout = ZonderWaarde(bestand);
    return vraag;
}
