#include "worksheet/SheetMode.h"

#include "paper/OffscreenApplication.h"
#include "paper/PaperFile.h"
#include "worksheet/SheetExercises.h"
#include "worksheet/SheetFile.h"

namespace {

QString Gemaakt(const WerkbladVraag& vraag, std::uint32_t nummer)
{
    const QString oefeningen = vraag.aantal == 1 ? QStringLiteral("1 oefening")
                                                 : QStringLiteral("%1 oefeningen").arg(vraag.aantal);
    return QStringLiteral("Werkblad nr. %1 met %2%3 staat in %4.")
        .arg(nummer)
        .arg(oefeningen, vraag.antwoorden ? QStringLiteral(" en de antwoorden") : QString(), vraag.bestand);
}

}  // namespace

Werkbladafloop SchrijfWerkblad(const WerkbladVraag& vraag, const StartInstellingen& instellingen, int argc,
                               char** argv)
{
    if (QString waarom = WaaromNietTeSchrijven(vraag.bestand, vraag.overschrijven, kBladVoorbeeld); !waarom.isEmpty())
        return {false, std::move(waarom)};

    // The window that makes the exercises is never shown.
    const ToepassingZonderScherm app(argc, argv);
    const std::uint32_t nummer = vraag.nummer ? *vraag.nummer : NieuwBladnummer();
    const Werkblad blad = MaakWerkblad(instellingen, vraag.aantal, nummer);
    if (QString mislukt = SchrijfPdf(vraag.bestand, blad, vraag.antwoorden); !mislukt.isEmpty())
        return {false, std::move(mislukt)};
    return {true, Gemaakt(vraag, nummer)};
}
