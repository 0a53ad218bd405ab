/*
 * Prefixes messages with the program's name and writes locally encoded text.
 */
#include "program/Terminal.h"

QString Meldregel(const QString& tekst)
{
    return QStringLiteral("rekenbrug: ") + tekst;
}

void SchrijfNaar(std::FILE* stroom, const QString& tekst)
{
    std::fputs(tekst.toLocal8Bit().constData(), stroom);
}
