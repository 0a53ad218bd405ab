// Renders the window's drawings (window/assets/*.svg) at build time, so
// that the program parses and renders no SVG when it starts. Each drawing
// is rendered at the sizes at which the window draws it, once for the plain
// pixel grid and once for a grid of twice the density, with Qt's own SVG
// renderer and the painter settings that the window would use: the pixels
// are those that rendering at start-up gave.
//
// Each rendering is written as its bare pixels, premultiplied ARGB32 rows
// of this machine's byte order, as QImage holds them: the program borrows
// them from its resources without decoding or converting anything, and no
// rounding of the alpha channel can change a pixel on the way.
//
// usage: render_artwork OUTPUT_DIR DRAWING.svg:WxH[,WxH...] ...
// writes OUTPUT_DIR/NAME-WxH.argb and OUTPUT_DIR/NAME-WxH@2x.argb for each
// size, NAME being the drawing's file name without ".svg".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int Fail(const QString& what)
{
    std::fprintf(stderr, "render_artwork: %s\n", qPrintable(what));
    return 1;
}

// The drawing stretched to the box, proportions or not, on a clear
// background, at the given pixel density.
QImage Render(QSvgRenderer& renderer, QSize box, int ratio)
{
    QImage image(box * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(box)));
    return image;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return Fail(QStringLiteral("usage: render_artwork OUTPUT_DIR DRAWING.svg:WxH[,WxH...] ..."));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return Fail(QStringLiteral("cannot make %1").arg(out.path()));
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype colon = argument.lastIndexOf(u':');
        const QString file = argument.left(colon);
        QSvgRenderer renderer(file);
        if (colon < 0 || !renderer.isValid())
            return Fail(QStringLiteral("not a drawing with its sizes: %1").arg(argument));
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        const QString name = QFileInfo(file).completeBaseName();
        for (const QString& size : argument.mid(colon + 1).split(u',')) {
            const QStringList wh = size.split(u'x');
            const QSize box(wh.value(0).toInt(), wh.value(1).toInt());
            if (wh.size() != 2 || box.isEmpty())
                return Fail(QStringLiteral("not a size: %1").arg(size));
            for (int ratio : {1, 2}) {
                const QString path =
                    out.filePath(QStringLiteral("%1-%2%3.argb").arg(name, size, ratio == 2 ? QStringLiteral("@2x") : QString()));
                const QImage image = Render(renderer, box, ratio);
                QFile file(path);
                const auto bytes = reinterpret_cast<const char*>(image.constBits());
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes, image.sizeInBytes()) != image.sizeInBytes())
                    return Fail(QStringLiteral("cannot write %1").arg(path));
            }
        }
    }
    return 0;
}
