// What a screen reader hears of the exercise as it changes. The exercise
// panel describes the exercise as a whole, as the window shows it
// ("27 + 5 ="); a new exercise announces the field that has the focus
// again, so that a reader speaks the new exercise without being asked.
#include "app/Unit1.h"

#include "toolkit/Accessible.h"

namespace {

QString Opgave(const TForm1& f)
{
    if (f.lblTerm1->Caption().isEmpty())
        return QString();
    return QStringLiteral("%1 %2 %3 =").arg(f.lblTerm1->Caption(), f.Label5->Caption(), f.lblTerm2->Caption());
}

}  // namespace

void TForm1::BeschrijfOefening()
{
    accessible::Describe(Panel1, [this] { return Opgave(*this); });
    // A new exercise, also one with the same terms as the last.
    accessible::RefocusOnChange(Panel1, [this] { return Reeksteller->Caption() + u' ' + Opgave(*this); });
}
