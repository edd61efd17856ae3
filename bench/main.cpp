// Shared benchmark main: the field is a widget, so a QApplication must exist.
// After the table it prints the ratios that compare two rows of this run:
// a fast path against the plain loop it replaces, and the message
// processing of a search step against Qt's idle event loop.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

namespace {

class TVerhaeltnisse : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that piped output stays plain text.
    TVerhaeltnisse() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                Sekunden[r.benchmark_name()] = (wandzeit(r) ? r.real_accumulated_time : r.cpu_accumulated_time)
                                               / static_cast<double>(r.iterations);
        for (const Run& r : runs)
            if (auto z = r.counters.find("ns/Schritt"); z != r.counters.end())
                Sekunden[r.benchmark_name() + " je Schritt"] = z->second.value;
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool ueberschrift = false;
        const auto zeile = [&](const std::string& text, const std::string& oben, const std::string& unten) {
            const auto a = Sekunden.find(oben), b = Sekunden.find(unten);
            if (a == Sekunden.end() || b == Sekunden.end() || b->second <= 0)
                return;
            if (!ueberschrift)
                std::printf("\nVerhältnisse in diesem Lauf (CPU-Zeit; Wandzeit, wo die Zeile so heißt):\n");
            ueberschrift = true;
            std::printf("  %-62s %10.2f\n", text.c_str(), a->second / b->second);
        };
        for (const char* sichtbar : {"0", "1"})
            for (const char* veraltet : {"0", "1"}) {
                const std::string name = std::string("BM_bruteturn/sichtbar:") + sichtbar;
                zeile(std::string("bruteturn schrittweise / schnell, sichtbar ") + sichtbar + ", veraltet " + veraltet,
                      name + "/schnell:0/veraltet:" + veraltet, name + "/schnell:1/veraltet:" + veraltet);
            }
        zeile("randomsolve-Schritt mit Nachrichten / leeres processEvents", "BM_randomsolve/process:1 je Schritt",
              "BM_processEvents");
        zeile("Bruteforce-Lauf mit / ohne Statusleiste", "BM_laufStatus/suche:0/status:1/iterations:5",
              "BM_laufStatus/suche:0/status:0/iterations:5");
        zeile("randomsolve-Lauf bis 28 mit / ohne Statusleiste", "BM_laufStatus/suche:3/status:1/iterations:1",
              "BM_laufStatus/suche:3/status:0/iterations:1");
        zeile("randomsolve-Schritt auf dem Feld / auf der Kopie", "BM_zufallsschrittFeld",
              "BM_randomsolve/process:0 je Schritt");
        zeile("Vergleich in Threads / nacheinander (Wandzeit)", "BM_vergleichInThreads/real_time",
              "BM_vergleichNacheinander/real_time");
        const auto programm = [](const char* name) { return std::string("BM_programm/") + name + "/iterations:50/manual_time"; };
        zeile("oplin --version / kleinstes Qt-Core-Programm (Wandzeit)", programm("version"), programm("kleinstes_qt_programm"));
        zeile("oplin --loesen alle --karten zweiter.json / kleinstes Qt-Core-Programm (Wandzeit)",
              programm("loesen_alle_zweiter"), programm("kleinstes_qt_programm"));
        zeile("randomsolve-Schritt mit / ohne genaue beste Summe", "BM_randomsolveBestes/bestes:1 je Schritt",
              "BM_randomsolveBestes/bestes:0 je Schritt");
    }

private:
    // Rows of work in other threads count by the wall clock, the others by CPU time.
    static bool wandzeit(const Run& r)
    {
        const std::string name = r.benchmark_name();
        return name.find("/real_time") != std::string::npos || name.find("/manual_time") != std::string::npos;
    }

    std::map<std::string, double> Sekunden;  // per iteration, or per step where a row counts steps
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TVerhaeltnisse bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
