// Benchmarks of the searches: the figures a user waits for (the whole brute
// force, steps per second of randomsolve) and the loops inside them, the
// fast paths beside the plain loops they replace.
#include "mFeldmodell.h"
#include "mOplin.h"
#include "mZufall.h"
#include "mZufallsschritt.h"
#include "saetze.h"

#include <QCoreApplication>
#include <QTimer>
#include <sys/resource.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Cards in orientations other than 0: bruteturn starts on stale counts.
void verdrehe(TSpielfeld& feld)
{
    for (int32_t p = 0; p < 9; ++p)
        feld.orientieren(p, (p * 3 + 1) % 4);
}

// With the window shown, every changed total also repaints the label.
void BM_bruteturn(benchmark::State& state)
{
    TOplin o;
    if (state.range(0))
        o.show();
    const bool schnell = state.range(1), veraltet = state.range(2);
    for (auto _ : state) {
        state.PauseTiming();
        o.Spielfeld->reset();
        if (veraltet)
            verdrehe(*o.Spielfeld);
        o.Verlauf.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(schnell ? o.bruteturnSchnell() : o.bruteturnSchrittweise());
    }
}
BENCHMARK(BM_bruteturn)
    ->ArgNames({"sichtbar", "schnell", "veraltet"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The whole "Bruteforce" from the start to the solving arrangement.
void BM_bruteforce(benchmark::State& state)
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["vorher_MiB"] = static_cast<double>(r.ru_maxrss) / 1024;
    TOplin o;
    if (state.range(0))
        o.show();
    for (auto _ : state) {
        o.Verlauf = {};
        o.bruteforce();
    }
    getrusage(RUSAGE_SELF, &r);
    state.counters["Verlaufzeilen"] = static_cast<double>(o.Verlauf.size());
    state.counters["Verlauf_MiB"] = static_cast<double>(o.Verlauf.capacity() * sizeof(o.Verlauf[0])) / (1 << 20);
    state.counters["Spitze_MiB"] = static_cast<double>(r.ru_maxrss) / 1024;  // the whole process so far
}
BENCHMARK(BM_bruteforce)->ArgName("sichtbar")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The status bar's share of a whole run: the run through the engine with the
// window's progress reports (at most ten a second) and without any; the
// brute force to its solution, randomsolve for about ten seconds (220 million
// steps to the stored total 28 with this seed). The window is shown, so each
// report paints the status bar.
void BM_laufStatus(benchmark::State& state)
{
    const int32_t suche = static_cast<int32_t>(state.range(0));
    TOplin o;
    o.show();
    if (!state.range(1))
        o.Maschine.Fortschritt = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        o.Verlauf = {};
        o.Spielfeld->reset();
        Zufall::setSeed(11);
        state.ResumeTiming();
        o.Maschine.laufen(suche, 28);
    }
}
BENCHMARK(BM_laufStatus)
    ->ArgNames({"suche", "status"})
    ->ArgsProduct({{0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_laufStatus)
    ->ArgNames({"suche", "status"})
    ->ArgsProduct({{3}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Watched at one step a second, the time from a stop click to the end of the
// run: the click arrives while the search waits for its next step.
void BM_stoppBeimZuschauen(benchmark::State& state)
{
    TOplin o;
    o.cbAlgorithmus->setCurrentIndex(static_cast<int>(state.range(0)));
    o.zuschauen(true, 1);
    for (auto _ : state) {
        std::chrono::steady_clock::time_point klick;
        QTimer::singleShot(50, &o, [&] {
            klick = std::chrono::steady_clock::now();
            o.btStarten->click();
        });
        o.btStarten->click();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - klick).count());
    }
}
BENCHMARK(BM_stoppBeimZuschauen)
    ->ArgName("suche")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// randomsolve from the start to the total 24 with a fixed seed; the steps
// are counted once by the plain loop, which draws the same numbers.
// process: 0 without message processing, 1 with it, 2 with it and the
// window shown, run as the start button runs it (under a real X server
// every step could then paint).
void BM_randomsolve(benchmark::State& state)
{
    constexpr int32_t Ziel = 24;
    constexpr uint64_t Saat = 11;
    TOplin o;
    if (state.range(0) == 2) {
        o.show();
        QCoreApplication::processEvents();
    }
    TSpielfeld& feld = *o.Spielfeld;
    o.miProcess->setChecked(state.range(0) > 0);
    Zufall::setSeed(Saat);
    int64_t schritte = 0;
    for (; feld.tablepoints() < Ziel; ++schritte)
        zufallsschritt(feld.Modell);
    for (auto _ : state) {
        state.PauseTiming();
        feld.reset();
        Zufall::setSeed(Saat);
        state.ResumeTiming();
        if (state.range(0) == 2)
            o.laufen(3, Ziel);
        else
            o.randomsolve(Ziel);
    }
    state.counters["Schritte"] = static_cast<double>(schritte);
    state.counters["Schritte/s"] =
        benchmark::Counter(static_cast<double>(schritte * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ns/Schritt"] = benchmark::Counter(static_cast<double>(schritte * state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_randomsolve)->ArgName("process")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same randomsolve on a field nobody shows, inside a run (bestes: 1),
// which keeps the best exact total and its field, and called outside any
// run (bestes: 0), where nothing is kept: the difference is what the exact
// best costs a random step.
void BM_randomsolveBestes(benchmark::State& state)
{
    constexpr int32_t Ziel = 24;
    constexpr uint64_t Saat = 11;
    TFeldmodell feld;
    TSuchmaschine m;
    TZufall zufall;
    m.Feld = &feld;
    m.Generator = &zufall;
    int64_t schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        feld.reset();
        zufall.setSeed(Saat);
        state.ResumeTiming();
        if (state.range(0))
            m.laufen(3, Ziel);
        else
            m.randomsolve(Ziel);
        schritte = m.Versuche;
    }
    state.counters["ns/Schritt"] = benchmark::Counter(static_cast<double>(schritte * state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_randomsolveBestes)->ArgName("bestes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// How far beyond a time limit of 10 ms a search on a set without a solution
// runs on (its own time minus the limit): the fast paths look at the clock
// only every so many steps. suche: the index of the search.
void BM_zeitlimitDarueber(benchmark::State& state)
{
    TFeldmodell feld;
    feld.setKartensatz(benchSatz(2));
    TSuchmaschine m;
    m.Feld = &feld;
    TZufall zufall(5);
    m.Generator = &zufall;
    m.Grenzen.Mikrosekunden = 10000;
    for (auto _ : state) {
        feld.reset();
        const TSuchmaschine::TLauf lauf = m.laufen(static_cast<int32_t>(state.range(0)), 36);
        state.SetIterationTime(static_cast<double>(lauf.Mikrosekunden - m.Grenzen.Mikrosekunden) / 1e6);
    }
}
BENCHMARK(BM_zeitlimitDarueber)->ArgName("suche")->Arg(0)->Arg(2)->Arg(3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

// The random step on the field itself, as the live display runs it.
void BM_zufallsschrittFeld(benchmark::State& state)
{
    TOplin o;
    Zufall::setSeed(1);
    for (auto _ : state) {
        zufallsschritt(o.Spielfeld->Modell);
        benchmark::DoNotOptimize(o.Spielfeld->tablepoints());
    }
}
BENCHMARK(BM_zufallsschrittFeld);

// What Qt's event loop costs when nothing is waiting: the least that the
// message processing of every step can cost.
void BM_processEvents(benchmark::State& state)
{
    TOplin o;
    for (auto _ : state)
        QCoreApplication::processEvents();
}
BENCHMARK(BM_processEvents);

void BM_autoturn(benchmark::State& state)
{
    TOplin o;
    for (auto _ : state) {
        state.PauseTiming();
        o.Spielfeld->reset();
        state.ResumeTiming();
        o.autoturn();
    }
}
BENCHMARK(BM_autoturn)->Unit(benchmark::kMicrosecond);

void BM_backtracking(benchmark::State& state)
{
    TOplin o;
    for (auto _ : state)
        benchmark::DoNotOptimize(o.backtracking());
}
BENCHMARK(BM_backtracking)->Unit(benchmark::kMicrosecond);

void BM_drawfield(benchmark::State& state)
{
    TOplin o;
    if (state.range(0))
        o.show();
    for (auto _ : state)
        o.Spielfeld->drawfield();
}
BENCHMARK(BM_drawfield)->ArgName("sichtbar")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_tablepoints(benchmark::State& state)
{
    TOplin o;
    for (auto _ : state)
        benchmark::DoNotOptimize(o.Spielfeld->tablepoints());
}
BENCHMARK(BM_tablepoints);

}  // namespace
