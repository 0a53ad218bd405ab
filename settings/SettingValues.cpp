#include "settings/SettingValues.h"

#include "settings/LimitRule.h"
#include "toolkit/SysUtils.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <limits>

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

// A setting with the step that reads its value into the settings; a switch
// reads an empty value.
struct Regel
{
    Instelling instelling;
    Gelezen (*lees)(const QString& waarde, StartInstellingen& instellingen);
    QString verbetering = {};  // why a value was corrected, when one can be
};

// A limit is read as one typed into its box: blanks around it go, and what
// is no whole number is refused (a box would keep its old limit, but a
// value given before the window opens has none to keep). A number is
// corrected as the box corrects it, 47 to 40 and 5 to 10; one of more than
// two digits, which the box cannot take, becomes the largest limit, as the
// teacher who typed 100 means.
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

Gelezen LeesBewerking(const QString& waarde, StartInstellingen& s)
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

Gelezen LeesModel(const QString& waarde, StartInstellingen& s)
{
    const QString woord = Woord(waarde);
    if (woord != QLatin1String("1") && woord != QLatin1String("2"))
        return kGeweigerd;
    s.model = StrToInt(woord);
    return {};
}

const std::array<Regel, 6>& Regels()
{
    static const QString kTiental = QStringLiteral("een getal van 10 tot en met 90 (een tiental, zoals 50)");
    static const QString kGrensVerbeterd = QStringLiteral("een grens is een tiental van 10 tot en met 90");
    static const std::array<Regel, 6> regels{{
        {{kTerm1KleinerDan, false, kTiental},
         [](const QString& w, StartInstellingen& s) { return LeesGrens(w, s.term1Grens); },
         kGrensVerbeterd},
        {{kTerm2KleinerDan, false, kTiental},
         [](const QString& w, StartInstellingen& s) { return LeesGrens(w, s.term2Grens); },
         kGrensVerbeterd},
        {{kTerm1Tientallen, true, {}},
         [](const QString&, StartInstellingen& s) {
             s.term1Tientallen = true;
             return Gelezen{};
         }},
        {{kTerm2Tientallen, true, {}},
         [](const QString&, StartInstellingen& s) {
             s.term2Tientallen = true;
             return Gelezen{};
         }},
        {{kBewerking, false, QStringLiteral("optellen, aftrekken of beide")}, LeesBewerking},
        {{kModel, false, QStringLiteral("1 of 2")}, LeesModel},
    }};
    return regels;
}

const std::array<Instelling, 6>& AlleInstellingen()
{
    static const std::array<Instelling, 6> instellingen = [] {
        std::array<Instelling, 6> i;
        std::transform(Regels().begin(), Regels().end(), i.begin(), [](const Regel& r) { return r.instelling; });
        return i;
    }();
    return instellingen;
}

const Regel* RegelVan(const QString& naam)
{
    for (const Regel& r : Regels())
        if (r.instelling.naam == naam)
            return &r;
    return nullptr;
}

}  // namespace

std::span<const Instelling> Instellingen()
{
    return AlleInstellingen();
}

QString Weigering(const Instelling& instelling, const QString& waarde)
{
    return QStringLiteral("--%1 vraagt %2, niet \"%3\".").arg(instelling.naam, instelling.aanvaardt, waarde);
}

QString ZonderWaarde(const Instelling& instelling)
{
    return QStringLiteral("--%1 vraagt een waarde: %2.").arg(instelling.naam, instelling.aanvaardt);
}

QString VerkeerdeVorm(const Instelling& instelling, const std::optional<QString>& waarde)
{
    if (instelling.schakelaar && waarde)
        return QStringLiteral("--%1 neemt geen waarde, ook niet \"%2\".").arg(instelling.naam, *waarde);
    if (!instelling.schakelaar && !waarde)
        return ZonderWaarde(instelling);
    return {};
}

GelezenInstellingen LeesInstellingen(std::span<const Instellingswaarde> waarden)
{
    GelezenInstellingen gelezen;
    for (const Instellingswaarde& w : waarden) {
        const Regel* regel = RegelVan(w.naam);
        if (!regel) {
            gelezen.fout = QStringLiteral("--%1 is geen instelling.").arg(w.naam);
            return gelezen;
        }
        const Instelling& instelling = regel->instelling;
        if (QString vorm = VerkeerdeVorm(instelling, w.waarde); !vorm.isEmpty()) {
            gelezen.fout = std::move(vorm);
            return gelezen;
        }
        const QString waarde = w.waarde.value_or(QString());
        const Gelezen uitkomst = regel->lees(waarde, gelezen.instellingen);
        if (!uitkomst.aanvaard) {
            gelezen.fout = Weigering(instelling, waarde);
            return gelezen;
        }
        if (!uitkomst.verbeterd.isEmpty())
            gelezen.verbeteringen.append(QStringLiteral("--%1 %2 wordt %3: %4.")
                                             .arg(instelling.naam, Trim(waarde), uitkomst.verbeterd, regel->verbetering));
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
