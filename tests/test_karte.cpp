// Tests of the nine cards and their edges.
#include "hilfen.h"
#include "mKarte.h"

#include <gtest/gtest.h>

namespace {

// Holds an edge's values rather than its pointer, so sides of different cards, or of one card
// before and after a turn, can be compared.
struct Seite {
    int figur;
    int haelfte;
    bool operator==(const Seite&) const = default;
};

// Copies the values at the time of the call; turning the card later does not change an array
// already taken. The index is the side number.
std::array<Seite, 4> seiten(const TKarte& k)
{
    std::array<Seite, 4> s;
    for (int i = 0; i < 4; ++i)
        s[i] = {k.getKante(i)->getFigur(), k.getKante(i)->getHaelfte()};
    return s;
}

void erwarteNeu(const TKarte& k)
{
    EXPECT_EQ(k.getDrehung(), 0);
    EXPECT_EQ(k.getPasszahl(), 0);
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(k.getKante(s)->getPasst()) << "side " << s;
}

}  // namespace

TEST(Karte, NeueKarte5)
{
    const TKarte k(5);
    EXPECT_EQ(k.getNummer(), 5);
    erwarteNeu(k);
    EXPECT_EQ(seiten(k), (std::array<Seite, 4>{{{0, 0}, {2, 0}, {1, 1}, {3, 1}}}));
}

TEST(Karte, NummerAusserhalbDerTabelleGibtLeereKanten)
{
    // The numbers directly past either end of the valid range 0 to 8.
    for (int nummer : {9, -1}) {
        SCOPED_TRACE(nummer);
        const TKarte k(nummer);
        EXPECT_EQ(k.getNummer(), nummer);
        erwarteNeu(k);
        EXPECT_EQ(seiten(k), (std::array<Seite, 4>{{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}));
    }
}

TEST(Karte, JedeKarteHatZweiKoepfeUndZweiFuesse)
{
    for (int nummer = 0; nummer < 9; ++nummer) {
        const TKarte k(nummer);
        int koepfe = 0;
        // Adding the halves counts the ones, as a half is 0 or 1: card 5 gives 0 + 0 + 1 + 1 = 2.
        for (const Seite& s : seiten(k))
            koepfe += s.haelfte;
        EXPECT_EQ(koepfe, 2) << "card " << nummer;
    }
}

TEST(Karte, DieKantenSindEigeneObjekteJeSeite)
{
    const TKarte k(0);
    // Starting b at a + 1 visits each of the six pairs once and never compares an edge with
    // itself.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(k.getKante(a), k.getKante(b));
}

// Card 6 in orientation r shows on every side what card 3 shows in
// orientation r + 3; the field does the turning.
TEST(Karte, Karte6IstKarte3Gedreht)
{
    FeldFixture f;
    f.feld.setKarte(0, 3);
    f.feld.setKarte(1, 6);
    for (int r = 0; r < 4; ++r) {
        f.feld.orientieren(0, (r + 3) % 4);
        f.feld.orientieren(1, r);
        EXPECT_EQ(seiten(*f.feld.getKarte(1)), seiten(*f.feld.getKarte(0))) << "orientation " << r;
    }
    // The loop only compares the two cards with each other; this checks one orientation against
    // fixed values.
    f.feld.orientieren(1, 1);
    EXPECT_EQ(seiten(*f.feld.getKarte(1)), (std::array<Seite, 4>{{{0, 1}, {3, 1}, {1, 0}, {2, 0}}}));
}

// The set has exactly eight solutions: one given arrangement, the same with
// cards 3 and 6 traded, and the quarter turns of the whole field of both.
TEST(Karte, DieAchtLoesungenErgeben36)
{
    using Belegung = std::array<std::pair<int, int>, 9>;
    const Belegung loesung{{{8, 1}, {5, 2}, {6, 1}, {0, 1}, {1, 1}, {7, 1}, {4, 1}, {3, 0}, {2, 1}}};
    // Trading the cards also changes their orientation: by the r + 3 rule, card 6 in orientation 1
    // looks like card 3 in (1 + 3) % 4 = 0.
    Belegung getauscht = loesung;
    getauscht[2] = {3, 0};
    getauscht[7] = {6, 1};

    auto vierteldrehung = [](const Belegung& b) {
        Belegung d;
        // Row i, column j moves to row j, column 2 - i, so {8, 1} at position 0 becomes {8, 2} at
        // position 2.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                d[j * 3 + (2 - i)] = {b[i * 3 + j].first, (b[i * 3 + j].second + 1) % 4};
        return d;
    };
    std::vector<Belegung> alle;
    // b is a copy and is turned only after being stored, so each group starts with the unturned
    // arrangement.
    for (Belegung b : {loesung, getauscht})
        for (int r = 0; r < 4; ++r, b = vierteldrehung(b))
            alle.push_back(b);

    FeldFixture f;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        f.lege(alle[i]);
        EXPECT_EQ(f.exakteSumme(), 36) << "arrangement " << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(alle[i], alle[j]) << "arrangements " << j << " and " << i;
    }
}
