// The cards' edges in every orientation as the searches over whole solutions
// read them, and what the cards held in place leave to each position.
#pragma once

#include "mAlleLoesungen.h"

#include <array>
#include <cstdint>

class TLagentafel {
public:
    using TKanten = std::array<uint8_t, 4>;  // figure * 2 + half on sides 0..3

    // The edges the cards laid before a position ask for there, on its left
    // and on top, each plus one (0: no neighbour on that side).
    struct TNachbarn {
        uint8_t links, oben;
    };

    TLagentafel(const TKartensatz& satz, const TFestgehalten& fest);

    const TKanten& kanten(TLage lage) const { return Kante[lage.Karte][lage.Drehung]; }
    TNachbarn nachbarn(const TLoesung& feld, int32_t p) const;
    // The cards that may lie at p, as bits: a held card only at its own
    // position, which takes no other card.
    uint32_t karten(int32_t p) const { return Karten[p]; }
    // The orientations of card k, as bits, that show what the neighbours ask
    // for at p and that a card held there allows.
    uint32_t lagen(TNachbarn n, int32_t p, int32_t k) const { return Lagen[k][n.links][n.oben] & Drehungen[p]; }
    // The edges the cards laid before p show towards the positions from p on,
    // each plus one (0: none), four bits each: the bottoms of the three
    // positions before p, then the right side of the one before. Below p,
    // nothing else of the laid cards matters.
    uint32_t offeneKanten(const TLoesung& feld, int32_t p) const;

private:
    std::array<std::array<TKanten, 4>, 9> Kante;  // by card and orientation
    // By card and the edges asked for on the left and on top as in
    // TNachbarn: the orientations that show them, as bits.
    uint8_t Lagen[9][9][9] = {};
    std::array<uint32_t, 9> Karten;
    std::array<uint8_t, 9> Drehungen;
};
