// Real mouse and keyboard input for the settings bar and the exercise
// panel, shared by the settings tests.
#pragma once

#include "support/FormFixture.h"
#include "toolkit/SysUtils.h"

#include <QClipboard>

#include <utility>

namespace settings_test {

// A left click where the learner would click: the middle of most
// controls, the round mark of a radio button.
inline void Click(const FormFixture& f, QWidget* w)
{
    QPoint local = w->rect().center();
    if (qobject_cast<QRadioButton*>(w))
        local = QPoint(6, w->height() / 2);
    QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.at(w, local));
}

inline void Type(const FormFixture& f, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(f.window(), c.toLatin1());
}

inline void PressEnter(const FormFixture& f)
{
    QTest::keyClick(f.window(), Qt::Key_Return);
}

inline TEdit* Box(const FormFixture& f, const char* name)
{
    return f.find<TEdit>(name);
}

// Types a new limit into a box and leaves it with Enter.
inline void SetLimit(const FormFixture& f, const char* box, const QString& text)
{
    Click(f, Box(f, box));
    Type(f, text);
    PressEnter(f);
}

// Types every solution into its shown answer field, as a learner who
// knows the answers would.
inline void AnswerRight(const FormFixture& f)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"Som", "Kontrol5"}, {"Term2Invul1", "Term2Kontrol1"}, {"Term2Invul2", "Term2Kontrol2"},
        {"Invul3", "Kontrol3"}, {"Invul4", "Kontrol4"}};
    for (const auto& [field, solution] : pairs) {
        TEdit* edit = f.find<TEdit>(field);
        if (!edit->Visible())
            continue;
        Click(f, edit);
        Type(f, f.find<TLabel>(solution)->Caption());
    }
}

inline void Finish(const FormFixture& f)
{
    Click(f, f.find<TLabel>("Label10"));
}

inline void FinishRight(const FormFixture& f)
{
    AnswerRight(f);
    Finish(f);
}

inline void PressOk(const FormFixture& f)
{
    Click(f, f.find<TBitBtn>("VolgendeOefening"));
}

// The score panel and the exercise number as the learner reads them.
struct Series
{
    QString number;
    QString points;
    QString maximum;
    bool operator==(const Series&) const = default;
};

inline Series SeriesOf(const FormFixture& f)
{
    return {f.find<TLabel>("Reeksteller")->Caption(), f.find<TLabel>("Label6")->Caption(),
            f.find<TLabel>("Label8")->Caption()};
}

inline char* toString(const Series& s)
{
    return qstrdup(qPrintable(QStringLiteral("exercise %1, points %2 of %3").arg(s.number, s.points, s.maximum)));
}

// The exercise on screen adds up: its shown terms, its sign and its result
// solution agree, and a subtraction takes away no more than there is.
inline bool ExerciseIsWhole(const FormFixture& f)
{
    const int term1 = StrToInt(f.find<TLabel>("lblTerm1")->Caption());
    const int term2 = StrToInt(f.find<TLabel>("lblTerm2")->Caption());
    const int result = StrToInt(f.find<TLabel>("Kontrol5")->Caption());
    const bool subtraction = f.find<TLabel>("Label5")->Caption() == QLatin1String("-");
    if (subtraction)
        return term2 <= term1 && result == term1 - term2 &&
               f.find<TLabel>("Label17")->Caption() == QLatin1String("Verschil");
    return result == term1 + term2 && f.find<TLabel>("Label17")->Caption() == QLatin1String("Som");
}

// The exercise on screen as the learner reads it: "12 - 5".
inline QString ExerciseShown(const FormFixture& f)
{
    return f.find<TLabel>("lblTerm1")->Caption() + u' ' + f.find<TLabel>("Label5")->Caption() + u' ' +
           f.find<TLabel>("lblTerm2")->Caption();
}

// Appends raw Random results given as a list to a scripted source.
inline void Script(ScriptedRandom& source, const QList<int>& values)
{
    for (int v : values)
        source.Append({v});
}

// Clicks a radio button unless it is selected already, or a check box.
inline void Choose(const FormFixture& f, const char* name)
{
    auto* radio = f->Find<TRadioButton>(QString::fromLatin1(name));
    if (radio && radio->Checked())
        return;
    Click(f, radio ? static_cast<QWidget*>(radio) : f.find<TCheckBox>(name));
}

// The nine limits that a box may hold whenever no box has the focus.
inline bool IsLimit(const QString& text)
{
    static const QStringList limits = {"10", "20", "30", "40", "50", "60", "70", "80", "90"};
    return limits.contains(text);
}

}  // namespace settings_test
