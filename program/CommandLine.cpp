#include "program/CommandLine.h"

#include "options/OptionParser.h"
#include "program/QtDutch.h"
#include "program/Terminal.h"
#include "results/Names.h"
#include "settings/SeriesFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>
#include <vector>

using namespace optie;

namespace {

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
        for (const Optie& o : OptiesVan(Optiegroep::Instelling))
            if (gegeven(o.naam))
                return NietBij(o.naam, kOverzicht);
    for (const Optie& o : OptiesVan(Optiegroep::Werkblad))
        if (gegeven(o.naam) && !werkblad && !(o.naam == kOverschrijven && overzicht))
            return HoortBij(o.naam, kWerkblad);
    for (const Optie& o : OptiesVan(Optiegroep::Overzicht))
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

// The line for a value that its kind refuses before a way of running looks
// at it: a file, a folder or a date that is empty or blanks alone, a
// child's name that cannot name a folder; empty when none is.
QString WaaromNiet(const QCommandLineParser& parser)
{
    for (const Optie& o : Opties()) {
        if (o.IsSchakelaar() || !parser.isSet(o.naam))
            continue;
        const QString waarde = parser.value(o.naam);
        QString fout = o.soort == Waardesoort::Naam ? WaaromGeenNaam(waarde, o.naam) : LegeWaarde(o, waarde);
        if (!fout.isEmpty())
            return fout;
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

// An option of the table in the help.
QString Optieregel(const Optie& o)
{
    return Optieregel(QStringLiteral("--") + o.naam + (o.IsSchakelaar() ? QString() : u' ' + o.waardenaam), o.hulp);
}

// The program's own options that are given, of every way of running.
QStringList GegevenOpties(const QCommandLineParser& parser)
{
    QStringList gegeven;
    for (const Optie& o : Opties())
        if (parser.isSet(o.naam))
            gegeven << o.naam;
    return gegeven;
}

}  // namespace

Opdracht LeesOpdrachtregel(const QStringList& arguments)
{
    QCommandLineParser parser;
    ZetOptiesKlaar(parser);
    if (!parser.parse(arguments))
        return Fout(Parserfout(parser));
    if (parser.isSet(kHulp))
        return Antwoord(kGelukt, Hulptekst());
    if (parser.isSet(kVersie))
        return Antwoord(kGelukt, Versietekst());
    if (const QString qtOptie = GeweigerdeQtOptie(parser); !qtOptie.isEmpty())
        return Fout(QStringLiteral("-%1 zou het venster anders tonen dan het ontworpen is en wordt niet aangenomen.")
                        .arg(qtOptie));

    Opdracht opdracht;
    const std::vector<Instellingswaarde> instellingen = Waarden(parser, OptiesVan(Optiegroep::Instelling));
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
        opdracht.platform = parser.value(kPlatform);
        opdracht.beeldscherm = parser.value(kBeeldscherm);
        return opdracht;
    }
    if (const QString buiten = BuitenDeWijze(parser); !buiten.isEmpty())
        return Fout(buiten);
    if (const QString waarom = WaaromNiet(parser); !waarom.isEmpty())
        return Fout(waarom);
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
        // What a newer series held that this program passed over is said
        // after the corrections.
        gelezen = {reeks.instellingen, reeks.verbeteringen + reeks.overgeslagen, {}};
        // The lock is the window's: either the launcher or the series may
        // set it, and neither takes it away. A sheet has no bar to lock.
        vergrendeld = (vergrendeld || reeks.vergrendeld) && !parser.isSet(kWerkblad);
    }
    if (parser.isSet(kWerkblad)) {
        const std::vector<Instellingswaarde> blad = Waarden(parser, OptiesVan(Optiegroep::Werkblad));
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
    opdracht.platform = parser.value(kPlatform);
    opdracht.beeldscherm = parser.value(kBeeldscherm);
    return opdracht;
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
    // A heading above the first option of each group.
    std::optional<Optiegroep> groep;
    for (const Optie& o : Opties()) {
        if (o.groep != groep)
            tekst += u'\n' + Kop(o.groep) + QStringLiteral(":\n");
        groep = o.groep;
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
