#include "settings/SettingValues.h"

#include "settings/LimitRule.h"
#include "toolkit/SysUtils.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

using namespace optie;

namespace {

// What became of one value: refused, taken as it is, or corrected, and why.
struct Gelezen
{
    bool aanvaard = true;
    QString verbeterd;  // the value it became, when it was corrected
    QString waarom;
};
const Gelezen kGeweigerd{false, {}, {}};

// A setting's name with the step that reads its value into the settings; a
// switch reads an empty value.
struct Regel
{
    const QString& naam;
    Gelezen (*lees)(const Optie& optie, const QString& waarde, StartInstellingen& instellingen);
};

// A limit is read as one typed into its box: blanks around it go, and what
// is no whole number is refused (a box would keep its old limit, but a
// value given before the window opens has none to keep). A number is
// corrected as the box corrects it, 47 to 40 and 5 to 10; one of more than
// two digits, which the box cannot take, becomes the largest limit, as the
// teacher who typed 100 means.
Gelezen LeesGrens(const Optie& optie, const QString& waarde, int& grens)
{
    static const QRegularExpression geheelGetal(QStringLiteral("^[+-]?[0-9]+$"));
    const QString getypt = Trim(waarde);
    if (!geheelGetal.match(getypt).hasMatch())
        return kGeweigerd;
    int getal = 0;
    const bool past = TryStrToDecimalInt(getypt, getal);
    if (!past)
        getal = getypt.startsWith(u'-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    grens = std::min(StrToInt(GecorrigeerdeGrens(IntToStr(getal), QString())), optie.bereik.hoogste);
    if (past && grens == getal)
        return {};
    return {true, IntToStr(grens),
            QStringLiteral("een grens is een tiental van %1 tot en met %2").arg(optie.bereik.laagste).arg(optie.bereik.hoogste)};
}

// A word of a few, as a teacher may write it: blanks and capitals aside.
QString Woord(const QString& waarde)
{
    return Trim(waarde).toLower();
}

// The words of the operations, the first of each the one that is written.
struct Bewerkingswoord
{
    Bewerking bewerking;
    QLatin1String woord;
};
constexpr Bewerkingswoord kBewerkingen[] = {
    {Bewerking::Optellen, QLatin1String("optellen")},
    {Bewerking::Aftrekken, QLatin1String("aftrekken")},
    {Bewerking::OptellenEnAftrekken, QLatin1String("beide")},
    // The window calls both "OptellenEnAftrekken".
    {Bewerking::OptellenEnAftrekken, QLatin1String("optellenenaftrekken")},
};

Gelezen LeesBewerking(const Optie&, const QString& waarde, StartInstellingen& s)
{
    const QString woord = Woord(waarde);
    for (const Bewerkingswoord& b : kBewerkingen) {
        if (woord == b.woord) {
            s.bewerking = b.bewerking;
            return {};
        }
    }
    return kGeweigerd;
}

QString WoordVan(Bewerking bewerking)
{
    for (const Bewerkingswoord& b : kBewerkingen)
        if (b.bewerking == bewerking)
            return b.woord;
    return {};
}

Gelezen LeesModel(const Optie&, const QString& waarde, StartInstellingen& s)
{
    const QString woord = Woord(waarde);
    if (woord != QLatin1String("1") && woord != QLatin1String("2"))
        return kGeweigerd;
    s.model = StrToInt(woord);
    return {};
}

const Regel kRegels[] = {
    {kTerm1KleinerDan, [](const Optie& o, const QString& w, StartInstellingen& s) { return LeesGrens(o, w, s.term1Grens); }},
    {kTerm2KleinerDan, [](const Optie& o, const QString& w, StartInstellingen& s) { return LeesGrens(o, w, s.term2Grens); }},
    {kTerm1Tientallen,
     [](const Optie&, const QString&, StartInstellingen& s) {
         s.term1Tientallen = true;
         return Gelezen{};
     }},
    {kTerm2Tientallen,
     [](const Optie&, const QString&, StartInstellingen& s) {
         s.term2Tientallen = true;
         return Gelezen{};
     }},
    {kBewerking, LeesBewerking},
    {kModel, LeesModel},
};

const Regel* RegelVan(const QString& naam)
{
    for (const Regel& r : kRegels)
        if (r.naam == naam)
            return &r;
    return nullptr;
}

}  // namespace

GelezenInstellingen LeesInstellingen(std::span<const Instellingswaarde> waarden)
{
    GelezenInstellingen gelezen;
    for (const Instellingswaarde& w : waarden) {
        const Optie* optie = OptieVan(w.naam);
        const Regel* regel = RegelVan(w.naam);
        if (!optie || optie->groep != Optiegroep::Instelling || !regel) {
            gelezen.fout = QStringLiteral("--%1 is geen instelling.").arg(w.naam);
            return gelezen;
        }
        if (QString vorm = VerkeerdeVorm(*optie, w.waarde); !vorm.isEmpty()) {
            gelezen.fout = std::move(vorm);
            return gelezen;
        }
        const QString waarde = w.waarde.value_or(QString());
        const Gelezen uitkomst = regel->lees(*optie, waarde, gelezen.instellingen);
        if (!uitkomst.aanvaard) {
            gelezen.fout = Weigering(*optie, waarde);
            return gelezen;
        }
        if (!uitkomst.verbeterd.isEmpty())
            gelezen.verbeteringen.append(QStringLiteral("--%1 %2 wordt %3: %4.")
                                             .arg(optie->naam, Trim(waarde), uitkomst.verbeterd, uitkomst.waarom));
    }
    return gelezen;
}

std::vector<Instellingswaarde> AlsWaarden(const StartInstellingen& s)
{
    std::vector<Instellingswaarde> waarden{{kTerm1KleinerDan, IntToStr(s.term1Grens)},
                                           {kTerm2KleinerDan, IntToStr(s.term2Grens)}};
    if (s.term1Tientallen)
        waarden.push_back({kTerm1Tientallen, std::nullopt});
    if (s.term2Tientallen)
        waarden.push_back({kTerm2Tientallen, std::nullopt});
    waarden.push_back({kBewerking, WoordVan(s.bewerking)});
    waarden.push_back({kModel, IntToStr(s.model)});
    return waarden;
}
