// Benchmarks of the searches' hot paths: one bruteturn, one random step with its total, one field total.
#include "mOplin.h"
#include "mZufall.h"
#include "mZufallsschritt.h"

#include <benchmark/benchmark.h>

namespace {

// With the window shown, every changed total also repaints the label.
void BM_bruteturn(benchmark::State& state)
{
    TOplin o;
    if (state.range(0))
        o.show();
    for (auto _ : state) {
        state.PauseTiming();
        o.Spielfeld->reset();
        o.Verlauf.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(state.range(1) ? o.bruteturnSchnell() : o.bruteturnSchrittweise());
    }
    state.counters["Drehungen/s"] = benchmark::Counter(349524.0 * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_bruteturn)->ArgNames({"sichtbar","schnell"})->Args({0,0})->Args({0,1})->Args({1,0})->Unit(benchmark::kMillisecond);

// One step of randomsolve: a swap, two orientations, and the total it tests.
void BM_randomsolveSchritt(benchmark::State& state)
{
    TOplin o;
    Zufall::setSeed(1);
    for (auto _ : state) {
        zufallsschritt(*o.Spielfeld);
        benchmark::DoNotOptimize(o.Spielfeld->tablepoints());
    }
}
BENCHMARK(BM_randomsolveSchritt);

void BM_tablepoints(benchmark::State& state)
{
    TOplin o;
    for (auto _ : state)
        benchmark::DoNotOptimize(o.Spielfeld->tablepoints());
}
BENCHMARK(BM_tablepoints);

}  // namespace
