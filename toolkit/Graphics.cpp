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

QIcon RenderIcon(const QString& picture, std::initializer_list<int> sizes)
{
    QSvgRenderer renderer(picture);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const int size : sizes) {
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
