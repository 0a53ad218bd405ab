#include "program/NoDisplay.h"

#include "program/Terminal.h"

#include <cstdlib>
#include <cstring>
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
QString gevraagdPlatform;
QString gevraagdBeeldscherm;

// A platform plugin speaks in a category of its own (qt.qpa.xcb,
// qt.qpa.wayland) once it is loaded; where nothing came in one, the plugin
// itself did not start. Qt's loading of plugins has a category of its
// own too.
bool PlatformSprak()
{
    for (const Bericht& b : bewaard)
        if (b.categorie && std::strncmp(b.categorie, "qt.qpa.", 7) == 0 && std::strcmp(b.categorie, "qt.qpa.plugin") != 0)
            return true;
    return false;
}

QString Platform()
{
    return gevraagdPlatform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : gevraagdPlatform;
}

// The display that the platform was to open: the one the command line
// names, else the one the environment names for it.
QString Beeldscherm()
{
    if (!gevraagdBeeldscherm.isEmpty())
        return gevraagdBeeldscherm;
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (Platform().startsWith(QLatin1String("wayland")))
        return wayland;
    return x11.isEmpty() ? wayland : x11;
}

QString Waarom()
{
    const QString zonder = QStringLiteral("een werkblad maken kan ook zonder: rekenbrug --help");
    if (!PlatformSprak()) {
        const QString platform = Platform();
        return QStringLiteral("het venster kan niet geopend worden: %1 van Qt start niet (is het geïnstalleerd, met "
                              "alle bibliotheken die het nodig heeft?); %2.")
            .arg(platform.isEmpty() ? QStringLiteral("het platform voor het bureaublad")
                                    : QStringLiteral("het platform %1").arg(platform),
                 zonder);
    }
    const QString beeldscherm = Beeldscherm();
    if (beeldscherm.isEmpty())
        return QStringLiteral("geen beeldscherm gevonden om het venster op te openen; start Rekenbrug op het "
                              "bureaublad (%1).")
            .arg(zonder);
    return QStringLiteral("het venster kan niet geopend worden: het beeldscherm %1 is niet te bereiken of laat "
                          "Rekenbrug niet toe; start Rekenbrug op het bureaublad (%2).")
        .arg(beeldscherm, zonder);
}

void Ontvang(QtMsgType soort, const QMessageLogContext& plaats, const QString& tekst)
{
    if (soort == QtFatalMsg) {
        // Only the platform is fatal while the application is made.
        SchrijfNaar(stderr, Meldregel(Waarom()) + u'\n');
        std::_Exit(kGeenVenster);
    }
    bewaard.push_back({soort, plaats.file, plaats.line, plaats.function, plaats.category, tekst});
}

}  // namespace

ZonderSchermMelding::ZonderSchermMelding(const QString& platform, const QString& beeldscherm)
{
    gevraagdPlatform = platform;
    gevraagdBeeldscherm = beeldscherm;
    vorigeOntvanger = qInstallMessageHandler(Ontvang);
}

ZonderSchermMelding::~ZonderSchermMelding()
{
    qInstallMessageHandler(vorigeOntvanger);
    for (const Bericht& b : bewaard)
        qt_message_output(b.soort, QMessageLogContext(b.bestand, b.regel, b.functie, b.categorie), b.tekst);
    bewaard.clear();
}
