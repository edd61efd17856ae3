// Tests of what makes a set ambiguous: the contacts in which two placements
// differ, the 168 single changes of a solution, and the list of those that
// leave the first solution alone, every change checked by a plain count.
#include "kartenhilfen.h"
#include "mEindeutig.h"
#include "schlicht.h"

#include <gtest/gtest.h>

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

}  // namespace
