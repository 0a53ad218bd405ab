/*
 * Works the counted results into headings, sentences and numbers that the terminal text and the
 * PDF both draw from. MaakKlaspagina puts each child in one group, by the step that most often
 * went wrong first in the current period; MaakKindpagina describes one child over the given
 * period, with weeks, steps and an example. The counts come as a Telling, summed over a period
 * with Som. Where Percentage gives nothing, too few exercises were made, and the pages say so in
 * words.
 */
#include "overview/PageContent.h"

#include "exercise/CountWords.h"
#include "exercise/Drawing.h"

#include <algorithm>

namespace {

// The groups of the class page in the order of the method's steps.
constexpr Oorzaak kGroepen[] = {Oorzaak::Splitsing, Oorzaak::UitkomstGoedSplitsingFout, Oorzaak::Lus, Oorzaak::Rest,
                                Oorzaak::Uitkomst};

// Children who make a wrong first step in fewer than one exercise in ten
// are not put in a group to instruct.
constexpr int kGaatGoedOnder = 10;

// The switch has no default, so a compiler can warn about an Oorzaak without a heading. Geen has
// none and gives an empty text.
QString GroepKop(Oorzaak o)
{
    switch (o) {
    case Oorzaak::Splitsing:
        return QStringLiteral("Eerste fout in de splitsing");
    case Oorzaak::UitkomstGoedSplitsingFout:
        return QStringLiteral("Uitkomst goed, splitsing fout");
    case Oorzaak::Lus:
        return QStringLiteral("Eerste fout bij de lus");
    case Oorzaak::Rest:
        return QStringLiteral("Eerste fout bij de rest");
    case Oorzaak::Uitkomst:
        return QStringLiteral("Eerste fout in de uitkomst");
    case Oorzaak::Geen:
        break;
    }
    return QString();
}

QString GroepUitleg(Oorzaak o)
{
    switch (o) {
    case Oorzaak::Splitsing:
        return QStringLiteral("Term2 wordt verkeerd gesplitst; de rest van de som volgt daaruit.");
    case Oorzaak::UitkomstGoedSplitsingFout:
        return QStringLiteral("De uitkomst klopt, maar de splitsing niet: telt door en slaat het splitsen over.");
    case Oorzaak::Lus:
        return QStringLiteral("De splitsing klopt, maar het tiental dat de eerste stap bereikt niet.");
    case Oorzaak::Rest:
        return QStringLiteral("Tot het tiental gaat het goed; de rest gaat mis.");
    case Oorzaak::Uitkomst:
        return QStringLiteral("Alle stappen goed, alleen de uitkomst niet.");
    case Oorzaak::Geen:
        break;
    }
    return QString();
}

QString Minuten(int n)
{
    return Aantal(n, u"minuut", u"minuten");
}

QString Geoefend(const Telling& t)
{
    // Unfinished exercises count as practice too: with only those, the line shows 0 finished and
    // the minutes spent.
    if (t.afgemaakt == 0 && t.nietAfgemaakt == 0)
        return QStringLiteral("niet geoefend");
    return QStringLiteral("%1, %2").arg(Oefeningen(t.afgemaakt), Minuten(t.Minuten()));
}

// A child's line in a group: how often the group's step went wrong first.
QString MetFout(const Telling& t, Oorzaak o)
{
    if (t.afgemaakt == 0)
        return QStringLiteral("niet geoefend");
    QString tekst = QStringLiteral("%1 van %2").arg(t.oorzaak[int(o)]).arg(Oefeningen(t.afgemaakt));
    if (const auto p = Percentage(t.oorzaak[int(o)], t.afgemaakt))
        tekst += QStringLiteral(" (%1%)").arg(*p);
    // Below the minimum the bare count is still given, with a note that it says little.
    if (t.afgemaakt < kMinsteVoorPercentage)
        tekst += QStringLiteral(", te weinig gemaakt");
    return tekst;
}

QString Naam(const Kindresultaten& k)
{
    return k.groep.isEmpty() ? k.naam : QStringLiteral("%1 (groep %2)").arg(k.naam, k.groep);
}

QString Periodetekst(const Periode& p)
{
    return QStringLiteral("%1 t/m %2").arg(DatumTekst(p.van), DatumTekst(p.tot));
}

// What the child typed in a step, and what was right where it was not.
QString Stapregel(const Oefenregel& r, const QString& naam, std::initializer_list<Veld> velden,
                  const QStringList& juist)
{
    QStringList getypt;
    // Both start true and stay so only if every field agrees. A split with one number typed and
    // one left empty is therefore neither, and shows as "3 en niets" with the right answer behind
    // it.
    bool goed = true, leeg = true;
    for (Veld v : velden) {
        const Invulling& i = r.afronden[v];
        getypt << (i.getypt.trimmed().isEmpty() ? QStringLiteral("niets") : i.getypt);
        goed = goed && i.oordeel == Oordeel::Goed;
        leeg = leeg && i.oordeel == Oordeel::Leeg;
    }
    QString tekst = QStringLiteral("%1: %2").arg(naam, getypt.join(QStringLiteral(" en ")));
    if (goed)
        return tekst + QStringLiteral(" (goed)");
    if (leeg)
        return QStringLiteral("%1: niet ingevuld (juist is %2)").arg(naam, juist.join(QStringLiteral(" en ")));
    // arg() works on the literal alone, so a % that the child typed in tekst is left as it is.
    return tekst + QStringLiteral(" (juist is %1)").arg(juist.join(QStringLiteral(" en ")));
}

}  // namespace

