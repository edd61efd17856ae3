// The signal handler of the runs without a window.
#include "mSignale.h"

#include "mSuchmaschine.h"

#include <atomic>
#include <csignal>
#include <ctime>

namespace {

std::atomic<int> Erstes = 0;
std::atomic<int64_t> ErstesUm = 0;  // nanoseconds on the monotonic clock
struct sigaction Vorher[2];
constexpr int Signale[2] = {SIGINT, SIGTERM};

// Only calls that are safe in a signal handler.
extern "C" void signalEmpfangen(int nummer)
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const int64_t jetzt = int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
    int keins = 0;
    if (Erstes.compare_exchange_strong(keins, nummer)) {
        ErstesUm.store(jetzt);
        TSuchmaschine::unterbrechen();
        return;
    }
    if (jetzt - ErstesUm.load() < 1000000000)
        return;  // the same request
    // Ends the program as the signal ends it by default, once this handler returns.
    signal(nummer, SIG_DFL);
    raise(nummer);
}

}  // namespace

void signaleUebernehmen()
{
    struct sigaction aktion {};
    aktion.sa_handler = signalEmpfangen;
    aktion.sa_flags = SA_RESTART;  // a write under way goes on
    // Neither signal interrupts the handler: the first one's time is stored before a second is looked at.
    sigemptyset(&aktion.sa_mask);
    for (const int s : Signale)
        sigaddset(&aktion.sa_mask, s);
    for (int i = 0; i < 2; ++i)
        sigaction(Signale[i], &aktion, &Vorher[i]);
    sigprocmask(SIG_UNBLOCK, &aktion.sa_mask, nullptr);
}

void signaleZurueckgeben()
{
    for (int i = 0; i < 2; ++i)
        sigaction(Signale[i], &Vorher[i], nullptr);
    if (const int s = Erstes.load())
        raise(s);
}

int empfangenesSignal() { return Erstes.load(); }
