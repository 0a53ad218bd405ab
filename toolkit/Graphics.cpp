#include "Graphics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <utility>

namespace {

// Where "MS Sans Serif" or "Arial" is not installed, both are drawn with
// Liberation Sans, whose widths are close to the designed ones.
const std::pair<QString, QString> kSubstitutes[] = {
    {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
};

// The typeface that draws a family: the family itself where it is
// installed, else its substitute. Asking for the substitute at once spares
// the font database a search through the fallbacks of a missing family for
// every size and style that the window uses.
QString InstalledFamily(const QString& family)
{
    static QHash<QString, QString> installed;
    auto known = installed.constFind(family);
    if (known == installed.constEnd()) {
        QString drawn = family;
        if (!QFontDatabase::hasFamily(family)) {
            for (const auto& [missing, substitute] : kSubstitutes)
                if (missing == family)
                    drawn = substitute;
        }
        known = installed.insert(family, drawn);
    }
    return *known;
}

}  // namespace

QFont TFont::ToQFont() const
{
    QFont font(InstalledFamily(QString::fromLatin1(name)));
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
    // For fonts that do not come from the design tables: a substitute is
    // only used when the family itself cannot be found.
    for (const auto& [missing, substitute] : kSubstitutes)
        QFont::insertSubstitution(missing, substitute);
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
