// Card sets the benchmarks share: the shipped ones, nine alike cards, and
// the slowest sets a search over many random ones found for the complete search.
#pragma once

#include "mKartensatz.h"

#include <QString>

namespace saetze {

constexpr int32_t K = 1, F = 0;

inline TKartensatz aus(const char* name)
{
    QString fehler;
    return TKartensatz::laden(QStringLiteral(OPLIN_ASSETS "/karten/") + QLatin1String(name), fehler)
        .value_or(TKartensatz::standard());
}

inline TKartensatz neunGleiche()
{
    TKartensatz satz;
    satz.Karten.fill({{{0, K}, {0, F}, {0, K}, {0, F}}});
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

// The slowest of 3 000 random sets with two figures: few alike cards, many
// partial fits, 31 740 solutions.
inline TKartensatz zweiFiguren()
{
    return {{{
        {{{1, F}, {0, F}, {0, K}, {0, K}}},
        {{{1, F}, {0, K}, {0, K}, {1, F}}},
        {{{0, F}, {1, K}, {0, F}, {0, K}}},
        {{{0, F}, {0, F}, {0, F}, {0, K}}},
        {{{1, F}, {0, K}, {1, K}, {0, K}}},
        {{{0, K}, {1, F}, {1, F}, {0, F}}},
        {{{1, K}, {0, F}, {0, F}, {1, K}}},
        {{{1, K}, {0, F}, {0, K}, {0, K}}},
        {{{0, F}, {0, F}, {1, K}, {0, K}}},
    }}};
}

}  // namespace saetze
