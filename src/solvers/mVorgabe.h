// Completing a prescription: a card set with some sides given and the others
// open becomes a set with exactly one solution up to turning the whole field,
// every given side kept; or the reasons why it cannot, where they can be
// told. No window, no Qt widgets, no text for people.
#pragma once

#include "mErzeugen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A side of a card, as the card lies in orientation 0.
struct TSeitenort {
    int32_t Karte;
    int32_t Seite;
    bool operator==(const TSeitenort&) const = default;
};

// A reason why no completion can have exactly one solution.
struct TUnmoeglich {
    enum TArt {
        // The given heads and feet cannot make the 12 pairs of a solved field,
        // whatever the open sides show.
        Paare,
        // Two cards are given whole and alike (one is the other turned): every
        // solution has a second one with the two swapped.
        GleicheKarten,
        // A card given whole shows the same turned by a half or a quarter:
        // every solution has a second one with it turned.
        Symmetrisch,
        // No arrangement of the cards lets these given sides fit each other.
        Unvereinbar,
        // Every side is given, and the set has not exactly one solution (Loesungen).
        Festgelegt,
        // Every side is given, the set is unique, but its grade lies outside the difficulty asked for.
        Ausserhalb,
    };
    TArt Art = Paare;
    std::vector<TSeitenort> Seiten;  // Unvereinbar: a smallest set of given sides found that do not fit
    int32_t Figur = 0, Koepfe = 0, Fuesse = 0, Offen = 0, Paarzahl = 0;  // Paare: the figure furthest off, the open sides, the pairs possible
    std::vector<int32_t> Karten;     // GleicheKarten: the cards alike, in order; Symmetrisch: the card
    int64_t Loesungen = 0;           // Festgelegt: up to turning
    int32_t Grad = 0;                // Ausserhalb
};

struct TErgaenzung {
    std::optional<TErzeugt> Erzeugt;    // the completed set, its difficulty and the draws it took
    std::vector<TUnmoeglich> Gruende;   // why there is none; empty when none was found in time without a reason
    bool Gestoppt = false;              // abbrechen said so before a set was found
};

// How many sides are given.
int32_t vorgegebeneSeiten(const TVorgabe& vorgabe);

// The set's sides where behalten says so, the others open.
TVorgabe vorgabeAus(const TKartensatz& satz, const std::array<std::array<bool, 4>, 9>& behalten);

// The reasons that can be told before any search: the heads and feet, alike
// and symmetric cards given whole, a set given whole.
std::vector<TUnmoeglich> sofortUnmoeglich(const TVorgabe& vorgabe, TStufe stufe);

// Draws arrangements in which the given sides fit, fills the open sides so
// that the arrangement is a solution, and makes it unique by a single change
// of open sides where needed, until a set of the grades of stufe is found.
// Every draw comes from a generator seeded with seed, so the same
// prescription, difficulty and seed give the same set. abbrechen is asked
// now and then; true ends the search (Gestoppt). When no arrangement lets
// the given sides fit, the reason names a smallest set of them found.
TErgaenzung ergaenzen(const TVorgabe& vorgabe, TStufe stufe, uint64_t seed, const std::function<bool()>& abbrechen = {});
