// The texts of playing by hand: the hint in the window and on the command
// line, the check, the score, the solved field, and how many solutions keep
// the held cards.
#pragma once

#include "mTipp.h"

#include <QString>

// For the window, what to do from where the card lies: "Tipp: Lege Karte 5
// auf Platz 0 und drehe sie zweimal nach rechts." ("einmal", "dreimal"),
// "Tipp: Lege Karte 5 auf Platz 0, sie liegt schon richtig gedreht.", "Tipp:
// Karte 5 liegt schon auf Platz 0, drehe sie einmal nach rechts."; or "Das
// Rätsel ist gelöst.", "Dieses Rätsel hat keine Lösung.", "Mit den
// festgehaltenen Karten gibt es keine Lösung.".
QString tippText(const TTipp& tipp);

// For the command line: a placement as tippText says it without "Tipp: ",
// "Lege Karte 5 auf Platz 0 und drehe sie zweimal nach rechts."; the other
// results as tippText says them.
QString tippZeile(const TTipp& tipp);

// The check of the field against the same nearest solution: "3 Karten
// liegen falsch.", "1 Karte liegt falsch.", "Alle Karten liegen richtig.";
// without a solution as tippText says it.
QString pruefText(const TTipp& tipp);

// The exact score of the field while playing by hand: "7 von 12 Berührungen
// passen", "1 von 12 Berührungen passt".
QString stellungText(int32_t passend);

// A field solved by hand: "Gelöst in 14 Zügen mit 2 Tipps (3:12)" ("1 Zug",
// "1 Tipp"; minutes and seconds, from an hour on "1:02:03"); without a hint
// "Gelöst in 14 Zügen (192 s)." ("Gelöst in 1 Zug (M s)."). millisekunden
// since the game began, counted in whole seconds.
QString geloestText(int32_t zuege, int32_t tipps, int64_t millisekunden);

// For the status bar after a card is held or released: "12 Lösungen passen
// zu den festgehaltenen Karten.", "1 Lösung passt zu den festgehaltenen
// Karten." or "Mit den festgehaltenen Karten gibt es keine Lösung.".
QString festgehaltenText(int64_t loesungen);
