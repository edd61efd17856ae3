// A card takes its edges from the current set of nine cards.
#include "mKarte.h"

#include "mKartensatz.h"

TKarte::TKarte(int32_t nummer) { neu(nummer); }

void TKarte::neu(int32_t nummer)
{
    Nummer = nummer;
    Passzahl = 0;
    Drehung = 0;
    for (int s = 0; s < 4; ++s) {
        Kanten[s] = &Eigene[s];
        // Numbers outside the set keep blank edges: figure 0, foot.
        const bool bekannt = nummer >= 0 && nummer <= 8;
        Eigene[s] = TKante{};
        if (bekannt) {
            Eigene[s].Figur = aktuellerKartensatz().Karten[nummer][s].Figur;
            Eigene[s].Haelfte = aktuellerKartensatz().Karten[nummer][s].Haelfte;
        }
    }
}

void TKarte::ausrichten(int32_t a)
{
    std::array<TKante*, 4> erstellt;  // the edges in creation order
    for (int i = 0; i < 4; ++i)
        erstellt[i] = Kanten[(i + Drehung) % 4];
    for (int i = 0; i < 4; ++i)
        Kanten[i] = erstellt[(i - a + 4) % 4];
    Drehung = a;
}
