/*
 * Turns the text of the options into dates and periods, and says in words why a date or a folder
 * can't be used. PeriodenVoor reads both dates with LeesDatum and derives the three periods from
 * them. An error comes back as text in fout, and the periods are then not filled in.
 */
#include "overview/OverviewRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<QDate> LeesDatum(const QString& tekst)
{
    static const QRegularExpression nl(QStringLiteral(R"(^\s*(\d{1,2})-(\d{1,2})-(\d{4})\s*$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})\s*$)"));
    QDate dag;
    if (const auto m = nl.match(tekst); m.hasMatch())
        dag = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m2 = iso.match(tekst); m2.hasMatch())
        dag = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    // QDate rejects days that don't exist, such as 31-2-2026, which the pattern lets through.
    if (!dag.isValid())
        return std::nullopt;
    return dag;
}

QString DatumTekst(QDate dag)
{
    return dag.toString(QStringLiteral("d-M-yyyy"));
}

QDate BeginSchooljaar(QDate dag)
{
    // So 17-12-2026 gives 1-8-2026, and 15-3-2026 gives 1-8-2025.
    return QDate(dag.month() >= 8 ? dag.year() : dag.year() - 1, 8, 1);
}

Perioden PeriodenVoor(const OverzichtVraag& vraag)
{
    Perioden p;
    const auto lees = [&p](const QString& optie, const QString& waarde) -> std::optional<QDate> {
        if (waarde.isEmpty())
            return std::nullopt;
        const std::optional<QDate> dag = LeesDatum(waarde);
        // Keeps the first error only, so with both dates wrong the message is about --van.
        if (!dag && p.fout.isEmpty())
            p.fout = QStringLiteral("--%1 %2 is geen datum; schrijf een datum als 17-12-2026.").arg(optie, waarde);
        return dag;
    };
    const std::optional<QDate> van = lees(QStringLiteral("van"), vraag.van);
    const std::optional<QDate> tot = lees(QStringLiteral("tot"), vraag.tot);
    if (!p.fout.isEmpty())
        return p;
    const QDate eind = tot.value_or(vraag.vandaag);
    if (van && *van > eind) {
        p.fout = tot ? QStringLiteral("--van %1 ligt na --tot %2.").arg(DatumTekst(*van), DatumTekst(*tot))
                     : QStringLiteral("--van %1 ligt na vandaag.").arg(DatumTekst(*van));
        return p;
    }
    if (van) {
        p.nu = {*van, eind};
    } else {
        // The week, Monday to Sunday, that the last day falls in.
        const QDate maandag = eind.addDays(1 - eind.dayOfWeek());
        // For Thursday 17-12-2026 this gives 14 to 20 December, so the week can run on past the
        // last day.
        p.nu = {maandag, maandag.addDays(6)};
    }
    // Ends the day before nu starts and is as long: 1 to 10 December gives 21 to 30 November.
    p.vorig = {p.nu.van.addDays(-p.nu.Dagen()), p.nu.van.addDays(-1)};
    p.kind = {van.value_or(BeginSchooljaar(eind)), eind};
    return p;
}

QString WaaromGeenMap(const QString& map)
{
    const QFileInfo info(map);
    if (!info.exists())
        return QStringLiteral("de map %1 bestaat niet.").arg(map);
    if (!info.isDir())
        return QStringLiteral("%1 is geen map; geef de map met de resultaten.").arg(map);
    if (!info.isReadable() || !QDir(map).isReadable())
        return QStringLiteral("de map %1 kan niet gelezen worden.").arg(map);
    return {};
}
