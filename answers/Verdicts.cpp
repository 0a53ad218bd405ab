#include "answers/Verdicts.h"

#include "answers/AnswerFields.h"
#include "app/Unit1.h"
#include "toolkit/Announcements.h"
#include "window/Solutions.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

// The answer fields as a verdict names them.
constexpr std::pair<TEdit* TForm1Controls::*, const char*> kNamen[] = {
    {&TForm1Controls::Term2Invul1, "het eerste deel"},
    {&TForm1Controls::Term2Invul2, "het tweede deel"},
    {&TForm1Controls::Invul3, "de lus"},
    {&TForm1Controls::Invul4, "de rest"},
    {&TForm1Controls::Som, "de uitkomst"},
};

// "de lus", or after "?!" with what is right: "de lus, juist is 30".
QString Genoemd(const TForm1& f, const TEdit* veld)
{
    QString naam;
    for (const auto& [lid, woorden] : kNamen)
        if (f.*lid == veld)
            naam = QString::fromUtf8(woorden);
    for (const auto& paar : design::kAnswerFields)
        if (const TLabel* oplossing = f.*paar.solution; f.*paar.field == veld && oplossing->Visible())
            naam += QStringLiteral(", juist is ") + oplossing->Caption();
    return naam;
}

// The fields that the exercise asks for, in the order in which Enter walks
// them from the first part of the split; the result alone without a split.
std::vector<const TEdit*> Velden(const TForm1& f)
{
    const TEdit* eerste = f.Term2Invul1->Visible() ? f.Term2Invul1 : f.Som;
    std::vector<const TEdit*> velden{eerste};
    for (const TEdit* veld = NaEnter(f, eerste); veld && veld != eerste && velden.size() < design::kAnswerFields.size();
         veld = NaEnter(f, veld))
        velden.push_back(veld);
    return velden;
}

// The points of the series as a child hears them: "1 punt van 2",
// "0 punten van 2".
QString PuntenUitgesproken(const QString& behaald, const QString& maximum)
{
    const QString punten = behaald == QStringLiteral("1") ? QStringLiteral("punt") : QStringLiteral("punten");
    return QStringLiteral("%1 %2 van %3").arg(behaald, punten, maximum);
}

// What a check found, for a child who cannot see the colours: all right,
// or which fields are wrong and which right, and after "?!" what is right
// in place of each wrong one and the points of the series. Nothing while no
// check colours the fields (the result field always takes part).
QString Bevinding(const TForm1& f)
{
    if (f.Som->Color() == clWhite)
        return QString();
    const bool afgerond = !f.Label10->Visible();
    QStringList zinnen;
    if (f.Oefening.OefeningGoed) {
        zinnen << QStringLiteral("Alles goed");
    } else {
        QStringList fout;
        QStringList goed;
        for (const TEdit* veld : Velden(f))
            (veld->Color() == clFout ? fout : goed) << Genoemd(f, veld);
        zinnen << QStringLiteral("Niet alles goed")
               << QStringLiteral("Fout: ") + fout.join(afgerond ? QStringLiteral("; ") : QStringLiteral(", "));
        // After "?!" the right ones are all the others.
        if (!afgerond && !goed.isEmpty())
            zinnen << QStringLiteral("Goed: ") + goed.join(QStringLiteral(", "));
    }
    if (afgerond)
        zinnen << PuntenUitgesproken(f.Label6->Caption(), f.Label8->Caption());
    return zinnen.join(QStringLiteral(". "));
}

}  // namespace

QString Oordeel(const TEdit& veld, const TLabel& oplossing)
{
    if (veld.Color() == clGoed)
        return QStringLiteral("goed");
    if (veld.Color() != clFout)
        return QString();
    if (oplossing.Visible())
        return QStringLiteral("fout, juist is ") + oplossing.Caption();
    return QStringLiteral("fout");
}

void TForm1::BeschrijfOordelen()
{
    for (const auto& paar : design::kAnswerFields) {
        TEdit* veld = this->*paar.field;
        TLabel* oplossing = this->*paar.solution;
        accessible::Describe(veld, [veld, oplossing] { return Oordeel(*veld, *oplossing); });
    }

    // While "?" is held, and after "?!".
    accessible::AnnounceOnChange(Panel1, [this] { return Bevinding(*this); });
    // While the "?" in the loop is held, the loop value that it shows.
    accessible::AnnounceOnChange(Panel1, [this] {
        return Label4->Visible() ? QStringLiteral("Luswaarde: ") + Label4->Caption() : QString();
    });
}
