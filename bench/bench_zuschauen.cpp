// Watch mode: the share of one core the program uses while it waits between
// the steps of a watched search, at 10 steps a second (it should stay well
// under 5 %).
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

}  // namespace
