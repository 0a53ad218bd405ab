/*
 * Turns a Starter into the command that opens the child's window, in two written forms.
 * StarterArgumenten() decides which options are given, and both forms start from its list, so they
 * cannot differ in content. They differ in quoting only: AlsOpdracht() quotes for a shell,
 * AlsDesktopbestand() for Exec= and then once more for a value in the entry.
 */
#include "teacher/Launcher.h"

#include "options/Options.h"

#include <QRegularExpression>

namespace {

const QString kProgramma = QStringLiteral("rekenbrug");

QString VoorDeTerminal(const QString& woord)
{
    static const QRegularExpression gewoon(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (gewoon.match(woord).hasMatch())
        return woord;
    // Inside single quotes the shell leaves everything alone except the quote itself, which is
    // closed, escaped and opened again: Anna's becomes 'Anna'\''s'.
    return u'\'' + QString(woord).replace(QLatin1String("'"), QLatin1String("'\\''")) + u'\'';
}

// An argument of Exec= as the desktop entry format asks: quoted with double
// quotes when it holds a reserved character, with a backslash before each
// of the four that stay special inside them. A "%" is written "%%".
QString VoorExec(const QString& woord)
{
    static const QString kGereserveerd = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString w = woord;
    // Done before the early return, because a percent sign needs doubling in a word without quotes
    // too: a%b becomes a%%b.
    w.replace(u'%', QLatin1String("%%"));
    if (std::none_of(w.begin(), w.end(), [](QChar c) { return kGereserveerd.contains(c); }))
        return w;
    QString gequote;
    for (QChar c : w) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            gequote += u'\\';
        gequote += c;
    }
    return u'"' + gequote + u'"';
}

// A value of the desktop entry: one line, its backslashes doubled.
QString AlsWaarde(QString tekst)
{
    // Backslashes go first; otherwise those that the next line writes for a newline or tab would
    // be doubled as well.
    tekst.replace(u'\\', QLatin1String("\\\\"));
    tekst.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r")).replace(u'\t', QLatin1String("\\t"));
    return tekst;
}

}  // namespace

QStringList StarterArgumenten(const Starter& starter)
{
    std::vector<Instellingswaarde> waarden{{optie::kReeks, starter.reeks}};
    if (!starter.resultaten.isEmpty()) {
        waarden.push_back({optie::kResultaten, starter.resultaten});
        // Choosing a name needs the class list in the results folder, so without that folder the
        // switch is left out even when it is set.
        if (starter.kiesLeerling)
            waarden.push_back({optie::kKiesLeerling, std::nullopt});
    }
    if (starter.vergrendeld)
        waarden.push_back({optie::kVergrendeld, std::nullopt});
    return AlsArgumenten(waarden);
}

QString AlsOpdracht(const Starter& starter)
{
    QStringList woorden{kProgramma};
    for (const QString& a : StarterArgumenten(starter))
        woorden << VoorDeTerminal(a);
    return woorden.join(u' ');
}

QByteArray AlsDesktopbestand(const Starter& starter)
{
    QStringList exec{kProgramma};
    for (const QString& a : StarterArgumenten(starter))
        exec << VoorExec(a);
    const QString naam = starter.naam.trimmed().isEmpty() ? QStringLiteral("Rekenbrug") : starter.naam.trimmed();
    // Both values are filled in by one call of arg(), so a "%1" or "%2" inside the name or a path
    // is not taken for a place to fill. Exec= is escaped twice: a $ in a path is written \$ by
    // VoorExec() and \\$ in the file.
    QString tekst = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Version=1.4\n"
                                   "Name=%1\n"
                                   "Comment=Optellen en aftrekken oefenen met de reeks van deze week\n"
                                   "Exec=%2\n"
                                   "Icon=rekenbrug\n"
                                   "Terminal=false\n"
                                   "Categories=Education;Math;\n"
                                   "StartupNotify=true\n"
                                   "StartupWMClass=rekenbrug\n")
                        .arg(AlsWaarde(naam), AlsWaarde(exec.join(u' ')));
    return tekst.toUtf8();
}
