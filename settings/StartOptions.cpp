#include "settings/StartOptions.h"

#include "settings/LimitRule.h"
#include "toolkit/SysUtils.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <limits>

QString Meldregel(const QString& tekst)
{
    return QStringLiteral("rekenbrug: ") + tekst;
}

void SchrijfNaar(std::FILE* stroom, const QString& tekst)
{
    std::fputs(tekst.toLocal8Bit().constData(), stroom);
}

namespace {

// The largest limit: the boxes take two characters.
constexpr int kGrootsteGrens = 90;

// What became of one value: refused, taken as it is, or corrected.
struct Gelezen
{
    bool aanvaard = true;
    QString verbeterd;  // the value it became, when it was corrected
};
const Gelezen kGeweigerd{false, {}};

// An option of the settings bar with the step that reads its value into the
// settings; a switch reads an empty value.
struct InstellingOptie
{
    Optie optie;
    Gelezen (*lees)(const QString& waarde, StartInstellingen& instellingen);
    QString verbetering = {};  // why a value was corrected, when one can be
};

// A limit is read as one typed into its box: blanks around it go, and what
// is no whole number is refused (a box would keep its old limit, but a
// command line has none to keep). A number is corrected as the box corrects
// it, 47 to 40 and 5 to 10; one of more than two digits, which the box
// cannot take, becomes the largest limit, as the teacher who typed 100
// means.
Gelezen LeesGrens(const QString& waarde, int& grens)
{
    static const QRegularExpression geheelGetal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString getypt = Trim(waarde);
    if (!geheelGetal.match(getypt).hasMatch())
        return kGeweigerd;
    int getal = 0;
    const bool past = TryStrToDecimalInt(getypt, getal);
    if (!past)
        getal = getypt.startsWith(u'-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    grens = std::min(StrToInt(GecorrigeerdeGrens(IntToStr(getal), QString())), kGrootsteGrens);
    return {true, past && grens == getal ? QString() : IntToStr(grens)};
}

// A word of a few, as a teacher may write it: blanks and capitals aside.
QString Woord(const QString& waarde)
{
    return Trim(waarde).toLower();
}

const std::array<InstellingOptie, 6>& InstellingOpties()
{
    static const QString kTiental = QStringLiteral("een getal van 10 tot en met 90 (een tiental, zoals 50)");
    static const QString kGrensVerbeterd = QStringLiteral("een grens is een tiental van 10 tot en met 90");
    static const std::array<InstellingOptie, 6> opties{{
        {{QStringLiteral("term1-kleiner-dan"), QStringLiteral("GRENS"),
          QStringLiteral("Term1 kleiner dan GRENS: 10, 20, ... of 90"), kTiental},
         [](const QString& w, StartInstellingen& s) { return LeesGrens(w, s.term1Grens); },
         kGrensVerbeterd},
        {{QStringLiteral("term2-kleiner-dan"), QStringLiteral("GRENS"),
          QStringLiteral("Term2 kleiner dan GRENS: 10, 20, ... of 90"), kTiental},
         [](const QString& w, StartInstellingen& s) { return LeesGrens(w, s.term2Grens); },
         kGrensVerbeterd},
        {{QStringLiteral("term1-tientallen"), {}, QStringLiteral("Term1 alleen tientallen"), {}},
         [](const QString&, StartInstellingen& s) {
             s.term1Tientallen = true;
             return Gelezen{};
         }},
        {{QStringLiteral("term2-tientallen"), {}, QStringLiteral("Term2 alleen tientallen"), {}},
         [](const QString&, StartInstellingen& s) {
             s.term2Tientallen = true;
             return Gelezen{};
         }},
        {{QStringLiteral("bewerking"), QStringLiteral("SOORT"),
          QStringLiteral("optellen, aftrekken of beide"),
          QStringLiteral("optellen, aftrekken of beide")},
         [](const QString& w, StartInstellingen& s) {
             const QString woord = Woord(w);
             if (woord == QLatin1String("optellen"))
                 s.bewerking = Bewerking::Optellen;
             else if (woord == QLatin1String("aftrekken"))
                 s.bewerking = Bewerking::Aftrekken;
             // The window calls both "OptellenEnAftrekken".
             else if (woord == QLatin1String("beide") || woord == QLatin1String("optellenenaftrekken"))
                 s.bewerking = Bewerking::OptellenEnAftrekken;
             else
                 return kGeweigerd;
             return Gelezen{};
         }},
        {{QStringLiteral("model"), QStringLiteral("NUMMER"), QStringLiteral("scherm Model 1 of Model 2"),
          QStringLiteral("1 of 2")},
         [](const QString& w, StartInstellingen& s) {
             const QString woord = Woord(w);
             if (woord != QLatin1String("1") && woord != QLatin1String("2"))
                 return kGeweigerd;
             s.model = StrToInt(woord);
             return Gelezen{};
         }},
    }};
    return opties;
}

const std::array<Optie, 1>& VensterEigen()
{
    static const std::array<Optie, 1> opties{{
        {kVergrendeld, {}, QStringLiteral("de balk Instelling neemt geen klik of toets aan"), {}},
    }};
    return opties;
}

// The two switches that every way of running knows, with a short name as
// well; they come last in the help text.
struct AlgemeneOptie
{
    QString kort;
    QString lang;
    QString uitleg;
};

const std::array<AlgemeneOptie, 2>& AlgemeneOpties()
{
    static const std::array<AlgemeneOptie, 2> opties{{
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("toont deze hulp")},
        {QStringLiteral("v"), QStringLiteral("version"), QStringLiteral("toont de versie")},
    }};
    return opties;
}

// Qt's own options, which QGuiApplication, QApplication and the X11 platform
// take out of the arguments themselves, with whether each takes a value.
// They are read here only to be passed over.
struct QtOptie
{
    const char* naam;
    bool waarde;
};
constexpr QtOptie kQtOpties[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},           {"qwindowtitle", true},  {"title", true},
    {"qwindowicon", true},     {"icon", true},               {"session", true},       {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},      {"display", true},       {"name", true},
    {"visual", true},          {"reverse", false},           {"testability", false},  {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
};

// Every option that the command line knows, by each of its names, with
// whether it takes a value.
QHash<QString, bool> NeemtWaarde(std::span<const EigenOpties> wijzen)
{
    QHash<QString, bool> neemt;
    for (const InstellingOptie& o : InstellingOpties())
        neemt.insert(o.optie.naam, !o.optie.waarde.isEmpty());
    for (const EigenOpties& wijze : wijzen)
        for (const Optie& o : wijze.opties)
            neemt.insert(o.naam, !o.waarde.isEmpty());
    for (const AlgemeneOptie& o : AlgemeneOpties()) {
        neemt.insert(o.kort, false);
        neemt.insert(o.lang, false);
    }
    for (const QtOptie& o : kQtOpties)
        neemt.insert(QString::fromLatin1(o.naam), o.waarde);
    return neemt;
}

// An option's name as the arguments give it: without dashes and value.
QString NaamVan(const QString& argument)
{
    QString naam = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return naam.left(naam.indexOf(u'='));
}

// What an option accepts, for the line that refuses its value.
QString Aanvaardt(const QString& naam, std::span<const EigenOpties> wijzen)
{
    for (const InstellingOptie& o : InstellingOpties())
        if (o.optie.naam == naam)
            return o.optie.aanvaardt;
    for (const EigenOpties& wijze : wijzen)
        for (const Optie& o : wijze.opties)
            if (o.naam == naam)
                return o.aanvaardt;
    return {};
}

QString NaarDeHulp()
{
    return QStringLiteral("; rekenbrug --help toont alle opties.");
}

// The line for a command line that the parser refused: an option it does
// not know, a switch with a value, or a last option without its value. The
// parser says so only in English; the arguments are walked as it walks
// them, so that the line names the first of these.
QString WeigeringVan(const QStringList& arguments, std::span<const EigenOpties> wijzen)
{
    const QHash<QString, bool> neemtWaarde = NeemtWaarde(wijzen);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(u'-') || argument.size() == 1)
            continue;
        const QString naam = NaamVan(argument);
        const QString getypt = argument.left(argument.indexOf(u'='));
        if (!neemtWaarde.contains(naam))
            return Meldregel(QStringLiteral("onbekende optie %1").arg(getypt) + NaarDeHulp());
        if (!neemtWaarde.value(naam)) {
            if (argument.contains(u'='))
                return Meldregel(QStringLiteral("%1 neemt geen waarde, ook niet \"%2\".")
                                 .arg(getypt, argument.mid(argument.indexOf(u'=') + 1)));
            continue;
        }
        if (argument.contains(u'='))
            continue;
        if (i + 1 == arguments.size()) {
            const QString aanvaardt = Aanvaardt(naam, wijzen);
            return Meldregel(aanvaardt.isEmpty() ? QStringLiteral("%1 vraagt een waarde.").arg(getypt)
                                             : QStringLiteral("%1 vraagt een waarde: %2.").arg(getypt, aanvaardt));
        }
        ++i;
    }
    // The walk above finds what the parser refuses; should the two ever
    // disagree, the line still points to the options.
    return Meldregel(QStringLiteral("deze opdracht klopt niet") + NaarDeHulp());
}

