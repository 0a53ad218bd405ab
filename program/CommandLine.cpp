#include "program/CommandLine.h"

#include "program/QtDutch.h"
#include "program/Terminal.h"
#include "results/Names.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <optional>
#include <vector>

namespace {

// An option as the help text shows it: its name, the name of its value
// (none for a switch) and its line.
struct Hulpregel
{
    QString naam;
    QString waarde;
    QString uitleg;
};

// The options of one way of running, under their heading in the help text.
struct Groep
{
    QString kop;
    std::span<const Instelling> opties;
    std::vector<Hulpregel> hulp;
};

// The window's own options: the lock, and the settings from a series file.
const std::array<Instelling, 2> kVensterOpties{{
    {kVergrendeld, true, {}},
    {kReeks, false, QStringLiteral("een bestand met een optie per regel")},
}};
const Instelling kLeerkrachtOptie{kLeerkracht, true, {}};

// The overview of the results, with the removals (the results' own options
// are the child window's, in childwindow/RunResults.h).
const QString kOverzicht = QStringLiteral("overzicht");
const QString kVan = QStringLiteral("van");
const QString kTot = QStringLiteral("tot");
const QString kPdf = QStringLiteral("pdf");
const QString kCsv = QStringLiteral("csv");
const QString kVerwijderLeerling = QStringLiteral("verwijder-leerling");
const QString kOpruimenTot = QStringLiteral("opruimen-tot");
const QString kJa = QStringLiteral("ja");

const std::array<Instelling, 3> kResultaatOpties{{
    {kResultaten, false, {}},
    {kLeerling, false, {}},
    {kKiesLeerling, true, {}},
}};
const std::array<Instelling, 8> kOverzichtOpties{{
    {kOverzicht, false, {}},
    {kVan, false, {}},
    {kTot, false, {}},
    {kPdf, false, {}},
    {kCsv, false, {}},
    {kVerwijderLeerling, false, {}},
    {kOpruimenTot, false, {}},
    {kJa, true, {}},
}};

// What a value is, as the help names it; a value of blanks alone is
// refused by a line that says what it should have been.
const QString kMap = QStringLiteral("MAP");
const QString kNaam = QStringLiteral("NAAM");
const QString kDatum = QStringLiteral("DATUM");
const QString kBestand = QStringLiteral("BESTAND");

const std::array<Groep, 6>& Groepen()
{
    static const std::array<Groep, 6> groepen{{
        {QStringLiteral("Instelling"),
         Instellingen(),
         {
             {kTerm1KleinerDan, QStringLiteral("GRENS"), QStringLiteral("Term1 kleiner dan GRENS: 10, 20, ... of 90")},
             {kTerm2KleinerDan, QStringLiteral("GRENS"), QStringLiteral("Term2 kleiner dan GRENS: 10, 20, ... of 90")},
             {kTerm1Tientallen, {}, QStringLiteral("Term1 alleen tientallen")},
             {kTerm2Tientallen, {}, QStringLiteral("Term2 alleen tientallen")},
             {kBewerking, QStringLiteral("SOORT"), QStringLiteral("optellen, aftrekken of beide")},
             {kModel, QStringLiteral("NUMMER"), QStringLiteral("scherm Model 1 of Model 2")},
         }},
        {QStringLiteral("Venster"),
         kVensterOpties,
         {
             {kVergrendeld, {}, QStringLiteral("de balk Instelling neemt geen klik of toets aan")},
             {kReeks, QStringLiteral("BESTAND"), QStringLiteral("de instellingen en het slot uit BESTAND, een")},
             {{}, {}, QStringLiteral("optie per regel (de reeks van deze week)")},
         }},
        {QStringLiteral("Resultaten bewaren, bij het venster"),
         kResultaatOpties,
         {
             {kResultaten, kMap, QStringLiteral("bewaart elke oefening in MAP, een map op de\nserver van de school")},
             {kLeerling, kNaam,
              QStringLiteral("de naam van het kind; zonder deze optie de\ninlognaam; bij --%1: alleen dit kind").arg(kOverzicht)},
             {kKiesLeerling, {}, QStringLiteral("het kind kiest zijn naam uit MAP/klas.txt")},
         }},
        {QStringLiteral("Werkblad om af te drukken"),
         WerkbladInstellingen(),
         {
             {kWerkblad, QStringLiteral("BESTAND"), QStringLiteral("schrijft een werkblad als PDF; geen venster")},
             {kAantal, QStringLiteral("AANTAL"),
              QStringLiteral("aantal oefeningen, 1 tot en met %1 (standaard %2)").arg(kHoogsteAantal).arg(kStandaardAantal)},
             {kZaad, QStringLiteral("NUMMER"), QStringLiteral("maakt werkblad nr. NUMMER opnieuw")},
             {kZonderAntwoorden, {}, QStringLiteral("zonder de bladzijde met de antwoorden")},
             {kOverschrijven, {}, QStringLiteral("vervangt BESTAND als het al bestaat; ook bij\n--%1 en --%2").arg(kPdf, kCsv)},
         }},
        {QStringLiteral("Overzicht van de resultaten, zonder venster"),
         kOverzichtOpties,
         {
             {kOverzicht, kMap, QStringLiteral("toont wat de kinderen in MAP oefenden")},
             {kVan, kDatum, QStringLiteral("vanaf DATUM, zoals 17-12-2026")},
             {kTot, kDatum, QStringLiteral("tot en met DATUM (zonder deze optie: vandaag)")},
             {kPdf, kBestand, QStringLiteral("schrijft het overzicht ook als PDF")},
             {kCsv, kBestand, QStringLiteral("schrijft de oefeningen van de periode in een\nbestand voor een rekenblad")},
             {kVerwijderLeerling, kNaam, QStringLiteral("verwijdert de resultaten van NAAM")},
             {kOpruimenTot, kDatum,
              QStringLiteral("verwijdert de oefeningen van voor DATUM;\n%1: die van de vorige schooljaren").arg(kDitSchooljaar)},
             {kJa, {}, QStringLiteral("verwijdert echt; zonder --%1 zegt Rekenbrug alleen\nwat het zou verwijderen").arg(kJa)},
         }},
        {QStringLiteral("Voor de leerkracht"),
         std::span(&kLeerkrachtOptie, 1),
         {{kLeerkracht, {}, QStringLiteral("opent het venster voor de leerkracht: de reeks van")},
          {{}, {}, QStringLiteral("deze week, werkbladen en resultaten")}}},
    }};
    return groepen;
}
const Groep& InstellingGroep()
{
    return Groepen()[0];
}
const Groep& ResultaatGroep()
{
    return Groepen()[2];
}
const Groep& WerkbladGroep()
{
    return Groepen()[3];
}
const Groep& OverzichtGroep()
{
    return Groepen()[4];
}

// The two switches that every way of running knows, with a short name as
// well; they come last in the help text.
const QStringList kHulp{QStringLiteral("h"), QStringLiteral("help")};
const QStringList kVersie{QStringLiteral("v"), QStringLiteral("version")};

// Qt's own options, as Qt 6.4 takes them out of the arguments itself
// (QGuiApplication, QApplication and its X11 platform), with whether each
// takes a value. Those that choose the platform, the display and how a
// session manager starts the program again pass on to Qt.
struct QtOptie
{
    const char* naam;
    bool waarde;
};
constexpr QtOptie kQtDoorgeven[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"display", true},  {"name", true},               {"visual", true},        {"session", true},
    {"nograb", false},  {"dograb", false},
};
// Those that would show the window otherwise than it is designed are
// refused: mirrored, in another style or colours, at another place, under
// another title or with another icon. Qt's other options are unknown here.
constexpr QtOptie kQtGeweigerd[] = {
    {"reverse", false},        {"style", true},    {"stylesheet", true},   {"qwindowgeometry", true},
    {"geometry", true},        {"qwindowtitle", true}, {"title", true},    {"qwindowicon", true},
    {"icon", true},
};

