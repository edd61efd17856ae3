// The searches' view of a card set: edges by orientation, kinds of alike cards, situations.
#include "mKartentafel.h"

// Turns a card set into lookup tables, so that a search need not work out rotations while laying
// cards, and packs a partly laid field into one number. The order of the constructor's steps
// matters: Kante feeds Lagen, Karten and Art, Art feeds Rang, and both feed Vertreter, which
// situation combines with the open edges.
TKartentafel::TKartentafel(const TKartensatz& satz)
{
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t s = 0; s < 4; ++s) {
                const TKantenbild& kante = satz.Karten[k][s];
                // The inverse of kartenseite: in orientation 2 the card's side 3 shows on field
                // side 1.
                Kante[k][r][(s + r) % 4] = static_cast<uint8_t>(kante.Figur * 2 + kante.Haelfte);
            }
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t links = -1; links < 8; ++links)
                for (int32_t oben = -1; oben < 8; ++oben)
                    if ((links < 0 || Kante[k][r][0] == links) && (oben < 0 || Kante[k][r][1] == oben)) {
                        Lagen[k][links + 1][oben + 1] |= static_cast<uint8_t>(1u << r);
                        Karten[links + 1][oben + 1] |= static_cast<uint16_t>(1u << k);
                    }
    for (int32_t k = 0; k < 9; ++k) {
        Art[k] = static_cast<uint8_t>(k);
        // Stops at the first alike card, so Art is the lowest number of its kind.
        for (int32_t a = 0; a < k && Art[k] == k; ++a)
            for (int32_t r = 0; r < 4; ++r)
                if (Kante[a][r] == Kante[k][0])
                    Art[k] = static_cast<uint8_t>(a);
        Rang[k] = 0;
        for (int32_t a = 0; a < k; ++a)
            Rang[k] += Art[a] == Art[k];
    }
    for (uint32_t frei = 0; frei < Vertreter.size(); ++frei) {
        std::array<uint8_t, 9> anzahl{};
        for (int32_t k = 0; k < 9; ++k)
            anzahl[Art[k]] += frei >> k & 1;
        Vertreter[frei] = 0;
        // If cards 2 and 5 are alike and only 5 is free, bit 2 is set instead of bit 5.
        for (int32_t k = 0; k < 9; ++k)
            Vertreter[frei] |= static_cast<uint16_t>((Rang[k] < anzahl[Art[k]]) << k);
    }
}

uint32_t TKartentafel::offeneKanten(const TLoesung& feld, int32_t p) const
{
    uint32_t offen = 0;
    // Positions above the field shift in 0, which keeps the layout fixed.
    for (int32_t q = p - 3; q < p; ++q)
        offen = offen << 4 | (q >= 0 ? kanten(feld[q])[3] + 1u : 0u);
    return offen << 4 | (p % 3 ? kanten(feld[p - 1])[2] + 1u : 0u);
}

uint32_t TKartentafel::situation(int32_t p, uint32_t frei, const TLoesung& feld) const
{
    return static_cast<uint32_t>(p) | uint32_t{Vertreter[frei]} << 4 | offeneKanten(feld, p) << 13;
}
