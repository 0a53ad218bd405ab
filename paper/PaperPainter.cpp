/*
 * The constructor scales the caller's painter so that one unit is a millimetre. Shapes go through
 * that scale, while text maps its rectangle to device units first and restores the painter
 * afterwards.
 */
#include "paper/PaperPainter.h"

#include <QFont>
#include <QPaintDevice>

Papier::Papier(QPainter& p) : p_(p)
{
    // At 1200 dots per inch this is about 47.24, so 10 mm becomes 472 units.
    const qreal perMm = p.device()->logicalDpiX() / 25.4;
    p_.setWorldTransform(QTransform::fromScale(perMm, perMm));
    p_.setRenderHint(QPainter::Antialiasing);
}

void Papier::Tekst(const QRectF& plaats, const QString& tekst, const QFont& font, const QColor& kleur, int schikking)
{
    const QRectF opApparaat = p_.worldTransform().mapRect(plaats);
    p_.save();
    // Under the millimetre scale the font, already sized for the device, would be enlarged again.
    p_.resetTransform();
    p_.setFont(font);
    p_.setPen(kleur);
    p_.drawText(opApparaat, schikking, tekst);
    p_.restore();
}

qreal Papier::Hoogte(const QRectF& plaats, const QString& tekst, const QFont& font, int schikking)
{
    const QTransform mm = p_.worldTransform();
    p_.save();
    p_.resetTransform();
    p_.setFont(font);
    // QPainter lays out no text for an invisible pen, and measures none.
    p_.setPen(Qt::black);
    const QRectF nodig = p_.boundingRect(mm.mapRect(plaats), schikking, tekst);
    p_.restore();
    return nodig.height() / mm.m22();
}

void Papier::Lijn(const QLineF& lijn, const QColor& kleur, qreal dikte, Qt::PenCapStyle einde)
{
    p_.setPen(QPen(kleur, dikte, Qt::SolidLine, einde));
    p_.drawLine(lijn);
}

void Papier::Vlak(const QRectF& vlak, const QColor& kleur)
{
    p_.fillRect(vlak, kleur);
}

void Papier::Stip(QPointF midden, qreal straal, const QColor& kleur)
{
    // Without a pen no outline widens the dot beyond `straal`; pen and brush stay set afterwards.
    p_.setPen(Qt::NoPen);
    p_.setBrush(kleur);
    p_.drawEllipse(midden, straal, straal);
}
