#include "Panels.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : TControlOf<QFrame>(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void TPanel::Load(const ControlRow& row)
{
    TControl::Load(row);
    outer_ = row.bevelOuter;
    inner_ = row.bevelInner;
    bevelWidth_ = row.bevelWidth;
    borderWidth_ = row.borderWidth;
    borderSingle_ = row.options & coBorderSingle;
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor light(255, 255, 255);
    const QColor shadow = clBtnShadow.ToQColor();
    // A bevel is drawn one ring of pixels at a time, the lit sides first, so
    // that the shaded sides own the two corners where they meet.
    auto bevel = [&](int width, TBevel kind) {
        const QColor lit = kind == bvRaised ? light : shadow;
        const QColor shaded = kind == bvRaised ? shadow : light;
        for (int i = 0; i < width; ++i) {
            painter.fillRect(r.left(), r.top(), r.width(), 1, lit);
            painter.fillRect(r.left(), r.top(), 1, r.height(), lit);
            painter.fillRect(r.left(), r.bottom(), r.width(), 1, shaded);
            painter.fillRect(r.right(), r.top(), 1, r.height(), shaded);
            r.adjust(1, 1, -1, -1);
        }
    };
    if (borderSingle_) {
        painter.setPen(Qt::black);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (outer_ != bvNone)
        bevel(bevelWidth_, outer_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    if (inner_ != bvNone)
        bevel(bevelWidth_, inner_);
}

TGroupBox::TGroupBox(QWidget* parent) : TControlOf<QGroupBox>(parent) {}

void TGroupBox::Load(const ControlRow& row)
{
    TControl::Load(row);
    setTitle(row.Text());
}
