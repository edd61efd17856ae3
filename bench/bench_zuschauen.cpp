// Watch mode: the share of one core the program uses while it waits between
// the steps of a watched search, at 10 steps a second (it should stay well
// under 5 %), and while a watched search is held (it should be next to
// nothing); and the pace a watched search keeps: at "1000 Schritte/s" and
// "100 Schritte/s" the steps a second it reaches with the window shown,
// beside the steps a second it makes without a pause ("unbegrenzt"), which
// tell what a step costs.
#include "mOplin.h"

#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

double prozessorSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_zuschauenProzessor(benchmark::State& state)
{
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(3);  // randomsolve never reaches 37: it runs until the stop
    o.tbGenauigkeit->setValue(12);
    o.zuschauen(true, 10);
    double prozessor = 0, wand = 0;
    for (auto _ : state) {
        QTimer::singleShot(3000, &o, [&o] { o.btStarten->click(); });
        const auto beginn = std::chrono::steady_clock::now();
        const double vorher = prozessorSekunden();
        o.laufen(3, 37);
        prozessor += prozessorSekunden() - vorher;
        const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        wand += sekunden;
        state.SetIterationTime(sekunden);
    }
    state.counters["Prozessor %"] = 100 * prozessor / wand;
}
BENCHMARK(BM_zuschauenProzessor)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// Held before its next step for three seconds, the window shown: the
// process waits for a click without a timer.
void BM_angehaltenProzessor(benchmark::State& state)
{
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(static_cast<int>(state.range(0)));
    o.zuschauen(true, 10);
    double prozessor = 0, wand = 0;
    for (auto _ : state) {
        double vorher = 0;
        std::chrono::steady_clock::time_point beginn;
        int schritte = 0;
        o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
            zeigen(positionen);
            if (++schritte == 5) {
                o.miAnhalten->trigger();
                QTimer::singleShot(0, &o, [&] {
                    beginn = std::chrono::steady_clock::now();
                    vorher = prozessorSekunden();
                });
                QTimer::singleShot(3000, &o, [&] {
                    prozessor += prozessorSekunden() - vorher;
                    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
                    wand += sekunden;
                    state.SetIterationTime(sekunden);
                    o.btStarten->click();
                });
            }
        };
        o.laufen(static_cast<int32_t>(state.range(0)), 37);
        o.miAnhalten->trigger();
    }
    state.counters["Prozessor %"] = 100 * prozessor / wand;
}
BENCHMARK(BM_angehaltenProzessor)
    ->ArgName("suche")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Watched for three seconds at a pace (0: "unbegrenzt"), the window shown:
// the steps a second shown, and for a pace their share of it.
void BM_tempo(benchmark::State& state)
{
    const auto suche = static_cast<int32_t>(state.range(0));
    const auto tempo = static_cast<int32_t>(state.range(1));
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(suche);
    o.zuschauen(true, tempo);
    int64_t schritte = 0;
    double wand = 0;
    o.Maschine.Zeigen = [&schritte, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
        zeigen(positionen);
        ++schritte;
    };
    for (auto _ : state) {
        // Counted from the first step shown to the stop three seconds later
        // (or to the end of a search that ends before).
        int64_t ersterSchritt = -1, bisDahin = -1;
        bool laeuft = true;
        std::chrono::steady_clock::time_point beginn;
        QTimer::singleShot(0, &o, [&] {
            ersterSchritt = schritte;
            beginn = std::chrono::steady_clock::now();
        });
        QTimer::singleShot(3000, &o, [&] {
            if (!laeuft)
                return;
            bisDahin = schritte;
            wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
            o.btStarten->click();
        });
        schritte = 0;
        o.laufen(suche, 37);  // the random searches never reach 37
        laeuft = false;
        if (bisDahin < 0) {
            bisDahin = schritte;
            wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        }
        state.SetIterationTime(wand);
        const double jeSekunde = static_cast<double>(bisDahin - ersterSchritt) / wand;
        state.counters["Schritte/s"] = jeSekunde;
        state.counters["us/Schritt"] = 1e6 / jeSekunde;
        if (tempo > 0)
            state.counters["vom Tempo %"] = 100 * jeSekunde / tempo;
    }
}
BENCHMARK(BM_tempo)
    ->ArgNames({"suche", "tempo"})
    ->ArgsProduct({{0, 1, 3}, {0, 100, 1000}})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
