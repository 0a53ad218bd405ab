#include "teacher/Remembered.h"

#include <QStringList>

Onthouden::Onthouden() : settings_(QStringLiteral("rekenbrug"), QStringLiteral("leerkracht")) {}

QString Onthouden::Tekst(const QString& sleutel) const
{
    return settings_.value(sleutel).toString();
}

void Onthouden::ZetTekst(const QString& sleutel, const QString& waarde)
{
    settings_.setValue(sleutel, waarde);
}

StartInstellingen Onthouden::Instellingen(const QString& sleutel) const
{
    std::vector<Instellingswaarde> waarden;
    for (const QString& regel : settings_.value(sleutel).toStringList()) {
        const qsizetype is = regel.indexOf(u'=');
        Instellingswaarde w{regel.left(is), is < 0 ? std::nullopt : std::optional(regel.mid(is + 1))};
        // Each on its own, so that one that no longer reads leaves the rest.
        if (LeesInstellingen(std::span(&w, 1)).fout.isEmpty())
            waarden.push_back(std::move(w));
    }
    return LeesInstellingen(waarden).instellingen;
}

void Onthouden::ZetInstellingen(const QString& sleutel, const StartInstellingen& instellingen)
{
    QStringList regels;
    for (const Instellingswaarde& w : AlsWaarden(instellingen))
        regels << (w.waarde ? w.naam + u'=' + *w.waarde : w.naam);
    settings_.setValue(sleutel, regels);
}

bool Onthouden::Schakelaar(const QString& sleutel, bool standaard) const
{
    return settings_.value(sleutel, standaard).toBool();
}

void Onthouden::ZetSchakelaar(const QString& sleutel, bool aan)
{
    settings_.setValue(sleutel, aan);
}
