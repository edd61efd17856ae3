// What a card set shows of heads and feet: the figures' names as messages
// give them, and the hint that a set has no solution because its heads and
// feet cannot pair up, as the card editor and the command line show it.
#pragma once

#include "mKartensatz.h"

#include <QString>

#include <cstdint>

// "Figur 1 (rot)".
QString figurName(int32_t figur);

// In a solved field each of the 12 inner contacts joins a head and a foot of
// one figure, while the 12 border sides may show anything; so a set needs 12
// pairs of a head and a foot of the same figure. Without them the hint names
// the figure furthest from balance and the pairs there are; with them it is
// empty (the set may still have no solution).
QString kopfFussHinweis(const TKartensatz& satz);
