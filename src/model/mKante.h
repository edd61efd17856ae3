// One edge of a card: half of one of the four figures, and whether it fitted
// its neighbour when the card's fit count was last computed.
#pragma once

#include <cstdint>

class TKante {
public:
    int32_t Figur = 0;    // 0..3
    int32_t Haelfte = 0;  // 1 = head ("Kopf"), 0 = foot ("Fuss")
    bool Passt = false;   // border sides count as fitting

    int32_t getFigur() const { return Figur; }
    int32_t getHaelfte() const { return Haelfte; }
    bool getPasst() const { return Passt; }
};
