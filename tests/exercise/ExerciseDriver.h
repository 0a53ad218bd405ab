// Puts the window into a given setting and replays exercises from scripted
// draws, for the tests of the exercise engine and of the answers.
#pragma once

#include "support/FormFixture.h"

#include <QList>
#include <QStringList>

namespace drill {

// Selects a layout the way a user does: a click on its radio button.
inline void SelectLayout(FormFixture& f, int layout)
{
    TRadioButton* button = f.find<TRadioButton>(layout == 1 ? "Model1" : "Model2");
    if (!button->Checked())
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.at(button, QPoint(6, button->height() / 2)));
}

inline void SelectOperation(FormFixture& f, const char* name)
{
    TRadioButton* button = f.find<TRadioButton>(name);
    if (!button->Checked())
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.at(button, QPoint(6, button->height() / 2)));
}

// Limits as leaving the boxes leaves them: remembered and in the boxes.
inline void SetLimits(FormFixture& f, int max, int max1)
{
    f->Oefening.GeldigeMax = QString::number(max);
    f->Oefening.GeldigeMax1 = QString::number(max1);
    f->Max->SetText(f->Oefening.GeldigeMax);
    f->Max1->SetText(f->Oefening.GeldigeMax1);
}

// Makes the next exercise from the given raw draws; fails the running test
// unless every one of them was used.
inline void MakeExercise(FormFixture& f, const QList<int>& raw)
{
    ScriptedRandom script{};
    for (int value : raw)
        script.Append({value});
    RandomSourceGuard guard(script);
    FormProbe::NieuweOefening(f.form());
    if (script.Remaining() != 0)
        QTest::qFail("not every scripted draw was used", __FILE__, __LINE__);
}

// Marks what only an exercise with a split may write (the split in the
// state and its solution captions), and what no exercise may touch (the
// last check, the remembered text of a box), and returns the state as it
// then is, for KeepsTheRest.
inline TOefening MarkUntouched(FormFixture& f)
{
    TOefening& o = f->Oefening;
    o.Splits1 = o.Splits2 = -1;
    for (TLabel* label : {f->Term2Kontrol1, f->Label4, f->Term2Kontrol2, f->Kontrol3, f->Kontrol4})
        label->SetCaption(QStringLiteral("-"));
    o.OefeningGoed = 1;
    o.OudeMax = QStringLiteral("70");
    return o;
}

// Making an exercise leaves the points, the last check and the limits
// of the boxes as they were.
inline bool KeepsTheRest(const TOefening& before, const TOefening& after)
{
    return before.BehaaldePunten == after.BehaaldePunten && before.MaximumPunten == after.MaximumPunten &&
           before.OefeningGoed == after.OefeningGoed && before.OudeMax == after.OudeMax &&
           before.OudeMax1 == after.OudeMax1 && before.GeldigeMax == after.GeldigeMax &&
           before.GeldigeMax1 == after.GeldigeMax1;
}

// Types text as key presses to the window, which hands them to the focus.
inline void Type(FormFixture& f, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(f.window(), c.toLatin1());
}

// The controls of the exercise panel whose visibility an exercise sets.
inline QStringList ShownControls(FormFixture& f)
{
    static const char* const names[] = {
        "Som", "Label3", "Label10", "VolgendeOefening", "Label2", "Label7", "Label9", "Image4", "Image5", "Image6",
        "Label4", "Label15", "Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Term2Label1", "Term2Label2",
        "Invul3Label", "Invul4Label", "Term2Kontrol1", "Term2Kontrol2", "Kontrol3", "Kontrol4", "Kontrol5",
    };
    QStringList shown;
    for (const char* name : names)
        if (f->FindControl(QString::fromLatin1(name))->Visible())
            shown << QString::fromLatin1(name);
    shown.sort();
    return shown;
}

inline QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// What an open exercise always shows.
inline QStringList Bare()
{
    return {"Som", "Label3", "Label10", "Label2"};
}

// The split, the loop and the loop value field, in both layouts.
inline QStringList Split()
{
    return {"Image6", "Term2Invul1", "Term2Invul2", "Term2Label1", "Term2Label2", "Invul3", "Invul3Label",
            "Image4", "Label15"};
}

// The rest of the worked row of layout 2.
inline QStringList WorkedRow()
{
    return {"Invul4", "Invul4Label", "Label7", "Label9"};
}

}  // namespace drill
