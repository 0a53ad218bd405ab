// What the teacher's window remembers of its last use, in the teacher's own
// account (QSettings): the places on the share and the last settings. The
// child's window keeps nothing.
#pragma once

#include "settings/SettingValues.h"

#include <QSettings>
#include <QString>

class Onthouden
{
public:
    Onthouden();

    QString Tekst(const QString& sleutel) const;
    void ZetTekst(const QString& sleutel, const QString& waarde);

    // Settings are kept as the values that give them, and read back by the
    // rules of the settings: a value that no longer reads is left out.
    StartInstellingen Instellingen(const QString& sleutel) const;
    void ZetInstellingen(const QString& sleutel, const StartInstellingen& instellingen);

    bool Schakelaar(const QString& sleutel, bool standaard) const;
    void ZetSchakelaar(const QString& sleutel, bool aan);

private:
    mutable QSettings settings_;
};
