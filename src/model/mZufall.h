// Pseudo-random generators: uniform integers in 0..n-1 from xoshiro256**
// with Lemire's bounded draw. One program-wide generator, seeded once from
// the clock, serves the window; a search in a thread of its own draws from a
// generator of its own. Tests can seed a generator or script its values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

class TZufall {
public:
    // The same start as a generator that has never been seeded.
    TZufall() = default;
    explicit TZufall(uint64_t seed) { setSeed(seed); }

    // Seeds the generator with a fixed value.
    void setSeed(uint64_t seed);
    // Seeds the generator from the clock and returns the seed, so that the
    // sequence can be had again.
    uint64_t randomize();

    // From now on Random returns these values in order (each must lie in
    // 0..n-1 of its call), then goes back to the generator. An empty list ends
    // a script early.
    void skript(std::vector<int32_t> werte);
    // How many scripted values are still waiting.
    std::size_t skriptRest() const { return SkriptWartend; }

    // A uniform integer in 0..n-1 (n >= 1), without modulo bias. Inline: the
    // random searches draw tens of millions of numbers a second.
    int32_t Random(int32_t n) { return ziehe(Zustand, n); }

    // The same draws as Random, with the state in local variables for as
    // long as the object lives: in an inner loop the compiler then need not
    // reload it after every store to the field's bytes.
    class TZiehung {
    public:
        explicit TZiehung(TZufall& z) : Quelle(z) { std::copy(std::begin(z.Zustand), std::end(z.Zustand), Z); }
        ~TZiehung() { std::copy(std::begin(Z), std::end(Z), Quelle.Zustand); }
        TZiehung(const TZiehung&) = delete;
        TZiehung& operator=(const TZiehung&) = delete;

        int32_t operator()(int32_t n) { return Quelle.ziehe(Z, n); }

    private:
        TZufall& Quelle;
        uint64_t Z[4];
    };

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    static uint64_t naechste(uint64_t (&z)[4])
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

    // Lemire: multiply a 32-bit draw by n and reject the few low products
    // that would make some results more likely than others.
    int32_t ziehe(uint64_t (&z)[4], int32_t n)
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
    int32_t ausSkript() { return Skript[Skript.size() - SkriptWartend--]; }

    uint64_t Zustand[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
    std::vector<int32_t> Skript;
    std::size_t SkriptWartend = 0;  // scripted values not yet returned
};

// The program-wide generator and its operations under their old names.
namespace Zufall {

inline TZufall Programmweit;

// Seeds the program-wide generator from the clock; returns the seed.
inline uint64_t Randomize() { return Programmweit.randomize(); }
// Seeds it with a fixed value (tests, benchmarks, the command line's --seed).
inline void setSeed(uint64_t seed) { Programmweit.setSeed(seed); }
inline void skript(std::vector<int32_t> werte) { Programmweit.skript(std::move(werte)); }
inline std::size_t skriptRest() { return Programmweit.skriptRest(); }
inline int32_t Random(int32_t n) { return Programmweit.Random(n); }

}  // namespace Zufall
