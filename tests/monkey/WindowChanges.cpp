/*
 * Compares the form just before and just after one input event and reports the first rule that is
 * broken. Before stores the text, limit and focus of both boxes and the state of the series; After
 * reads them again and checks the boxes first, then the series. A box's watching flag and limits
 * last over many events, from the one that enters it to the one that leaves it, so the two calls
 * must enclose every event.
 */
#include "WindowChanges.h"

// The remembered pointers lead into the form's own state: each read gives the limit of that
// moment, and the form must outlive this object.
WindowChanges::WindowChanges(TForm1& form)
    : form_(form),
      boxes_{{{.edit = form.Max, .remembered = &form.Oefening.GeldigeMax},
               {.edit = form.Max1, .remembered = &form.Oefening.GeldigeMax1}}}
{
}

WindowChanges::Series WindowChanges::Now() const
{
    return {form_.Oefening.BehaaldePunten, form_.Oefening.MaximumPunten, form_.Reeksteller->Caption(),
            form_.Label10->Visible(), form_.VolgendeOefening->Visible()};
}

void WindowChanges::Before()
{
    for (Box& box : boxes_) {
        box.textBefore = box.edit->Text();
        box.rememberedBefore = *box.remembered;
        box.focusedBefore = form_.focusWidget() == box.edit;
    }
    before_ = Now();
}

QString WindowChanges::After(bool typed)
{
    for (Box& box : boxes_) {
        const QString broken = CheckBox(box, typed);
        if (!broken.isEmpty())
            return broken;
    }
    return CheckSeries(Now());
}

QString WindowChanges::CheckBox(Box& box, bool typed)
{
    const bool focused = form_.focusWidget() == box.edit;
    if (focused && !box.focusedBefore) {
        // Entered. The event may have left the other box first, whose new
        // exercise writes this box's remembered limit back, raises it to 20
        // or, in a subtraction, lowers Max1 to Max.
        box.watching = true;
        // A box that showed 10 and remembered 10 may be left with 10 or 20; 15 is reported.
        box.limits = {box.textBefore, box.rememberedBefore, QStringLiteral("20")};
        if (box.edit == form_.Max1 && form_.Label5->Caption() == QLatin1String("-"))
            box.limits << form_.Max->Text();
        return {};
    }
    // Once something is typed, any limit is accepted until the box is entered again.
    if (focused && typed)
        box.watching = false;
    // The verdict falls at the one event that takes the focus away from a box still being watched.
    if (focused || !box.focusedBefore || !box.watching)
        return {};
    box.watching = false;
    if (box.limits.contains(*box.remembered))
        return {};
    return QStringLiteral("%1 was entered and left without typing, but its limit became \"%2\" (it showed %3)")
        .arg(box.edit->objectName(), *box.remembered, box.limits.join(QLatin1String(" or ")));
}

QString WindowChanges::CheckSeries(const Series& after) const
{
    // A new series starts at 0 points; one event of the monkey can also
    // finish the first exercise of it.
    const bool newSeries = after.number == QLatin1String("1") && after.maximum == 1;
    const QString what = QStringLiteral("points %1 of %2, exercise %3 became %4 of %5, exercise %6")
                             .arg(before_.points)
                             .arg(before_.maximum)
                             .arg(before_.number)
                             .arg(after.points)
                             .arg(after.maximum)
                             .arg(after.number);
    if (after.points != before_.points) {
        // One point may be added only in the event that hides "?!" and shows the OK button, as
        // from 3 of 4 to 4 of 4.
        const bool finishedNow = before_.open && !after.open && after.finished;
        if (!newSeries && !(finishedNow && after.points == before_.points + 1))
            return QStringLiteral("the points changed without \"?!\": ") + what;
    }
    if (after.number != before_.number || after.maximum != before_.maximum) {
        // Number and maximum must step together: exercise 4 with maximum 4 becomes exercise 5 with
        // maximum 5, and the OK button must have gone.
        const bool next = before_.finished && !after.finished &&
                          after.number == QString::number(before_.number.toInt() + 1) &&
                          after.maximum == before_.maximum + 1;
        if (!newSeries && !next)
            return QStringLiteral("the exercise number or the maximum changed without a next exercise: ") + what;
    }
    return {};
}
