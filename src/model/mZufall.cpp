// xoshiro256** with Lemire's bounded draw: fast enough for the random
// searches, which draw tens of millions of numbers a second.
#include "mZufall.h"

#include <chrono>
#include <cstddef>

namespace Zufall {
namespace {

uint64_t Zustand[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
std::vector<int32_t> Skript;
std::size_t SkriptPos = 0;

inline uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

inline uint64_t naechste()
{
    const uint64_t ergebnis = rotl(Zustand[1] * 5, 7) * 9;
    const uint64_t t = Zustand[1] << 17;
    Zustand[2] ^= Zustand[0];
    Zustand[3] ^= Zustand[1];
    Zustand[1] ^= Zustand[2];
    Zustand[0] ^= Zustand[3];
    Zustand[2] ^= t;
    Zustand[3] = rotl(Zustand[3], 45);
    return ergebnis;
}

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
    for (uint64_t& w : Zustand)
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
    SkriptPos = 0;
}

std::size_t skriptRest() { return Skript.size() - SkriptPos; }

int32_t Random(int32_t n)
{
    if (SkriptPos < Skript.size()) [[unlikely]]
        return Skript[SkriptPos++];
    // Lemire: multiply a 32-bit draw by n and reject the few low products
    // that would make some results more likely than others.
    const uint32_t bereich = static_cast<uint32_t>(n);
    uint64_t m = (naechste() >> 32) * bereich;
    if (static_cast<uint32_t>(m) < bereich) {
        const uint32_t schwelle = (0u - bereich) % bereich;
        while (static_cast<uint32_t>(m) < schwelle)
            m = (naechste() >> 32) * bereich;
    }
    return static_cast<int32_t>(m >> 32);
}

}  // namespace Zufall
