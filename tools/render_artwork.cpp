// Renders the window's drawings (window/assets/*.svg) at build time, so
// that the program parses and renders no SVG when it starts. Each drawing
// is rendered at the sizes at which the window draws it, once for the plain
// pixel grid and once for a grid of twice the density, as ArtworkRendering
// says: the pixels are those that rendering at start-up gave.
//
// Each rendering is written as its bare pixels, premultiplied ARGB32 rows
// of this machine's byte order, as QImage holds them: the program borrows
// them from its resources without decoding or converting anything, and no
// rounding of the alpha channel can change a pixel on the way.
//
// With --icons it renders the program's icon for the desktop's icon theme
// instead, as PNG files of the given square sizes, with the same renderer.
//
// usage: render_artwork OUTPUT_DIR DRAWING.svg:WxH[,WxH...] ...
//   writes OUTPUT_DIR/NAME-WxH.argb and OUTPUT_DIR/NAME-WxH@2x.argb for
//   each size, NAME being the drawing's file name without ".svg";
// usage: render_artwork --icons OUTPUT_DIR DRAWING.svg SIZE...
//   writes OUTPUT_DIR/SIZExSIZE/NAME.png for each size.
#include "ArtworkRendering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

namespace {

int Fail(const QString& what)
{
    std::fprintf(stderr, "render_artwork: %s\n", qPrintable(what));
    return 1;
}

QString Argument(char* argument)
{
    return QString::fromLocal8Bit(argument);
}

int RenderForTheWindow(const QDir& out, int count, char* drawings[])
{
    for (int i = 0; i < count; ++i) {
        const QString argument = Argument(drawings[i]);
        const qsizetype colon = argument.lastIndexOf(u':');
        const QString file = argument.left(colon);
        QSvgRenderer renderer(file);
        if (colon < 0 || !renderer.isValid())
            return Fail(QStringLiteral("not a drawing with its sizes: %1").arg(argument));
        const QString name = QFileInfo(file).completeBaseName();
        for (const QString& size : argument.mid(colon + 1).split(u',')) {
            const QStringList wh = size.split(u'x');
            const QSize box(wh.value(0).toInt(), wh.value(1).toInt());
            if (wh.size() != 2 || box.isEmpty())
                return Fail(QStringLiteral("not a size: %1").arg(size));
            for (int ratio : {1, 2}) {
                const QString path =
                    out.filePath(QStringLiteral("%1-%2%3.argb").arg(name, size, ratio == 2 ? QStringLiteral("@2x") : QString()));
                const QImage image = RenderDrawing(renderer, box, ratio);
                QFile file(path);
                const auto bytes = reinterpret_cast<const char*>(image.constBits());
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes, image.sizeInBytes()) != image.sizeInBytes())
                    return Fail(QStringLiteral("cannot write %1").arg(path));
            }
        }
    }
    return 0;
}

int RenderIcons(const QDir& out, const QString& file, int count, char* sizes[])
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return Fail(QStringLiteral("not a drawing: %1").arg(file));
    const QString name = QFileInfo(file).completeBaseName();
    for (int i = 0; i < count; ++i) {
        const int size = Argument(sizes[i]).toInt();
        if (size <= 0)
            return Fail(QStringLiteral("not a size: %1").arg(Argument(sizes[i])));
        const QString folder = QStringLiteral("%1x%1").arg(size);
        const QString path = out.filePath(folder + u'/' + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !RenderDrawing(renderer, QSize(size, size), 1).save(path, "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool icons = argc > 1 && std::strcmp(argv[1], "--icons") == 0;
    const int first = icons ? 2 : 1;
    if (argc < first + (icons ? 3 : 2))
        return Fail(QStringLiteral("usage: render_artwork OUTPUT_DIR DRAWING.svg:WxH[,WxH...] ...\n"
                                   "       render_artwork --icons OUTPUT_DIR DRAWING.svg SIZE..."));
    const QDir out(Argument(argv[first]));
    if (!QDir().mkpath(out.path()))
        return Fail(QStringLiteral("cannot make %1").arg(out.path()));
    if (icons)
        return RenderIcons(out, Argument(argv[first + 1]), argc - first - 2, argv + first + 2);
    return RenderForTheWindow(out, argc - first - 1, argv + first + 1);
}
