// The random step: the unit of the shuffle, of the purely random search and
// of its time estimate.
#pragma once

#include "mZufall.h"

#include <cstdint>

class TFeldmodell;

// Swaps two randomly drawn, different positions and gives both cards a random
// orientation. Draw order: first position, second position (again in pairs
// while they are equal), orientation of the first, orientation of the second.
// Returns the two positions as bits.
uint32_t zufallsschritt(TFeldmodell& feld, TZufall& zufall = Zufall::Programmweit);

// n random steps, as n calls of zufallsschritt. Without the live display
// nothing comes in between them, and they run on a compact copy of the field.
void zufallsschritte(TFeldmodell& feld, int32_t n, TZufall& zufall = Zufall::Programmweit);
