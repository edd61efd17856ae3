// The single changes of "Eindeutig machen" as people read them, in the card
// editor and on the command line: which sides become what, and the
// difficulty or the solutions after the change.
#pragma once

#include "mEindeutig.h"

#include <QString>

// "Karte 3 oben: Figur 0 (gelb) Fuss statt Figur 3 (grün) Kopf", for a
// contact "Karte 3 unten und Karte 6 oben: Figur 0 (gelb) Fuss und Kopf statt
// Figur 2 (blau) Kopf und Fuss". Card numbers and sides as the card lies in
// orientation 0.
QString aenderungText(const TKartensatz& satz, const TAenderung& a);

// The change and " – Schwierigkeit 4": a change after which the first solution is the only one.
QString vorschlagText(const TKartensatz& satz, const TVorschlag& v);

// The change and " – 12 Lösungen danach" (up to turning), with the grade
// where the set is unique after it.
QString schrittText(const TKartensatz& satz, const TSchritt& s);
