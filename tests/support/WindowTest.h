// The program's window as every window test drives it: made and shown as
// the program makes it (ShownForm.h), worked with real mouse and key events
// sent to the window, and judged by the invariants that hold after every
// event (WindowInvariants.h).
#pragma once

#include "RandomSources.h"
#include "ShownForm.h"
#include "WindowInvariants.h"
#include "app/Unit1.h"
#include "window/Design.h"
#include "window/Solutions.h"

#include <QApplication>
#include <QList>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <array>
#include <concepts>
#include <utility>

// Reaches the operations that the handlers of the form share.
struct FormProbe
{
    static void NieuweOefening(TForm1& f) { f.NieuweOefening(); }
    static void MaakOptelling(TForm1& f) { f.MaakOptelling(); }
    static void BerekenSplitsing(TForm1& f) { f.BerekenSplitsing(); }
    static void MaakAftrekking(TForm1& f) { f.MaakAftrekking(); }
    static void Controleer(TForm1& f) { f.Controleer(); }
    static void ToonPunten(TForm1& f) { f.ToonPunten(); }
    static void NieuweReeks(TForm1& f) { f.NieuweReeks(); }
    static void PasModelToe(TForm1& f) { f.PasModelToe(); }
};

// Fails the running test when the program would show an error box.
class NoMessageBoxes
{
public:
    NoMessageBoxes()
    {
        Application->OnShowException = [](const QString& message) {
            QTest::qFail(qPrintable(QStringLiteral("message box: ") + message), __FILE__, __LINE__);
        };
    }
    ~NoMessageBoxes() { Application->OnShowException = nullptr; }
};

// The exercise number and the score panel as the learner reads them.
struct Series
{
    QString number;
    QString points;
    QString maximum;
    bool operator==(const Series&) const = default;
};

inline char* toString(const Series& s)
{
    return qstrdup(qPrintable(QStringLiteral("exercise %1, points %2 of %3").arg(s.number, s.points, s.maximum)));
}

// Each answer field with the hidden label that holds its solution, by
// name, the result first: the window's own pairs (window/Solutions.h).
inline constexpr auto kAnswerFields = [] {
    std::array<std::pair<const char*, const char*>, design::kAnswerFields.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = {design::kAnswerFields[i].fieldName, design::kAnswerFields[i].solutionName};
    return names;
}();

// What an open exercise always shows.
inline const QStringList kBare{"Som", "Label3", "Label10", "Label2"};
// The split, the loop and the loop value field, in both layouts.
inline const QStringList kSplit{"Image6", "Term2Invul1", "Term2Invul2", "Term2Label1", "Term2Label2",
                                "Invul3", "Invul3Label", "Image4", "Label15"};
// The rest of the worked row of layout 2.
inline const QStringList kWorkedRow{"Invul4", "Invul4Label", "Label7", "Label9"};

// The scalable source of a drawing of the window, in the tests' resources.
inline QString DrawingSource(const char* drawing)
{
    return QStringLiteral(":/assets/%1.svg").arg(QLatin1String(drawing));
}

// The drawing that a picture of the window shows, by the picture's name.
inline const char* DrawingOf(const QString& picture)
{
    for (auto rows : {design::Window, design::ExercisePanel, design::SettingsBar, design::Term2Panel,
                      design::LayoutChoice, design::ScorePanel, design::InfoPanel})
        for (const ControlRow& row : rows)
            if (picture == QLatin1String(row.name))
                return row.picture;
    return nullptr;
}

inline QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

class WindowFixture : public ShownForm<TForm1>
{
public:
    // Creates the window as the program does: created, shown centred and
    // activated, so that the first exercise is on screen.
    WindowFixture()
    {
        form_ = std::make_unique<TForm1>();
        ShowAndActivate();
    }
    // The same, with a step between creation and showing, where the program
    // puts the settings of its command line.
    template <class Prepare>
        requires std::invocable<Prepare&, TForm1&>
    explicit WindowFixture(Prepare&& prepare)
    {
        form_ = std::make_unique<TForm1>();
        prepare(*form_);
        ShowAndActivate();
    }

    WindowInvariants invariants() const { return WindowInvariants(*form_); }

    // The name of the control with the focus.
    static QString focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // --- The mouse and the keyboard, through the window. -----------------

