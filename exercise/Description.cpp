// What a screen reader hears of the exercise. The exercise panel describes
// the exercise as a child hears it read aloud ("27 plus 5"); the result
// field, where every new exercise puts the focus, says it with its number
// while the exercise is open, so that a reader speaks it when the focus
// lands there; and when a new exercise comes or the terms are swapped
// while the focus stays where it is, the window says it.
#include "app/Unit1.h"

#include "toolkit/Announcements.h"

namespace {

QString Uitgesproken(const TForm1& f)
{
    if (f.lblTerm1->Caption().isEmpty())
        return QString();
    const QString bewerking = f.Label5->Caption() == QStringLiteral("-") ? QStringLiteral("min") : QStringLiteral("plus");
    return QStringLiteral("%1 %2 %3").arg(f.lblTerm1->Caption(), bewerking, f.lblTerm2->Caption());
}

// "Oefening 2: 27 plus 5".
QString MetNummer(const TForm1& f)
{
    const QString opgave = Uitgesproken(f);
    if (opgave.isEmpty())
        return QString();
    return QStringLiteral("Oefening %1: %2").arg(f.Reeksteller->Caption(), opgave);
}

}  // namespace

void TForm1::BeschrijfOefening()
{
    accessible::Describe(Panel1, [this] { return Uitgesproken(*this); });
    // Once "?!" is clicked the result field says its verdict instead.
    accessible::Describe(Som, [this] { return Label10->Visible() ? MetNummer(*this) : QString(); });
    accessible::AnnounceOnChange(Panel1, [this] { return MetNummer(*this); });
}
