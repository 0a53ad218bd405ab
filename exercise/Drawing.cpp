/*
 * Draws random pairs of terms until one crosses a ten, then derives the tens, units, split flag
 * and result from it. Both draws write into the TOefening they are given and take their numbers
 * from the random source passed in. SplitsingVan reads no state, so a split can be worked out
 * again from the terms alone.
 */
#include "exercise/Drawing.h"

namespace {

// Gives 1 to limit - 1, never 0: a limit of 10 yields 1 to 9.
int TermOnder(int limit, RandomFunction random)
{
    return random(limit - 1) + 1;
}

void VerdeelInTientallen(TOefening& o)
{
    o.Tiental1 = Tiental(o.Term1);
    o.Eenheid1 = o.Term1 - o.Tiental1;
    o.Tiental2 = Tiental(o.Term2);
    o.Eenheid2 = o.Term2 - o.Tiental2;
}

}  // namespace

int TePasserenTientalNa(int term1, int term2, int inForce)
{
    if (term1 <= 9)
        return term2 <= 10 ? 10 : Tiental(term2) + 10;
    // 27 + 5 must pass 30. A Term1 of 10, or two terms from ten on, falls through to the ten in
    // force.
    if (term1 >= 11 && term2 <= 9)
        return Tiental(term1) + 10;
    return inForce;
}

int TrekOptelling(TOefening& o, const Grenzen& g, RandomFunction random)
{
    int pairs = 0;
    int sum = 0;
    do {
        ++pairs;
        o.Term1 = TermOnder(g.Max, random);
        o.Term2 = TermOnder(g.Max1, random);
        // Written on every attempt, so a rejected pair can still set the ten for the next one.
        o.TePasserenTiental = TePasserenTientalNa(o.Term1, o.Term2, o.TePasserenTiental);
        sum = o.Term1 + o.Term2;
    } while (!(o.TePasserenTiental < sum && sum < 100));

    // Must come before the rounding, which takes its whole tens from here.
    VerdeelInTientallen(o);
    if (g.Term1AlleenTientallen)
        o.Term1 = o.Tiental1;
    if (g.Term2AlleenTientallen)
        o.Term2 = o.Tiental2;
    // A whole ten is added in one go, without a split.
    o.SplitsingToegestaan = o.Term1 != o.Tiental1 && o.Term2 != o.Tiental2;
    o.Uitkomst = o.Term1 + o.Term2;
    return pairs;
}

int TrekAftrekking(TOefening& o, const Grenzen& g, RandomFunction random)
{
    int pairs = 0;
    do {
        ++pairs;
        o.Term1 = TermOnder(g.Max, random);
        o.Term2 = TermOnder(g.Max1, random);
    } while (!(o.Term2 < o.Term1 && o.Term1 - o.Term2 < Tiental(o.Term1)));

    // 32 - 5 = 27 drops below 30 and is accepted; 37 - 5 = 32 is drawn again.
    VerdeelInTientallen(o);
    if (g.Term1AlleenTientallen) {
        o.Term1 = o.Tiental1;
        // Rounding Term1 down may leave it below Term2; a Term2 equal to it
        // stays and makes a ten minus itself.
        if (o.Term2 > o.Term1) {
            do
                o.Term2 = TermOnder(g.Max1, random);
            while (o.Term2 >= o.Term1);
        }
        // Term2 may have been redrawn, and its old tens would otherwise be used below.
        o.Tiental2 = Tiental(o.Term2);
        o.Eenheid2 = o.Term2 - o.Tiental2;
    }
    if (g.Term2AlleenTientallen)
        o.Term2 = o.Tiental2;

    o.TePasserenTiental = o.Tiental1;
    o.SplitsingToegestaan = !(IsHeelTiental(o.Term2) || (IsHeelTiental(o.Term1) && o.Term2 <= 10) ||
                              o.Term1 == o.Term2);
    o.Uitkomst = o.Term1 - o.Term2;
    return pairs;
}

// The two parts always add up to term2: 27 + 5 gives 3, 30, 2; 32 - 5 gives 2, 30, 3; 32 - 15
// gives 10, 22, 5.
Splitsing SplitsingVan(Oefensoort soort, int term1, int term2)
{
    const int splits1 = InTientallenGesplitst(term2)       ? Tiental(term2)
                        : soort == Oefensoort::Optelling ? Tiental(term1) + 10 - term1
                                                         : term1 - Tiental(term1);
    const int lus = soort == Oefensoort::Optelling ? term1 + splits1 : term1 - splits1;
    return {splits1, lus, term2 - splits1};
}
