/*
 * Reads a steady clock, or the function put in its place, and turns its microseconds into rounded
 * milliseconds, split times, text and a rate. Testuhr is state shared by all callers and has no
 * lock.
 */
#include "mUhr.h"

#include <chrono>

namespace Uhr {
namespace {
std::function<int64_t()> Testuhr;
}

int64_t mikro()
{
    if (Testuhr)
        return Testuhr();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Adding half a millisecond rounds: 1499 µs gives 1, 1500 µs gives 2.
int64_t jetzt() { return (mikro() + 500) / 1000; }

void setzeTestuhr(std::function<int64_t()> uhr) { Testuhr = std::move(uhr); }

TZeitspanne zerlege(int64_t ms)
{
    return {ms / 3600000, static_cast<int32_t>(ms / 60000 % 60), static_cast<int32_t>(ms / 1000 % 60),
            static_cast<int32_t>(ms % 1000)};
}

QString zeitText(int64_t millisekunden)
{
    const TZeitspanne z = zerlege(millisekunden);
    QString text = QString::number(z.Stunden * 3600 + z.Minuten * 60 + z.Sekunden) + QLatin1Char(',');
    if (z.Millisekunden < 10)
        text += QLatin1String("00");
    else if (z.Millisekunden < 100)
        text += QLatin1Char('0');
    return text + QString::number(z.Millisekunden);
}

double TRate::messen(int64_t zeit, int64_t arbeit)
{
    // Drops the front only while the next probe is itself a second old, so one always remains.
    // With probes at 0, 0.6 and 1.2 s, a call at 1.7 s measures from 0.6 s.
    while (Proben.size() >= 2 && Proben[1].Zeit <= zeit - 1000000)
        Proben.pop_front();
    const TProbe bezug = Proben.front();
    Proben.push_back({zeit, arbeit});
    return zeit > bezug.Zeit ? static_cast<double>(arbeit - bezug.Arbeit) * 1e6 / static_cast<double>(zeit - bezug.Zeit) : 0;
}

}  // namespace Uhr
