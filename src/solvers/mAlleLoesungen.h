// The complete search: every solution of a card set, counted exactly, and the
// first of them up to turning the whole field listed. No window, no Qt widgets.
#pragma once

#include "mKartensatz.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Cards held in place while playing by hand: at each position the card and
// orientation a solution must show there, or nothing.
using TFestgehalten = std::array<std::optional<TLage>, 9>;

inline bool keineFestgehalten(const TFestgehalten& fest)
{
    for (const std::optional<TLage>& f : fest)
        if (f)
            return false;
    return true;
}

// The profile of a search's tree by depth, the place 0..8 the search works
// on: where its work went. The backtracking counts the placements it tested
// at each place; the complete search its nodes there, each a partial field
// from which it lays the next place (depth 0: the empty field). Fitting are
// the placements there whose sides towards laid cards fit; those at place 8
// complete a field. The nodes add up to the search's own count.
struct TSuchbaum {
    std::array<int64_t, 9> Knoten{};
    std::array<int64_t, 9> Passend{};
    bool operator==(const TSuchbaum&) const = default;
};

struct TAlleLoesungen {
    static constexpr int32_t Listengrenze = 1000;

    // Every placement of the nine cards in every orientation with all twelve
    // inner contacts fitting; cards are told apart by number even when alike.
    int64_t Anzahl = 0;
    // Up to turning the whole field: the solutions whose centre card lies in
    // orientation 0, one of every four (Anzahl = 4 * BisAufDrehung).
    int64_t BisAufDrehung = 0;
    // The first of those, at most Listengrenze, in ascending order of
    // (card, orientation) at position 0, then at position 1, and so on.
    std::vector<TLoesung> Liste;
    bool Mehr = false;      // there are more than the list holds
    bool Gestoppt = false;  // the hook stopped the search: the counts are those so far
    int64_t Knoten = 0;     // cards laid, the search's own measure of work
    TSuchbaum Baum;         // Knoten by depth, and the fitting placements the search looked at
};

// Called every Takt cards laid with the nodes and solutions so far; true stops
// the search.
using TAbbruch = std::function<bool(int64_t knoten, int64_t loesungen)>;

TAlleLoesungen alleLoesungen(const TKartensatz& satz, const TAbbruch& abbruch = {}, int64_t takt = 1 << 16);

// Only the solutions that show every held card where and how it is held.
// Turning the whole field moves each held card off its position, or turns it
// when it is the centre card, so no two of these solutions are turns of each
// other: with at least one card held, each is its own representative,
// BisAufDrehung equals Anzahl and the list holds the first of all of them in
// the same order. With none held this is the search above.
TAlleLoesungen alleLoesungen(const TKartensatz& satz, const TFestgehalten& fest, const TAbbruch& abbruch = {},
                             int64_t takt = 1 << 16);

// Every solution of the list, however many, each handed to jede in the
// list's order as it is found instead of kept: the list stays empty and Mehr
// false. Listing walks every listed solution, so for sets with very many it
// takes long (the hook can stop it).
using TJedeLoesung = std::function<void(const TLoesung&)>;
TAlleLoesungen alleLoesungen(const TKartensatz& satz, const TFestgehalten& fest, const TAbbruch& abbruch, int64_t takt,
                             const TJedeLoesung& jede);
