// The cards of a set as the searches over the positions see them: each card's
// edges in each orientation as small numbers, the orientations that fit given
// neighbours, which cards are alike, and the key of a situation below which
// only the free cards and the edges towards the free positions matter.
#pragma once

#include "mAlleLoesungen.h"
#include "mKartensatz.h"

#include <array>
#include <cstdint>

struct TKartentafel {
    using TKanten = std::array<uint8_t, 4>;  // figure * 2 + half on sides 0..3

    explicit TKartentafel(const TKartensatz& satz);

    std::array<std::array<TKanten, 4>, 9> Kante;  // by card and orientation
    // By card and the edges asked for on the left and on top (-1 none, then
    // shifted by one): the orientations that show them, as bits.
    uint8_t Lagen[9][9][9] = {};
    // The same for all cards at once: those with such an orientation, as bits.
    uint16_t Karten[9][9] = {};
    // A card's kind is the lowest number of a card that turned shows the
    // same edges; its rank counts the cards of its kind before it.
    std::array<uint8_t, 9> Art;
    std::array<uint8_t, 9> Rang;
    // By the free cards (bits): the same number of free cards of each kind,
    // counted from the lowest rank.
    std::array<uint16_t, 512> Vertreter;

    const TKanten& kanten(TLage lage) const { return Kante[lage.Karte][lage.Drehung]; }
    // The edge the neighbour on the left of position p asks for (the other
    // half of the figure it shows), -1 in the first column; the same from above.
    int32_t linksGefragt(int32_t p, const TLoesung& feld) const { return p % 3 ? kanten(feld[p - 1])[2] ^ 1 : -1; }
    int32_t obenGefragt(int32_t p, const TLoesung& feld) const { return p >= 3 ? kanten(feld[p - 3])[3] ^ 1 : -1; }

    // The edges the cards laid on positions 0..p-1 of feld show towards the
    // positions from p on, each plus one (0: none), four bits each: the
    // bottoms of the three positions before p, then the right side of the
    // one before. Below p, nothing else of the laid cards matters.
    uint32_t offeneKanten(const TLoesung& feld, int32_t p) const;
    // Position p, the free cards (bits) with each kind's cards counted from
    // its lowest (alike cards are interchangeable), and the open edges.
    // Uses the low 29 bits. A held card needs no kind of its own: it is free
    // exactly until its position, which the situation holds.
    uint32_t situation(int32_t p, uint32_t frei, const TLoesung& feld) const;
};
