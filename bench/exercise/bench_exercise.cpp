// How long it takes to make an exercise: the draw of the terms alone, and
// a whole new exercise on the window, with and without painting the panel.
#include "exercise/Drawing.h"
#include "support/WindowTest.h"

#include <benchmark/benchmark.h>

namespace {

void DrawAddition(benchmark::State& state)
{
    Randomize();
    const Grenzen grenzen{int(state.range(0)), int(state.range(1)), false, false};
    TOefening oefening;
    long pairs = 0;
    for (auto _ : state) {
        pairs += TrekOptelling(oefening, grenzen);
        benchmark::DoNotOptimize(oefening.Uitkomst);
    }
    state.counters["pairs"] = benchmark::Counter(double(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DrawAddition)->Args({10, 10})->Args({30, 10})->Args({90, 90});

void DrawSubtraction(benchmark::State& state)
{
    Randomize();
    const Grenzen grenzen{int(state.range(0)), int(state.range(1)), state.range(2) != 0, false};
    TOefening oefening;
    long pairs = 0;
    for (auto _ : state) {
        pairs += TrekAftrekking(oefening, grenzen);
        benchmark::DoNotOptimize(oefening.Uitkomst);
    }
    state.counters["pairs"] = benchmark::Counter(double(pairs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DrawSubtraction)->Args({20, 20, 0})->Args({90, 90, 0})->Args({90, 90, 1});

// The window with a layout, an operation and limits chosen as a user does.
std::unique_ptr<WindowFixture> Window(int layout, TRadioButton* TForm1::*operation, int max, int max1)
{
    auto f = std::make_unique<WindowFixture>();
    TForm1& form = f->form();
    (form.*operation)->SetChecked(true);
    (layout == 1 ? form.Model1 : form.Model2)->SetChecked(true);
    form.Oefening.GeldigeMax = QString::number(max);
    form.Oefening.GeldigeMax1 = QString::number(max1);
    form.Max->SetText(form.Oefening.GeldigeMax);
    form.Max1->SetText(form.Oefening.GeldigeMax1);
    return f;
}

TRadioButton* TForm1::*const kOperations[] = {&TForm1::Optellen, &TForm1::Aftrekken, &TForm1::OptellenEnAftrekken};

void NewExercise(benchmark::State& state)
{
    auto f = Window(int(state.range(0)), kOperations[state.range(1)], 30, 20);
    for (auto _ : state)
        FormProbe::NieuweOefening(f->form());
}
BENCHMARK(NewExercise)
    ->ArgNames({"layout", "operation"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Unit(benchmark::kMicrosecond);

// The new exercise painted: the whole exercise panel drawn at once.
void NewExerciseOnScreen(benchmark::State& state)
{
    auto f = Window(int(state.range(0)), kOperations[state.range(1)], 30, 20);
    for (auto _ : state) {
        FormProbe::NieuweOefening(f->form());
        (*f)->Panel1->repaint();
    }
}
BENCHMARK(NewExerciseOnScreen)
    ->ArgNames({"layout", "operation"})
    ->Args({1, 0})
    ->Args({2, 2})
    ->Unit(benchmark::kMicrosecond);

// Painting one picture of the panel: the loop, the largest of them.
void PaintLoopPicture(benchmark::State& state)
{
    auto f = Window(1, &TForm1::Optellen, 10, 10);
    for (auto _ : state)
        f->form().Image4->repaint();
}
BENCHMARK(PaintLoopPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
