#include "Panels.h"

#include <QPainter>
#include <utility>

TPanel::TPanel(QWidget* parent) : TControlOf<QFrame>(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void TPanel::Load(const ControlRow& row)
{
    // A panel hidden by design takes its font when it is first shown. The
    // controls made on it meanwhile take the font of its parent, whose
    // glyphs start-up loads anyway, for whatever they lay out as they are
    // made (an empty memo does); each gives its own text a font of its own.
    ControlRow now = row;
    if (row.options & coHidden)
        pendingFont_ = std::exchange(now.font, TFont{});
    TControl::Load(now);
    outer_ = row.bevelOuter;
    inner_ = row.bevelInner;
    bevelWidth_ = row.bevelWidth;
    borderWidth_ = row.borderWidth;
    borderSingle_ = row.options & coBorderSingle;
}

void TPanel::showEvent(QShowEvent* e)
{
    if (pendingFont_.IsSet())
        SetFont(std::exchange(pendingFont_, TFont{}));
    TControlOf<QFrame>::showEvent(e);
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