QCommandLineOption Optie(const QString& naam, bool schakelaar)
{
    return schakelaar ? QCommandLineOption(naam) : QCommandLineOption(naam, QString(), QStringLiteral("waarde"));
}

void VoegOptiesToe(QCommandLineParser& parser)
{
    for (const Groep& groep : Groepen())
        for (const Instelling& o : groep.opties)
            parser.addOption(Optie(o.naam, o.schakelaar));
    parser.addOption(QCommandLineOption(kHulp));
    parser.addOption(QCommandLineOption(kVersie));
    for (std::span<const QtOptie> lijst : {std::span<const QtOptie>(kQtDoorgeven), std::span<const QtOptie>(kQtGeweigerd)})
        for (const QtOptie& o : lijst)
            parser.addOption(Optie(QString::fromLatin1(o.naam), !o.waarde));
}

// The values of the given options of a group, in the group's order; a
// repeated option gives its last value.
std::vector<Instellingswaarde> Waarden(const QCommandLineParser& parser, const Groep& groep)
{
    std::vector<Instellingswaarde> waarden;
    for (const Instelling& o : groep.opties) {
        if (!parser.isSet(o.naam))
            continue;
        waarden.push_back({o.naam, o.schakelaar ? std::nullopt : std::optional(parser.value(o.naam))});
    }
    return waarden;
}