QStringList ZoGemaakt(const Oefenregel& r)
{
    const QString teken = r.min ? QStringLiteral("-") : QStringLiteral("+");
    const int uitkomst = r.min ? r.term1 - r.term2 : r.term1 + r.term2;
    QStringList regels{QStringLiteral("%1 %2 %3, op %4").arg(r.term1).arg(teken).arg(r.term2).arg(DatumTekst(r.datum))};
    // Without a split to fill in, the outcome is the only step listed. The rest has its own test
    // inside, as an exercise can have a split and no rest; its right answer is the second part of
    // the split.
    if (r.afronden[Veld::Splits1].oordeel != Oordeel::NietVanToepassing) {
        // The split as the window works it out.
        const Splitsing s = SplitsingVan(r.min ? Oefensoort::Aftrekking : Oefensoort::Optelling, r.term1, r.term2);
        regels << Stapregel(r, QStringLiteral("splitsing"), {Veld::Splits1, Veld::Splits2},
                            {QString::number(s.Splits1), QString::number(s.Splits2)});
        regels << Stapregel(r, QStringLiteral("lus"), {Veld::Lus}, {QString::number(s.Lus)});
        if (r.afronden[Veld::Rest].oordeel != Oordeel::NietVanToepassing)
            regels << Stapregel(r, QStringLiteral("rest"), {Veld::Rest}, {QString::number(s.Splits2)});
    }
    regels << Stapregel(r, QStringLiteral("uitkomst"), {Veld::Uitkomst}, {QString::number(uitkomst)});
    return regels;
}

Klaspagina MaakKlaspagina(const Klasresultaten& resultaten, const Perioden& perioden, bool gegevenPeriode)
{
    Klaspagina pagina;
    pagina.titel = QStringLiteral("Rekenbrug: de klas");
    pagina.periode = gegevenPeriode ? QStringLiteral("%1, naast de %2 dagen ervoor (%3)")
                                          .arg(Periodetekst(perioden.nu))
                                          .arg(perioden.vorig.Dagen())
                                          .arg(Periodetekst(perioden.vorig))
                                    : QStringLiteral("Deze week (%1), naast vorige week (%2)")
                                          .arg(Periodetekst(perioden.nu), Periodetekst(perioden.vorig));
    Klaspagina::Groep goed{QStringLiteral("Gaat goed"),
                           QStringLiteral("Minder dan 1 op de %1 oefeningen begint met een fout.").arg(kGaatGoedOnder),
                           {}};
    Klaspagina::Groep weinig{QStringLiteral("Weinig of niet geoefend"),
                             QStringLiteral("Minder dan %1 oefeningen afgemaakt.").arg(kMinsteVoorPercentage),
                             {}};
    QList<Klaspagina::Groep> groepen;
    // Every cause gets a group in the order of kGroepen, even if it stays empty: `plaats` below is
    // a position in kGroepen that is used as an index here.
    for (Oorzaak o : kGroepen)
        groepen.append({GroepKop(o), GroepUitleg(o), {}});
    for (const Kindresultaten& k : resultaten.kinderen) {
        const Telling nu = k.Som(perioden.nu), vorig = k.Som(perioden.vorig);
        // Comes first, so that with too few exercises no cause is looked for and one slip can't
        // place a child in a group.
        if (nu.afgemaakt < kMinsteVoorPercentage) {
            weinig.kinderen.append({Naam(k), Geoefend(nu), Geoefend(vorig)});
            continue;
        }
        const Oorzaak o = MeestVoorkomend(nu);
        // Compared in whole numbers, so nothing is rounded: at 20 exercises 1 wrong gives 10 < 20
        // and goes well, while 2 wrong gives 20 < 20, which is false, and the child joins a group.
        // Geen has to be caught here, as it isn't in kGroepen and the search below would end past
        // the last group.
        if (o == Oorzaak::Geen || nu.Fout() * kGaatGoedOnder < nu.afgemaakt) {
            goed.kinderen.append({Naam(k),
                                  QStringLiteral("%1 van %2 helemaal goed, %3")
                                      .arg(nu.punten)
                                      .arg(Oefeningen(nu.afgemaakt))
                                      .arg(Minuten(nu.Minuten())),
                                  Geoefend(vorig)});
            continue;
        }
        const int plaats = int(std::find(std::begin(kGroepen), std::end(kGroepen), o) - std::begin(kGroepen));
        // The earlier period is shown for the same step o, not for its own most frequent one, so
        // that the two counts can be compared.
        groepen[plaats].kinderen.append(
            {Naam(k), MetFout(nu, o) + QStringLiteral(", ") + Minuten(nu.Minuten()), MetFout(vorig, o)});
    }
    // Empty groups drop out. The groups by mistake come first; the children who do well and those
    // with little practice close the page.
    for (const Klaspagina::Groep& g : groepen)
        if (!g.kinderen.isEmpty())
            pagina.groepen.append(g);
    if (!goed.kinderen.isEmpty())
        pagina.groepen.append(goed);
    if (!weinig.kinderen.isEmpty())
        pagina.groepen.append(weinig);
    return pagina;
}

