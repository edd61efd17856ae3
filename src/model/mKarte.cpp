// The fixed set of nine cards.
#include "mKarte.h"

namespace {

struct Seite {
    int32_t figur;
    int32_t haelfte;
};
constexpr int32_t Kopf = 1;
constexpr int32_t Fuss = 0;

// Figure and half on sides left, top, right, bottom in orientation 0.
constexpr Seite Kartentabelle[9][4] = {
    {{0, Kopf}, {1, Fuss}, {3, Fuss}, {2, Kopf}},  // 0
    {{2, Kopf}, {0, Fuss}, {3, Fuss}, {1, Kopf}},  // 1
    {{3, Kopf}, {1, Fuss}, {0, Fuss}, {1, Kopf}},  // 2
    {{0, Kopf}, {3, Kopf}, {1, Fuss}, {2, Fuss}},  // 3
    {{3, Kopf}, {0, Fuss}, {1, Fuss}, {2, Kopf}},  // 4
    {{0, Fuss}, {2, Fuss}, {1, Kopf}, {3, Kopf}},  // 5
    {{3, Kopf}, {1, Fuss}, {2, Fuss}, {0, Kopf}},  // 6
    {{2, Kopf}, {0, Fuss}, {3, Fuss}, {0, Kopf}},  // 7
    {{2, Kopf}, {1, Fuss}, {0, Fuss}, {3, Kopf}},  // 8
};

}  // namespace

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
            Eigene[s].Figur = Kartentabelle[nummer][s].figur;
            Eigene[s].Haelfte = Kartentabelle[nummer][s].haelfte;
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
