/*
 * Holds back Qt's messages while the guard lives: the constructor installs Ontvang, which queues
 * them, and the destructor replays them in order through the earlier handler. A fatal message ends
 * the process instead. Queue and earlier handler are shared by the whole file, so two guards must
 * not overlap.
 */
#include "app/NoDisplay.h"

#include "settings/StartOptions.h"

#include <QString>
#include <cstdlib>
#include <vector>

namespace {

// A message of Qt's as it came; the context's texts are Qt's own
// constants.
struct Bericht
{
    QtMsgType soort;
    const char* bestand;
    int regel;
    const char* functie;
    const char* categorie;
    QString tekst;
};

QtMessageHandler vorigeOntvanger = nullptr;
std::vector<Bericht> bewaard;

void Ontvang(QtMsgType soort, const QMessageLogContext& plaats, const QString& tekst)
{
    if (soort == QtFatalMsg) {
        // Only the platform plugin is fatal while the application is made.
        SchrijfNaar(stderr, Meldregel(QStringLiteral("geen beeldscherm gevonden om het venster op te openen; start "
                                                     "Rekenbrug op het bureaublad (een werkblad maken kan ook "
                                                     "zonder: rekenbrug --help).\n")));
        // Skips destructors and exit handlers: the queued messages are dropped and Qt's own abort
        // is never reached.
        std::_Exit(ZonderSchermMelding::kGeenScherm);
    }
    bewaard.push_back({soort, plaats.file, plaats.line, plaats.function, plaats.category, tekst});
}

}  // namespace

ZonderSchermMelding::ZonderSchermMelding()
{
    vorigeOntvanger = qInstallMessageHandler(Ontvang);
}

ZonderSchermMelding::~ZonderSchermMelding()
{
    // Must come before the replay: qt_message_output calls the installed handler, and Ontvang
    // would append to the vector being walked.
    qInstallMessageHandler(vorigeOntvanger);
    for (const Bericht& b : bewaard)
        qt_message_output(b.soort, QMessageLogContext(b.bestand, b.regel, b.functie, b.categorie), b.tekst);
    bewaard.clear();
}
