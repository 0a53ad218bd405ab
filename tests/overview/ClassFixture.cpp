/*
 * Builds a small class of made-up results on disk: a class list, a notes file and a folder of csv
 * files for each pupil with results. Oefening turns a string of verdict letters into one exercise
 * record, Schrijf writes records to a file under the common header, and MaakKlas combines them
 * into set cases, such as a file that breaks off within a line and an exercise that was not
 * finished.
 */
#include "ClassFixture.h"

#include "results/LineFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The string oordelen needs a letter for each field: G is right, F wrong, L left empty, and any
// other letter not applicable. "GFGFG" gives the answers 3, 9, 30, 9 and 32 and no point.
Oefenregel Oefening(const QString& naam, QDate dag, int nummer, const char* oordelen, int keer, int seconden,
                    bool afgemaakt)
{
    Oefenregel r;
    // Exercise 7 of Anna on 15 December 2026 gets the id rAnna-349-7. The year is not in it, so
    // the same day and number in another year would give the same id.
    r.id = QStringLiteral("r%1-%2-%3").arg(naam).arg(dag.dayOfYear()).arg(nummer);
    r.datum = dag;
    r.tijd = QTime(10, 0).addSecs(60 * nummer);
    r.leerling = naam;
    r.computer = QStringLiteral("pc");
    const bool splitsing = oordelen[0] != 'N';
    // An N in fourth place gives model 1, unless the first letter is N too: "GGGNG" is model 1
    // with 27 and 5, "NNNNG" is model 2 with 30 and 5.
    r.instelling.model = oordelen[3] == 'N' && splitsing ? 1 : 2;
    r.term1 = splitsing ? 27 : 30;
    r.term2 = 5;
    r.afgemaakt = afgemaakt;
    r.keerVraag = keer;
    r.seconden = seconden;
    // An unfinished exercise keeps the default fields and point; its letters have only set the
    // model and the terms.
    if (!afgemaakt)
        return r;
    // The right answers belong to 27 + 5, by way of 27 + 3 = 30 and 30 + 2 = 32.
    const char* juist[kVelden] = {"3", "2", "30", "2", splitsing ? "32" : "35"};
    r.afronden.gezien = true;
    bool goed = true;
    for (int v = 0; v < kVelden; ++v) {
        switch (oordelen[v]) {
        case 'G':
            r.afronden.velden[v] = {QString::fromLatin1(juist[v]), Oordeel::Goed};
            break;
        case 'F':
            r.afronden.velden[v] = {QStringLiteral("9"), Oordeel::Fout};
            goed = false;
            break;
        case 'L':
            r.afronden.velden[v] = {QString(), Oordeel::Leeg};
            goed = false;
            break;
        // A field that does not apply leaves goed alone, so "NNNNG" still earns the point.
        default:
            r.afronden.velden[v] = {QString(), Oordeel::NietVanToepassing};
        }
    }
    r.punt = goed ? 1 : 0;
    return r;
}

// Replaces an existing file and creates its folder if needed. The bytes of staart follow the last
// record as they are, without a line end, so a file can stop in the middle of a line.
void Schrijf(const QString& pad, const QList<Oefenregel>& regels, const QByteArray& staart)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(pad));
    f.write(Bestandskop());
    for (const Oefenregel& r : regels)
        f.write(AlsRegel(r));
    f.write(staart);
}

void MaakKlas(const QString& map)
{
    const QDate nov2(2026, 11, 2), ma(2026, 12, 14), di(2026, 12, 15), wo(2026, 12, 16), vorigeDi(2026, 12, 8);
    // This call serves to create the folder; opening the file again below empties it, so the
    // header does not stay in the class list.
    Schrijf(map + QStringLiteral("/klas.txt"), {});
    QFile klas(map + QStringLiteral("/klas.txt"));
    klas.open(QIODevice::WriteOnly);
    // Daan is listed but gets no results, while Cas gets results below without being listed.
    klas.write("Anna;A\nBram;B\nDaan;A\n");
    klas.close();
    QFile notities(map + QStringLiteral("/notities.txt"));
    notities.open(QIODevice::WriteOnly);
    notities.write("maandag: rekenen in groepjes\n");
    notities.close();

    Schrijf(map + QStringLiteral("/Anna/2026-11-02_10-00-00_pc.csv"), {Oefening("Anna", nov2, 1, "GGGGG", 0, 30)});
    Schrijf(map + QStringLiteral("/Anna/2026-12-14_10-00-00_pc.csv"),
            {Oefening("Anna", ma, 1, "GGGGG", 0, 30), Oefening("Anna", ma, 2, "GGGGG", 0, 30),
             Oefening("Anna", ma, 3, "GGGGG", 0, 30), Oefening("Anna", ma, 4, "GGGGG", 0, 30)});
    // The write of exercises 7 and 8 failed after the server had stored 7
    // and half of 8: the run went on in a file of its own with both.
    const Oefenregel zeven = Oefening("Anna", di, 7, "FGFGF", 0, 30);
    const Oefenregel acht = Oefening("Anna", di, 8, "FFFFF", 1, 30);
    Schrijf(map + QStringLiteral("/Anna/2026-12-15_10-00-00_pc.csv"),
            {Oefening("Anna", di, 5, "GGGGG", 1, 30), Oefening("Anna", di, 6, "GGGGG", 1, 30), zeven},
            AlsRegel(acht).left(40));
    // Exercise 7 now stands in two files under one id, and exercise 8 is whole only in this one.
    Schrijf(map + QStringLiteral("/Anna/2026-12-15_10-00-00_pc_2.csv"), {zeven, acht});
    Schrijf(map + QStringLiteral("/Anna/2026-12-16_10-00-00_pc.csv"),
            {Oefening("Anna", wo, 9, "GFGFG", 0, 30), Oefening("Anna", wo, 10, "GGFGF", 0, 30),
             Oefening("Anna", wo, 11, "LLLLG", 0, 30), Oefening("Anna", wo, 12, "NNNNG", 0, 30)});
    Schrijf(map + QStringLiteral("/Anna/2026-12-17_10-00-00_pc.csv"), {Oefening("Anna", kVandaag, 13, "GGGGG", 2, 20, false)});

    // Bram has ten exercises of 60 seconds on one Tuesday and five on the next, so 10 minutes
    // against 5. Cas does ten of 30 seconds, also 5 minutes.
    QList<Oefenregel> bramVorig, bramNu, cas;
    for (int i = 1; i <= 10; ++i)
        bramVorig << Oefening("Bram", vorigeDi, i, "GGGNG", 0, 60);
    for (int i = 1; i <= 5; ++i)
        bramNu << Oefening("Bram", di, i, "GGGNG", 0, 60);
    for (int i = 1; i <= 10; ++i)
        cas << Oefening("Cas", wo, i, "GGGNG", 0, 30);
    Schrijf(map + QStringLiteral("/Bram/2026-12-08_09-00-00_pc.csv"), bramVorig);
    Schrijf(map + QStringLiteral("/Bram/2026-12-15_09-00-00_pc.csv"), bramNu);
    Schrijf(map + QStringLiteral("/Cas/2026-12-16_09-00-00_pc.csv"), cas);
}
