// The hint of playing by hand: the solution nearest the field, among those
// that keep every held card, and one placement towards it. No window.
#pragma once

#include "mAlleLoesungen.h"

#include <optional>

// The positions at which a and b show the same card in the same orientation.
int32_t uebereinstimmung(const TLoesung& a, const TLoesung& b);

// Of all solutions of the set that keep every held card (every turn of the
// whole field counted), the one that agrees with feld at the most positions;
// of several such, the first in the order of the complete search: ascending
// (card, orientation) at position 0, then at position 1, and so on. Nothing
// when no solution keeps the held cards. feld holds each card once.
std::optional<TLoesung> naechsteLoesung(const TKartensatz& satz, const TLoesung& feld, const TFestgehalten& fest = {});

struct TTipp {
    enum TErgebnis {
        Setzen,         // a placement towards Ziel
        Geloest,        // the field is Ziel: a solution that keeps every held card
        Unloesbar,      // the set has no solution at all
        KeineMitFesten  // the set has solutions, but none keeps the held cards
    };
    TErgebnis Ergebnis = Unloesbar;
    TLoesung Ziel{};               // the nearest solution (Setzen, Geloest)
    int32_t Uebereinstimmung = 0;  // the positions at which the field already agrees with Ziel
    // The positions at which the field does not agree with Ziel (bit p for
    // position p): the cards a check calls wrong; 0 without a Ziel.
    uint32_t Falsch = 0;

    // The placement (Setzen): card Karte, lying at Von, belongs at Platz in
    // orientation Drehung. Platz is the lowest position at which the field
    // does not agree with Ziel yet. Made, it swaps Von and Platz (when they
    // differ) and then turns the card Vierteldrehungen quarter turns
    // clockwise.
    int32_t Karte = -1;
    int32_t Von = -1;
    int32_t Platz = -1;
    int32_t Drehung = 0;
    int32_t Vierteldrehungen = 0;
};

// Neither Von nor Platz agrees with Ziel before the placement, so making it
// keeps every position that agrees and adds Platz: each hint brings the field
// at least one position closer to its nearest solution, and at most nine
// hints solve it. A field that shows the held cards keeps them, as they agree
// with every solution the hint looks at.
TTipp tipp(const TKartensatz& satz, const TLoesung& feld, const TFestgehalten& fest = {});

// The field after the placement of a hint Setzen; any other leaves it as it is.
TLoesung tippAusfuehren(const TLoesung& feld, const TTipp& tipp);
