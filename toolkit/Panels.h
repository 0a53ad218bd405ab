// Panels and frames: the controls that hold other controls, drawn with the
// bevels and borders of the design. They never take the focus themselves.
#pragma once

#include "Controls.h"

#include <QFrame>
#include <QGroupBox>

class TPanel : public TControlOf<QFrame>
{
public:
    explicit TPanel(QWidget* parent);
    bool IsContainer() const override { return true; }
    void Load(const ControlRow& row) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TFont pendingFont_{};  // a hidden panel's font, until it is first shown
    TBevel outer_ = bvNone;
    TBevel inner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool borderSingle_ = false;
};

class TGroupBox : public TControlOf<QGroupBox>
{
public:
    explicit TGroupBox(QWidget* parent);
    bool IsContainer() const override { return true; }
    void Load(const ControlRow& row) override;
};
