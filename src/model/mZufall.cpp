// Seeding and scripting of the program-wide generator (xoshiro256** with
// Lemire's bounded draw; the draw itself is inline in the header).
#include "mZufall.h"

#include <chrono>

namespace Zufall {
namespace {

std::vector<int32_t> Skript;

// splitmix64 spreads one seed over the four words of the state.
uint64_t splitmix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void setSeed(uint64_t seed)
{
    for (uint64_t& w : intern::Zustand)
        w = splitmix(seed);
}

void Randomize()
{
    setSeed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
            ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void skript(std::vector<int32_t> werte)
{
    Skript = std::move(werte);
    intern::SkriptWartend = Skript.size();
}

std::size_t skriptRest() { return intern::SkriptWartend; }

int32_t intern::ausSkript() { return Skript[Skript.size() - SkriptWartend--]; }

}  // namespace Zufall
