/*
 * Turns the class list into children with a name and a group. LeesKlas reads the file,
 * KlasUitTekst decodes and splits it, and a list without children gets an error line as well.
 */
#include "results/ClassList.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

QList<Klasgenoot> KlasUitTekst(const QByteArray& inhoud)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8.decode(inhoud);
    // Latin-1 has a character for each byte, so this second decoding cannot fail.
    if (utf8.hasError())
        tekst = QStringDecoder(QStringDecoder::Latin1).decode(inhoud);
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    QList<Klasgenoot> kinderen;
    for (const QString& regel : tekst.split(u'\n')) {
        const QString r = regel.trimmed();
        if (r.isEmpty() || r.startsWith(u'#'))
            continue;
        // The first semicolon splits: "Jan; 4; b" gives "Jan" and "4; b".
        const qsizetype scheiding = r.indexOf(u';');
        Klasgenoot kind{(scheiding < 0 ? r : r.left(scheiding)).trimmed(),
                        scheiding < 0 ? QString() : r.mid(scheiding + 1).trimmed()};
        if (kind.naam.isEmpty())
            continue;
        // The first line of a name wins; a repeat is dropped, even with another group. Case
        // counts: "Jan" and "jan" are two children.
        const bool al = std::any_of(kinderen.cbegin(), kinderen.cend(),
                                    [&kind](const Klasgenoot& k) { return k.naam == kind.naam; });
        if (!al)
            kinderen.append(kind);
    }
    return kinderen;
}

Klaslijst LeesKlas(const QString& map)
{
    const QString pad = map + u'/' + kKlasbestand;
    QFile bestand(pad);
    if (!bestand.exists())
        return {{}, QStringLiteral("%1 bestaat niet; zet er de namen van de kinderen in, een naam per regel.").arg(pad)};
    if (!bestand.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1 kan niet gelezen worden.").arg(pad)};
    Klaslijst lijst{KlasUitTekst(bestand.read(1 << 20)), {}};
    if (lijst.kinderen.isEmpty())
        lijst.fout = QStringLiteral("%1 is leeg; zet er de namen van de kinderen in, een naam per regel.").arg(pad);
    return lijst;
}
