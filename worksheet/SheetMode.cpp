#include "worksheet/SheetMode.h"

#include "worksheet/SheetExercises.h"
#include "worksheet/SheetFile.h"

#include <QApplication>
#include <vector>

namespace {

// Standard error carries the sheet's own lines, a failure in one line of
// Dutch. Qt's notes on its surroundings (such as an unset XDG_RUNTIME_DIR on
// a server) are not for a teacher; only its errors are let through.
void AlleenFouten(QtMsgType soort, const QMessageLogContext& context, const QString& bericht)
{
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        SchrijfNaar(stderr, qFormatLogMessage(soort, context, bericht) + u'\n');
}

QString Gemaakt(const WerkbladVraag& vraag, std::uint32_t nummer)
{
    const QString oefeningen = vraag.aantal == 1 ? QStringLiteral("1 oefening")
                                                 : QStringLiteral("%1 oefeningen").arg(vraag.aantal);
    return QStringLiteral("Werkblad nr. %1 met %2%3 staat in %4.\n")
        .arg(nummer)
        .arg(oefeningen, vraag.antwoorden ? QStringLiteral(" en de antwoorden") : QString(), vraag.bestand);
}

}  // namespace

int SchrijfWerkblad(const Opdrachtregel& opdracht, int argc, char** argv)
{
    const WerkbladVraag vraag = LeesWerkbladVraag(opdracht);
    const QString fout = vraag.fout.isEmpty() ? WaaromNietTeSchrijven(vraag.bestand, vraag.overschrijven) : vraag.fout;
    if (!fout.isEmpty()) {
        SchrijfNaar(stderr, fout + u'\n');
        return kVerkeerdeOpdracht;
    }
    for (const QString& melding : opdracht.meldingen)
        SchrijfNaar(stderr, melding + u'\n');

    // The window that makes the exercises is never shown: the offscreen
    // platform needs no display, and a terminal over ssh or a server will
    // do. Given last, it counts over a -platform of the command line or of
    // the environment, which could only fail for want of a display.
    std::vector<char*> argumenten(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    argumenten.insert(argumenten.end(), {platform, offscreen, nullptr});
    int aantal = argc + 2;
    qInstallMessageHandler(AlleenFouten);
    QApplication app(aantal, argumenten.data());
    const std::uint32_t nummer = vraag.nummer ? *vraag.nummer : NieuwBladnummer();
    const Werkblad blad = MaakWerkblad(opdracht.instellingen, vraag.aantal, nummer);
    if (const QString mislukt = SchrijfPdf(vraag.bestand, blad, vraag.antwoorden); !mislukt.isEmpty()) {
        SchrijfNaar(stderr, mislukt + u'\n');
        return kVerkeerdeOpdracht;
    }
    SchrijfNaar(stdout, Gemaakt(vraag, nummer));
    return 0;
}
