// The program-wide pseudo-random generator: seeded once from the clock,
// uniform integers in 0..n-1. Tests can seed it or script its values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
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

inline uint64_t naechste(uint64_t (&z)[4])
{
    const uint64_t ergebnis = rotl(z[1] * 5, 7) * 9;
    const uint64_t t = z[1] << 17;
    z[2] ^= z[0];
    z[3] ^= z[1];
    z[1] ^= z[2];
    z[0] ^= z[3];
    z[2] ^= t;
    z[3] = rotl(z[3], 45);
    return ergebnis;
}

// Lemire: multiply a 32-bit draw by n and reject the few low products that
// would make some results more likely than others.
inline int32_t ziehe(uint64_t (&z)[4], int32_t n)
{
    if (SkriptWartend) [[unlikely]]
        return ausSkript();
    const uint32_t bereich = static_cast<uint32_t>(n);
    uint64_t m = (naechste(z) >> 32) * bereich;
    if (static_cast<uint32_t>(m) < bereich) [[unlikely]] {
        const uint32_t schwelle = (0u - bereich) % bereich;
        while (static_cast<uint32_t>(m) < schwelle)
            m = (naechste(z) >> 32) * bereich;
    }
    return static_cast<int32_t>(m >> 32);
}

}  // namespace intern

// A uniform integer in 0..n-1 (n >= 1), without modulo bias.
inline int32_t Random(int32_t n) { return intern::ziehe(intern::Zustand, n); }

// The same draws as Random, with the state in local variables for as long
// as the object lives: in an inner loop the compiler then need not reload
// it after every store to the field's bytes.
class TZiehung {
public:
    TZiehung() { std::copy(std::begin(intern::Zustand), std::end(intern::Zustand), Z); }
    ~TZiehung() { std::copy(std::begin(Z), std::end(Z), intern::Zustand); }
    TZiehung(const TZiehung&) = delete;
    TZiehung& operator=(const TZiehung&) = delete;

    int32_t operator()(int32_t n) { return intern::ziehe(Z, n); }

private:
    uint64_t Z[4];
};

}  // namespace Zufall
