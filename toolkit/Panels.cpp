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
    auto line = [&](int width, TBevel bevel) {
        for (int i = 0; i < width; ++i) {
            painter.setPen(bevel == bvRaised ? light : shadow);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bevel == bvRaised ? shadow : light);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
            r.adjust(1, 1, -1, -1);
        }
    };
    if (borderSingle_) {
        painter.setPen(Qt::black);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (outer_ != bvNone)
        line(bevelWidth_, outer_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    if (inner_ != bvNone)
        line(bevelWidth_, inner_);
}

TGroupBox::TGroupBox(QWidget* parent) : TControlOf<QGroupBox>(parent) {}

void TGroupBox::Load(const ControlRow& row)
{
    TControl::Load(row);
    setTitle(row.Text());
}