Kindpagina MaakKindpagina(const Kindresultaten& k, const Periode& periode)
{
    Kindpagina p;
    p.naam = k.naam;
    p.periode = Periodetekst(periode);
    const Telling t = k.Som(periode);
    int dagen = 0;
    // perDag is in order of date, so the count can start at the first day in the period and stop
    // past the last. A day with only unfinished exercises counts as well.
    for (auto it = k.perDag.lowerBound(periode.van); it != k.perDag.end() && it.key() <= periode.tot; ++it)
        dagen += it->afgemaakt + it->nietAfgemaakt > 0;
    if (t.afgemaakt + t.nietAfgemaakt == 0) {
        p.zinnen << QStringLiteral("%1 heeft in deze periode niet geoefend.").arg(k.naam);
    } else {
        p.zinnen << QStringLiteral("%1 maakte %2 af in %3, op %4.")
                        .arg(k.naam, Oefeningen(t.afgemaakt), Minuten(t.Minuten()),
                             Aantal(dagen, u"dag", u"dagen"));
        // Without a percentage neither the share nor a usual mistake is named.
        if (const auto goed = Percentage(t.punten, t.afgemaakt)) {
            p.zinnen << QStringLiteral("%1 daarvan waren helemaal goed (%2%), %3 zonder hulp van het vraagteken.")
                            .arg(t.punten)
                            .arg(*goed)
                            .arg(t.zonderHulp);
            const Oorzaak o = MeestVoorkomend(t);
            if (o == Oorzaak::Geen)
                p.zinnen << QStringLiteral("Er ging geen stap mis.");
            else
                p.zinnen << QStringLiteral("Gaat er iets mis, dan meestal eerst bij: %1 (%2).")
                                .arg(OorzaakNaam(o), Aantal(t.oorzaak[int(o)], u"keer", u"keer"));
        } else {
            p.zinnen << QStringLiteral("Te weinig gemaakt om te zeggen hoe het gaat (minder dan %1 oefeningen).")
                            .arg(kMinsteVoorPercentage);
        }
        if (t.nietAfgemaakt > 0)
            p.zinnen << QStringLiteral("%1 niet afgemaakt (die tellen niet mee).").arg(Oefeningen(t.nietAfgemaakt));
    }

    // The weeks of the period, Monday to Sunday.
    for (QDate maandag = periode.van.addDays(1 - periode.van.dayOfWeek()); maandag <= periode.tot;
         maandag = maandag.addDays(7)) {
        // Weeks start on Monday but count only days within the period. From Saturday 1-8-2026 the
        // first Monday is 27-7, and that week counts 1 and 2 August alone.
        const Telling w = k.Som({std::max(maandag, periode.van), std::min(maandag.addDays(6), periode.tot)});
        // The PDF reads the number back by cutting this name after the space, so the form "week
        // 31" has to stay. A week without exercises is added too, which keeps the chart's steps
        // equal in time.
        p.weken.append({QStringLiteral("week %1").arg(maandag.weekNumber()), w.afgemaakt,
                        Percentage(w.punten, w.afgemaakt)});
    }
    for (int s = 0; s < kStappen; ++s) {
        const Telling::PerStap& st = t.stap[s];
        // The share is taken of the times the step was shown, not of all exercises, since an
        // exercise can do without some steps.
        p.stappen.append({StapNaam(Stap(s)), st.getoond, Percentage(st.oorzaak, st.getoond), st.vervolgfout, st.leeg});
    }
    const Oorzaak o = MeestVoorkomend(t);
    // Needs both a most frequent cause and a kept exercise with it; otherwise voorbeeld stays
    // empty and the pages leave out the heading too.
    if (o != Oorzaak::Geen && k.voorbeeld[int(o)]) {
        p.voorbeeldKop = QStringLiteral("Een oefening met deze fout, zoals %1 hem maakte").arg(k.naam);
        p.voorbeeld = ZoGemaakt(*k.voorbeeld[int(o)]);
    }
    return p;
}
