// The complete search: a depth-first search over the positions 0..8 that lays
// every free card in every orientation fitting its left and top neighbours.
//
// Alike cards (one is the other turned) make the same solutions over again:
// two choices at one position that lay alike cards with the same edges
// towards the positions still to come (right and bottom) lead to subtrees of
// the same size, one being the other with the two cards swapped. So at each
// position the search counts such a subtree once and adds its size for the
// others; only while it still lists solutions does it walk them. Nine alike
// cards with hundreds of millions of solutions take a few thousand steps.
//
// The same holds across positions: below a position, the number of
// solutions depends only on the position, the kinds of the cards still free
// (how many of each) and the edges the laid cards show towards the free
// positions. The search keeps such counts in a small table and reuses them
// wherever the same situation comes again: always once the list is full or
// below a centre card that is not in orientation 0, where it only counts,
// and while it lists, to skip situations without solutions.
//
// Cards held in place narrow what a position admits: a held card lies only
// at its own position and in its own orientation, and no other card there.
#include "mAlleLoesungen.h"

#include "mLagentafel.h"

#include <vector>

namespace {

class TSuche {
public:
    TSuche(const TKartensatz& satz, const TFestgehalten& fest, const TAbbruch& abbruch, int64_t takt,
           const TJedeLoesung& jede, TAlleLoesungen& ergebnis)
        : Abbruch(abbruch), Takt(takt > 0 ? takt : 1), Halt(Takt), Jede(jede), Ergebnis(ergebnis), Tafel(satz, fest),
          AlleLagen(!keineFestgehalten(fest))
    {
    }

    // The solutions below position p, all of them counted; sammeln: those
    // still to be listed are listed.
    int64_t suche(int32_t p, bool sammeln);

    bool Stopp = false;

private:
    const TAbbruch& Abbruch;
    const int64_t Takt;
    int64_t Halt;
    const TJedeLoesung& Jede;
    TAlleLoesungen& Ergebnis;
    const TLagentafel Tafel;
    // With cards held, every solution is listed, not only those with the
    // centre card in orientation 0.
    const bool AlleLagen;
    uint32_t Frei = 0x1FF;  // cards not laid, as bits
    TLoesung Feld{};
    int64_t Gefunden = 0;

    bool listeOffen() const { return Jede || static_cast<int32_t>(Ergebnis.Liste.size()) < TAlleLoesungen::Listengrenze; }
    void aufnehmen()
    {
        if (Jede)
            Jede(Feld);
        else
            Ergebnis.Liste.push_back(Feld);
    }

