// The clock of the run timing and the estimate: milliseconds on a monotonic
// clock, split into hours, minutes, seconds and milliseconds. Tests can put
// a clock of their own in its place.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace Uhr {

// Milliseconds since an arbitrary start, rounded to the nearest millisecond.
int64_t jetzt();

// Replaces the clock (tests); an empty function restores the real one.
void setzeTestuhr(std::function<int64_t()> uhr);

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

}  // namespace Uhr
