/*
 * Joins a number and its noun; only exactly 1 takes the singular, so 0 gets the plural.
 */
#include "exercise/CountWords.h"

QString Aantal(qsizetype n, QStringView een, QStringView meer)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? een : meer);
}
