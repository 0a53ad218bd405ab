/*
 * Writes a class page or a child's page out as plain text, with rows of # for the bars. The
 * counting has been done before; the layout in columns and the words for a missing percentage are
 * chosen here. Both functions build one string and print nothing.
 */
#include "overview/OverviewText.h"

#include <algorithm>

namespace {

constexpr int kBalkBreedte = 30;

QString Balk(int waarde, int hoogste)
{
    // Rounds up, so that a value above 0 shows at least one #: 1 of 40 gives 69 / 40 = 1, and 10
    // of 40 gives 339 / 40 = 8, while 40 of 40 stays at 30.
    const int lengte = hoogste > 0 ? (waarde * kBalkBreedte + hoogste - 1) / hoogste : 0;
    return QString(lengte, u'#').leftJustified(kBalkBreedte, u' ');
}

}  // namespace

QString AlsTekst(const Klaspagina& p, bool gegevenPeriode)
{
    const QString nu = gegevenPeriode ? QStringLiteral("periode") : QStringLiteral("deze week");
    const QString vorig = gegevenPeriode ? QStringLiteral("ervoor") : QStringLiteral("vorige week");
    QString t = p.titel + u'\n' + p.periode + u'\n';
    if (p.groepen.isEmpty())
        t += QStringLiteral("\nGeen kinderen in deze periode.\n");
    for (const Klaspagina::Groep& g : p.groepen) {
        t += u'\n' + g.kop + QStringLiteral(" (%1)\n").arg(g.kinderen.size());
        t += QStringLiteral("  ") + g.uitleg + u'\n';
        // All five texts go into one arg() call, so a % sign in a name isn't taken for a place to
        // fill in.
        for (const Klaspagina::Kind& k : g.kinderen)
            t += QStringLiteral("  - %1: %2: %3; %4: %5\n").arg(k.naam, nu, k.nu, vorig, k.vorig);
    }
    return t;
}

QString AlsTekst(const Kindpagina& p)
{
    QString t = QStringLiteral("Rekenbrug: %1\n%2\n\n").arg(p.naam, p.periode);
    for (const QString& zin : p.zinnen)
        t += zin + u'\n';
    int meest = 0;
    for (const Kindpagina::Week& w : p.weken)
        meest = std::max(meest, w.gemaakt);
    t += QStringLiteral("\nPer week: oefeningen gemaakt, en hoeveel helemaal goed\n");
    // Without a share the row says that too little was made, or stays blank there when the week
    // had no exercises.
    for (const Kindpagina::Week& w : p.weken)
        t += QStringLiteral("  %1 %2 %3  %4\n")
                 .arg(w.naam.leftJustified(8), Balk(w.gemaakt, meest))
                 .arg(w.gemaakt, 4)
                 .arg(w.goed ? QStringLiteral("%1% goed").arg(*w.goed)
                             : (w.gemaakt ? QStringLiteral("te weinig gemaakt") : QString()));
    t += QStringLiteral("\nPer stap: hoe vaak de eerste fout daar zit\n");
    for (const Kindpagina::Balk& b : p.stappen) {
        if (b.getoond == 0) {
            t += QStringLiteral("  %1 n.v.t.\n").arg(b.stap.leftJustified(10));
            continue;
        }
        // These bars run to a fixed 100%, unlike those of the weeks, which run to the busiest one.
        t += QStringLiteral("  %1 %2 %3").arg(b.stap.leftJustified(10), Balk(b.fout.value_or(0), 100),
                                              b.fout ? QStringLiteral("%1%").arg(*b.fout, 3)
                                                     : QStringLiteral("te weinig gemaakt"));
        t += QStringLiteral(" van %1; daarna nog fout: %2, leeg: %3\n").arg(b.getoond).arg(b.vervolgfout).arg(b.leeg);
    }
    if (!p.voorbeeld.isEmpty()) {
        t += u'\n' + p.voorbeeldKop + QStringLiteral(":\n");
        for (const QString& regel : p.voorbeeld)
            t += QStringLiteral("  ") + regel + u'\n';
    }
    return t;
}
