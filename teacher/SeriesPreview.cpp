/*
 * Turns the teacher's settings into a description of the series and into a picture of the child's
 * exercise panel. BekijkReeks makes one worksheet of 40 exercises and reads everything from it: a
 * few examples, the limits for each kind of exercise, and from those limits the sentences and the
 * note on adapted limits. The limits therefore have to be gathered before the sentences are built.
 * Oefenbeeld goes another way: it seeds the program's random generator, sets up a form of its own
 * and grabs its panel.
 */
#include "teacher/SeriesPreview.h"

#include "app/Unit1.h"
#include "toolkit/System.h"
#include "toolkit/Unheard.h"
#include "worksheet/SheetExercises.h"

#include <algorithm>

namespace {

// Enough exercises to meet both kinds when both are chosen, and each limit
// that the window gives them.
constexpr int kBekeken = 40;
constexpr int kVoorbeelden = 4;

// The exercises themselves keep "-", and GrenzenVan compares with that, so convert only while
// putting text together for the teacher.
QString Teken(const QString& teken)
{
    return teken == QLatin1String("-") ? QStringLiteral("\u2212") : teken;
}

QString AlsSom(const BladOefening& o)
{
    return QStringLiteral("%1 %2 %3 = %4").arg(o.term1, Teken(o.teken), o.term2, o.uitkomst);
}

// Keeps the list sorted and without duplicates: 30 and then 20 gives {20, 30}, and a second 20
// changes nothing. Text that is not a number goes in as 0, which is what toInt returns for it.
void Neem(QList<int>& waarden, const QString& grens)
{
    const int waarde = grens.toInt();
    if (!waarden.contains(waarde)) {
        waarden.append(waarde);
        std::sort(waarden.begin(), waarden.end());
    }
}

// Additions come before subtractions, whatever their order in the series. A kind that does not
// occur is left out, so the length of the result tells whether both were met.
QList<GebruikteGrenzen> GrenzenVan(const QList<BladOefening>& oefeningen)
{
    QList<GebruikteGrenzen> grenzen;
    for (Bewerking soort : {Bewerking::Optellen, Bewerking::Aftrekken}) {
        GebruikteGrenzen g{soort, {}, {}};
        for (const BladOefening& o : oefeningen) {
            if ((o.teken == QLatin1String("-")) != (soort == Bewerking::Aftrekken))
                continue;
            Neem(g.term1, o.grensTerm1);
            Neem(g.term2, o.grensTerm2);
        }
        // The first exercise of a kind puts a value in both lists, so an empty first list means
        // the kind was not met.
        if (!g.term1.isEmpty())
            grenzen.append(g);
    }
    return grenzen;
}

// "20", "20 of 30"
QString Waarden(const QList<int>& waarden)
{
    QStringList tekst;
    for (int w : waarden)
        tekst << QString::number(w);
    if (tekst.size() < 2)
        return tekst.join(QString());
    // The last value is set apart for "of": 20, 30 and 40 become "20, 30 of 40".
    const QString laatste = tekst.takeLast();
    return tekst.join(QStringLiteral(", ")) + QStringLiteral(" of ") + laatste;
}

QString Getal(const QString& welk, const QList<int>& grenzen, bool tientallen)
{
    if (tientallen)
        return QStringLiteral("het %1 getal is een tiental kleiner dan %2 (0, 10, 20 …)").arg(welk, Waarden(grenzen));
    return QStringLiteral("het %1 getal is kleiner dan %2").arg(welk, Waarden(grenzen));
}

// The "6 op 10" is fixed text, not counted in the sample, so it has to follow the generator if
// that changes.
QString Soortzin(Bewerking bewerking)
{
    switch (bewerking) {
    case Bewerking::Aftrekken:
        return QStringLiteral("Aftrekkingen.");
    case Bewerking::OptellenEnAftrekken:
        return QStringLiteral("Optellingen en aftrekkingen door elkaar, ongeveer 6 optellingen op 10.");
    case Bewerking::Optellen:
        break;
    }
    return QStringLiteral("Optellingen.");
}

QString Grenszin(const StartInstellingen& s, const GebruikteGrenzen& g, bool welkeSoort)
{
    QString zin = welkeSoort ? (g.soort == Bewerking::Aftrekken ? QStringLiteral("Bij aftrekken: ")
                                                                  : QStringLiteral("Bij optellen: "))
                             : QString();
    QString deel = Getal(QStringLiteral("eerste"), g.term1, s.term1Tientallen) + QStringLiteral(", ") +
                   Getal(QStringLiteral("tweede"), g.term2, s.term2Tientallen);
    if (g.soort == Bewerking::Aftrekken)
        deel += QStringLiteral(" en nooit groter dan het eerste");
    // Without the words for the kind in front, this part opens the sentence and needs the capital
    // itself. It is not empty here, since Getal starts with "het".
    if (!welkeSoort)
        deel[0] = deel[0].toUpper();
    return zin + deel + u'.';
}

QString Splitszin(const QList<BladOefening>& oefeningen)
{
    const auto gesplitst = std::find_if(oefeningen.begin(), oefeningen.end(),
                                        [](const BladOefening& o) { return o.splitsing; });
    const auto aantal = std::count_if(oefeningen.begin(), oefeningen.end(),
                                      [](const BladOefening& o) { return o.splitsing; });
    if (gesplitst == oefeningen.end())
        return QStringLiteral("Er is geen splitsing en geen lus: er zit een heel tiental in elke oefening, en het "
                              "kind typt alleen de uitkomst.");
    const BladOefening& o = *gesplitst;
    // The sign and the loop value are each used twice. For 27 + 5, split into 3 and 2 with 30 in
    // the loop, this reads "27 + 5 = 27 + 3 = 30, en dan 30 + 2 = 32".
    const QString voorbeeld = QStringLiteral("%1 %2 %3 = %4 %2 %5 = %6, en dan %6 %2 %7 = %8")
                                  .arg(o.term1, Teken(o.teken), o.term2, o.term1, o.splits1, o.lus, o.splits2,
                                       o.uitkomst);
    if (aantal == oefeningen.size())
        return QStringLiteral("Bij elke oefening splitst het kind het tweede getal en rekent het in twee stappen, "
                              "zoals %1.")
            .arg(voorbeeld);
    return QStringLiteral("Bij de meeste oefeningen splitst het kind het tweede getal, zoals %1; een oefening met "
                          "een heel tiental erin heeft alleen de uitkomst.")
        .arg(voorbeeld);
}

// What the window made of a limit that was asked, when it is not that.
QString Anders(const QString& welk, const QList<int>& gebruikt, int gevraagd)
{
    // The limit counts as taken over when it is the one value found. Asked 20 and found {20} gives
    // nothing; found {20, 30} is still reported.
    if (gebruikt == QList<int>{gevraagd})
        return {};
    return QStringLiteral("het %1 getal kleiner dan %2 in plaats van %3").arg(welk, Waarden(gebruikt)).arg(gevraagd);
}

// Compares per kind, because the window can adapt a limit for one kind and leave it for the other.
// A first limit of 10 that became 20 gives "bij aftrekken is het eerste getal kleiner dan 20 in
// plaats van 10".
QString Verbetering(const StartInstellingen& s, const QList<GebruikteGrenzen>& grenzen)
{
    QStringList delen;
    for (const GebruikteGrenzen& g : grenzen) {
        QStringList anders;
        for (const QString& a : {Anders(QStringLiteral("eerste"), g.term1, s.term1Grens),
                                 Anders(QStringLiteral("tweede"), g.term2, s.term2Grens)})
            if (!a.isEmpty())
                anders << a;
        if (anders.isEmpty())
            continue;
        delen << (g.soort == Bewerking::Aftrekken ? QStringLiteral("bij aftrekken is ") : QStringLiteral("bij optellen is "))
                     + anders.join(QStringLiteral(", en "));
    }
    if (delen.isEmpty())
        return {};
    return QStringLiteral("Het venster van het kind past de grenzen aan, zoals het dat ook doet als je ze daar met "
                          "de muis instelt: %1. Je hoeft niets te veranderen; wat je hier kiest, wordt zo bewaard.")
        .arg(delen.join(QStringLiteral("; ")));
}

}  // namespace

