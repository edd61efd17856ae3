// bruteturn without stepping: the rows its odometer records, found by a
// branch-and-bound over the exact totals, the best exact total among the
// states it checks, and the field it leaves.
#include "mSuchmaschine.h"

#include "mFeldabbild.h"
#include "mFeldmodell.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// How many turns the odometer makes before position k turns the first time
// (4 + 16 + ... + 4^k); its check with that number sees all cards at 0.
constexpr int32_t ErsteDrehung[8] = {0, 4, 20, 84, 340, 1364, 5460, 21844};

using TZeile = std::array<int32_t, 10>;

// The checks of the odometer are the states in the order of the value
// o[0] + 4 o[1] + ... + 4^8 o[8], each at its first visit, with the states
// after a carry in between; those repeat an earlier check. A row is recorded
// when a check's stored total beats the best so far. Once every stored count
// is exact, the total is 12 + 2 x (fitting inner contacts), a repeated state
// cannot beat its first visit, and the rows are the states in value order
// whose exact total beats all before them.
class TDrehsuche {
public:
    TDrehsuche(const TFeldabbild& feld, std::vector<TZeile>& verlauf) : Feld(feld), Verlauf(verlauf)
    {
        for (int32_t p = 0; p < 9; ++p)
            for (int32_t a = 0; a < 4; ++a)
                for (int32_t b = 0; b < 4; ++b) {
                    if (p % 3 != 2)
                        Rechts[p][a][b] = passt(p, a, 2, p + 1, b);
                    if (p <= 5)
                        Unten[p][a][b] = passt(p, a, 3, p + 3, b);
                }
        // From position 0 upward: the best of the contacts below k given the
        // orientations of k, k+1, k+2, maximised over the position below k.
        for (int32_t k = 0; k < 9; ++k)
            for (int32_t a = 0; a < 4; ++a)
                for (int32_t b = 0; b < 4; ++b)
                    for (int32_t c = 0; c < 4; ++c) {
                        uint8_t m = 0;
                        for (int32_t x = 0; x < 4; ++x)
                            m = std::max<uint8_t>(m, Schranke[k][x][a][b] + Rechts[k][x][a] + Unten[k][x][c]);
                        Schranke[k + 1][a][b][c] = m;
                    }
    }

    // The best total of the odometer; appends its rows to the history.
    int32_t suche()
    {
        Best = Feld.summe();
        exaktMerken();
        // A count still stale becomes exact when its card or a neighbour
        // turns the first time; letzte is the position whose first turn
        // makes the last of them exact.
        int32_t letzte = -1;
        TFeldabbild exakt = Feld;
        for (int32_t p = 0; p < 9; ++p) {
            exakt.refreshPasszahl(p);
            if (exakt.Passzahl[p] == Feld.Passzahl[p])
                continue;
            int32_t erste = p;
            for (int32_t s = 0; s < 4; ++s)
                if (const int32_t q = TFeldabbild::nachbar(p, s); q >= 0)
                    erste = std::min(erste, q);
            letzte = std::max(letzte, erste);
        }
        int32_t ab = 0;  // value of the first state left for the branch-and-bound
        if (letzte >= 0) {
            // Step through to the next check of all zeros after that: it
            // compares the exact total of the only state seen stale that
            // comes again; everything below 4^(letzte+1) has been checked.
            schrittweise(ErsteDrehung[letzte + 1]);
            ab = 1 << (2 * (letzte + 1));
            // The best exact total of the states stepped through: those of
            // positions 0..letzte, the others at 0 (as the last check left them).
            int32_t kontakte = 0;
            for (int32_t p = letzte + 1; p < 9; ++p)
                kontakte += Rechts[p][O[p]][O[p + 1]] + Unten[p][O[p]][O[p + 3]];
            exaktSuchen(letzte, kontakte);
        }
        verzweige(8, 0, ab, true);
        return Best;
    }

    // The best exact total of the states checked, and its orientations. The
    // stored totals of stale counts can lie above every exact one; then the
    // branch-and-bound also visits states that record no row.
    int32_t BestExakt = -1;
    std::array<int32_t, 9> OExakt{};

private:
    uint8_t passt(int32_t p, int32_t a, int32_t seite, int32_t q, int32_t b) const
    {
        const auto kante = [&](int32_t pos, int32_t drehung, int32_t s) {
            return static_cast<uint8_t>(Feld.Gedreht[Feld.Karte[pos]][drehung] >> (8 * s));
        };
        return TFeldabbild::passen(kante(p, a, seite), kante(q, b, (seite + 2) & 3));
    }

    // The orientations O have this exact total; by default it is counted.
    void exaktMerken(int32_t exakt = -1)
    {
        if (exakt < 0) {
            int32_t kontakte = 0;
            for (int32_t p = 0; p < 9; ++p)
                kontakte += Rechts[p][O[p]][O[p + 1]] + Unten[p][O[p]][O[p + 3]];
            exakt = 12 + 2 * kontakte;
        }
        if (exakt > BestExakt) {
            BestExakt = exakt;
            std::copy_n(O.begin(), 9, OExakt.begin());
        }
    }

