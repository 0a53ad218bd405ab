/*
 * Finds the cause of a finished exercise and adds exercises up. Tel has Ontleed reduce the fields
 * to steps, through VanStap, and books the outcome per cause and per step; operator+= joins
 * tallies, and Percentage and MeestVoorkomend draw figures from such counts. The cause for a wrong
 * step is the step's number plus one, since Geen takes zero, so the order of Stap and Oorzaak must
 * match.
 */
#include "results/Counting.h"

#include <cmath>

namespace {

Oordeel VanStap(const std::array<Oordeel, kVelden>& velden, Stap stap)
{
    const auto veld = [&velden](Veld v) { return velden[static_cast<int>(v)]; };
    switch (stap) {
    // One wrong part makes the split wrong, even beside an empty one; an empty part counts before
    // a right one.
    case Stap::Splitsing: {
        const Oordeel a = veld(Veld::Splits1), b = veld(Veld::Splits2);
        if (a == Oordeel::NietVanToepassing && b == Oordeel::NietVanToepassing)
            return Oordeel::NietVanToepassing;
        if (a == Oordeel::Fout || b == Oordeel::Fout)
            return Oordeel::Fout;
        if (a == Oordeel::Leeg || b == Oordeel::Leeg)
            return Oordeel::Leeg;
        return Oordeel::Goed;
    }
    case Stap::Lus:
        return veld(Veld::Lus);
    case Stap::Rest:
        return veld(Veld::Rest);
    case Stap::Uitkomst:
        break;
    }
    return veld(Veld::Uitkomst);
}

}  // namespace

Ontleding Ontleed(const std::array<Oordeel, kVelden>& velden)
{
    Ontleding o;
    std::optional<int> eerste;
    // With Splitsing, Rest and Uitkomst wrong, the cause is Splitsing, and Rest and Uitkomst are
    // follow-on errors.
    for (int s = 0; s < kStappen; ++s) {
        o.stap[s] = VanStap(velden, Stap(s));
        if (o.stap[s] != Oordeel::Fout)
            continue;
        if (eerste)
            o.vervolgfout[s] = true;
        else
            eerste = s;
    }
    if (eerste)
        o.oorzaak = Oorzaak(*eerste + 1);
    if (o.oorzaak == Oorzaak::Splitsing && o.stap[int(Stap::Uitkomst)] == Oordeel::Goed)
        o.oorzaak = Oorzaak::UitkomstGoedSplitsingFout;
    return o;
}

void Telling::Tel(bool isAfgemaakt, int punt, int keerVraag, int sec, const std::array<Oordeel, kVelden>& velden)
{
    seconden += sec;
    // An unfinished exercise adds its time and this count, nothing else.
    if (!isAfgemaakt) {
        ++nietAfgemaakt;
        return;
    }
    ++afgemaakt;
    punten += punt;
    if (punt == 1 && keerVraag == 0)
        ++zonderHulp;
    const Ontleding o = Ontleed(velden);
    ++oorzaak[static_cast<int>(o.oorzaak)];
    for (int s = 0; s < kStappen; ++s) {
        if (o.stap[s] == Oordeel::NietVanToepassing)
            continue;
        PerStap& p = stap[s];
        ++p.getoond;
        p.leeg += o.stap[s] == Oordeel::Leeg;
        p.vervolgfout += o.vervolgfout[s];
    }
    // The cause belongs to its step; a right result over a wrong split
    // is the split's.
    if (o.oorzaak == Oorzaak::UitkomstGoedSplitsingFout)
        ++stap[int(Stap::Splitsing)].oorzaak;
    else if (o.oorzaak != Oorzaak::Geen)
        ++stap[static_cast<int>(o.oorzaak) - 1].oorzaak;
}

// Som adds days with this, so a new field of Telling must be added here too.
Telling& Telling::operator+=(const Telling& a)
{
    afgemaakt += a.afgemaakt;
    punten += a.punten;
    zonderHulp += a.zonderHulp;
    nietAfgemaakt += a.nietAfgemaakt;
    seconden += a.seconden;
    for (int i = 0; i < kOorzaken; ++i)
        oorzaak[i] += a.oorzaak[i];
    for (int s = 0; s < kStappen; ++s) {
        stap[s].getoond += a.stap[s].getoond;
        stap[s].oorzaak += a.stap[s].oorzaak;
        stap[s].vervolgfout += a.stap[s].vervolgfout;
        stap[s].leeg += a.stap[s].leeg;
    }
    return *this;
}

// The minimum also rules out a division by zero: 7 of 12 gives 58, 7 of 9 nothing.
std::optional<int> Percentage(int deel, int van)
{
    if (van < kMinsteVoorPercentage)
        return std::nullopt;
    return int(std::lround(100.0 * deel / van));
}

// The strict comparison keeps the earlier cause on a tie: 3 times Splitsing and 3 times Lus gives
// Splitsing. Geen is left out however frequent it is.
Oorzaak MeestVoorkomend(const Telling& t)
{
    int beste = 0;
    for (int i = 1; i < kOorzaken; ++i)
        if (t.oorzaak[i] > 0 && (beste == 0 || t.oorzaak[i] > t.oorzaak[beste]))
            beste = i;
    return Oorzaak(beste);
}

QString StapNaam(Stap stap)
{
    switch (stap) {
    case Stap::Splitsing:
        return QStringLiteral("splitsing");
    case Stap::Lus:
        return QStringLiteral("lus");
    case Stap::Rest:
        return QStringLiteral("rest");
    case Stap::Uitkomst:
        break;
    }
    return QStringLiteral("uitkomst");
}

QString OorzaakNaam(Oorzaak oorzaak)
{
    switch (oorzaak) {
    case Oorzaak::Geen:
        return QStringLiteral("geen fout");
    case Oorzaak::UitkomstGoedSplitsingFout:
        return QStringLiteral("uitkomst goed, splitsing fout");
    default:
        break;
    }
    // Undoes the plus one: Rest is cause 3 and step 2.
    return StapNaam(Stap(static_cast<int>(oorzaak) - 1));
}
