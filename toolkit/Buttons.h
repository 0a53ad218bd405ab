// Buttons and choices: the bitmap buttons, radio buttons that group by
// their parent, and check boxes with their caption at the left.
#pragma once

#include "Controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

class TRadioButton : public TControlOf<QRadioButton>
{
public:
    explicit TRadioButton(QWidget* parent);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    void Load(const ControlRow& row) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    // The whole box answers the mouse, not only the mark and the caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class TCheckBox : public TControlOf<QCheckBox>
{
public:
    explicit TCheckBox(QWidget* parent);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    void Load(const ControlRow& row) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class TBitBtn : public TControlOf<QPushButton>
{
public:
    explicit TBitBtn(QWidget* parent);
    bool Default = false;
    void Load(const ControlRow& row) override;

protected:
    bool ClicksOnRelease() const override { return false; }
    void keyPressEvent(QKeyEvent* e) override;
};
