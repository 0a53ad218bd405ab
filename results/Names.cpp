#include "results/Names.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

QString VeiligeNaam(const QString& naam)
{
    QString veilig;
    veilig.reserve(naam.size());
    for (const QChar c : naam.trimmed()) {
        // What Windows refuses in a name, and what divides a path anywhere.
        static const QString kVerboden = QStringLiteral("/\\:*?\"<>|");
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || kVerboden.contains(c))
            veilig += u'_';
        else
            veilig += c;
    }
    // No way up or out of MAP, and no hidden folder; Windows drops dots and
    // blanks at the end of a name.
    while (veilig.contains(QLatin1String("..")))
        veilig.replace(QLatin1String(".."), QLatin1String("."));
    while (veilig.endsWith(u'.') || veilig.endsWith(u' '))
        veilig.chop(1);
    while (veilig.startsWith(u'.') || veilig.startsWith(u' '))
        veilig.remove(0, 1);
    return veilig.left(100);
}

QString WaaromGeenNaam(const QString& naam, const QString& optie)
{
    if (naam.trimmed().isEmpty())
        return QStringLiteral("--%1 zonder naam; geef de naam van een kind.").arg(optie);
    if (VeiligeNaam(naam).isEmpty())
        return QStringLiteral("--%1 \"%2\" is geen naam; geef de naam van een kind.").arg(optie, naam);
    return {};
}

QString Inlognaam()
{
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_name && *account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    // An account that the system's user database does not list (a
    // container, a directory service that is away) still has its name in
    // the environment of the session.
    for (const char* naam : {"USER", "LOGNAME"})
        if (const QString waarde = qEnvironmentVariable(naam); !waarde.isEmpty())
            return waarde;
    return {};
}

QString RunBestand(const QDateTime& start, const QString& computer, int vervolg)
{
    QString naam = start.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + u'_' + computer;
    if (vervolg > 1)
        naam += u'_' + QString::number(vervolg);
    return naam + QStringLiteral(".csv");
}

QString DezeComputer()
{
    const QString naam = VeiligeNaam(QSysInfo::machineHostName());
    return naam.isEmpty() ? QStringLiteral("computer") : naam;
}
