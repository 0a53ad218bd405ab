#include "paper/Paper.h"

QFont Letter(const QString& familie, qreal punten, bool vet, bool schuin)
{
    QFont font(familie);
    font.setPointSizeF(punten);
    font.setBold(vet);
    font.setItalic(schuin);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