    void merke(int32_t wert)
    {
        TZeile z;
        for (int32_t p = 0; p < 9; ++p)
            z[p] = O[p];
        z[9] = wert;
        Verlauf.push_back(z);
    }

    // The odometer as bruteturn runs it, on the stored counts, from its
    // first check to check number bis.
    void schrittweise(int32_t bis)
    {
        TFeldabbild f = Feld;
        int32_t i = 0;
        for (int32_t t = 0;; ++t) {
            const int32_t summe = f.summe();
            if (summe > Best) {
                Best = summe;
                merke(Best);
            }
            if (t == bis)
                break;
            f.drehen(i);
            O[i] = f.Drehung[i];
            for (int32_t s = 0; s < 4; ++s)
                if (const int32_t q = TFeldabbild::nachbar(i, s); q >= 0)
                    f.refreshPasszahl(q);
            i = f.Drehung[i] == 0 ? i + 1 : 0;
        }
    }

    // The best exact total of the states of positions 0..k, positions
    // k+1..8 being fixed with g fitting contacts among them and with those
    // below; in the odometer's order, so the first of several is kept.
    void exaktSuchen(int32_t k, int32_t g)
    {
        for (int32_t x = 0; x < 4; ++x) {
            const int32_t gx = g + Rechts[k][x][O[k + 1]] + Unten[k][x][O[k + 3]];
            if (12 + 2 * (gx + Schranke[k][x][O[k + 1]][O[k + 2]]) <= BestExakt)
                continue;
            O[k] = x;
            if (k == 0)
                exaktMerken(12 + 2 * gx);
            else
                exaktSuchen(k - 1, gx);
        }
    }

    // Chooses the orientation of position k, positions k+1..8 being fixed
    // with g fitting contacts among them; only states of value ab or more,
    // while eng says that the fixed positions equal ab's digits.
    void verzweige(int32_t k, int32_t g, int32_t ab, bool eng)
    {
        const int32_t von = eng ? (ab >> (2 * k)) & 3 : 0;
        for (int32_t x = von; x < 4; ++x) {
            const int32_t gx = g + Rechts[k][x][O[k + 1]] + Unten[k][x][O[k + 3]];
            // The best total that any state below this choice reaches.
            if (12 + 2 * (gx + Schranke[k][x][O[k + 1]][O[k + 2]]) <= std::min(Best, BestExakt))
                continue;
            O[k] = x;
            if (k == 0) {
                exaktMerken(12 + 2 * gx);
                if (12 + 2 * gx > Best) {
                    Best = 12 + 2 * gx;
                    merke(Best);
                }
            } else {
                verzweige(k - 1, gx, ab, eng && x == von);
            }
        }
    }

    const TFeldabbild& Feld;
    std::vector<TZeile>& Verlauf;
    uint8_t Rechts[9][4][4] = {};  // does the contact of p with p+1 fit, by their orientations
    uint8_t Unten[9][4][4] = {};   // does the contact of p with p+3 fit
    // [k][a][b][c]: the most fitting contacts whose lower position lies below
    // k, with positions k, k+1, k+2 in orientations a, b, c (0 for positions past 8)
    uint8_t Schranke[10][4][4][4] = {};
    int32_t Best = 0;
    std::array<int32_t, 12> O{};  // orientations; 9..11 stand in for positions off the field
};

}  // namespace

int32_t TSuchmaschine::bruteturnSchnell()
{
    TFeldmodell& feld = *Feld;
    for (int32_t p = 0; p < 9; ++p)
        feld.orientieren(p, 0);
    const TFeldabbild abbild = TFeldabbild::lesen(feld);
    const std::size_t vorher = Verlauf.size();
    TDrehsuche suche(abbild, Verlauf);
    const int32_t best = suche.suche();
    LetzteZeilen = static_cast<int32_t>(Verlauf.size() - vorher);
    if (suche.BestExakt > beste()) {
        TLoesung feld;
        for (int32_t p = 0; p < 9; ++p)
            feld[p] = {abbild.Nummer[p], suche.OExakt[p]};
        bestesNotieren(suche.BestExakt, feld);
    }

    // What the odometer leaves: its last check sees every card at 0 but
    // position 8 at 3, with exact counts; then position 8 turns back to 0
    // and its neighbours are refreshed. The restore follows as always.
    for (int32_t p = 0; p < 9; ++p)
        feld.orientieren(p, p == 8 ? 3 : 0);
    for (int32_t p = 0; p < 9; ++p)
        feld.refreshPasszahl(p);
    feld.tablepoints();
    feld.drehen(8);
    for (const TPartner& n : feld.getPartner(8))
        feld.refreshPasszahl(n.Nachbar);
    wiederherstellen(-1);
    return best;
}