    // A click where the learner would click: the middle of most controls,
    // the round mark of a radio button.
    void click(const QWidget* w, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(window(), button, {}, at(w, MarkOf(w)));
    }
    void click(const QString& name) const { click(widget(name)); }
    void press(const QWidget* w, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(window(), button, {}, at(w, MarkOf(w)));
    }
    void release(const QWidget* w, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseRelease(window(), button, {}, at(w, MarkOf(w)));
    }
    void moveTo(const QWidget* w, QPoint local = kCentre) const { QTest::mouseMove(window(), at(w, local)); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(window(), key, modifiers);
    }
    // Types text as key presses, which the window hands to the focus.
    void type(const QString& text) const
    {
        for (QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }
    void enter() const { key(Qt::Key_Return); }
    void tab() const { key(Qt::Key_Tab); }
    void backTab() const { key(Qt::Key_Backtab, Qt::ShiftModifier); }

    // --- The settings bar. ------------------------------------------------

    // Clicks a radio button unless it is selected already; a check box
    // changes with every click.
    void choose(const QString& name) const
    {
        auto* radio = form_->Find<TRadioButton>(name);
        if (!radio || !radio->Checked())
            click(name);
    }
    // Each of the named choices in turn.
    void choose(const QStringList& names) const
    {
        for (const QString& name : names)
            choose(name);
    }
    void chooseLayout(int layout) const { choose(layout == 1 ? QStringLiteral("Model1") : QStringLiteral("Model2")); }
    // Types a new limit into a box and leaves it with Enter.
    void setLimit(const QString& box, const QString& text) const
    {
        click(box);
        type(text);
        enter();
    }
    // Limits as leaving the boxes leaves them: remembered and in the boxes.
    // No event: no new exercise, no new series.
    void rememberLimits(int max, int max1) const
    {
        form_->Oefening.GeldigeMax = QString::number(max);
        form_->Oefening.GeldigeMax1 = QString::number(max1);
        form_->Max->SetText(form_->Oefening.GeldigeMax);
        form_->Max1->SetText(form_->Oefening.GeldigeMax1);
    }

    // --- The exercise. ----------------------------------------------------

    // A source that hands out the given raw draws, for a RandomSourceGuard.
    static ScriptedRandom scripted(const QList<int>& draws)
    {
        ScriptedRandom script{};
        for (int value : draws)
            script.Append({value});
        return script;
    }
    // Makes the next exercise from the given raw draws; fails the running
    // test unless every one of them was used.
    void makeExercise(const QList<int>& draws) const
    {
        ScriptedRandom script = scripted(draws);
        RandomSourceGuard guard(script);
        FormProbe::NieuweOefening(*form_);
        if (script.Remaining() != 0)
            QTest::qFail("not every scripted draw was used", __FILE__, __LINE__);
    }
    // Types the answers along the Enter walk, with Enter between them: the
    // field of the last one keeps the focus.
    void answer(const QStringList& answers) const
    {
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (i > 0)
                enter();
            type(answers[i]);
        }
    }
    // Types every solution into its shown answer field, as a learner who
    // knows the answers would.
    void answerRight() const
    {
        for (const auto& [field, solution] : kAnswerFields) {
            auto* edit = find<TEdit>(field);
            if (!edit->Visible())
                continue;
            click(edit);
            type(find<TLabel>(solution)->Caption());
        }
    }
    void finish() const { click(form_->Label10); }
    void finishRight() const
    {
        answerRight();
        finish();
    }
    void pressOk() const { click(form_->VolgendeOefening); }

    Series series() const
    {
        return {form_->Reeksteller->Caption(), form_->Label6->Caption(), form_->Label8->Caption()};
    }
    // The exercise on screen as the learner reads it: "12 - 5".
    QString exerciseShown() const
    {
        return form_->lblTerm1->Caption() + u' ' + form_->Label5->Caption() + u' ' + form_->lblTerm2->Caption();
    }
    // The controls of the exercise panel whose visibility an exercise sets
    // that are shown, by name in order.
    QStringList shownControls() const
    {
        static const char* const names[] = {
            "Som", "Label3", "Label10", "VolgendeOefening", "Label2", "Label7", "Label9", "Image4", "Image5",
            "Image6", "Label4", "Label15", "Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Term2Label1",
            "Term2Label2", "Invul3Label", "Invul4Label", "Term2Kontrol1", "Term2Kontrol2", "Kontrol3", "Kontrol4",
            "Kontrol5",
        };
        QStringList shown;
        for (const char* name : names)
            if (find(name)->Visible())
                shown << QString::fromLatin1(name);
        return Sorted(shown);
    }

    // Marks what only an exercise with a split may write (the split in the
    // state and its solution captions), and what no exercise may touch (the
    // last check, the remembered text of a box), and returns the state as it
    // then is, for keepsTheRest.
    TOefening markUntouched() const
    {
        TForm1& f = *form_;
        TOefening& o = f.Oefening;
        o.Splits1 = o.Splits2 = -1;
        for (TLabel* label : {f.Term2Kontrol1, f.Label4, f.Term2Kontrol2, f.Kontrol3, f.Kontrol4})
            label->SetCaption(QStringLiteral("-"));
        o.OefeningGoed = 1;
        o.OudeMax = QStringLiteral("70");
        return o;
    }
    // Making an exercise leaves the points, the last check and the limits
    // of the boxes as they were.
    static bool keepsTheRest(const TOefening& before, const TOefening& after)
    {
        return before.BehaaldePunten == after.BehaaldePunten && before.MaximumPunten == after.MaximumPunten &&
               before.OefeningGoed == after.OefeningGoed && before.OudeMax == after.OudeMax &&
               before.OudeMax1 == after.OudeMax1 && before.GeldigeMax == after.GeldigeMax &&
               before.GeldigeMax1 == after.GeldigeMax1;
    }

private:
    // Radio buttons are clicked on their round mark.
    static QPoint MarkOf(const QWidget* w)
    {
        return qobject_cast<const QRadioButton*>(w) ? QPoint(6, w->height() / 2) : kCentre;
    }

};
