// A card takes its edges from the current set of nine cards.
#include "mKarte.h"

#include "mKartensatz.h"

TKarte::TKarte(int32_t nummer) : Nummer(nummer)
{
    for (int s = 0; s < 4; ++s) {
        Kanten[s] = &Eigene[s];
        // Numbers outside the set keep blank edges: figure 0, foot.
        if (nummer >= 0 && nummer <= 8) {
            Eigene[s].Figur = aktuellerKartensatz().Karten[nummer][s].Figur;
            Eigene[s].Haelfte = aktuellerKartensatz().Karten[nummer][s].Haelfte;
        }
    }
}
