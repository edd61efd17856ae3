// Benchmarks of designing a puzzle: generating a set of each difficulty (a
// new seed each time, so the figure is the mean over seeds), rating a set,
// the list "Eindeutig machen" of an ambiguous one and its steps where no
// single change helps, completing a prescription, and a set's code.
#include "mCode.h"
#include "mEindeutig.h"
#include "mErzeugen.h"
#include "mVorgabe.h"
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

// The steps of three kinds of card, which no single change makes unique.
void BM_schritteZurEindeutigkeit(benchmark::State& state)
{
    const TKartensatz s = dreiArten();
    const TAlleLoesungen alle = alleLoesungen(s);
    for (auto _ : state)
        benchmark::DoNotOptimize(schritteZurEindeutigkeit(s, alle));
}
BENCHMARK(BM_schritteZurEindeutigkeit)->Unit(benchmark::kMillisecond);

// A generated set "mittel" with the sides of its last range(0) cards open, a new seed each time.
void BM_ergaenzen(benchmark::State& state)
{
    const TKartensatz s = erzeugen(TStufe::Mittel, 1).Satz;
    std::array<std::array<bool, 4>, 9> behalten{};
    for (int32_t k = 0; k < 9 - static_cast<int32_t>(state.range(0)); ++k)
        behalten[k].fill(true);
    const TVorgabe v = vorgabeAus(s, behalten);
    uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ergaenzen(v, TStufe::Beliebig, ++seed));
}
BENCHMARK(BM_ergaenzen)->ArgName("offen")->Arg(9)->Arg(5)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_codeHinUndZurueck(benchmark::State& state)
{
    const TKartensatz s = benchSatz(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ausCode(code(s)));
}
BENCHMARK(BM_codeHinUndZurueck)->Unit(benchmark::kMicrosecond);

}  // namespace
