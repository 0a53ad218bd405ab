/*
 * Turns each kind of remembered value into something that QSettings can hold and back again, the
 * type of the key choosing the overload. No method here reports a failure: a value that is missing
 * comes back as an empty text, no number, the default of the switch or settings without it.
 */
#include "teacher/Remembered.h"

#include <QStringList>

Onthouden::Onthouden() : settings_(QStringLiteral("rekenbrug"), QStringLiteral("leerkracht")) {}

QString Onthouden::Lees(herinnering::Tekst sleutel) const
{
    return settings_.value(sleutel.sleutel).toString();
}

void Onthouden::Zet(herinnering::Tekst sleutel, const QString& waarde)
{
    settings_.setValue(sleutel.sleutel, waarde);
}

std::optional<int> Onthouden::Lees(herinnering::Getal sleutel) const
{
    // toInt gives 0 for a missing or unreadable value too; the flag tells that from a 0 that was
    // kept.
    bool getal = false;
    const int waarde = settings_.value(sleutel.sleutel).toInt(&getal);
    return getal ? std::optional(waarde) : std::nullopt;
}

void Onthouden::Zet(herinnering::Getal sleutel, int waarde)
{
    settings_.setValue(sleutel.sleutel, waarde);
}

bool Onthouden::Lees(herinnering::Schakelaar sleutel) const
{
    return settings_.value(sleutel.sleutel, sleutel.standaard).toBool();
}

void Onthouden::Zet(herinnering::Schakelaar sleutel, bool aan)
{
    settings_.setValue(sleutel.sleutel, aan);
}

StartInstellingen Onthouden::Lees(herinnering::Instellingen sleutel) const
{
    std::vector<Instellingswaarde> waarden;
    for (const QString& regel : settings_.value(sleutel.sleutel).toStringList()) {
        // Split at the first =, so a=b=c is the name a with the value b=c. Without an = the index
        // is -1, for which left() gives the whole line, and the value is nullopt.
        const qsizetype is = regel.indexOf(u'=');
        Instellingswaarde w{regel.left(is), is < 0 ? std::nullopt : std::optional(regel.mid(is + 1))};
        // Each on its own, so that one that no longer reads leaves the rest.
        if (LeesInstellingen(std::span(&w, 1)).fout.isEmpty())
            waarden.push_back(std::move(w));
    }
    return LeesInstellingen(waarden).instellingen;
}

void Onthouden::Zet(herinnering::Instellingen sleutel, const StartInstellingen& instellingen)
{
    QStringList regels;
    // A value that is present but empty becomes the name with a bare = behind it, which keeps it
    // apart from a name without a value.
    for (const Instellingswaarde& w : AlsWaarden(instellingen))
        regels << (w.waarde ? w.naam + u'=' + *w.waarde : w.naam);
    settings_.setValue(sleutel.sleutel, regels);
}

// Kept as Base64 text, as it always was, so that a window's last size still
// reads.
QByteArray Onthouden::Lees(herinnering::Vorm sleutel) const
{
    return QByteArray::fromBase64(settings_.value(sleutel.sleutel).toString().toLatin1());
}

void Onthouden::Zet(herinnering::Vorm sleutel, const QByteArray& vorm)
{
    settings_.setValue(sleutel.sleutel, QString::fromLatin1(vorm.toBase64()));
}
