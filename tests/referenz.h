// A second, deliberately plain model of the field, written for the tests
// from the rules of the game alone: its own fit rule, its own bookkeeping of
// stored counts, the searches as plain loops. Only the card set comes from
// the program. Expected values that the tests derive from it do not depend
// on the program's own output.
#pragma once

#include "mKartensatz.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace referenz {

using Zeile = std::array<int32_t, 10>;  // orientations of positions 0..8, value

// An edge as figure * 2 + half; two edges fit when they show the same figure
// with different halves.
inline int code(const TKantenbild& k) { return k.Figur * 2 + k.Haelfte; }
inline bool passen(int a, int b) { return a / 2 == b / 2 && a % 2 != b % 2; }

// The neighbour on a side (0 left, 1 top, 2 right, 3 bottom), -1 at the border.
inline int nachbar(int pos, int seite)
{
    const int zeile = pos / 3, spalte = pos % 3;
    switch (seite) {
    case 0: return spalte > 0 ? pos - 1 : -1;
    case 1: return zeile > 0 ? pos - 3 : -1;
    case 2: return spalte < 2 ? pos + 1 : -1;
    default: return zeile < 2 ? pos + 3 : -1;
    }
}

struct Modell {
    std::array<std::array<int, 4>, 9> satz;  // by card number, the edges in orientation 0
    std::array<int, 9> karte{}, drehung{}, zahl{};  // by position: card number, orientation, stored count
    std::array<std::array<bool, 4>, 9> passt{};     // by position and side
    int auswahl = 0;
    int64_t versuche = 0;  // orientations tested by the backtracking
    std::array<int64_t, 9> knoten{}, passend{};  // the same by position, and those whose left and top sides fit

    explicit Modell(const TKartensatz& s)
    {
        for (int k = 0; k < 9; ++k)
            for (int i = 0; i < 4; ++i)
                satz[k][i] = code(s.Karten[k][i]);
        reset();
    }

    // In orientation r, side s shows the edge made for side s - r.
    int kante(int pos, int seite) const { return satz[karte[pos]][(seite - drehung[pos] + 4) % 4]; }
    bool kontakt(int pos, int seite) const
    {
        const int q = nachbar(pos, seite);
        return q < 0 || passen(kante(pos, seite), kante(q, (seite + 2) % 4));
    }
    void refresh(int pos)
    {
        zahl[pos] = 0;
        for (int s = 0; s < 4; ++s)
            zahl[pos] += passt[pos][s] = kontakt(pos, s);
    }
    int summe() const
    {
        int n = 0;
        for (int z : zahl)
            n += z;
        return n;
    }
    // The total with every count computed now: 12 + 2 per fitting inner contact.
    int exakt() const
    {
        int n = 12;
        for (int p = 0; p < 9; ++p)
            for (int s : {2, 3})
                n += 2 * (nachbar(p, s) >= 0 && kontakt(p, s));
        return n;
    }
    void reset()
    {
        for (int p = 0; p < 9; ++p) {
            karte[p] = p;
            drehung[p] = 0;
        }
        for (int p = 0; p < 9; ++p)
            refresh(p);
    }
    void orientieren(int pos, int r)
    {
        drehung[pos] = r;
        refresh(pos);
    }
    void tauschen(int a, int b)
    {
        std::swap(karte[a], karte[b]);
        std::swap(drehung[a], drehung[b]);
        refresh(a);
        refresh(b);
    }

    // The backtracking: position by position, the card there and then the
    // cards behind it, each in four orientations, deeper where its left and
    // top sides fit.
    bool rekursiv(int d)
    {
        auswahl = d;
        if (d == 9)
            return true;
        for (int i = 1; d + i < 9 || i == 1; ++i) {
            for (int turn = 0; turn < 4; ++turn) {
                refresh(d);
                ++versuche;
                ++knoten[d];
                passend[d] += passt[d][0] && passt[d][1];
                if (passt[d][0] && passt[d][1] && rekursiv(d + 1))
                    return true;
                orientieren(d, (drehung[d] + 1) % 4);
            }
            if (i > 1)
                tauschen(d, d + i);
        }
        return false;
    }
    bool backtracking()
    {
        reset();
        versuche = 0;
        knoten = passend = {};
        return rekursiv(0);
    }

    Zeile zeile(int wert) const
    {
        Zeile z;
        for (int p = 0; p < 9; ++p)
            z[p] = drehung[p];
        z[9] = wert;
        return z;
    }
    void wiederherstellen(const Zeile& z)
    {
        for (int p = 0; p < 9; ++p)
            orientieren(p, z[p]);
    }

    // The records of bruteturn on an arrangement whose cards all lie at
    // orientation 0: all 4^9 orientations in the odometer's order (position
    // 0 the fastest digit), each whose total beats every one before. Leaves
    // the cards as bruteturn does: at 0, then the last record put back
    // position by position.
    std::vector<Zeile> bruteturnRekorde()
    {
        std::vector<Zeile> rekorde;
        int best = -1;
        for (int wert = 0; wert < 1 << 18; ++wert) {
            for (int p = 0; p < 9; ++p)
                drehung[p] = (wert >> (2 * p)) & 3;
            const int summe = exakt();
            if (best >= 0 && summe > best)
                rekorde.push_back(zeile(summe));
            best = std::max(best, summe);
        }
        for (int p = 0; p < 9; ++p)
            orientieren(p, 0);
        if (!rekorde.empty())
            wiederherstellen(rekorde.back());
        return rekorde;
    }

    // autoturn: each card in turn into the orientation of its highest own
    // count (the lowest orientation on ties), its neighbours counted again
    // when it moved; a row for each new best total of a pass; further passes
    // only while the total lies below the start.
    std::vector<Zeile> autoturn()
    {
        std::vector<Zeile> zeilen{zeile(summe())};
        const int start = summe();
        for (int durchgang = 1;; ++durchgang) {
            int best = summe();
            for (int k = 0; k < 9; ++k) {
                const int alt = drehung[k];
                int gewaehlt = 0, hoechste = -1;
                for (int r = 0; r < 4 && hoechste < 4; ++r) {
                    orientieren(k, r);
                    if (zahl[k] > hoechste) {
                        hoechste = zahl[k];
                        gewaehlt = r;
                    }
                }
                orientieren(k, gewaehlt);
                if (gewaehlt != alt)
                    for (int s = 0; s < 4; ++s)
                        if (nachbar(k, s) >= 0)
                            refresh(nachbar(k, s));
                if (summe() > best) {
                    best = summe();
                    zeilen.push_back(zeile(best));
                }
            }
            if (summe() >= start || durchgang > 3)
                break;
        }
        wiederherstellen(zeilen.back());
        return zeilen;
    }
};

}  // namespace referenz
