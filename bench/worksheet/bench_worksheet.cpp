// How long a worksheet takes: its exercises made by the window off screen,
// and the exercises with both of its PDFs' pages drawn and written to a
// file, for 12 exercises (the default) and 40.
#include "worksheet/SheetFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The mix that a sheet takes longest over: both operations, with splits of
// two-digit numbers.
const StartInstellingen kBeide{90, 90, false, false, Bewerking::OptellenEnAftrekken, 1};

void MakeExercises(benchmark::State& state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const Werkblad blad = MaakWerkblad(kBeide, int(state.range(0)), ++seed);
        benchmark::DoNotOptimize(blad.oefeningen.size());
    }
}
BENCHMARK(MakeExercises)->ArgName("exercises")->Arg(12)->Arg(40)->Unit(benchmark::kMillisecond);

void WriteSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("blad.pdf"));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const Werkblad blad = MaakWerkblad(kBeide, int(state.range(0)), ++seed);
        if (const QString fout = AlsRegel(SchrijfPdf(pdf, blad, true), kBladVoorbeeld); !fout.isEmpty())
            state.SkipWithError(qPrintable(fout));
    }
}
BENCHMARK(WriteSheet)->ArgName("exercises")->Arg(12)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
