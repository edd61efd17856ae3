// Tests of the complete search: its counts and its list against a plain count
// over all arrangements and orientations, the cut of the list, stopping.
#include "kartenhilfen.h"
#include "mAlleLoesungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Figure and half on side `seite` of card k lying in orientation r.
TKantenbild seite(const TKartensatz& satz, int k, int r, int seite) { return satz.Karten[k][(seite + 4 - r) % 4]; }

bool passen(TKantenbild a, TKantenbild b) { return a.Figur == b.Figur && a.Haelfte != b.Haelfte; }

constexpr int32_t K = Kopf, F = Fuss;

struct TZaehlung {
    int64_t alle = 0;
    std::vector<TLoesung> vertreter;  // centre card in orientation 0, sorted
};

// Every order of the cards, each with an odometer over the nine orientations
// that skips ahead past the first position whose contacts do not fit.
TZaehlung schlicht(const TKartensatz& satz)
{
    TZaehlung z;
    std::array<int, 9> karte;
    std::iota(karte.begin(), karte.end(), 0);
    do {
        std::array<int, 9> r{};
        for (;;) {
            int falsch = -1;  // the first position that does not fit its left or top neighbour
            for (int p = 0; p < 9 && falsch < 0; ++p)
                if ((p % 3 && !passen(seite(satz, karte[p - 1], r[p - 1], 2), seite(satz, karte[p], r[p], 0)))
                    || (p >= 3 && !passen(seite(satz, karte[p - 3], r[p - 3], 3), seite(satz, karte[p], r[p], 1))))
                    falsch = p;
            if (falsch < 0) {
                ++z.alle;
                if (r[4] == 0) {
                    TLoesung l;
                    for (int p = 0; p < 9; ++p)
                        l[p] = {karte[p], r[p]};
                    z.vertreter.push_back(l);
                }
                falsch = 8;
            } else {
                std::fill(r.begin() + falsch + 1, r.end(), 0);
            }
            // next orientations, counting at position `falsch`
            int p = falsch;
            while (p >= 0 && ++r[p] == 4)
                r[p--] = 0;
            if (p < 0)
                break;
        }
    } while (std::next_permutation(karte.begin(), karte.end()));
    std::sort(z.vertreter.begin(), z.vertreter.end());
    return z;
}

TEST(AlleLoesungen, GleichDerSchlichtenZaehlung)
{
    const struct {
        const char* name;
        TKartensatz satz;
        int64_t alle;
    } faelle[] = {
        {"Standard", TKartensatz::standard(), 8},
        {"zweiter", satzAus("zweiter.json"), 4},
        {"unloesbar", satzAus("unloesbar.json"), 0},
        {"drei Arten", dreiArten(), 4320},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TZaehlung z = schlicht(f.satz);
        const TAlleLoesungen a = alleLoesungen(f.satz);
        EXPECT_EQ(z.alle, f.alle);
        EXPECT_EQ(a.Anzahl, z.alle);
        EXPECT_EQ(a.BisAufDrehung, static_cast<int64_t>(z.vertreter.size()));
        EXPECT_EQ(a.Anzahl, 4 * a.BisAufDrehung);
        const std::size_t gelistet = std::min<std::size_t>(z.vertreter.size(), TAlleLoesungen::Listengrenze);
        EXPECT_EQ(a.Liste, std::vector<TLoesung>(z.vertreter.begin(), z.vertreter.begin() + gelistet));
        EXPECT_EQ(a.Mehr, z.vertreter.size() > gelistet);
        EXPECT_FALSE(a.Gestoppt);
    }
}

// The set with alike cards has more than the list holds; the test would
// not check the cut otherwise.
TEST(AlleLoesungen, ListeEndetBeiTausend)
{
    const TAlleLoesungen a = alleLoesungen(dreiArten());
    EXPECT_GT(a.BisAufDrehung, TAlleLoesungen::Listengrenze);
    EXPECT_EQ(a.Liste.size(), static_cast<std::size_t>(TAlleLoesungen::Listengrenze));
    EXPECT_TRUE(a.Mehr);
}

