// The window's voice for a screen reader: a notification that belongs to
// the window but shows nothing on the screen. A reader speaks a
// notification as it appears, so saying a text shows it anew with that
// text. It is the one way to tell a reader of a change without moving the
// focus: a reader speaks a changed name or description only of the focused
// control (and Qt 6.4 sends them without the new text), and a reader that
// speaks the focused control cannot be made to speak it again.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class THerald : public QObject
{
    Q_OBJECT

public:
    explicit THerald(QWidget* window);

    // The herald of the window, or nullptr.
    static THerald* Of(const QWidget* window);

    // What it said last; a reader reads it as the notification's name.
    QString Text() const { return text_; }
    // Between two texts it is hidden for a moment, so that every text
    // appears.
    bool Speaking() const { return speaking_; }

    void Say(const QString& text);

signals:
    // Each text, as it is said.
    void Said(const QString& text);

private:
    void Appear(bool speaking);

    QString text_;
    bool speaking_ = false;
};
