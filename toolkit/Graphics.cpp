#include "Graphics.h"

QFont TFont::ToQFont() const
{
    QFont font(QString::fromLatin1(name));
    font.setPixelSize(height);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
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
