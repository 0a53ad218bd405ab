#include "answers/Verdicts.h"

#include "app/Unit1.h"
#include "toolkit/Accessible.h"
#include "window/Solutions.h"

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
}
