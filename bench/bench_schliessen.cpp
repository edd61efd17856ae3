// How long the program takes to end when its window is closed while a search
// or an estimate runs (the promise: under 2 s): the time from the close to
// the end of the child process, for each case of the closing test.
#include "schliessen_faelle.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

void BM_schliessen(benchmark::State& state, const schliessen::Fall* f)
{
    for (auto _ : state) {
        QProcess kind;
        kind.start(QStringLiteral(OPLIN_SCHLIESSEN_KIND), {QString::fromLatin1(f->name)});
        QByteArray ausgabe;
        while (!ausgabe.contains(schliessen::Zeichen) && kind.waitForReadyRead(60000))
            ausgabe += kind.readAllStandardOutput();
        QElapsedTimer seitSchliessen;
        seitSchliessen.start();
        if (!ausgabe.contains(schliessen::Zeichen) || !kind.waitForFinished(60000) || kind.exitCode() != 0) {
            kind.kill();
            kind.waitForFinished();
            state.SkipWithError("the child did not close cleanly");
            break;
        }
        state.SetIterationTime(static_cast<double>(seitSchliessen.nsecsElapsed()) / 1e9);
    }
}

const int Angemeldet = [] {
    for (const schliessen::Fall& f : schliessen::Faelle)
        benchmark::RegisterBenchmark((std::string("BM_schliessen/") + f.name).c_str(), BM_schliessen, &f)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
