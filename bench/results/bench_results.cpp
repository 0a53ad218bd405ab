// What keeping the results costs: one line written and synced on a local
// disk, until the writer says that it is there; a new exercise with a
// repaint of the panel with the results kept (the window's thread only hands
// the line over) beside the same without them; and the overview of a class
// year, 30 children, 200 days of 100 exercises (600,000 lines in 6,000
// files), made by the generator below in a scratch folder, with the peak
// memory of the process.
//
//   build/bench/results/bench_results --benchmark_filter=Overview
//   REKENBRUG_BENCH_MAP=/var/tmp/klasjaar keeps the class year for the
//   next run (it is made only when the folder does not exist).
#include "overview/OverviewMode.h"
#include "results/LineFormat.h"
#include "results/Recorder.h"
#include "results/Writer.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <condition_variable>
#include <mutex>
#include <random>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

double PiekGeheugenMB()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return gebruik.ru_maxrss / 1024.0;
}

// Waits until the writer says that a line is in MAP.
struct Ontvangst
{
    std::mutex m;
    std::condition_variable cv;
    long aantal = 0;
    void Tel()
    {
        {
            std::lock_guard slot(m);
            ++aantal;
        }
        cv.notify_all();
    }
    void WachtOp(long n)
    {
        std::unique_lock slot(m);
        cv.wait(slot, [&] { return aantal >= n; });
    }
};

Oefenregel Voorbeeldregel(std::mt19937& kans, const QString& naam, QDate dag, int nummer)
{
    static constexpr Oordeel kKeuze[] = {Oordeel::Goed, Oordeel::Goed, Oordeel::Goed, Oordeel::Goed,
                                         Oordeel::Goed, Oordeel::Fout, Oordeel::Leeg};
    Oefenregel r;
    r.id = QStringLiteral("r%1-%2-%3").arg(naam).arg(dag.toJulianDay()).arg(nummer);
    r.datum = dag;
    r.tijd = QTime(9, 0).addSecs(nummer * 20);
    r.leerling = naam;
    r.computer = QStringLiteral("lokaal-12");
    r.instelling = {30, 20, false, false, QStringLiteral("optellen en aftrekken"), 2};
    r.term1 = 27;
    r.term2 = 5;
    r.min = kans() % 3 == 0;
    r.afgemaakt = kans() % 20 != 0;
    r.keerVraag = int(kans() % 3);
    r.seconden = int(5 + kans() % 40);
    for (Moment* m : {&r.eersteVraag, &r.afronden}) {
        if (m == &r.afronden && !r.afgemaakt)
            break;
        if (m == &r.eersteVraag && r.keerVraag == 0)
            continue;
        m->gezien = true;
        bool goed = true;
        for (Invulling& v : m->velden) {
            v.oordeel = kKeuze[kans() % 7];
            v.getypt = v.oordeel == Oordeel::Leeg ? QString() : QStringLiteral("30");
            goed = goed && v.oordeel == Oordeel::Goed;
        }
        if (m == &r.afronden)
            r.punt = goed;
    }
    return r;
}

// A class year of results, as thirty children leave it in MAP.
QString KlasJaar()
{
    static QTemporaryDir tijdelijk;
    const QString gegeven = qEnvironmentVariable("REKENBRUG_BENCH_MAP");
    const QString map = gegeven.isEmpty() ? tijdelijk.path() + QStringLiteral("/klas") : gegeven;
    if (QFileInfo::exists(map))
        return map;
    std::mt19937 kans(2026);
    const QDate eerste(2025, 9, 1);
    for (int kind = 0; kind < 30; ++kind) {
        const QString naam = QStringLiteral("Kind %1").arg(kind + 1);
        QDir().mkpath(map + u'/' + naam);
        int dagen = 0;
        for (QDate dag = eerste; dagen < 200; dag = dag.addDays(1)) {
            if (dag.dayOfWeek() > 5)
                continue;
            ++dagen;
            QByteArray inhoud = Bestandskop();
            for (int i = 0; i < 100; ++i)
                inhoud += AlsRegel(Voorbeeldregel(kans, naam, dag, i));
            QFile f(QStringLiteral("%1/%2/%3_09-00-00_lokaal-12.csv").arg(map, naam, dag.toString(Qt::ISODate)));
            f.open(QIODevice::WriteOnly);
            f.write(inhoud);
        }
    }
    return map;
}

void LineWrittenAndSynced(benchmark::State& state)
{
    QTemporaryDir map, data;
    QString fout;
    auto schrijver = Resultatenschrijver::Open({map.path(), QStringLiteral("Anna"), QStringLiteral("pc"),
                                                QDateTime::currentDateTime(), data.path()},
                                               10s, fout);
    if (!schrijver) {
        state.SkipWithError(qPrintable(fout));
        return;
    }
    Ontvangst ontvangst;
    schrijver->OpInMap = [&ontvangst](const QString&) { ontvangst.Tel(); };
    std::mt19937 kans(1);
    const QByteArray regel = AlsRegel(Voorbeeldregel(kans, QStringLiteral("Anna"), QDate(2026, 12, 17), 1));
    long n = 0;
    for (auto _ : state) {
        schrijver->Schrijf(QString::number(n), regel);
        ontvangst.WachtOp(++n);
    }
    schrijver->Sluit(10s);
}
BENCHMARK(LineWrittenAndSynced)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A new exercise painted, with the exercise it replaces recorded and handed
// to the writer (arg 1), or without the results (arg 0).
void NewExerciseOnScreen(benchmark::State& state)
{
    QTemporaryDir map, data;
    WindowFixture f;
    f.chooseLayout(2);
    f.choose(QStringLiteral("OptellenEnAftrekken"));
    f.rememberLimits(30, 20);
    std::unique_ptr<Resultatenschrijver> schrijver;
    std::unique_ptr<Oefeningvolger> volger;
    if (state.range(0) == 1) {
        QString fout;
        schrijver = Resultatenschrijver::Open({map.path(), QStringLiteral("Anna"), QStringLiteral("pc"),
                                               QDateTime::currentDateTime(), data.path()},
                                              10s, fout);
        volger = std::make_unique<Oefeningvolger>(f.form(), QStringLiteral("Anna"), QStringLiteral("pc"),
                                                  [&schrijver](const Oefenregel& r) { schrijver->Schrijf(r.id, AlsRegel(r)); });
    }
    for (auto _ : state) {
        FormProbe::NieuweOefening(f.form());
        f->Panel1->repaint();
    }
    volger.reset();
    if (schrijver)
        schrijver->Sluit(10s);
}
BENCHMARK(NewExerciseOnScreen)->ArgName("results")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void OverviewOfAClassYear(benchmark::State& state)
{
    const QString map = KlasJaar();
    OverzichtVraag vraag;
    vraag.map = map;
    vraag.van = QStringLiteral("1-9-2025");
    vraag.vandaag = QDate(2026, 6, 30);
    const double voor = PiekGeheugenMB();
    for (auto _ : state) {
        const Uitkomst u = Overzicht(vraag);
        if (u.status != 0 || !u.fouten.isEmpty())
            state.SkipWithError("the overview failed");
        benchmark::DoNotOptimize(u.uit.size());
    }
    state.counters["peak_rss_MB"] = PiekGeheugenMB();
    state.counters["rss_before_MB"] = voor;
}
BENCHMARK(OverviewOfAClassYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
