// What the program says of a printed card size that does not fit its page.
#pragma once

#include "mDruckmass.h"

#include <QString>

// Empty when cards of kartenCm fit the area, else a message in the
// program's language that names the sizes that do. Sizes that do not fit
// are refused, never scaled down: the cards are printed to be played at
// that size.
QString kartengroesseFehler(double kartenCm, const TDruckflaeche& flaeche);
