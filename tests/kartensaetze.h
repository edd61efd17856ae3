// Card sets that the tests and the benchmarks share: alike cards, very many
// solutions, many partial fits.
#pragma once

#include "mKartensatz.h"

#include <array>
#include <cstdint>

constexpr int32_t K = 1, F = 0;

inline TKartensatz neunGleiche(std::array<TKantenbild, 4> karte)
{
    TKartensatz satz;
    satz.Karten.fill(karte);
    return satz;
}

// Three kinds of card of two figures, each three times, in different
// orientations: 4320 solutions, 1080 up to turning.
inline TKartensatz dreiArten()
{
    TKartensatz satz;
    satz.Karten = {{
        {{{1, F}, {0, K}, {0, F}, {0, F}}},
        {{{1, K}, {1, F}, {1, K}, {0, K}}},
        {{{0, F}, {1, F}, {0, K}, {1, K}}},
        {{{0, F}, {0, F}, {1, F}, {0, K}}},
        {{{1, K}, {1, F}, {1, K}, {0, K}}},
        {{{1, K}, {0, F}, {1, F}, {0, K}}},
        {{{0, F}, {1, F}, {0, K}, {0, F}}},
        {{{0, K}, {1, K}, {1, F}, {1, K}}},
        {{{0, F}, {1, F}, {0, K}, {1, K}}},
    }};
    return satz;
}

// The slowest of 3 000 random sets with two figures for the complete search:
// few alike cards, many partial fits, 31 740 solutions.
inline TKartensatz zweiFiguren()
{
    TKartensatz satz;
    satz.Karten = {{
        {{{1, F}, {0, F}, {0, K}, {0, K}}},
        {{{1, F}, {0, K}, {0, K}, {1, F}}},
        {{{0, F}, {1, K}, {0, F}, {0, K}}},
        {{{0, F}, {0, F}, {0, F}, {0, K}}},
        {{{1, F}, {0, K}, {1, K}, {0, K}}},
        {{{0, K}, {1, F}, {1, F}, {0, F}}},
        {{{1, K}, {0, F}, {0, F}, {1, K}}},
        {{{1, K}, {0, F}, {0, K}, {0, K}}},
        {{{0, F}, {0, F}, {1, K}, {0, K}}},
    }};
    return satz;
}

// The slowest of 3 000 random sets with one figure only: many alike cards,
// 47 210 496 solutions.
inline TKartensatz eineFigur()
{
    return {{{
        {{{0, F}, {0, F}, {0, F}, {0, F}}},
        {{{0, K}, {0, F}, {0, F}, {0, K}}},
        {{{0, F}, {0, K}, {0, F}, {0, F}}},
        {{{0, K}, {0, K}, {0, K}, {0, F}}},
        {{{0, F}, {0, F}, {0, K}, {0, F}}},
        {{{0, K}, {0, F}, {0, K}, {0, F}}},
        {{{0, K}, {0, K}, {0, K}, {0, K}}},
        {{{0, F}, {0, K}, {0, K}, {0, K}}},
        {{{0, K}, {0, K}, {0, F}, {0, F}}},
    }}};
}
