// The program-wide pseudo-random generator: seeded once from the clock,
// uniform integers in 0..n-1. Tests can seed it or script its values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zufall {

// Seeds the generator from the clock.
void Randomize();

// Seeds the generator with a fixed value (tests, benchmarks).
void setSeed(uint64_t seed);

// From now on Random returns these values in order (each must lie in
// 0..n-1 of its call), then goes back to the generator. An empty list ends
// a script early.
void skript(std::vector<int32_t> werte);

// How many scripted values are still waiting.
std::size_t skriptRest();

// The generator's state. Random is inline because the random searches draw
// tens of millions of numbers a second; everything else goes through the
// functions above.
namespace intern {

// xoshiro256**
inline uint64_t Zustand[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
inline std::size_t SkriptWartend = 0;  // scripted values not yet returned

int32_t ausSkript();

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

}  // namespace intern

// A uniform integer in 0..n-1 (n >= 1), without modulo bias.
inline int32_t Random(int32_t n)
{
    using namespace intern;
    if (SkriptWartend) [[unlikely]]
        return ausSkript();
    // Lemire: multiply a 32-bit draw by n and reject the few low products
    // that would make some results more likely than others.
    const uint32_t bereich = static_cast<uint32_t>(n);
    uint64_t m = (naechste() >> 32) * bereich;
    if (static_cast<uint32_t>(m) < bereich) [[unlikely]] {
        const uint32_t schwelle = (0u - bereich) % bereich;
        while (static_cast<uint32_t>(m) < schwelle)
            m = (naechste() >> 32) * bereich;
    }
    return static_cast<int32_t>(m >> 32);
}

}  // namespace Zufall
