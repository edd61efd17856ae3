// What makes a card set ambiguous: the contacts in which a solution differs
// from the first, the single changes of the first solution's sides after
// which it is the only solution up to turning the whole field, and where
// there are none, the changes that leave the fewest solutions.
#pragma once

#include "mAlleLoesungen.h"
#include "mSchwierigkeit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One of the twelve inner contacts of the field.
struct TBeruehrung {
    int32_t A;        // the position on the left or on top
    int32_t B;        // the position to its right (A + 1) or below it (A + 3)
    bool Waagrecht;   // side by side: A's right side touches B's left one
    int32_t seiteA() const { return Waagrecht ? 2 : 3; }
    int32_t seiteB() const { return Waagrecht ? 0 : 1; }
};

// 0..5 side by side, row by row; 6..11 one above the other, by the upper position.
constexpr std::array<TBeruehrung, 12> Beruehrungen = {{
    {0, 1, true}, {1, 2, true}, {3, 4, true}, {4, 5, true}, {6, 7, true}, {7, 8, true},
    {0, 3, false}, {1, 4, false}, {2, 5, false}, {3, 6, false}, {4, 7, false}, {5, 8, false},
}};

// The side of the card itself (as it lies in orientation 0) that shows on
// side s of the field when the card lies as lage says.
constexpr int32_t kartenseite(TLage lage, int32_t s) { return (s - lage.Drehung + 4) % 4; }

// The contacts at which the two solutions join other card sides.
std::array<bool, 12> abweichungen(const TLoesung& erste, const TLoesung& andere);

// One side of one card set to another edge; the side as the card lies in orientation 0.
struct TStelle {
    int32_t Karte;
    int32_t Seite;
    TKantenbild Neu;
    bool operator==(const TStelle&) const = default;
};

// A border side of a solution changed, or a contact of it changed on both of
// its sides to another head and foot of one figure: the solution stays one.
struct TAenderung {
    std::vector<TStelle> Stellen;  // one for a border side, two for a contact (A's first)
    int32_t Beruehrung = -1;       // the contact, 0..11; -1 for a border side
    TKartensatz angewandt(const TKartensatz& satz) const;
    bool operator==(const TAenderung&) const = default;
};

// Every such change of loesung: each of the twelve border sides to each of
// the seven other edges, then each contact to each of the seven other pairs,
// 168 in all, in the order of the positions and of the edges.
std::vector<TAenderung> einzelneAenderungen(const TKartensatz& satz, const TLoesung& loesung);

// All twelve contacts of the placement fit.
bool loest(const TKartensatz& satz, const TLoesung& loesung);
// How many of the twelve contacts of the placement fit.
int32_t passendeBeruehrungen(const TKartensatz& satz, const TLoesung& loesung);

// Exactly one solution up to turning the whole field.
bool eindeutig(const TKartensatz& satz);

// The changes of einzelneAenderungen(satz, first listed solution) after
// which none of the other listed solutions of alle is one any more: only
// these can leave the first alone, a quick first sieve.
std::vector<TAenderung> trennendeAenderungen(const TKartensatz& satz, const TAlleLoesungen& alle);

struct TVorschlag {
    TAenderung Aenderung;
    TSchwierigkeit Schwierigkeit;  // of the set after the change
};

// The changes of einzelneAenderungen(satz, first solution) after which it is
// the only solution up to turning, each with the difficulty it gives; alle
// is the complete search's result for satz, with at least one solution.
std::vector<TVorschlag> eindeutigMachen(const TKartensatz& satz, const TAlleLoesungen& alle);

// A single change on the way to a unique set, and the solutions up to
// turning the set has after it.
struct TSchritt {
    TAenderung Aenderung;
    int64_t Loesungen = 0;
    std::optional<TSchwierigkeit> Schwierigkeit;  // where the set is unique after it
};

// Steps listed at the most.
inline constexpr int32_t Schrittzahl = 10;

// For a set that no single change makes unique: the changes of
// einzelneAenderungen(satz, first solution) that leave the fewest solutions
// up to turning, fewer than alle has, ascending by that count (ties in the
// order of einzelneAenderungen), at most hoechstens. Following the first
// step again and again walks an ambiguous set towards a unique one.
std::vector<TSchritt> schritteZurEindeutigkeit(const TKartensatz& satz, const TAlleLoesungen& alle,
                                               int32_t hoechstens = Schrittzahl);
