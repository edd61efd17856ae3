// A field and held cards as the command line writes them: "--feld" as nine
// card/orientation pairs by position ("2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3"),
// "--fest" as position=card/orientation items ("4=1/0,0=2/3").
#pragma once

#include "mAlleLoesungen.h"

#include <QString>

#include <optional>

// Pairs separated by blanks. On a fault it returns nothing and puts a German
// message naming it into fehler: the count of pairs, a pair that is not
// card/orientation, a card outside 0..8, an orientation outside 0..3, a card
// given twice.
std::optional<TLoesung> feldAusText(const QString& text, QString& fehler);

// Items separated by commas, at least one. On a fault it returns nothing and
// puts a German message naming it into fehler: an item that is not
// position=card/orientation, a position, card or orientation out of range, a
// position or a card given twice.
std::optional<TFestgehalten> festAusText(const QString& text, QString& fehler);
