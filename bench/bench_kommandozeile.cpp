// The whole program as a script starts it, from the start of the process to
// its end: the runs without a window start no GUI, load no fonts and map no
// library for pictures or widgets. The promises: --version, --help and
// --help-all under 20 ms, --loesen alle on the built-in set under 30 ms;
// --version within 1.5 times the least a Qt Core program does
// (kleinstes_qt_programm), --loesen alle on a published set within 2 times.
// Started without a display, as on a server; /bin/true is what starting any
// process costs here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The environment without a display or a chosen platform.
std::vector<char*> ohneAnzeige()
{
    std::vector<char*> umgebung;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0
            && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            umgebung.push_back(*e);
    umgebung.push_back(nullptr);
    return umgebung;
}

void BM_programm(benchmark::State& state, std::vector<std::string> argumente)
{
    std::vector<char*> argv;
    for (std::string& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> umgebung = ohneAnzeige();
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        const auto beginn = std::chrono::steady_clock::now();
        pid_t kind = -1;
        int status = 0;
        if (posix_spawn(&kind, argv[0], &umleitung, nullptr, argv.data(), umgebung.data()) != 0
            || waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) > 3) {
            state.SkipWithError("the program did not run");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
    }
    posix_spawn_file_actions_destroy(&umleitung);
}

const int Angemeldet = [] {
    const std::string programm = OPLIN_PROGRAMM, karten = OPLIN_ASSETS "/karten/";
    const std::pair<const char*, std::vector<std::string>> faelle[] = {
        {"true", {"/bin/true"}},
        {"kleinstes_qt_programm", {OPLIN_KLEINSTES}},
        {"version", {programm, "--version"}},
        {"help", {programm, "--help"}},
        {"help-all", {programm, "--help-all"}},
        {"loesen_alle", {programm, "--loesen", "alle"}},
        {"loesen_alle_json", {programm, "--loesen", "alle", "--json"}},
        {"loesen_alle_zweiter", {programm, "--loesen", "alle", "--karten", karten + "zweiter.json"}},
        {"loesen_backtracking", {programm, "--loesen", "backtracking"}},
        {"tipp", {programm, "--tipp"}},
        {"erzeugen", {programm, "--erzeugen", "--seed", "1"}},
        {"fehler", {programm, "--bogus"}},
        {"zeitlimit_0.1", {programm, "--loesen", "randomsolve", "--karten", karten + "unloesbar.json", "--zeitlimit", "0.1"}},
    };
    for (const auto& [name, argumente] : faelle)
        benchmark::RegisterBenchmark((std::string("BM_programm/") + name).c_str(), BM_programm, argumente)
            ->UseManualTime()
            ->Iterations(50)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
