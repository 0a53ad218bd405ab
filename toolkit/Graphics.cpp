#include "Graphics.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QFont TFont::ToQFont() const
{
    QFont font(QString::fromLatin1(name));
    font.setPixelSize(height);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    // Every text of the window is Western European, which the typeface
    // covers: no fallback typefaces need looking up for missing characters.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

Qt::CursorShape ToCursorShape(TCursor cursor)
{
    return cursor == crNoDrop ? Qt::ForbiddenCursor : Qt::ArrowCursor;
}

void InstallFontSubstitutes()
{
    // A substitute is only used when the family itself cannot be found.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QPixmap RenderPicture(const QString& picture, QSize size, qreal ratio)
{
    QPixmap pixmap(QSizeF(QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(picture);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon RenderIcon(const QString& picture, std::initializer_list<int> sizes)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(RenderPicture(picture, QSize(size, size), ratio));
    return icon;
}
