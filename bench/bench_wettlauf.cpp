// The race of the searches: from closing its window during a race to the end
// of every lane's thread, at a slow and at an unbounded pace.
#include "mOplin.h"
#include "mWettlauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

void BM_wettlaufSchliessen(benchmark::State& state)
{
    TOplin o;
    o.zuschauen(false, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        o.miWettlauf->trigger();
        auto* w = o.findChild<TWettlauf*>();
        w->btStart->click();
        // Every lane has shown a step: all of them are at work.
        const auto alleLaufen = [w] {
            return std::all_of(w->Bahnen.begin(), w->Bahnen.end(), [](const TWettlauf::TBahn& b) { return b.Stand.Schritte > 0; });
        };
        QElapsedTimer warten;
        warten.start();
        while (!alleLaufen() && warten.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const auto beginn = std::chrono::steady_clock::now();
        w->close();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_wettlaufSchliessen)
    ->ArgName("tempo")  // steps a second, 0: unbounded
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
