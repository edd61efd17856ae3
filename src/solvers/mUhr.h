// The clock of the run timing, the estimate and the progress: a monotonic
// clock in microseconds, and milliseconds split into hours, minutes, seconds
// and milliseconds. Tests can put a clock of their own in its place.
#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>

namespace Uhr {

// Microseconds since an arbitrary start.
int64_t mikro();
// Milliseconds since the same start, rounded to the nearest millisecond.
int64_t jetzt();

// Replaces the clock (tests) by one that gives microseconds; an empty
// function restores the real one.
void setzeTestuhr(std::function<int64_t()> mikrosekunden);

struct TZeitspanne {
    int64_t Stunden;  // whole days are counted in, so runs of a day or longer keep their length
    int32_t Minuten;
    int32_t Sekunden;
    int32_t Millisekunden;
};
TZeitspanne zerlege(int64_t millisekunden);

// Seconds with a comma and exactly three decimals, whatever the locale:
// 75040 ms gives "75,040".
QString zeitText(int64_t millisekunden);

// A rate over the last second, so that it follows a change of pace at once;
// in the first second, the rate since the start. Fed with a running count.
class TRate {
public:
    explicit TRate(int64_t beginn) : Proben{{beginn, 0}} {}
    TRate() : TRate(0) {}
    // The count has reached arbeit at zeit (microseconds): the rate per second now.
    double messen(int64_t zeit, int64_t arbeit);

private:
    struct TProbe {
        int64_t Zeit;
        int64_t Arbeit;
    };
    std::deque<TProbe> Proben;  // those of the last second and the newest before it
};

}  // namespace Uhr
