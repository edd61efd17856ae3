// The searches' view of a card set narrowed by the cards held in place: what
// each position still admits.
#pragma once

#include "mKartentafel.h"

#include <array>
#include <cstdint>

class TLagentafel : public TKartentafel {
public:
    // The edges the cards laid before a position ask for there, on its left
    // and on top, each plus one (0: no neighbour on that side).
    struct TNachbarn {
        uint8_t links, oben;
    };

    TLagentafel(const TKartensatz& satz, const TFestgehalten& fest);

    TNachbarn nachbarn(const TLoesung& feld, int32_t p) const
    {
        return {static_cast<uint8_t>(linksGefragt(p, feld) + 1), static_cast<uint8_t>(obenGefragt(p, feld) + 1)};
    }
    // The cards that may lie at p, as bits: a held card only at its own
    // position, which takes no other card.
    uint32_t karten(int32_t p) const { return Erlaubt[p]; }
    // The orientations of card k, as bits, that show what the neighbours ask
    // for at p and that a card held there allows.
    uint32_t lagen(TNachbarn n, int32_t p, int32_t k) const { return Lagen[k][n.links][n.oben] & Drehungen[p]; }

private:
    std::array<uint32_t, 9> Erlaubt;
    std::array<uint8_t, 9> Drehungen;
};
