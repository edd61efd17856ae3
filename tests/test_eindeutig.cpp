// Tests of what makes a set ambiguous: the contacts in which two placements
// differ, the 168 single changes of a solution, and the list of those that
// leave the first solution alone, every change checked by a plain count.
#include "kartenhilfen.h"
#include "mEindeutig.h"
#include "schlicht.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// All twelve contacts of loesung fit, checked by the plain rule.
bool geloest(const TKartensatz& satz, const TLoesung& l)
{
    const auto zeigt = [&](int q, int s) { return schlicht::seite(satz, l[q].Karte, l[q].Drehung, s); };
    for (int p = 0; p < 9; ++p)
        if ((p % 3 < 2 && !schlicht::passen(zeigt(p, 2), zeigt(p + 1, 0)))
            || (p < 6 && !schlicht::passen(zeigt(p, 3), zeigt(p + 3, 1))))
            return false;
    return true;
}

TEST(Eindeutig, AbweichungenSindDieBeruehrungenAndererSeiten)
{
    const TLoesung erste = alleLoesungen(TKartensatz::standard()).Liste.front();
    constexpr std::array<bool, 12> keine{};
    EXPECT_EQ(abweichungen(erste, erste), keine);

    const struct {
        const char* name;
        std::function<void(TLoesung&)> aendern;
        std::vector<int> beruehrungen;
    } faelle[] = {
        {"Ecken getauscht", [](TLoesung& l) { std::swap(l[0], l[8]); }, {0, 5, 6, 11}},
        {"Mitte gedreht", [](TLoesung& l) { l[4].Drehung = (l[4].Drehung + 2) % 4; }, {2, 3, 7, 10}},
        {"rechte Spalte getauscht", [](TLoesung& l) { std::swap(l[2], l[5]); }, {1, 3, 8, 11}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TLoesung andere = erste;
        f.aendern(andere);
        std::array<bool, 12> erwartet{};
        for (int i : f.beruehrungen)
            erwartet[i] = true;
        EXPECT_EQ(abweichungen(erste, andere), erwartet);
    }
    // the second solution of the built-in set differs somewhere, but not at every contact
    const std::vector<TLoesung> beide = alleLoesungen(TKartensatz::standard()).Liste;
    ASSERT_EQ(beide.size(), 2u);
    const std::array<bool, 12> anders = abweichungen(beide[0], beide[1]);
    EXPECT_NE(anders, keine);
}

// Each of the 168 changes keeps the solution and touches only its own
// sides: a border side of the solution, or both sides of one contact.
TEST(Eindeutig, EinzelneAenderungenLassenDieLoesung)
{
    const TKartensatz satz = TKartensatz::standard();
    const TLoesung l = alleLoesungen(satz).Liste.front();
    const std::vector<TAenderung> alle = einzelneAenderungen(satz, l);
    ASSERT_EQ(alle.size(), 168u);
    int raender = 0;
    for (const TAenderung& a : alle) {
        const TKartensatz neu = a.angewandt(satz);
        EXPECT_TRUE(geloest(neu, l));
        EXPECT_TRUE(loest(neu, l));
        int geaendert = 0;
        for (int k = 0; k < 9; ++k)
            for (int s = 0; s < 4; ++s)
                geaendert += neu.Karten[k][s] != satz.Karten[k][s];
        EXPECT_EQ(geaendert, static_cast<int>(a.Stellen.size()));
        // where each changed side lies in the solution
        std::vector<std::pair<int, int>> feldseiten;
        for (const TStelle& s : a.Stellen)
            for (int p = 0; p < 9; ++p)
                if (l[p].Karte == s.Karte)
                    feldseiten.push_back({p, (s.Seite + l[p].Drehung) % 4});
        if (a.Beruehrung < 0) {
            ++raender;
            ASSERT_EQ(feldseiten.size(), 1u);
            const auto [p, s] = feldseiten[0];
            EXPECT_TRUE((s == 0 && p % 3 == 0) || (s == 1 && p < 3) || (s == 2 && p % 3 == 2) || (s == 3 && p >= 6));
        } else {
            const TBeruehrung& b = Beruehrungen[a.Beruehrung];
            EXPECT_EQ(feldseiten, (std::vector<std::pair<int, int>>{{b.A, b.seiteA()}, {b.B, b.seiteB()}}));
        }
    }
    EXPECT_EQ(raender, 84);
    // no change twice
    for (std::size_t i = 0; i < alle.size(); ++i)
        for (std::size_t j = i + 1; j < alle.size(); ++j)
            EXPECT_FALSE(alle[i] == alle[j]);
}

// The list against the plain count: every listed change leaves exactly one
// solution up to turning, and every change not listed leaves more (so the
// quick sieve before the complete search drops none that helps). Its
// difficulty is that of the changed set.
TEST(Eindeutig, VorschlaegeGleichDerSchlichtenZaehlung)
{
    // a solved set with another solution besides, from random edges
    TKartensatz zufaellig;
    for (uint32_t seed = 1;; ++seed) {
        zufaellig = satzGeloestIn({4, 2, 7, 0, 8, 1, 3, 6, 5}, seed);
        if (alleLoesungen(zufaellig).BisAufDrehung > 1)
            break;
    }
    const struct {
        const char* name;
        TKartensatz satz;
        bool einigeHelfen;
    } faelle[] = {
        {"Standard", TKartensatz::standard(), true},
        {"zufällig", zufaellig, true},
        {"drei Arten", dreiArten(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TAlleLoesungen alle = alleLoesungen(f.satz);
        const TLoesung& erste = alle.Liste.front();
        const std::vector<TVorschlag> vorschlaege = eindeutigMachen(f.satz, alle);
        EXPECT_EQ(!vorschlaege.empty(), f.einigeHelfen);
        std::size_t gelistet = 0;
        for (const TAenderung& a : einzelneAenderungen(f.satz, erste)) {
            const TKartensatz neu = a.angewandt(f.satz);
            const bool hilft = schlichtZaehlen(neu, false).loesungen == 4;
            const bool drin = gelistet < vorschlaege.size() && vorschlaege[gelistet].Aenderung == a;
            EXPECT_EQ(drin, hilft);
            if (!drin)
                continue;
            const TSchwierigkeit s = vorschlaege[gelistet++].Schwierigkeit, neuGezaehlt = schwierigkeit(neu);
            EXPECT_EQ(std::tie(s.Suchbaum, s.Beinahe, s.Grad),
                      std::tie(neuGezaehlt.Suchbaum, neuGezaehlt.Beinahe, neuGezaehlt.Grad));
        }
        EXPECT_EQ(gelistet, vorschlaege.size());
    }
}

// Solved sets of two figures with hundreds of solutions up to turning, the
// first so many a seeded generator draws: the kind a designer gets stuck with.
std::vector<TKartensatz> hunderteLoesungen(int wieviele)
{
    QRandomGenerator zufall(35);
    std::vector<TKartensatz> saetze;
    while (static_cast<int>(saetze.size()) < wieviele) {
        std::array<std::array<TKantenbild, 4>, 9> feld;
        for (auto& karte : feld)
            for (TKantenbild& k : karte)
                k = {static_cast<int32_t>(zufall.bounded(2)), static_cast<int32_t>(zufall.bounded(2))};
        for (const TBeruehrung& b : Beruehrungen)
            feld[b.B][b.seiteB()] = {feld[b.A][b.seiteA()].Figur, 1 - feld[b.A][b.seiteA()].Haelfte};
        TKartensatz satz;
        satz.Karten = feld;
        const int64_t m = alleLoesungen(satz).BisAufDrehung;
        if (m >= 100 && m <= 999)
            saetze.push_back(satz);
    }
    return saetze;
}

// Where no single change helps: the steps listed are the changes that leave
// the fewest solutions, each count as the plain count has it, fewest first,
// all fewer than before, and no change left out leaves fewer than the last.
TEST(Eindeutig, SchritteGleichDerSchlichtenZaehlung)
{
    const struct {
        const char* name;
        TKartensatz satz;
    } faelle[] = {
        {"drei Arten", dreiArten()},
        {"hunderte Lösungen", hunderteLoesungen(1).front()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TAlleLoesungen alle = alleLoesungen(f.satz);
        ASSERT_GT(alle.BisAufDrehung, 1);
        const std::vector<TSchritt> schritte = schritteZurEindeutigkeit(f.satz, alle);
        ASSERT_FALSE(schritte.empty());
        ASSERT_LE(schritte.size(), static_cast<std::size_t>(Schrittzahl));
        // Every change counted plainly: up to turning a quarter of all.
        std::vector<std::pair<TAenderung, int64_t>> gezaehlt;
        for (const TAenderung& a : einzelneAenderungen(f.satz, alle.Liste.front()))
            gezaehlt.push_back({a, schlichtZaehlen(a.angewandt(f.satz), false).loesungen / 4});
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            SCOPED_TRACE(i);
            const auto it = std::find_if(gezaehlt.begin(), gezaehlt.end(), [&](const auto& g) { return g.first == schritte[i].Aenderung; });
            ASSERT_NE(it, gezaehlt.end());
            EXPECT_EQ(schritte[i].Loesungen, it->second);
            EXPECT_LT(schritte[i].Loesungen, alle.BisAufDrehung);
            EXPECT_EQ(schritte[i].Schwierigkeit.has_value(), schritte[i].Loesungen == 1);
            if (i > 0) {
                EXPECT_LE(schritte[i - 1].Loesungen, schritte[i].Loesungen);
            }
        }
        const int64_t letzte = schritte.back().Loesungen;
        const auto weniger = std::count_if(gezaehlt.begin(), gezaehlt.end(), [&](const auto& g) { return g.second < letzte; });
        EXPECT_LE(weniger, static_cast<std::ptrdiff_t>(schritte.size()));
        if (schritte.size() < static_cast<std::size_t>(Schrittzahl)) {
            EXPECT_EQ(std::count_if(gezaehlt.begin(), gezaehlt.end(), [&](const auto& g) { return g.second < alle.BisAufDrehung; }),
                      static_cast<std::ptrdiff_t>(schritte.size()));
        }
    }
    // A unique set needs no steps, nor one without a solution.
    EXPECT_TRUE(schritteZurEindeutigkeit(satzAus("unloesbar.json"), alleLoesungen(satzAus("unloesbar.json"))).empty());
}

// From each of ten sets with hundreds of solutions, following the first
// suggestion again and again (the first change that makes it unique where
// there is one, else the first step) reaches a unique set within 12 changes;
// the plain count confirms it.
TEST(Eindeutig, ErsterVorschlagFuehrtZurEindeutigkeit)
{
    int saetze = 0;
    for (TKartensatz satz : hunderteLoesungen(10)) {
        SCOPED_TRACE(++saetze);
        int aenderungen = 0;
        for (;;) {
            const TAlleLoesungen alle = alleLoesungen(satz);
            if (alle.BisAufDrehung == 1)
                break;
            ASSERT_LT(aenderungen, 12) << alle.BisAufDrehung << " solutions left";
            const std::vector<TVorschlag> vorschlaege = eindeutigMachen(satz, alle);
            if (!vorschlaege.empty()) {
                satz = vorschlaege.front().Aenderung.angewandt(satz);
            } else {
                const std::vector<TSchritt> schritte = schritteZurEindeutigkeit(satz, alle);
                ASSERT_FALSE(schritte.empty()) << alle.BisAufDrehung << " solutions, no change leaves fewer";
                satz = schritte.front().Aenderung.angewandt(satz);
            }
            ++aenderungen;
        }
        EXPECT_EQ(schlichtZaehlen(satz, false).loesungen, 4);
    }
    EXPECT_EQ(saetze, 10);
}

}  // namespace
