// What the held cards leave to each position.
#include "mLagentafel.h"

// Narrows the tables by the held cards, which are all collected first so that each position
// without one can exclude them.
TLagentafel::TLagentafel(const TKartensatz& satz, const TFestgehalten& fest) : TKartentafel(satz)
{
    uint32_t gehalten = 0;
    for (const std::optional<TLage>& f : fest)
        if (f)
            gehalten |= 1u << f->Karte;
    for (int32_t p = 0; p < 9; ++p) {
        Erlaubt[p] = fest[p] ? 1u << fest[p]->Karte : 0x1FFu & ~gehalten;
        Drehungen[p] = static_cast<uint8_t>(fest[p] ? 1u << fest[p]->Drehung : 0xFu);
    }
}
