/*
 * Reads the captions, visibility and focus of the window's controls, together with the score in
 * its state, and reports the first contradiction as text. Each check returns at its first failure,
 * so later comparisons may build on earlier ones. Numbers are taken from the captions themselves,
 * which ties the arithmetic to what is on screen. Nothing here changes the form, so the checks can
 * run between any two events.
 */
#include "WindowInvariants.h"

#include "toolkit/SysUtils.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <optional>

namespace {

// The value of a caption that must be plain decimal text: digits with an
// optional minus sign and no leading zeros.
std::optional<int> Number(const TLabel* label)
{
    int value = 0;
    // Writing the value back and comparing rejects text that parses but is not in its plain form:
    // "07" would come back as "7".
    if (!TryStrToDecimalInt(label->Caption(), value) || IntToStr(value) != label->Caption())
        return std::nullopt;
    return value;
}

QString Describe(const TLabel* label)
{
    return QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->Caption());
}

}  // namespace

bool WindowInvariants::IsLimit(const QString& text)
{
    static const QStringList limits{"10", "20", "30", "40", "50", "60", "70", "80", "90"};
    // Compares whole texts, so an empty box or "050" is no limit.
    return limits.contains(text);
}

QString WindowInvariants::Limits() const
{
    for (const TEdit* box : {form_.Max, form_.Max1}) {
        // The focus of the window, not of the application: a context menu
        // takes the latter for a moment without the box being left.
        if (form_.focusWidget() != box && !IsLimit(box->Text()))
            return QStringLiteral("limit box %1 holds \"%2\" without the focus").arg(box->objectName(), box->Text());
    }
    return {};
}

QString WindowInvariants::Exercise() const
{
    const TForm1& f = form_;
    const bool subtraction = f.Label5->Caption() == QLatin1String("-");
    if (!subtraction && f.Label5->Caption() != QLatin1String("+"))
        return QStringLiteral("operation sign ") + Describe(f.Label5);
    for (const TLabel* label : {f.lblTerm1, f.lblTerm2, f.Kontrol5}) {
        if (!Number(label))
            return QStringLiteral("not a plain number: ") + Describe(label);
    }
    // The loop above has returned for any caption without a number, so these optionals hold a
    // value.
    const int term1 = *Number(f.lblTerm1);
    const int term2 = *Number(f.lblTerm2);
    const int result = *Number(f.Kontrol5);
    const QString exercise = QStringLiteral("%1 %2 %3 = %4").arg(term1).arg(f.Label5->Caption()).arg(term2).arg(result);
    if (term1 < 0 || term2 < 0)
        return QStringLiteral("a negative term in ") + exercise;
    if (result != (subtraction ? term1 - term2 : term1 + term2))
        return QStringLiteral("wrong result in ") + exercise;
    if (!subtraction && result >= 100)
        return QStringLiteral("sum not below 100: ") + exercise;
    // The result is known to be right by now, so this catches a Term2 above Term1, as in 12 - 15 =
    // -3.
    if (subtraction && result < 0)
        return QStringLiteral("negative difference: ") + exercise;
    if (f.Label17->Caption() != (subtraction ? QLatin1String("Verschil") : QLatin1String("Som")))
        return QStringLiteral("result caption ") + Describe(f.Label17) + QStringLiteral(" for ") + exercise;
    if (!f.Som->Visible())
        return QStringLiteral("the result field is hidden");
    // Both may be hidden; only the two together are an error.
    if (f.VolgendeOefening->Visible() && f.Label10->Visible())
        return QStringLiteral("OK button and \"?!\" shown together");

    // One split field stands for the whole split: the others must agree with it, and without it
    // the split captions are not read.
    const bool split = f.Term2Invul1->Visible();
    if (f.Term2Invul2->Visible() != split || f.Invul3->Visible() != split)
        return QStringLiteral("split fields shown apart in ") + exercise;
    // The rest field needs both a split and layout 2; it must be hidden in every other case.
    if (f.Invul4->Visible() != (split && f.Model2->Checked()))
        return QStringLiteral("rest field shown against the layout in ") + exercise;
    if (!split)
        return {};
    for (const TLabel* label : {f.Term2Kontrol1, f.Term2Kontrol2, f.Label4, f.Kontrol3, f.Kontrol4}) {
        if (!Number(label))
            return QStringLiteral("not a plain number: ") + Describe(label) + QStringLiteral(" in ") + exercise;
    }
    const int first = *Number(f.Term2Kontrol1);
    const int rest = *Number(f.Term2Kontrol2);
    const int loop = *Number(f.Label4);
    const QString worked = QStringLiteral(" (split %1 and %2, loop %3)").arg(first).arg(rest).arg(loop);
    // For 42 - 17 split into 12 and 5, the parts make 17, the loop value is 42 - 12 = 30, and 30 -
    // 5 gives the result 25.
    if (first + rest != term2)
        return QStringLiteral("split parts do not make Term2 in ") + exercise + worked;
    if (loop != (subtraction ? term1 - first : term1 + first))
        return QStringLiteral("loop value does not follow from Term1 in ") + exercise + worked;
    if (result != (subtraction ? loop - rest : loop + rest))
        return QStringLiteral("the rest does not lead from the loop to the result in ") + exercise + worked;
    if (f.Kontrol3->Caption() != f.Label4->Caption() || f.Kontrol4->Caption() != f.Term2Kontrol2->Caption())
        return QStringLiteral("loop or rest solution differs from its value in ") + exercise + worked;
    return {};
}

QString WindowInvariants::Score() const
{
    const TOefening& o = form_.Oefening;
    if (o.BehaaldePunten > o.MaximumPunten)
        return QStringLiteral("points %1 above the maximum %2").arg(o.BehaaldePunten).arg(o.MaximumPunten);
    // A maximum of 0 fails too, so the count starts at 1.
    if (o.BehaaldePunten < 0 || o.MaximumPunten < 1)
        return QStringLiteral("points %1 of %2").arg(o.BehaaldePunten).arg(o.MaximumPunten);
    if (form_.Label6->Caption() != FloatToStr(o.BehaaldePunten) || form_.Label8->Caption() != FloatToStr(o.MaximumPunten))
        return QStringLiteral("the score panel shows %1 of %2 for %3 of %4")
            .arg(form_.Label6->Caption(), form_.Label8->Caption())
            .arg(o.BehaaldePunten)
            .arg(o.MaximumPunten);
    // With a maximum of 4 the exercise number must read "4".
    if (form_.Reeksteller->Caption() != FloatToStr(o.MaximumPunten))
        return QStringLiteral("exercise number %1 with maximum %2").arg(form_.Reeksteller->Caption()).arg(o.MaximumPunten);
    return {};
}

QString WindowInvariants::NoDialog() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal window is open: ") + modal->windowTitle();
    // The modal check above misses a dialog shown without blocking, so the visible top-level
    // windows are searched as well; hidden dialogs are ignored.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QDialog*>(w))
            return QStringLiteral("a dialog is open: ") + w->windowTitle();
    }
    return {};
}

QString WindowInvariants::All() const
{
    // The list is built before the loop starts, so all four checks run each time; their order
    // decides which failure is reported when several hold.
    for (const QString& broken : {Limits(), Exercise(), Score(), NoDialog()}) {
        if (!broken.isEmpty())
            return broken;
    }
    return {};
}