    // Counts below a situation, overwritten when another one falls on the same entry.
    struct TEintrag {
        uint32_t schluessel = 0;  // 0: empty
        int64_t anzahl = 0;
    };
    static constexpr uint32_t Tabellenbits = 14;
    std::vector<TEintrag> Tabelle;  // made on first use
};

int64_t TSuche::suche(int32_t p, bool sammeln)
{
    if (++Ergebnis.Knoten >= Halt) {
        Halt += Takt;
        if (Abbruch && Abbruch(Ergebnis.Knoten, Gefunden)) {
            Stopp = true;
            return 0;
        }
    }
    const TLagentafel::TNachbarn nachbarn = Tafel.nachbarn(Feld, p);
    // The last card: its fitting orientations are its solutions.
    if (p == 8) {
        const int32_t k = __builtin_ctz(Frei);
        const uint32_t lagen = Tafel.karten(8) >> k & 1 ? Tafel.lagen(nachbarn, 8, k) : 0;
        for (uint32_t l = sammeln ? lagen : 0; l; l &= l - 1)
            if (listeOffen()) {
                Feld[8] = {k, __builtin_ctz(l)};
                aufnehmen();
            }
        const int32_t anzahl = __builtin_popcount(lagen);
        Ergebnis.Baum.Passend[8] += anzahl;
        Gefunden += anzahl;
        return anzahl;
    }
    TEintrag* eintrag = nullptr;
    uint32_t schluessel = 0;
    if (p >= 3) {
        if (Tabelle.empty())
            Tabelle.resize(std::size_t(1) << Tabellenbits);
        schluessel = Tafel.situation(p, Frei, Feld);
        eintrag = &Tabelle[(schluessel * 0x9E3779B1u) >> (32 - Tabellenbits)];
        // While listing, only a situation without solutions can be skipped.
        if (eintrag->schluessel == schluessel && (!sammeln || eintrag->anzahl == 0)) {
            Gefunden += eintrag->anzahl;
            return eintrag->anzahl;
        }
    }
    // What the positions to come see of a choice: its kind and the edges on
    // its right and bottom, where a neighbour is still to come.
    const uint32_t rechtsZaehlt = p % 3 != 2, untenZaehlt = p < 6;
    struct TGezaehlt {
        uint32_t schluessel;
        int64_t anzahl;
    };
    std::array<TGezaehlt, 36> gezaehlt;
    int32_t bekannt = 0;

    int64_t summe = 0;
    // For the tree's profile: fitting placements looked at here, and the nodes one deeper.
    int64_t passend = 0, tiefer = 0;
    for (uint32_t karten = Frei & Tafel.karten(p); karten; karten &= karten - 1) {
        const int32_t k = __builtin_ctz(karten);
        for (uint32_t lagen = Tafel.lagen(nachbarn, p, k); lagen; lagen &= lagen - 1) {
            ++passend;
            const int32_t r = __builtin_ctz(lagen);
            const TLagentafel::TKanten& kanten = Tafel.kanten({k, r});
            const uint32_t schluessel = Tafel.Art[k] << 6 | (rechtsZaehlt * kanten[2]) << 3 | (untenZaehlt * kanten[3]);
            // The representatives have their centre card in orientation 0.
            const bool hierSammeln = sammeln && listeOffen() && (AlleLagen || p != 4 || r == 0);
            const TGezaehlt* gleich = nullptr;
            for (int32_t i = 0; i < bekannt; ++i)
                if (gezaehlt[i].schluessel == schluessel)
                    gleich = &gezaehlt[i];
            if (gleich && (!hierSammeln || gleich->anzahl == 0)) {
                summe += gleich->anzahl;
                Gefunden += gleich->anzahl;
                continue;
            }
            Feld[p] = {k, r};
            Frei &= ~(1u << k);
            ++tiefer;
            const int64_t anzahl = suche(p + 1, hierSammeln);
            Frei |= 1u << k;
            if (Stopp) {
                Ergebnis.Baum.Passend[p] += passend;
                Ergebnis.Baum.Knoten[p + 1] += tiefer;
                return summe + anzahl;
            }
            if (!gleich)
                gezaehlt[bekannt++] = {schluessel, anzahl};
            summe += anzahl;
        }
    }
    Ergebnis.Baum.Passend[p] += passend;
    Ergebnis.Baum.Knoten[p + 1] += tiefer;
    if (eintrag)
        *eintrag = {schluessel, summe};
    return summe;
}

}  // namespace

TAlleLoesungen alleLoesungen(const TKartensatz& satz, const TAbbruch& abbruch, int64_t takt)
{
    return alleLoesungen(satz, TFestgehalten{}, abbruch, takt);
}

TAlleLoesungen alleLoesungen(const TKartensatz& satz, const TFestgehalten& fest, const TAbbruch& abbruch, int64_t takt)
{
    return alleLoesungen(satz, fest, abbruch, takt, TJedeLoesung{});
}

TAlleLoesungen alleLoesungen(const TKartensatz& satz, const TFestgehalten& fest, const TAbbruch& abbruch, int64_t takt,
                             const TJedeLoesung& jede)
{
    TAlleLoesungen ergebnis;
    TSuche suche(satz, fest, abbruch, takt, jede, ergebnis);
    ergebnis.Baum.Knoten[0] = 1;  // the empty field
    ergebnis.Anzahl = suche.suche(0, true);
    ergebnis.Gestoppt = suche.Stopp;
    ergebnis.BisAufDrehung = keineFestgehalten(fest) ? ergebnis.Anzahl / 4 : ergebnis.Anzahl;
    ergebnis.Mehr = jede ? false
                    : ergebnis.Gestoppt ? static_cast<int32_t>(ergebnis.Liste.size()) == TAlleLoesungen::Listengrenze
                                        : ergebnis.BisAufDrehung > static_cast<int64_t>(ergebnis.Liste.size());
    return ergebnis;
}
