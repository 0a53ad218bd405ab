// The program's options in Qt's own parser, for the command line and for
// each line of a series file alike, so that both know the same options and
// refuse the same words with the same lines: Qt's Dutch ones for an option
// it does not know and a value that is missing, once Qt's Dutch texts are
// installed.
//
// Qt's own options are known as well: those that choose the platform or
// the display pass on to Qt; those that would show the window otherwise
// than it is designed (mirrored, in another style, at another place, under
// another title or icon) are refused.
#pragma once

#include "options/Options.h"

#include <QString>
#include <vector>

class QCommandLineParser;

namespace optie {
// The two switches that every way of running knows, each with a short
// name as well, and Qt's options that name the platform and the display.
inline const QString kHulp = QStringLiteral("help");
inline const QString kVersie = QStringLiteral("version");
inline const QString kPlatform = QStringLiteral("platform");
inline const QString kBeeldscherm = QStringLiteral("display");
}  // namespace optie

// Readies a parser for the program's words: every option of the table, help
// and version, and Qt's own options, "-platform" as Qt writes its own and
// "--platform" alike.
void ZetOptiesKlaar(QCommandLineParser& parser);

// The values given of these options, in their order; a repeated option
// gives its last value.
std::vector<Instellingswaarde> Waarden(const QCommandLineParser& parser, std::span<const Optie> opties);

// The first of Qt's options given that would show the window otherwise than
// it is designed; empty when none is.
QString GeweigerdeQtOptie(const QCommandLineParser& parser);

// Qt's line for what the parser refused, with where to read more.
QString Parserfout(const QCommandLineParser& parser);
// The line for a word that is no option.
QString GeenOptie(const QString& woord);
