// The texts of playing by hand: the hint in the window and on the command
// line, and how many solutions keep the held cards.
#pragma once

#include "mTipp.h"

#include <QString>

// For the window: "Tipp: Karte 5 gehört auf Platz 2, um 90° gedreht." (or
// "…, ungedreht."), "Das Rätsel ist gelöst.", "Dieses Rätsel hat keine
// Lösung." or "Mit den festgehaltenen Karten gibt es keine Lösung.".
QString tippText(const TTipp& tipp);

// For the command line: a placement as "Karte 5 auf Platz 2, Lage 1"; the
// other results as tippText says them.
QString tippZeile(const TTipp& tipp);

// For the status bar after a card is held or released: "12 Lösungen passen
// zu den festgehaltenen Karten.", "1 Lösung passt zu den festgehaltenen
// Karten." or "Mit den festgehaltenen Karten gibt es keine Lösung.".
QString festgehaltenText(int64_t loesungen);
