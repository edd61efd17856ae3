// A plain count of placements for the tests of the difficulty, the generator
// and "Eindeutig machen", written from the rules alone: every free card in
// every orientation at positions 0 to 8 in reading order, each contact
// checked with its own rule, no table, no alike cards, nothing of the program
// but the card set. Unless told otherwise it keeps going after one misfit so
// that it sees the near-solutions too.
#pragma once

#include "mKartensatz.h"

#include <array>
#include <cstdint>

struct TSchlicht {
    int64_t suchbaum = 0;   // partial placements of 1 to 9 positions whose contacts all fit
    int64_t loesungen = 0;  // all 12 contacts fit
    int64_t beinahe = 0;    // exactly 11 fit
};

namespace schlicht {

// What card k shows on side s of the field when it lies in orientation r:
// turning a quarter clockwise moves the edge of side s to side s + 1.
inline TKantenbild seite(const TKartensatz& satz, int k, int r, int s) { return satz.Karten[k][(s - r + 4) % 4]; }

inline bool passen(TKantenbild a, TKantenbild b) { return a.Figur == b.Figur && a.Haelfte != b.Haelfte; }

inline void weiter(const TKartensatz& satz, int p, std::array<int, 9>& karte, std::array<int, 9>& drehung,
                   std::array<bool, 9>& gelegt, int fehler, int erlaubt, TSchlicht& z)
{
    if (p > 0 && fehler == 0)
        ++z.suchbaum;
    if (p == 9) {
        z.loesungen += fehler == 0;
        z.beinahe += fehler == 1;
        return;
    }
    for (int k = 0; k < 9; ++k) {
        if (gelegt[k])
            continue;
        for (int r = 0; r < 4; ++r) {
            int f = fehler;
            if (p % 3 > 0)
                f += !passen(seite(satz, karte[p - 1], drehung[p - 1], 2), seite(satz, k, r, 0));
            if (p >= 3)
                f += !passen(seite(satz, karte[p - 3], drehung[p - 3], 3), seite(satz, k, r, 1));
            if (f > erlaubt)
                continue;
            karte[p] = k;
            drehung[p] = r;
            gelegt[k] = true;
            weiter(satz, p + 1, karte, drehung, gelegt, f, erlaubt, z);
            gelegt[k] = false;
        }
    }
}

}  // namespace schlicht

// beinaheAuch false: only the solutions and the tree, which is much faster.
inline TSchlicht schlichtZaehlen(const TKartensatz& satz, bool beinaheAuch = true)
{
    TSchlicht z;
    std::array<int, 9> karte{}, drehung{};
    std::array<bool, 9> gelegt{};
    schlicht::weiter(satz, 0, karte, drehung, gelegt, 0, beinaheAuch ? 1 : 0, z);
    return z;
}
