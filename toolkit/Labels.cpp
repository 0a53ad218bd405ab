#include "Labels.h"

#include <QPainter>

TLabel::TLabel(QWidget* parent) : TControlOf<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Labels are opaque: they fill their box with their own colour, which is
    // the parent's unless a colour of their own is set.
    setAutoFillBackground(true);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    if (!autoSize_)
        return;
    // A label that cannot be seen (it, or a panel it lies on, is hidden)
    // fits its text when it is shown: measuring a text loads its font, and
    // the info panel's texts need not be measured before it is opened.
    if (isVisibleTo(window()))
        FitText();
    else
        fitPending_ = true;
}

void TLabel::FitText()
{
    fitPending_ = false;
    const QSize size = sizeHint();
    const int right = x() + width();
    resize(size.width(), size.height());
    if (keepRightEdge_)
        move(right - size.width(), y());
}

void TLabel::showEvent(QShowEvent* e)
{
    if (fitPending_)
        FitText();
    TControlOf<QLabel>::showEvent(e);
}

void TLabel::Load(const ControlRow& row)
{
    TControl::Load(row);
    autoSize_ = !(row.options & coFixed);
    keepRightEdge_ = row.options & coRightAligned;
    setAlignment(row.HorizontalAlignment() | Qt::AlignTop);
    SetCaption(row.Text());
}

TImage::TImage(QWidget* parent) : TControlOf<QLabel>(parent) {}

void TImage::Load(const ControlRow& row)
{
    TControl::Load(row);
    picture_ = row.picture;
    icon_ = row.options & coIcon;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    // An icon keeps its standard size, with the parent showing through around
    // it; a picture is stretched to its box. The drawing is taken when it is
    // first shown and kept, so that a new exercise, which shows and hides
    // pictures, does not take it again.
    const QSize box = icon_ ? QSize(32, 32) : size();
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize().toSize() != box || drawn_.devicePixelRatio() != ratio)
        drawn_ = Drawing(picture_, box, ratio);
    QPainter(this).drawPixmap(0, 0, drawn_);
}
