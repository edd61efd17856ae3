// What a card set shows of heads and feet: the figures' names as messages
// give them, and the hint that a set has no solution because its heads and
// feet cannot pair up, as the card editor and the command line show it.
#pragma once

#include "mKartensatz.h"

#include <QString>

#include <cstdint>
#include <optional>

// "Figur 1 (rot)".
QString figurName(int32_t figur);

// In a solved field each of the 12 inner contacts joins a head and a foot of
// one figure, while the 12 border sides may show anything; so a set needs 12
// pairs of a head and a foot of the same figure. Without them the set lacks
// pairs: the figure furthest from balance, its heads and feet, and the pairs
// there are; with them nothing (the set may still have no solution).
struct TPaarmangel {
    int32_t Figur, Koepfe, Fuesse, Paare;
};
std::optional<TPaarmangel> paarmangel(const TKartensatz& satz);

// The same as a hint in the program's language; empty when no pairs lack.
QString kopfFussHinweis(const TKartensatz& satz);
