// A card takes its edges from the set of nine cards it is made with.
#include "mKarte.h"

TKarte::TKarte(int32_t nummer, const TKartensatz& satz) { neu(nummer, satz); }

void TKarte::neu(int32_t nummer, const TKartensatz& satz)
{
    Nummer = nummer;
    Passzahl = 0;
    Drehung = 0;
    for (int s = 0; s < 4; ++s) {
        Kanten[s] = &Eigene[s];
        Eigene[s] = TKante{};  // numbers outside the set keep blank edges: figure 0, foot
        if (nummer >= 0 && nummer <= 8) {
            const TKantenbild& k = satz.Karten[nummer][s];
            Eigene[s].Figur = k.Figur;
            Eigene[s].Haelfte = k.Haelfte;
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
