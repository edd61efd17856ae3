// Making a new puzzle: nine cards over the four figures with exactly one
// solution up to turning the whole field, of a difficulty asked for, the same
// for the same seed. No window, no Qt widgets.
#pragma once

#include "mSchwierigkeit.h"

#include <cstdint>

enum class TStufe { Leicht, Mittel, Schwer, Beliebig };

// The grades of each difficulty: leicht 1–3, mittel 4–7, schwer 8–10,
// beliebig all of them.
struct TGradbereich {
    int32_t Von;
    int32_t Bis;
    bool enthaelt(int32_t grad) const { return Von <= grad && grad <= Bis; }
};
TGradbereich gradbereich(TStufe stufe);

struct TErzeugt {
    TKartensatz Satz{};
    TSchwierigkeit Schwierigkeit;
    int32_t Versuche = 0;  // solved fields drawn until one fitted
};

// Draws solved fields until one, made unique by a single change where it is
// not, has a grade of the difficulty asked for. Every draw comes from a
// generator of this call seeded with seed; the program's own random
// sequence is not touched.
TErzeugt erzeugen(TStufe stufe, uint64_t seed);
