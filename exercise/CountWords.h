// How many of something, in Dutch words: "1 oefening", "12 oefeningen".
// Written once for every place that counts exercises (the overview, its
// removals, the worksheet, the results writer, the teacher's window).
#pragma once

#include <QString>
#include <QStringView>

QString Aantal(qsizetype n, QStringView een, QStringView meer);

inline QString Oefeningen(qsizetype n)
{
    return Aantal(n, u"oefening", u"oefeningen");
}