Opdrachtregel Fout(QString regel)
{
    Opdrachtregel r;
    r.vraag = Opdrachtregel::Vraag::Fout;
    r.fout = std::move(regel);
    return r;
}

QString Optieregel(const QString& namen, const QString& uitleg)
{
    constexpr qsizetype kKolom = 29;
    const QString links = QStringLiteral("  ") + namen;
    return links.leftJustified(kKolom - 1) + u' ' + uitleg + u'\n';
}

QString Optieregel(const Optie& o)
{
    return Optieregel(QStringLiteral("--") + o.naam + (o.waarde.isEmpty() ? QString() : u' ' + o.waarde), o.uitleg);
}

// The way of running that the given options choose: the one whose chooser
// was given, else the one without a chooser.
const EigenOpties* GekozenWijze(const QCommandLineParser& parser, std::span<const EigenOpties> wijzen)
{
    const EigenOpties* zonderKiezer = nullptr;
    for (const EigenOpties& wijze : wijzen) {
        if (wijze.kiezer.isEmpty())
            zonderKiezer = &wijze;
        else if (parser.isSet(wijze.kiezer))
            return &wijze;
    }
    return zonderKiezer;
}

// The line for an option of a way of running that was not chosen, or none.
QString BuitenDeWijze(const QCommandLineParser& parser, std::span<const EigenOpties> wijzen)
{
    const EigenOpties* gekozen = GekozenWijze(parser, wijzen);
    for (const EigenOpties& wijze : wijzen) {
        if (&wijze == gekozen)
            continue;
        for (const Optie& o : wijze.opties) {
            if (!parser.isSet(o.naam))
                continue;
            if (gekozen && !gekozen->kiezer.isEmpty())
                return Meldregel(QStringLiteral("--%1 hoort niet bij --%2.").arg(o.naam, gekozen->kiezer));
            return Meldregel(QStringLiteral("--%1 hoort bij --%2.").arg(o.naam, wijze.kiezer));
        }
    }
    return {};
}

}  // namespace

