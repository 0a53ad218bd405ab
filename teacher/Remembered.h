// What the teacher's window remembers of its last use, in the teacher's own
// account (QSettings): the places on the share, the last settings and
// choices, the window's size and page. Every key is declared here, once,
// with the kind of value that it holds; the child's window keeps nothing.
#pragma once

#include "settings/SettingValues.h"

#include <QByteArray>
#include <QLatin1String>
#include <QSettings>
#include <QString>
#include <optional>

namespace herinnering {

// A file or a folder.
struct Tekst
{
    QLatin1String sleutel;
};
// A whole number.
struct Getal
{
    QLatin1String sleutel;
};
struct Schakelaar
{
    QLatin1String sleutel;
    bool standaard;
};
// Settings of the child's window, kept as the values that give them.
struct Instellingen
{
    QLatin1String sleutel;
};
// What the window keeps of itself (its size and place).
struct Vorm
{
    QLatin1String sleutel;
};

// The page "De reeks van deze week" and the launcher.
inline constexpr Tekst kReeksbestand{QLatin1String("reeks/bestand")};
inline constexpr Instellingen kReeksinstellingen{QLatin1String("reeks/instellingen")};
inline constexpr Schakelaar kReeksVergrendeld{QLatin1String("reeks/vergrendeld"), true};
inline constexpr Tekst kStartermap{QLatin1String("starter/map")};
// The page "Werkblad maken".
inline constexpr Instellingen kWerkbladinstellingen{QLatin1String("werkblad/instellingen")};
inline constexpr Getal kWerkbladAantal{QLatin1String("werkblad/aantal")};
inline constexpr Schakelaar kWerkbladAntwoorden{QLatin1String("werkblad/antwoorden"), true};
inline constexpr Tekst kWerkbladmap{QLatin1String("werkblad/map")};
// The page "Resultaten".
inline constexpr Tekst kResultatenmap{QLatin1String("resultaten/map")};
inline constexpr Tekst kOverzichtmap{QLatin1String("resultaten/pdfmap")};
// The window.
inline constexpr Vorm kVenstervorm{QLatin1String("venster/vorm")};
inline constexpr Getal kVensterpagina{QLatin1String("venster/pagina")};

}  // namespace herinnering

class Onthouden
{
public:
    Onthouden();

    QString Lees(herinnering::Tekst sleutel) const;
    void Zet(herinnering::Tekst sleutel, const QString& waarde);

    // Nothing when none is kept or what is kept is no number. An earlier
    // version kept numbers as text: those read as well.
    std::optional<int> Lees(herinnering::Getal sleutel) const;
    void Zet(herinnering::Getal sleutel, int waarde);

    bool Lees(herinnering::Schakelaar sleutel) const;
    void Zet(herinnering::Schakelaar sleutel, bool aan);

    // Read back by the rules of the settings: a value that no longer reads
    // is left out.
    StartInstellingen Lees(herinnering::Instellingen sleutel) const;
    void Zet(herinnering::Instellingen sleutel, const StartInstellingen& instellingen);

    QByteArray Lees(herinnering::Vorm sleutel) const;
    void Zet(herinnering::Vorm sleutel, const QByteArray& vorm);

private:
    mutable QSettings settings_;
};