Reeksbeeld BekijkReeks(const StartInstellingen& instellingen, std::uint32_t zaad)
{
    const Werkblad blad = MaakWerkblad(instellingen, kBekeken, zaad);
    Reeksbeeld beeld;
    // The child's first exercises, each once: the same one twice among a
    // few examples tells the teacher nothing more.
    for (const auto& oefening : blad.oefeningen) {
        // Fewer than four remain when the whole sample has fewer different exercises.
        if (beeld.voorbeelden.size() == kVoorbeelden)
            break;
        if (const QString som = AlsSom(oefening); !beeld.voorbeelden.contains(som))
            beeld.voorbeelden << som;
    }
    beeld.grenzen = GrenzenVan(blad.oefeningen);
    QStringList zinnen{Soortzin(instellingen.bewerking)};
    // The kind is named when both were met in the sample, not when both were chosen.
    for (const GebruikteGrenzen& g : beeld.grenzen)
        zinnen << Grenszin(instellingen, g, beeld.grenzen.size() > 1);
    zinnen << Splitszin(blad.oefeningen);
    beeld.zin = zinnen.join(u' ');
    beeld.verbetering = Verbetering(instellingen, beeld.grenzen);
    return beeld;
}

QImage Oefenbeeld(const StartInstellingen& instellingen, std::uint32_t zaad)
{
    // Seeded before the form exists, so that whatever it draws while being built or activated
    // follows from the seed.
    RandomizeFrom(zaad);
    QImage beeld;
    {
        // Declared before the form, so it is destroyed after it and covers the form's whole life.
        const accessible::Unheard unheard;  // the window is never on the screen
        TForm1 venster;
        venster.ZetStartInstellingen(instellingen);
        venster.FormActivate(&venster);
        beeld = venster.Panel1->grab().toImage();
    }
    // The generator is shared by the program: without this, later draws would go on from the seed
    // and repeat with it.
    RandomizeFromClock();
    return beeld;
}
