// Benchmarks of the complete search: the built-in set, the shipped sets, nine
// alike cards with hundreds of millions of solutions, and the slowest sets a
// search over many random ones found.
#include "mAlleLoesungen.h"
#include "saetze.h"

#include <benchmark/benchmark.h>

namespace {

void BM_alleLoesungen(benchmark::State& state)
{
    using namespace saetze;
    const TKartensatz alle[] = {TKartensatz::standard(), aus("zweiter.json"), aus("unloesbar.json"),
                                neunGleiche(),           eineFigur(),         zweiFiguren()};
    const TKartensatz& satz = alle[state.range(0)];
    TAlleLoesungen e;
    for (auto _ : state)
        benchmark::DoNotOptimize(e = alleLoesungen(satz));
    state.counters["Loesungen"] = static_cast<double>(e.Anzahl);
    state.counters["Knoten"] = static_cast<double>(e.Knoten);
}
BENCHMARK(BM_alleLoesungen)
    ->ArgName("satz")  // 0 built-in, 1 zweiter, 2 unloesbar, 3 nine alike, 4 one figure, 5 two figures
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
