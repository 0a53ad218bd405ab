#include "settings/SeriesFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QString ZonderOpmerking(QString regel)
{
    if (const qsizetype hekje = regel.indexOf(u'#'); hekje >= 0)
        regel.truncate(hekje);
    return regel;
}

}  // namespace

Reeksregels LeesReeksregels(const QByteArray& inhoud)
{
    Reeksregels uit;
    // A byte-order mark is taken off by the decoder.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8(inhoud);
    if (utf8.hasError() || tekst.contains(QChar(0))) {
        uit.fout = QStringLiteral("is geen tekstbestand in UTF-8; bewaar de reeks als platte tekst.");
        return uit;
    }
    QString regels = tekst;
    regels.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    int nummer = 0;
    for (const QString& regel : regels.split(u'\n')) {
        ++nummer;
        const QStringList woorden = ZonderOpmerking(regel).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                 Qt::SkipEmptyParts);
        if (!woorden.isEmpty())
            uit.regels.append({nummer, woorden});
    }
    return uit;
}

QByteArray ReeksTekst(const StartInstellingen& instellingen, bool vergrendeld, const QStringList& opmerkingen)
{
    QString tekst;
    static const QRegularExpression regeleinde(QStringLiteral("[\\r\\n]+"));
    for (const QString& opmerking : opmerkingen)
        tekst += QStringLiteral("# ") + QString(opmerking).replace(regeleinde, QStringLiteral(" ")) + u'\n';
    for (const Instellingswaarde& w : AlsWaarden(instellingen))
        tekst += QStringLiteral("--") + w.naam + (w.waarde ? u' ' + *w.waarde : QString()) + u'\n';
    if (vergrendeld)
        tekst += QStringLiteral("--") + kVergrendeld + u'\n';
    return tekst.toUtf8();
}
