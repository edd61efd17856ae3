// Seeding and scripting of the generators (the draw itself is inline in the header).
#include "mZufall.h"

#include <chrono>

namespace {

// splitmix64 spreads one seed over the four words of the state.
uint64_t splitmix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void TZufall::setSeed(uint64_t seed)
{
    for (uint64_t& w : Zustand)
        w = splitmix(seed);
}

uint64_t TZufall::randomize()
{
    const uint64_t seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
                          ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    setSeed(seed);
    return seed;
}

void TZufall::skript(std::vector<int32_t> werte)
{
    Skript = std::move(werte);
    SkriptWartend = Skript.size();
}
