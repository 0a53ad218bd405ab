/*
 * Stateless helpers that build the shared page layout and fonts.
 */
#include "paper/Paper.h"

QPageLayout A4Blad()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

QFont Letter(const QString& familie, qreal punten, bool vet, bool schuin)
{
    QFont font(familie);
    font.setPointSizeF(punten);
    font.setBold(vet);
    font.setItalic(schuin);
    // Hinting would fit shapes and widths to each device's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
