// Benchmarks of the complete search: the built-in set, the shipped sets, nine
// alike cards with hundreds of millions of solutions, and the slowest sets a
// search over many random ones found.
#include "mAlleLoesungen.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

constexpr int32_t K = 1, F = 0;

TKartensatz aus(const char* name)
{
    QString fehler;
    return TKartensatz::laden(QStringLiteral(OPLIN_ASSETS "/karten/") + QLatin1String(name), fehler)
        .value_or(TKartensatz::standard());
}

TKartensatz neunGleiche()
{
    TKartensatz satz;
    satz.Karten.fill({{{0, K}, {0, F}, {0, K}, {0, F}}});
    return satz;
}

// The slowest of 3 000 random sets with one figure only: many alike cards,
// 47 210 496 solutions.
TKartensatz eineFigur()
{
    return {{{
        {{{0, F}, {0, F}, {0, F}, {0, F}}},
        {{{0, K}, {0, F}, {0, F}, {0, K}}},
        {{{0, F}, {0, K}, {0, F}, {0, F}}},
        {{{0, K}, {0, K}, {0, K}, {0, F}}},
        {{{0, F}, {0, F}, {0, K}, {0, F}}},
        {{{0, K}, {0, F}, {0, K}, {0, F}}},
        {{{0, K}, {0, K}, {0, K}, {0, K}}},
        {{{0, F}, {0, K}, {0, K}, {0, K}}},
        {{{0, K}, {0, K}, {0, F}, {0, F}}},
    }}};
}

// The slowest of 3 000 random sets with two figures: few alike cards, many
// partial fits, 31 740 solutions.
TKartensatz zweiFiguren()
{
    return {{{
        {{{1, F}, {0, F}, {0, K}, {0, K}}},
        {{{1, F}, {0, K}, {0, K}, {1, F}}},
        {{{0, F}, {1, K}, {0, F}, {0, K}}},
        {{{0, F}, {0, F}, {0, F}, {0, K}}},
        {{{1, F}, {0, K}, {1, K}, {0, K}}},
        {{{0, K}, {1, F}, {1, F}, {0, F}}},
        {{{1, K}, {0, F}, {0, F}, {1, K}}},
        {{{1, K}, {0, F}, {0, K}, {0, K}}},
        {{{0, F}, {0, F}, {1, K}, {0, K}}},
    }}};
}

void BM_alleLoesungen(benchmark::State& state)
{
    const TKartensatz saetze[] = {TKartensatz::standard(), aus("zweiter.json"), aus("unloesbar.json"),
                                  neunGleiche(), eineFigur(), zweiFiguren()};
    const TKartensatz& satz = saetze[state.range(0)];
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