Opdracht Antwoord(int status, QString uitvoer, QString fout = {})
{
    Opdracht o;
    o.wijze = Opdracht::Wijze::Antwoord;
    o.status = status;
    o.uitvoer = std::move(uitvoer);
    o.fout = fout.isEmpty() ? QString() : Meldregel(fout) + u'\n';
    return o;
}

Opdracht Fout(const QString& regel)
{
    return Antwoord(kVerkeerdeOpdracht, {}, regel);
}

QString NietBij(const QString& optie, const QString& wijze)
{
    return QStringLiteral("--%1 hoort niet bij --%2.").arg(optie, wijze);
}

QString HoortBij(const QString& optie, const QString& wijze)
{
    return QStringLiteral("--%1 hoort bij --%2.").arg(optie, wijze);
}

// Why the options given do not go together: an option of one way of
// running with another, or without the option it belongs to.
QString BuitenDeWijze(const QCommandLineParser& parser)
{
    const auto gegeven = [&parser](const QString& naam) { return parser.isSet(naam); };
    const bool werkblad = gegeven(kWerkblad);
    const bool overzicht = gegeven(kOverzicht);
    if (werkblad && overzicht)
        return NietBij(kOverzicht, kWerkblad);
    const QString* andere = werkblad ? &kWerkblad : overzicht ? &kOverzicht : nullptr;
    // The window's own.
    for (const QString& naam : {kVergrendeld, kResultaten, kKiesLeerling})
        if (andere && gegeven(naam))
            return NietBij(naam, *andere);
    if (overzicht && gegeven(kReeks))
        return NietBij(kReeks, kOverzicht);
    if (overzicht)
        for (const Instelling& o : InstellingGroep().opties)
            if (gegeven(o.naam))
                return NietBij(o.naam, kOverzicht);
    for (const Instelling& o : WerkbladGroep().opties)
        if (gegeven(o.naam) && !werkblad && !(o.naam == kOverschrijven && overzicht))
            return HoortBij(o.naam, kWerkblad);
    for (const Instelling& o : kOverzichtOpties)
        if (gegeven(o.naam) && !overzicht)
            return HoortBij(o.naam, kOverzicht);

    if (gegeven(kLeerling)) {
        if (werkblad)
            return NietBij(kLeerling, kWerkblad);
        if (!overzicht && !gegeven(kResultaten))
            return QStringLiteral("--%1 hoort bij --%2 of --%3.").arg(kLeerling, kResultaten, kOverzicht);
        if (gegeven(kKiesLeerling))
            return NietBij(kLeerling, kKiesLeerling);
    }
    if (gegeven(kKiesLeerling) && !gegeven(kResultaten))
        return HoortBij(kKiesLeerling, kResultaten);

    // A removal is asked for alone, with --ja to carry it out.
    if (gegeven(kVerwijderLeerling) && gegeven(kOpruimenTot))
        return NietBij(kOpruimenTot, kVerwijderLeerling);
    const QString* verwijderen = gegeven(kVerwijderLeerling) ? &kVerwijderLeerling
                                 : gegeven(kOpruimenTot)     ? &kOpruimenTot
                                                             : nullptr;
    if (verwijderen)
        for (const QString& naam : {kVan, kTot, kPdf, kCsv, kLeerling, kOverschrijven})
            if (gegeven(naam))
                return NietBij(naam, *verwijderen);
    if (gegeven(kJa) && !verwijderen)
        return QStringLiteral("--%1 hoort bij --%2 of --%3.").arg(kJa, kVerwijderLeerling, kOpruimenTot);
    return {};
}

