#include "worksheet/SheetMode.h"

#include "worksheet/SheetExercises.h"
#include "worksheet/SheetFile.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

// Standard error carries the sheet's own lines, a failure in one line of
// Dutch. Qt's notes on its surroundings (such as an unset XDG_RUNTIME_DIR on
// a server) are not for a teacher; only its errors are let through.
void AlleenFouten(QtMsgType soort, const QMessageLogContext& context, const QString& bericht)
{
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(soort, context, bericht)));
}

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
    if (QString waarom = WaaromNietTeSchrijven(vraag.bestand, vraag.overschrijven); !waarom.isEmpty())
        return {false, std::move(waarom)};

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
    const Werkblad blad = MaakWerkblad(instellingen, vraag.aantal, nummer);
    if (QString mislukt = SchrijfPdf(vraag.bestand, blad, vraag.antwoorden); !mislukt.isEmpty())
        return {false, std::move(mislukt)};
    return {true, Gemaakt(vraag, nummer)};
}
