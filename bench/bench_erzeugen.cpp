// Benchmarks of designing a puzzle: generating a set of each difficulty (a
// new seed each time, so the figure is the mean over seeds), rating a set,
// and the list "Eindeutig machen" of an ambiguous one.
#include "mEindeutig.h"
#include "mErzeugen.h"
#include "saetze.h"

#include <benchmark/benchmark.h>

namespace {

void BM_erzeugen(benchmark::State& state)
{
    const auto stufe = static_cast<TStufe>(state.range(0));
    uint64_t seed = 0;
    int64_t versuche = 0;
    for (auto _ : state) {
        const TErzeugt e = erzeugen(stufe, ++seed);
        versuche += e.Versuche;
        benchmark::DoNotOptimize(e.Satz);
    }
    state.counters["Versuche"] = static_cast<double>(versuche) / static_cast<double>(seed);
}
BENCHMARK(BM_erzeugen)
    ->ArgName("stufe")  // 0 leicht, 1 mittel, 2 schwer, 3 beliebig
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

// The sets of benchSatz, and 6 a generated set "schwer".
TKartensatz satz(int64_t nr) { return nr == 6 ? erzeugen(TStufe::Schwer, 1).Satz : benchSatz(nr); }

void BM_schwierigkeit(benchmark::State& state)
{
    const TKartensatz s = satz(state.range(0));
    TSchwierigkeit e;
    for (auto _ : state)
        benchmark::DoNotOptimize(e = schwierigkeit(s));
    state.counters["Suchbaum"] = static_cast<double>(e.Suchbaum);
    state.counters["Beinahe"] = static_cast<double>(e.Beinahe);
}
BENCHMARK(BM_schwierigkeit)->ArgName("satz")->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// What the card editor computes after each change of an ambiguous set.
void BM_eindeutigMachen(benchmark::State& state)
{
    const TKartensatz s = satz(state.range(0));
    const TAlleLoesungen alle = alleLoesungen(s);
    std::size_t vorschlaege = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(vorschlaege = eindeutigMachen(s, alle).size());
    state.counters["Vorschlaege"] = static_cast<double>(vorschlaege);
}
BENCHMARK(BM_eindeutigMachen)->ArgName("satz")->Arg(0)->DenseRange(3, 5)->Unit(benchmark::kMillisecond);

}  // namespace
