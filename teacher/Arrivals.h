// Whether results from the pupil computers arrive on the share today: the
// check that a launcher really writes where the teacher reads. Only the
// names and dates of the files are looked at.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct Aankomst
{
    QString fout;  // why MAP cannot be looked at
    QStringList kinderen;   // those with a file of today
    QStringList computers;  // the computers those files came from
    int bestanden = 0;
    QDateTime laatste;  // the last file changed today
    QString laatsteKind;

    // What it means, in a sentence or two.
    QString Zin(const QString& map, QDate vandaag) const;
};

Aankomst KijkVandaag(const QString& map, QDate vandaag);
