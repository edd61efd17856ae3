// The cards' edges in every orientation and what the held cards leave to each position.
#include "mLagentafel.h"

TLagentafel::TLagentafel(const TKartensatz& satz, const TFestgehalten& fest)
{
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t s = 0; s < 4; ++s) {
                const TKantenbild& kante = satz.Karten[k][s];
                Kante[k][r][(s + r) % 4] = static_cast<uint8_t>(kante.Figur * 2 + kante.Haelfte);
            }
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t links = -1; links < 8; ++links)
                for (int32_t oben = -1; oben < 8; ++oben)
                    if ((links < 0 || Kante[k][r][0] == links) && (oben < 0 || Kante[k][r][1] == oben))
                        Lagen[k][links + 1][oben + 1] |= static_cast<uint8_t>(1u << r);
    uint32_t gehalten = 0;
    for (const std::optional<TLage>& f : fest)
        if (f)
            gehalten |= 1u << f->Karte;
    for (int32_t p = 0; p < 9; ++p) {
        Karten[p] = fest[p] ? 1u << fest[p]->Karte : 0x1FFu & ~gehalten;
        Drehungen[p] = static_cast<uint8_t>(fest[p] ? 1u << fest[p]->Drehung : 0xFu);
    }
}

// The edge each neighbour asks for: the other half of the same figure.
TLagentafel::TNachbarn TLagentafel::nachbarn(const TLoesung& feld, int32_t p) const
{
    return {static_cast<uint8_t>(p % 3 ? (kanten(feld[p - 1])[2] ^ 1) + 1 : 0),
            static_cast<uint8_t>(p >= 3 ? (kanten(feld[p - 3])[3] ^ 1) + 1 : 0)};
}

uint32_t TLagentafel::offeneKanten(const TLoesung& feld, int32_t p) const
{
    uint32_t offen = 0;
    for (int32_t q = p - 3; q < p; ++q)
        offen = offen << 4 | (q >= 0 ? kanten(feld[q])[3] + 1u : 0u);
    return offen << 4 | (p % 3 ? kanten(feld[p - 1])[2] + 1u : 0u);
}