QString Weigering(const Optie& optie, const QString& waarde)
{
    return Meldregel(QStringLiteral("--%1 vraagt %2, niet \"%3\".").arg(optie.naam, optie.aanvaardt, waarde));
}

EigenOpties VensterOpties()
{
    return {QStringLiteral("Venster"), VensterEigen()};
}

Opdrachtregel LeesOpdrachtregel(const QStringList& arguments, const EigenOpties& eigen)
{
    return LeesOpdrachtregel(arguments, std::span(&eigen, 1));
}

Opdrachtregel LeesOpdrachtregel(const QStringList& arguments, std::span<const EigenOpties> wijzen)
{
    QCommandLineParser parser;
    // -platform as Qt writes its own options, and --platform alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QHash<QString, bool> neemtWaarde = NeemtWaarde(wijzen);
    for (auto o = neemtWaarde.begin(); o != neemtWaarde.end(); ++o)
        parser.addOption(o.value() ? QCommandLineOption(o.key(), QString(), QStringLiteral("waarde"))
                                   : QCommandLineOption(o.key()));

    if (!parser.parse(arguments))
        return Fout(WeigeringVan(arguments, wijzen));

    Opdrachtregel r;
    const auto gegeven = [&parser](const AlgemeneOptie& o) { return parser.isSet(o.kort) || parser.isSet(o.lang); };
    if (gegeven(AlgemeneOpties()[0])) {
        r.vraag = Opdrachtregel::Vraag::Hulp;
        return r;
    }
    if (gegeven(AlgemeneOpties()[1])) {
        r.vraag = Opdrachtregel::Vraag::Versie;
        return r;
    }
    for (const InstellingOptie& o : InstellingOpties()) {
        if (!parser.isSet(o.optie.naam))
            continue;
        const bool schakelaar = o.optie.waarde.isEmpty();
        const QString waarde = schakelaar ? QString() : parser.value(o.optie.naam);
        const Gelezen gelezen = o.lees(waarde, r.instellingen);
        if (!gelezen.aanvaard)
            return Fout(Weigering(o.optie, waarde));
        if (!gelezen.verbeterd.isEmpty())
            r.meldingen.append(Meldregel(QStringLiteral("--%1 %2 wordt %3: %4.")
                                         .arg(o.optie.naam, Trim(waarde), gelezen.verbeterd, o.verbetering)));
    }
    // After the values: "--term1-kleiner-dan --model 2" lacks a limit, which
    // says more than that 2 is no option.
    if (const QStringList los = parser.positionalArguments(); !los.isEmpty())
        return Fout(Meldregel(QStringLiteral("\"%1\" is geen optie").arg(los.first()) + NaarDeHulp()));
    if (QString buiten = BuitenDeWijze(parser, wijzen); !buiten.isEmpty())
        return Fout(std::move(buiten));
    for (const EigenOpties& wijze : wijzen)
        for (const Optie& o : wijze.opties)
            if (parser.isSet(o.naam))
                r.eigen.insert(o.naam, o.waarde.isEmpty() ? QString() : parser.value(o.naam));
    return r;
}

