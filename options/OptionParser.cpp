#include "options/OptionParser.h"

#include <QCommandLineParser>
#include <vector>

using namespace optie;

namespace {

// Qt's own options, as Qt 6.4 takes them out of the arguments itself
// (QGuiApplication, QApplication and its X11 platform), with whether each
// takes a value.
struct QtOptie
{
    QString naam;
    bool waarde;
};

// Those that choose the platform, the display and how a session manager
// starts the program again pass on to Qt.
const std::vector<QtOptie>& QtDoorgeven()
{
    static const std::vector<QtOptie> opties{
        {kPlatform, true},
        {QStringLiteral("platformpluginpath"), true},
        {QStringLiteral("platformtheme"), true},
        {QStringLiteral("plugin"), true},
        {kBeeldscherm, true},
        {QStringLiteral("name"), true},
        {QStringLiteral("visual"), true},
        {QStringLiteral("session"), true},
        {QStringLiteral("nograb"), false},
        {QStringLiteral("dograb"), false},
    };
    return opties;
}

// Those that would show the window otherwise than it is designed are
// refused: mirrored, in another style or colours, at another place, under
// another title or with another icon. Qt's other options are unknown here.
const std::vector<QtOptie>& QtGeweigerd()
{
    static const std::vector<QtOptie> opties{
        {QStringLiteral("reverse"), false},      {QStringLiteral("style"), true},
        {QStringLiteral("stylesheet"), true},    {QStringLiteral("qwindowgeometry"), true},
        {QStringLiteral("geometry"), true},      {QStringLiteral("qwindowtitle"), true},
        {QStringLiteral("title"), true},         {QStringLiteral("qwindowicon"), true},
        {QStringLiteral("icon"), true},
    };
    return opties;
}

QCommandLineOption ParserOptie(const QString& naam, bool schakelaar)
{
    return schakelaar ? QCommandLineOption(naam) : QCommandLineOption(naam, QString(), QStringLiteral("waarde"));
}

}  // namespace

void ZetOptiesKlaar(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Optie& o : Opties())
        parser.addOption(ParserOptie(o.naam, o.IsSchakelaar()));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHulp}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), kVersie}));
    for (const auto* lijst : {&QtDoorgeven(), &QtGeweigerd()})
        for (const QtOptie& o : *lijst)
            parser.addOption(ParserOptie(o.naam, !o.waarde));
}

std::vector<Instellingswaarde> Waarden(const QCommandLineParser& parser, std::span<const Optie> opties)
{
    std::vector<Instellingswaarde> waarden;
    for (const Optie& o : opties) {
        if (!parser.isSet(o.naam))
            continue;
        waarden.push_back({o.naam, o.IsSchakelaar() ? std::nullopt : std::optional(parser.value(o.naam))});
    }
    return waarden;
}

QString GeweigerdeQtOptie(const QCommandLineParser& parser)
{
    for (const QtOptie& o : QtGeweigerd())
        if (parser.isSet(o.naam))
            return o.naam;
    return {};
}

QString Parserfout(const QCommandLineParser& parser)
{
    const QString naarDeHulp = parser.unknownOptionNames().isEmpty()
                                   ? QStringLiteral("rekenbrug --help zegt wat elke optie vraagt.")
                                   : QStringLiteral("rekenbrug --help toont alle opties.");
    return parser.errorText() + u' ' + naarDeHulp;
}

QString GeenOptie(const QString& woord)
{
    return QStringLiteral("\"%1\" is geen optie; rekenbrug --help toont alle opties.").arg(woord);
}
