// The field in words, as a screen reader speaks it: one place with its card,
// its four sides and whether each fits; the whole field row by row; the
// twelve contacts between the cards.
#pragma once

#include "mFeldmodell.h"

#include <QString>

#include <cstdint>

// Whether side s of the card at pos fits its neighbour: the same figure with
// the other half. A side on the border of the field counts as fitting, as in
// the fit count.
bool seitePasst(const TFeldstand& feld, int32_t pos, int32_t seite);

// "Platz 4: Karte 7, um 90° gedreht; links Kopf Rot, passt; oben Fuß Grün,
// passt nicht; rechts Fuß Blau, am Rand; unten Kopf Gelb, passt; 2 von 4
// Seiten passen" and, where it applies, "; festgehalten" and "; vom Tipp
// markiert".
QString platzText(const TFeldstand& feld, int32_t pos, bool fest, bool tipp);

// The word of side s of a card: "links", "oben", "rechts", "unten".
QString seitenwort(int32_t seite);

// Where a place lies: "Reihe 2, Spalte 3".
QString reiheUndSpalte(int32_t pos);

// A place's description: its words, where it lies and whether it is
// selected, "…; Reihe 2, Spalte 3; ausgewählt".
QString platzBeschreibung(const TFeldstand& feld, int32_t pos, bool fest, bool tipp, bool gewaehlt);

// The whole field row by row: "Reihe 1: Platz 0 Karte 3, ungedreht, 3 von 4
// Seiten passen; Platz 1 …. Reihe 2: … 7 von 12 Berührungen passen."
QString feldText(const TFeldstand& feld, uint32_t fest);

// The twelve contacts: "Platz 0 und 1: passt; Platz 1 und 2: passt nicht; …
// 7 von 12 Berührungen passen."
QString beruehrungenText(const TFeldstand& feld);
