// The class list MAP/klas.txt that the teacher writes: one child a line,
// "Naam" or "Naam;groep" with the group of the teacher's instruction.
// Blank lines and lines that start with "#" are passed over. A list saved
// by an older editor in the Western European character set is read as
// well as one in UTF-8.
#pragma once

#include <QList>
#include <QString>

struct Klasgenoot
{
    QString naam;
    QString groep;  // empty when the line gives none
    friend bool operator==(const Klasgenoot&, const Klasgenoot&) = default;
};

struct Klaslijst
{
    QList<Klasgenoot> kinderen;
    QString fout;  // one Dutch line when the list cannot be read or is empty
};

inline const QString kKlasbestand = QStringLiteral("klas.txt");

Klaslijst LeesKlas(const QString& map);

// The list out of the text of the file.
QList<Klasgenoot> KlasUitTekst(const QByteArray& inhoud);
