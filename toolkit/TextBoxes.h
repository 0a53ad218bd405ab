// Edit boxes and text views: the single-line boxes that the learner types
// into, the read-only help pane and the scrolling memo.
#pragma once

#include "Controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

class TEdit : public TControlOf<QLineEdit>
{
public:
    explicit TEdit(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    void Load(const ControlRow& row) override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void KeepTextInSight();

    bool keepSelection_ = false;
};

class TRichEdit : public TControlOf<QTextEdit>
{
public:
    explicit TRichEdit(QWidget* parent);
    // Plain text in which a carriage return starts a new line.
    QString Text() const;
    void SetText(const QString& text);
    void Load(const ControlRow& row) override;
};

class TMemo : public TControlOf<QPlainTextEdit>
{
public:
    explicit TMemo(QWidget* parent);
    void Load(const ControlRow& row) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The text and its font, until the memo is first shown.
    QString pendingText_;
    TFont pendingFont_{};
};
