#include "answers/Verdicts.h"

#include "app/Unit1.h"
#include "toolkit/Announcements.h"
#include "window/Solutions.h"

#include <QStringList>

namespace {

// The points of the series as a child hears them: "1 punt van 2",
// "0 punten van 2".
QString PuntenUitgesproken(const QString& behaald, const QString& maximum)
{
    const QString punten = behaald == QStringLiteral("1") ? QStringLiteral("punt") : QStringLiteral("punten");
    return QStringLiteral("%1 %2 van %3").arg(behaald, punten, maximum);
}

// What a check found, for a child who cannot see the colours: the whole
// exercise, with the verdict of the field being worked on where it is not
// all right, and after "?!" the points of the series. Nothing while no
// check colours the fields (the result field always takes part).
QString Bevinding(const TForm1& f, bool metVakje)
{
    if (f.Som->Color() == clWhite)
        return QString();
    QStringList zinnen;
    if (f.Oefening.OefeningGoed) {
        zinnen << QStringLiteral("Alles goed");
    } else {
        zinnen << QStringLiteral("Niet alles goed");
        for (const auto& paar : design::kAnswerFields)
            if (const TEdit* veld = f.*paar.field; metVakje && veld->Focused())
                zinnen << QStringLiteral("Dit vakje: ") + Oordeel(*veld, *(f.*paar.solution));
    }
    if (!f.Label10->Visible())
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

    // While "?" is held, and after "?!"; the field being worked on changes
    // nothing of it.
    accessible::AnnounceOnChange(
        Panel1, [this] { return Bevinding(*this, false); }, [this] { return Bevinding(*this, true); });
    // While the "?" in the loop is held, the loop value that it shows.
    accessible::AnnounceOnChange(Panel1, [this] {
        return Label4->Visible() ? QStringLiteral("Luswaarde: ") + Label4->Caption() : QString();
    });
}
