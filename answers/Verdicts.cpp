#include "answers/Verdicts.h"

#include "app/Unit1.h"
#include "toolkit/Accessible.h"

#include <utility>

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
    const std::pair<TEdit*, TLabel*> velden[] = {
        {Term2Invul1, Term2Kontrol1}, {Term2Invul2, Term2Kontrol2}, {Invul3, Kontrol3},
        {Invul4, Kontrol4},           {Som, Kontrol5},
    };
    for (const auto& paar : velden) {
        TEdit* veld = paar.first;
        TLabel* oplossing = paar.second;
        accessible::Describe(veld, [veld, oplossing] { return Oordeel(*veld, *oplossing); });
    }
}
