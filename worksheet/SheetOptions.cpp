/*
 * Turns names with values into one request and stops at the first that cannot be taken. A pair
 * must belong to the worksheet group, have the right form and then be accepted by Neem. On a
 * refusal fout is set and the other fields may be half filled, so a caller has to look at fout
 * first.
 */
#include "worksheet/SheetOptions.h"

using namespace optie;

namespace {

// A name that is only the extension, or another name, is most often an
// option that took the place of the file: "--werkblad --aantal 20".
bool IsPdfNaam(const QString& bestand)
{
    // Only the part after the last slash counts, and it must be longer than the extension:
    // "map/a.pdf" has 5 characters and passes, "map/.pdf" has 4 and does not.
    return bestand.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && bestand.section(u'/', -1).size() > 4;
}

// Takes one value into the question; false when it cannot be taken.
bool Neem(WerkbladVraag& vraag, const Optie& optie, const QString& waarde)
{
    if (optie.naam == kWerkblad) {
        vraag.bestand = waarde;
        return IsPdfNaam(waarde);
    }
    if (optie.naam == kAantal) {
        const std::optional<int> aantal = GetalVan(optie, waarde);
        vraag.aantal = aantal.value_or(vraag.aantal);
        return aantal.has_value();
    }
    if (optie.naam == kZaad) {
        const std::optional<int> nummer = GetalVan(optie, waarde);
        if (nummer)
            vraag.nummer = static_cast<std::uint32_t>(*nummer);
        return nummer.has_value();
    }
    if (optie.naam == kZonderAntwoorden)
        vraag.antwoorden = false;
    else if (optie.naam == kOverschrijven)
        vraag.overschrijven = true;
    // A name without a branch above also ends here, so a new worksheet option needs one to have
    // any effect.
    return true;
}

}  // namespace

WerkbladVraag LeesWerkbladVraag(std::span<const Instellingswaarde> waarden)
{
    WerkbladVraag vraag;
    const Optie& bestand = *OptieVan(kWerkblad);
    bool metBestand = false;
    for (const Instellingswaarde& w : waarden) {
        const Optie* optie = OptieVan(w.naam);
        if (!optie || optie->groep != Optiegroep::Werkblad) {
            vraag.fout = QStringLiteral("--%1 hoort niet bij --%2.").arg(w.naam, kWerkblad);
            return vraag;
        }
        if (QString vorm = VerkeerdeVorm(*optie, w.waarde); !vorm.isEmpty()) {
            vraag.fout = std::move(vorm);
            return vraag;
        }
        const QString waarde = w.waarde.value_or(QString());
        if (!Neem(vraag, *optie, waarde)) {
            vraag.fout = Weigering(*optie, waarde);
            return vraag;
        }
        // Compares addresses, which relies on OptieVan returning the same object for the same
        // name.
        metBestand = metBestand || optie == &bestand;
    }
    if (!metBestand)
        vraag.fout = ZonderWaarde(bestand);
    return vraag;
}
