// A monkey at the keyboard and the mouse of the main window: each step is
// one real input event, drawn at random from a seeded generator, so that a
// seed replays the same run.
#pragma once

#include "support/WindowTest.h"

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

class Monkey
{
public:
    Monkey(const WindowFixture& fixture, quint64 seed);

    // Sends one event and tells what it was.
    QString Step();
    // Whether that event typed into the control with the focus: a key other
    // than Enter and Tab, or a paste.
    bool Typed() const { return typed_; }

private:
    QString Click(Qt::MouseButton button);
    QString DoubleClick();
    QString Move();
    QString Press();
    QString Release();
    QString Enter();
    QString Tab();
    QString OtherKey();
    QString MouseKey();
    QString LetGoOfKey();
    QString TypeText();
    QString TypeAnswer();
    QString AnswerAll();
    QString Paste();

    // A point to aim at: mostly the middle or some other point of a control
    // that is shown, sometimes anywhere in the window; never the STOP
    // picture, which would end the run.
    QPoint Target(QString& what);
    QString RandomText(int length);
    void TypeCharacter(QChar c);
    int Below(int n) { return int(random_() % unsigned(n)); }

    const WindowFixture& f_;
    std::mt19937_64 random_;
    std::vector<QWidget*> controls_;  // each control once, the ones that respond to input more often
    QWidget* stop_ = nullptr;
    bool held_ = false;               // the left button is down
    Qt::Key heldKey_ = Qt::Key_unknown;  // a key held down across other events
    bool typed_ = false;
};