// The line for a value of the results or the overview that is empty or
// blanks alone, by what the value is; empty when it is none.
QString LegeWaarde(const QCommandLineParser& parser)
{
    for (const Groep* groep : {&ResultaatGroep(), &OverzichtGroep()})
        for (const Hulpregel& o : groep->hulp) {
            if (o.waarde.isEmpty() || !parser.isSet(o.naam))
                continue;
            const QString waarde = parser.value(o.naam);
            if (o.waarde == kNaam) {
                if (QString fout = WaaromGeenNaam(waarde, o.naam); !fout.isEmpty())
                    return fout;
                continue;
            }
            if (!waarde.trimmed().isEmpty())
                continue;
            if (o.waarde == kMap)
                return QStringLiteral("--%1 zonder map; geef de map met de resultaten.").arg(o.naam);
            if (o.waarde == kDatum)
                return QStringLiteral("--%1 zonder datum; schrijf een datum als 17-12-2026.").arg(o.naam);
            return QStringLiteral("--%1 zonder bestandsnaam; geef de naam van een bestand.").arg(o.naam);
        }
    return {};
}

// The overview or a removal, as the options give it.
void LeesOverzicht(const QCommandLineParser& parser, Opdracht& opdracht)
{
    const QString map = parser.value(kOverzicht);
    if (parser.isSet(kVerwijderLeerling)) {
        opdracht.wijze = Opdracht::Wijze::VerwijderLeerling;
        opdracht.verwijderen = {map, parser.value(kVerwijderLeerling), parser.isSet(kJa)};
    } else if (parser.isSet(kOpruimenTot)) {
        opdracht.wijze = Opdracht::Wijze::RuimOp;
        opdracht.opruimen = {map, parser.value(kOpruimenTot).trimmed(), parser.isSet(kJa)};
    } else {
        opdracht.wijze = Opdracht::Wijze::Overzicht;
        opdracht.overzicht = {map,
                              parser.value(kVan),
                              parser.value(kTot),
                              parser.value(kLeerling),
                              parser.value(kPdf),
                              parser.value(kCsv),
                              parser.isSet(kOverschrijven)};
    }
}

// An option and its explanation, which goes on under itself where it has
// more than one line.
QString Optieregel(const QString& namen, const QString& uitleg)
{
    constexpr qsizetype kKolom = 29;
    const QString links = QStringLiteral("  ") + namen;
    QString regels = links.leftJustified(kKolom - 1) + u' ';
    regels += QString(uitleg).replace(u'\n', u'\n' + QString(kKolom, u' ')) + u'\n';
    return regels;
}

// A line of the help; one without a name goes on with the line before.
QString Optieregel(const Hulpregel& o)
{
    if (o.naam.isEmpty())
        return Optieregel(QString(), o.uitleg);
    return Optieregel(QStringLiteral("--") + o.naam + (o.waarde.isEmpty() ? QString() : u' ' + o.waarde), o.uitleg);
}

// Qt's line for what its parser refused, with where to read more.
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

// The program's own options that are given, of every way of running.
QStringList GegevenOpties(const QCommandLineParser& parser)
{
    QStringList gegeven;
    for (const Groep& groep : Groepen())
        for (const Instelling& o : groep.opties)
            if (parser.isSet(o.naam))
                gegeven << o.naam;
    return gegeven;
}

bool MagInReeks(const QString& optie)
{
    if (optie == kVergrendeld)
        return true;
    for (const Instelling& o : Instellingen())
        if (o.naam == optie)
            return true;
    return false;
}

GelezenReeks Onleesbaar(QString fout)
{
    GelezenReeks r;
    r.fout = std::move(fout);
    return r;
}

// The text of a series file, or why it cannot be read.
std::optional<QByteArray> ReeksInhoud(const QString& pad, QString& fout)
{
    const QFileInfo info(pad);
    if (!info.exists())
        fout = QStringLiteral("de reeks %1 bestaat niet.").arg(pad);
    else if (info.isDir())
        fout = QStringLiteral("%1 is een map; geef het bestand van de reeks, zoals %2.")
                   .arg(pad, QDir(pad).filePath(QStringLiteral("reeks.txt")));
    else if (info.size() > kGrootsteReeks)
        fout = QStringLiteral("%1 is geen reeks: een reeks is een bestand van een paar regels.").arg(pad);
    if (!fout.isEmpty())
        return std::nullopt;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout = QStringLiteral("de reeks %1 mag niet gelezen worden.").arg(pad);
        return std::nullopt;
    }
    QByteArray inhoud = bestand.read(kGrootsteReeks + 1);
    if (bestand.error() != QFileDevice::NoError || inhoud.size() > kGrootsteReeks) {
        fout = QStringLiteral("de reeks %1 kan niet gelezen worden.").arg(pad);
        return std::nullopt;
    }
    return inhoud;
}

}  // namespace

