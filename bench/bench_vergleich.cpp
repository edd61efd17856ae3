// The comparison of the searches: what its worker threads cost against the
// same runs made one after the other on one thread (wall time; with more
// than one core the threads should win), and how soon a stop ends them all.
#include "mVergleich.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

TVergleichsauftrag auftrag()
{
    TVergleichsauftrag a;
    for (int32_t p = 0; p < 9; ++p)
        a.Start[p] = {p, 0};
    a.Ziel = 28;
    a.Wiederholungen = 3;
    a.Seed = 7;
    a.Zeitlimit = 1000000;  // randomswitchsolve with bruteturn may not end before it
    return a;
}

void BM_vergleichNacheinander(benchmark::State& state)
{
    const TVergleichsauftrag a = auftrag();
    for (auto _ : state)
        for (TVergleichslauf& l : vergleichslaeufe(a))
            laufen(a, l);
}
BENCHMARK(BM_vergleichNacheinander)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_vergleichInThreads(benchmark::State& state)
{
    const TVergleichsauftrag a = auftrag();
    for (auto _ : state) {
        TVergleich v;
        QEventLoop schleife;
        QObject::connect(&v, &TVergleich::fertig, &schleife, &QEventLoop::quit);
        v.starten(a);
        schleife.exec();
    }
}
BENCHMARK(BM_vergleichInThreads)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the stop to the last run's end, on a set without a solution where
// every run would go on to its time limit.
void BM_vergleichStoppen(benchmark::State& state)
{
    TVergleichsauftrag a = auftrag();
    a.Satz.Karten.fill({{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    a.Zeitlimit = 60000000;
    for (auto _ : state) {
        TVergleich v;
        QEventLoop schleife;
        QObject::connect(&v, &TVergleich::fertig, &schleife, &QEventLoop::quit);
        v.starten(a);
        QElapsedTimer warten;
        warten.start();
        while (warten.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto beginn = std::chrono::steady_clock::now();
        v.stoppen();
        schleife.exec();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
    }
}
BENCHMARK(BM_vergleichStoppen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
