#include "Graphics.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QResource>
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
// every size and style that the window uses. The installed families are
// looked up in the list of them: QFontDatabase::hasFamily would first ask
// fontconfig to resolve the name as an alias, which costs as much as
// loading a font.
QString InstalledFamily(const QString& family)
{
    static QHash<QString, QString> installed;
    auto known = installed.constFind(family);
    if (known == installed.constEnd()) {
        QString drawn = family;
        if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
            for (const auto& [missing, substitute] : kSubstitutes)
                if (missing == family)
                    drawn = substitute;
        }
        known = installed.insert(family, drawn);
    }
    return *known;
}

}  // namespace

QPalette PlainDesktopPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor mid = window.darker(130);
    const QColor greyedText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette p(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    p.setColor(QPalette::Midlight, mid.lighter(110));
    p.setColor(QPalette::Shadow, shadow);
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, placeholder);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, greyedText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The accent colour, new in Qt 6.6, is the highlight's in every group.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        p.setColor(g, QPalette::Accent, p.color(g, QPalette::Highlight));
    }
#endif
    return p;
}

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

namespace {

// The pixels that the build rendered for a box at a density of 1 or 2,
// borrowed from the resources as they lie there: premultiplied ARGB32, the
// size in the name.
QImage Rendered(const char* name, QSize box, int ratio)
{
    const QResource raw(QStringLiteral(":/artwork/%1-%2x%3%4.argb")
                            .arg(QLatin1String(name))
                            .arg(box.width())
                            .arg(box.height())
                            .arg(ratio == 2 ? QStringLiteral("@2x") : QString()));
    const QSize pixels = box * ratio;
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != bytes)
        return {};
    return QImage(raw.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QPixmap Drawing(const char* name, QSize box, qreal ratio)
{
    QImage image = Rendered(name, box, ratio > 1 ? 2 : 1);
    if (image.isNull()) {
        qWarning("the drawing %s was not rendered for %dx%d", name, box.width(), box.height());
        return {};
    }
    const QSize pixels = QSizeF(QSizeF(box) * ratio).toSize();
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon DrawnIcon(const char* name, std::initializer_list<int> sizes)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(Drawing(name, QSize(size, size), ratio));
    return icon;
}
