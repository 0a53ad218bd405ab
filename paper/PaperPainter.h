// The one painter of the pages that the program prints (a worksheet, the
// overview): everything placed in millimetres from the top-left corner of
// the page, text written in points. Lines and shapes are drawn through the
// painter's own scale, text in the device's units, so that a point is a
// point on a PDF of 1200 dots per inch as in a preview on the screen.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>

class QFont;

class Papier
{
public:
    // Sets the painter to millimetres and smooth lines.
    explicit Papier(QPainter& p);

    // The painter, in millimetres, for what only one page draws.
    QPainter& painter() { return p_; }

    // Text in a rectangle, placed by `schikking` (Qt::AlignmentFlag and
    // Qt::TextFlag).
    void Tekst(const QRectF& plaats, const QString& tekst, const QFont& font, const QColor& kleur,
               int schikking = Qt::AlignCenter);
    // The height in millimetres that the text takes in `plaats`, laid out
    // by `schikking` (wrapped with Qt::TextWordWrap).
    qreal Hoogte(const QRectF& plaats, const QString& tekst, const QFont& font, int schikking);

    void Lijn(const QLineF& lijn, const QColor& kleur, qreal dikte, Qt::PenCapStyle einde = Qt::SquareCap);
    void Vlak(const QRectF& vlak, const QColor& kleur);
    void Stip(QPointF midden, qreal straal, const QColor& kleur);

private:
    QPainter& p_;
};