// Nine alike cards: every order of the cards has the same orientations that
// fit, so the plain count of one order times 9! is the count.
TEST(AlleLoesungen, NeunGleicheKartenGezaehlt)
{
    const struct {
        const char* name;
        std::array<TKantenbild, 4> karte;
        int64_t jeReihenfolge;
    } faelle[] = {
        {"Kopf Fuss Kopf Fuss", {{{0, K}, {0, F}, {0, K}, {0, F}}}, 1024},
        {"Kopf Kopf Fuss Fuss", {{{2, K}, {2, K}, {2, F}, {2, F}}}, 64},
        {"ohne Lösung", {{{0, K}, {1, K}, {2, K}, {3, K}}}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TKartensatz satz = neunGleiche(f.karte);
        int64_t jeReihenfolge = 0;
        for (int code = 0; code < 1 << 18; ++code) {
            bool gut = true;
            for (int p = 0; p < 9 && gut; ++p) {
                const int r = code >> (2 * p) & 3;
                gut = (p % 3 == 0 || passen(seite(satz, 0, code >> (2 * p - 2) & 3, 2), seite(satz, 0, r, 0)))
                      && (p < 3 || passen(seite(satz, 0, code >> (2 * p - 6) & 3, 3), seite(satz, 0, r, 1)));
            }
            jeReihenfolge += gut;
        }
        EXPECT_EQ(jeReihenfolge, f.jeReihenfolge);

        const TAlleLoesungen a = alleLoesungen(satz);
        EXPECT_EQ(a.Anzahl, jeReihenfolge * 362880);
        EXPECT_EQ(a.BisAufDrehung, a.Anzahl / 4);
        EXPECT_EQ(a.Mehr, a.BisAufDrehung > TAlleLoesungen::Listengrenze);
        EXPECT_EQ(a.Liste.size(), std::min<std::size_t>(a.BisAufDrehung, TAlleLoesungen::Listengrenze));
        // the list: solutions with the centre card in orientation 0, ascending
        for (std::size_t i = 0; i < a.Liste.size(); ++i) {
            const TLoesung& l = a.Liste[i];
            EXPECT_EQ(l[4].Drehung, 0);
            for (int p = 0; p < 9; ++p) {
                EXPECT_TRUE(p % 3 == 0
                            || passen(seite(satz, l[p - 1].Karte, l[p - 1].Drehung, 2), seite(satz, l[p].Karte, l[p].Drehung, 0)));
                EXPECT_TRUE(p < 3
                            || passen(seite(satz, l[p - 3].Karte, l[p - 3].Drehung, 3), seite(satz, l[p].Karte, l[p].Drehung, 1)));
            }
            EXPECT_TRUE(i == 0 || a.Liste[i - 1] < l);
        }
    }
}

// The hook is asked every `takt` cards laid; true stops the search, which
// then says so. A hook that never stops changes nothing.
TEST(AlleLoesungen, HakenStopptUndMeldetFortschritt)
{
    const TKartensatz satz = dreiArten();
    const TAlleLoesungen ganz = alleLoesungen(satz);

    std::vector<int64_t> knoten;
    const TAlleLoesungen weiter = alleLoesungen(satz, [&](int64_t k, int64_t) { knoten.push_back(k); return false; }, 50);
    EXPECT_EQ(weiter.Anzahl, ganz.Anzahl);
    EXPECT_EQ(weiter.Liste, ganz.Liste);
    EXPECT_FALSE(weiter.Gestoppt);
    ASSERT_EQ(static_cast<int64_t>(knoten.size()), ganz.Knoten / 50);
    for (std::size_t i = 0; i < knoten.size(); ++i)
        EXPECT_EQ(knoten[i], 50 * static_cast<int64_t>(i + 1));

    int64_t zuletzt = -1;
    const TAlleLoesungen gestoppt = alleLoesungen(
        satz,
        [&](int64_t k, int64_t loesungen) {
            zuletzt = loesungen;
            return k >= ganz.Knoten / 2;
        },
        50);
    EXPECT_TRUE(gestoppt.Gestoppt);
    EXPECT_LT(gestoppt.Knoten, ganz.Knoten);
    EXPECT_LT(gestoppt.Anzahl, ganz.Anzahl);
    EXPECT_EQ(gestoppt.Anzahl, zuletzt);
}

}  // namespace