Opdracht LeesOpdrachtregel(const QStringList& arguments)
{
    QCommandLineParser parser;
    // -platform as Qt writes its own options, and --platform alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    VoegOptiesToe(parser);
    if (!parser.parse(arguments))
        return Fout(Parserfout(parser));
    if (parser.isSet(kHulp.first()))
        return Antwoord(kGelukt, Hulptekst());
    if (parser.isSet(kVersie.first()))
        return Antwoord(kGelukt, Versietekst());
    for (const QtOptie& o : kQtGeweigerd)
        if (parser.isSet(QString::fromLatin1(o.naam)))
            return Fout(QStringLiteral("-%1 zou het venster anders tonen dan het ontworpen is en wordt niet aangenomen.")
                            .arg(QString::fromLatin1(o.naam)));

    Opdracht opdracht;
    const std::vector<Instellingswaarde> instellingen = Waarden(parser, InstellingGroep());
    GelezenInstellingen gelezen = LeesInstellingen(instellingen);
    if (!gelezen.fout.isEmpty())
        return Fout(gelezen.fout);
    // After the values: "--term1-kleiner-dan --model 2" lacks a limit, which
    // says more than that 2 is no option.
    if (const QStringList los = parser.positionalArguments(); !los.isEmpty())
        return Fout(GeenOptie(los.first()));
    if (parser.isSet(kLeerkracht)) {
        // The teacher's window has settings of its own, in the window.
        for (const QString& optie : GegevenOpties(parser))
            if (optie != kLeerkracht)
                return Fout(QStringLiteral("--%1 hoort niet bij --%2; kies in het venster wat je wilt.")
                                .arg(optie, kLeerkracht));
        opdracht.wijze = Opdracht::Wijze::Leerkracht;
        opdracht.platform = parser.value(QStringLiteral("platform"));
        opdracht.beeldscherm = parser.value(QStringLiteral("display"));
        return opdracht;
    }
    if (const QString buiten = BuitenDeWijze(parser); !buiten.isEmpty())
        return Fout(buiten);
    if (const QString leeg = LegeWaarde(parser); !leeg.isEmpty())
        return Fout(leeg);
    bool vergrendeld = parser.isSet(kVergrendeld);
    if (parser.isSet(kReeks)) {
        // The series is the file's alone: a launcher that set a setting
        // beside it would win or lose against every week's file unseen,
        // so it is refused at the launcher's first start.
        const QString pad = parser.value(kReeks);
        if (!instellingen.empty())
            return Fout(QStringLiteral("--%1 hoort niet naast --%2: de instellingen komen uit de reeks in %3.")
                            .arg(instellingen.front().naam, kReeks, pad));
        GelezenReeks reeks = LeesReeks(pad);
        if (!reeks.fout.isEmpty())
            return Fout(reeks.fout);
        gelezen = {reeks.instellingen, reeks.verbeteringen, {}};
        // The lock is the window's: either the launcher or the series may
        // set it, and neither takes it away. A sheet has no bar to lock.
        vergrendeld = (vergrendeld || reeks.vergrendeld) && !parser.isSet(kWerkblad);
    }
    if (parser.isSet(kWerkblad)) {
        const std::vector<Instellingswaarde> blad = Waarden(parser, WerkbladGroep());
        opdracht.werkblad = LeesWerkbladVraag(blad);
        if (!opdracht.werkblad.fout.isEmpty())
            return Fout(opdracht.werkblad.fout);
        opdracht.wijze = Opdracht::Wijze::Werkblad;
    } else if (parser.isSet(kOverzicht)) {
        LeesOverzicht(parser, opdracht);
        return opdracht;
    } else if (parser.isSet(kResultaten)) {
        opdracht.resultaten = {parser.value(kResultaten), parser.value(kLeerling), parser.isSet(kKiesLeerling)};
    }
    opdracht.instellingen = gelezen.instellingen;
    for (const QString& verbetering : gelezen.verbeteringen)
        opdracht.verbeteringen.append(Meldregel(verbetering) + u'\n');
    opdracht.vergrendeld = vergrendeld;
    opdracht.platform = parser.value(QStringLiteral("platform"));
    opdracht.beeldscherm = parser.value(QStringLiteral("display"));
    return opdracht;
}

