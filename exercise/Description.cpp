// What a screen reader hears of the exercise. The exercise panel describes
// the exercise as a child hears it read aloud ("27 plus 5"); the result
// field, where every new exercise puts the focus, says it with its number
// while the exercise is open, so that a reader speaks it when the focus
// lands there; and when a new exercise comes or the terms are swapped
// while the focus stays where it is, the window says it. The fields of the
// split, the loop value and the rest are named after what this exercise
// asks in them.
#include "app/Unit1.h"

#include "exercise/Drawing.h"
#include "toolkit/Announcements.h"

namespace {

bool IsAftrekking(const TForm1& f)
{
    return f.Label5->Caption() == QStringLiteral("-");
}

QString Uitgesproken(const TForm1& f)
{
    if (f.lblTerm1->Caption().isEmpty())
        return QString();
    const QString bewerking = IsAftrekking(f) ? QStringLiteral("min") : QStringLiteral("plus");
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

// What a field of the worked row asks for, by how Term2 is split: at the
// ten (27 + 5: 27 + 3 = 30, then 30 + 2), or into its tens and its units
// (7 + 25: 7 + 20 = 27, then 27 + 5). In the words "{plus}" becomes "plus"
// or "min" and "{bij}" "bij" or "af", after the operation.
struct Vraag
{
    TEdit* TForm1Controls::*veld;
    const char* totHetTiental;
    const char* inTientallen;
};

constexpr Vraag kVragen[] = {
    {&TForm1Controls::Term2Invul1, "Eerste deel van term 2: dit brengt term 1 tot het tiental",
     "Eerste deel van term 2: de tientallen van term 2"},
    {&TForm1Controls::Term2Invul2, "Tweede deel van term 2: de rest",
     "Tweede deel van term 2: de rest, de eenheden van term 2"},
    {&TForm1Controls::Invul3, "Luswaarde: het tiental dat je eerst bereikt",
     "Luswaarde: term 1 {plus} de tientallen van term 2"},
    {&TForm1Controls::Invul4, "Rest: wat er na het tiental nog {bij} gaat",
     "Rest: de eenheden van term 2, die er nog {bij} gaan"},
};

QString Gevraagd(const TForm1& f, const char* totHetTiental, const char* inTientallen)
{
    const bool aftrekking = IsAftrekking(f);
    return QString::fromUtf8(InTientallenGesplitst(f.Oefening.Term2) ? inTientallen : totHetTiental)
        .replace(QStringLiteral("{plus}"), aftrekking ? QStringLiteral("min") : QStringLiteral("plus"))
        .replace(QStringLiteral("{bij}"), aftrekking ? QStringLiteral("af") : QStringLiteral("bij"));
}

}  // namespace

void TForm1::BeschrijfOefening()
{
    accessible::Describe(Panel1, [this] { return Uitgesproken(*this); });
    // Once "?!" is clicked the result field says its verdict instead.
    accessible::Describe(Som, [this] { return Label10->Visible() ? MetNummer(*this) : QString(); });
    accessible::AnnounceOnChange(Panel1, [this] { return MetNummer(*this); });

    for (const Vraag& vraag : kVragen)
        accessible::Name(this->*vraag.veld, [this, &vraag] {
            return Gevraagd(*this, vraag.totHetTiental, vraag.inTientallen);
        });
    // The loop and its value are the ten to be crossed, as their tooltips
    // say, only when the split goes to the ten.
    for (TControl* lus : {static_cast<TControl*>(Image4), static_cast<TControl*>(Label4)})
        accessible::Describe(lus->Widget(), [this] {
            return Gevraagd(*this, "", "Term 1 {plus} de tientallen van term 2.");
        });
}