QString Hulptekst(const EigenOpties& eigen)
{
    return Hulptekst(std::span(&eigen, 1));
}

QString Hulptekst(std::span<const EigenOpties> wijzen)
{
    QString tekst = QStringLiteral(
        "Gebruik: rekenbrug [OPTIE]...\n"
        "Oefenen in optellen en aftrekken tot 100, met de brug over het tiental.\n"
        "\n"
        "Zonder opties begint Rekenbrug zoals altijd: beide grenzen 10, optellen,\n"
        "Model 1. De opties zetten de balk Instelling klaar voor de eerste\n"
        "oefening, zoals je ze met de muis zou instellen; hun volgorde maakt\n"
        "niet uit.\n"
        "\n"
        "Instelling:\n");
    for (const InstellingOptie& o : InstellingOpties())
        tekst += Optieregel(o.optie);
    for (const EigenOpties& wijze : wijzen) {
        if (wijze.opties.empty())
            continue;
        tekst += u'\n' + wijze.kop + QStringLiteral(":\n");
        for (const Optie& o : wijze.opties)
            tekst += Optieregel(o);
    }
    tekst += u'\n';
    for (const AlgemeneOptie& o : AlgemeneOpties())
        tekst += Optieregel(u'-' + o.kort + QStringLiteral(", --") + o.lang, o.uitleg);
    tekst += QStringLiteral(
        "\n"
        "Voorbeeld: aftrekkingen onder 50, alleen tientallen voor Term2:\n"
        "  rekenbrug --bewerking aftrekken --term1-kleiner-dan 50 \\\n"
        "            --term2-kleiner-dan 50 --term2-tientallen\n"
        "\n"
        "Meer uitleg: man rekenbrug, en de handleiding in /usr/share/doc/rekenbrug.\n");
    return tekst;
}

QString Versietekst()
{
    return QStringLiteral("Rekenbrug " REKENBRUG_VERSION "\n");
}
