// Benchmarks of playing by hand: a hint on shuffled fields of the shipped
// sets, of nine alike cards and of the sets with very many solutions, and
// counting the solutions that keep held cards.
#include "mTipp.h"
#include "saetze.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// The same 64 shuffled fields in every run.
std::vector<TLoesung> gemischteFelder()
{
    std::mt19937 zufall(2024);
    std::vector<TLoesung> felder(64);
    for (TLoesung& feld : felder) {
        std::array<int32_t, 9> karten;
        std::iota(karten.begin(), karten.end(), 0);
        std::shuffle(karten.begin(), karten.end(), zufall);
        for (int32_t p = 0; p < 9; ++p)
            feld[p] = {karten[p], static_cast<int32_t>(zufall() % 4)};
    }
    return felder;
}

// One hint per iteration, on each of the fields in turn.
void BM_tipp(benchmark::State& state)
{
    const TKartensatz satz = benchSatz(state.range(0));
    const std::vector<TLoesung> felder = gemischteFelder();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tipp(satz, felder[i++ % felder.size()]));
}
BENCHMARK(BM_tipp)->ArgName("satz")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The count the status bar shows after holding the cards at positions 2 and
// 6 as the first listed solution has them (on the set without a solution,
// as the starting order has them).
void BM_festgehalten(benchmark::State& state)
{
    const TKartensatz satz = benchSatz(state.range(0));
    const TAlleLoesungen ohne = alleLoesungen(satz);
    TFestgehalten fest;
    for (int32_t p : {2, 6})
        fest[p] = ohne.Liste.empty() ? TLage{p, 0} : ohne.Liste.front()[p];
    TAlleLoesungen e;
    for (auto _ : state)
        benchmark::DoNotOptimize(e = alleLoesungen(satz, fest));
    state.counters["Loesungen"] = static_cast<double>(e.Anzahl);
    state.counters["Knoten"] = static_cast<double>(e.Knoten);
}
BENCHMARK(BM_festgehalten)->ArgName("satz")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