GelezenReeks LeesReeks(const QString& pad)
{
    QString fout;
    const std::optional<QByteArray> inhoud = ReeksInhoud(pad, fout);
    if (!inhoud)
        return Onleesbaar(fout);
    const Reeksregels regels = LeesReeksregels(*inhoud);
    if (!regels.fout.isEmpty())
        return Onleesbaar(pad + u' ' + regels.fout);

    GelezenReeks reeks;
    std::vector<Instellingswaarde> alle;
    for (const Reeksregel& regel : regels.regels) {
        const QString plek = QStringLiteral("%1, regel %2: ").arg(pad).arg(regel.nummer);
        QCommandLineParser parser;
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        VoegOptiesToe(parser);
        if (!parser.parse(QStringList{QStringLiteral("rekenbrug")} + regel.woorden))
            return Onleesbaar(plek + Parserfout(parser));
        const QStringList opties = parser.optionNames();
        if (opties.isEmpty())
            return Onleesbaar(plek + GeenOptie(regel.woorden.first()));
        if (opties.size() > 1)
            return Onleesbaar(plek + QStringLiteral("een reeks heeft een optie per regel, hier staan er %1.")
                                         .arg(opties.size()));
        if (!MagInReeks(opties.first()))
            return Onleesbaar(plek + QStringLiteral("-%1%2 hoort niet in een reeks; daarin staan alleen de "
                                                    "instellingen van de balk en --%3.")
                                         .arg(opties.first().size() > 1 ? QStringLiteral("-") : QString(),
                                              opties.first(), kVergrendeld));
        const std::vector<Instellingswaarde> waarden = Waarden(parser, InstellingGroep());
        const GelezenInstellingen deze = LeesInstellingen(waarden);
        if (!deze.fout.isEmpty())
            return Onleesbaar(plek + deze.fout);
        if (const QStringList los = parser.positionalArguments(); !los.isEmpty())
            return Onleesbaar(plek + GeenOptie(los.first()));
        for (const QString& verbetering : deze.verbeteringen)
            reeks.verbeteringen << plek + verbetering;
        alle.insert(alle.end(), waarden.begin(), waarden.end());
        reeks.vergrendeld = reeks.vergrendeld || parser.isSet(kVergrendeld);
    }
    reeks.instellingen = LeesInstellingen(alle).instellingen;
    return reeks;
}

Opdracht LeesOpdrachtregel(int argc, char* argv[])
{
    // Without options the window starts as designed; nothing needs reading,
    // and start-up makes no application object to read them with.
    if (argc <= 1)
        return {};
    QCoreApplication lezer(argc, argv);
    InstallQtDutch();
    return LeesOpdrachtregel(QCoreApplication::arguments());
}

QString Hulptekst()
{
    QString tekst = QStringLiteral(
        "Gebruik: rekenbrug [OPTIE]...\n"
        "   of:   rekenbrug --overzicht MAP [OPTIE]...\n"
        "Oefenen in optellen en aftrekken tot 100, met de brug over het tiental.\n"
        "\n"
        "Zonder opties begint Rekenbrug zoals altijd: beide grenzen 10, optellen,\n"
        "Model 1. De opties zetten de balk Instelling klaar voor de eerste\n"
        "oefening, zoals je ze met de muis zou instellen; hun volgorde maakt\n"
        "niet uit.\n");
    for (const Groep& groep : Groepen()) {
        tekst += u'\n' + groep.kop + QStringLiteral(":\n");
        for (const Hulpregel& o : groep.hulp)
            tekst += Optieregel(o);
    }
    tekst += u'\n';
    tekst += Optieregel(QStringLiteral("-h, --help"), QStringLiteral("toont deze hulp"));
    tekst += Optieregel(QStringLiteral("-v, --version"), QStringLiteral("toont de versie"));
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
