/*
 * Draws an SVG onto a transparent image. The painter works in box units, so a 10 by 10 box at
 * ratio 2 fills 20 by 20 pixels.
 */
#include "ArtworkRendering.h"

#include <QPainter>
#include <QSvgRenderer>

QImage RenderDrawing(QSvgRenderer& renderer, QSize box, int ratio)
{
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(box * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(box)));
    return image;
}
