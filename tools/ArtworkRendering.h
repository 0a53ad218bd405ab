// How a drawing of the window is rendered for a box: stretched to it,
// proportions or not, on a clear background, antialiased, at a pixel
// density, into the premultiplied pixels that the program draws with.
// render_artwork renders the program's drawings with it at build time, and
// the tests compare the build's renderings with it.
#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

QImage RenderDrawing(QSvgRenderer& renderer, QSize box, int ratio);
