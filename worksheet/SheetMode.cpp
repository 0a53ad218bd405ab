/*
 * Takes a request from file check to finished PDF and turns the outcome into one line of text. A
 * fault found before the work and one met while writing end the same way, through Niet.
 */
#include "worksheet/SheetMode.h"

#include "exercise/CountWords.h"
#include "paper/OffscreenApplication.h"
#include "worksheet/SheetExercises.h"
#include "worksheet/SheetFile.h"

namespace {

QString Gemaakt(const WerkbladVraag& vraag, std::uint32_t nummer)
{
    // The three texts go into one arg call, which fills them in together, so a "%1" in the file's
    // name is left as it is.
    return QStringLiteral("Werkblad nr. %1 met %2%3 staat in %4.")
        .arg(nummer)
        .arg(Oefeningen(vraag.aantal), vraag.antwoorden ? QStringLiteral(" en de antwoorden") : QString(),
             vraag.bestand);
}

Werkbladafloop Niet(const Schrijffout& fout)
{
    return {false, AlsRegel(fout, kBladVoorbeeld)};
}

}  // namespace

Werkbladafloop SchrijfWerkblad(const WerkbladVraag& vraag, const StartInstellingen& instellingen, int argc,
                               char** argv)
{
    const Bestaand bestaand = vraag.overschrijven ? Bestaand::Vervangen : Bestaand::Laten;
    // Tested first, so that a refused file costs neither an application nor a draw.
    if (const Schrijffout fout = WaaromNietTeSchrijven(vraag.bestand, bestaand))
        return Niet(fout);

    // The window that makes the exercises is never shown.
    const ToepassingZonderScherm app(argc, argv);
    // The optional itself is tested, not its value, so a requested number 0 is kept.
    const std::uint32_t nummer = vraag.nummer ? *vraag.nummer : NieuwBladnummer();
    const Werkblad blad = MaakWerkblad(instellingen, vraag.aantal, nummer);
    if (const Schrijffout fout = SchrijfPdf(vraag.bestand, blad, vraag.antwoorden))
        return Niet(fout);
    return {true, Gemaakt(vraag, nummer)};
}
