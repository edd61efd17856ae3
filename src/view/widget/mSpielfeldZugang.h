// The field for assistive technology: the widget as a table of 3 x 3 cells,
// each cell a place with its card in words, its row and column, selected or
// not; the keyboard's selection is the accessible focus. The field tells
// what changed through accessibility events.
#pragma once

#include <QString>

#include <cstdint>

class TSpielfeld;

// Makes Qt build the table for every TSpielfeld; once is enough.
void spielfeldZugangAnmelden();

// The cells whose words changed since the last call, and the focus that
// follows the selection, as events; nothing while no assistive technology
// listens.
void zugangMelden(TSpielfeld& feld);

// The field has the keyboard: the selected cell has the accessible focus.
void fokusMelden(TSpielfeld& feld);

// The field's description changed: a screen reader on it speaks it.
void beschreibungMelden(TSpielfeld& feld);
