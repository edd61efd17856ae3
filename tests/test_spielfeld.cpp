// Tests of the playing field's model: neighbours, fit counts, turning,
// orienting, swapping and shuffling.
#include "hilfen.h"
#include "referenz.h"
#include "mZufall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads the counts stored on the cards and recomputes nothing, so a stale count shows up in the
// result.
std::array<int, 9> passzahlen(const TSpielfeld& feld)
{
    std::array<int, 9> z;
    for (int p = 0; p < 9; ++p)
        z[p] = feld.getKarte(p)->getPasszahl();
    return z;
}

// The array holds pointers, so comparing two results asks whether the very same edge objects lie
// on the same sides, not whether they look alike.
std::array<TKante*, 4> kanten(const TKarte& k)
{
    return {k.getKante(0), k.getKante(1), k.getKante(2), k.getKante(3)};
}

using Belegung = std::array<std::pair<int, int>, 9>;
// The index is the position, and each pair is card number and turn: card n lies at position n,
// unturned.
const Belegung Startbelegung{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}};

}  // namespace

TEST(Spielfeld, NachDemStart)
{
    FeldFixture f;
    EXPECT_EQ(f.belegung(), Startbelegung);
    EXPECT_EQ(f.feld.getAuswahl(), 0);
    // This has to be an ASSERT because the next lines dereference items 0 and 1, which a shorter
    // log would not have.
    ASSERT_EQ(f.log.count(), 2);
    EXPECT_EQ(f.log.item(0)->text(), "Herzlich Willkommen");
    EXPECT_EQ(f.log.item(1)->text(), "zum Oplin Game Solver V1.0");
    EXPECT_EQ(f.label.text(), "16");
}

TEST(Spielfeld, PartnerlistenWerdenEinmalGebaut)
{
    // Each pair is a side and the position it touches. Positions run row by row through the 3x3
    // field, and sides go 0 left, 1 top, 2 right, 3 bottom: the middle position 4 touches 3, 1, 5
    // and 7. Outer sides have no entry, and the order within a list counts, since whole vectors
    // are compared.
    const std::vector<std::vector<std::pair<int, int>>> erwartet = {
        {{2, 1}, {3, 3}},
        {{0, 0}, {2, 2}, {3, 4}},
        {{0, 1}, {3, 5}},
        {{1, 0}, {2, 4}, {3, 6}},
        {{0, 3}, {1, 1}, {2, 5}, {3, 7}},
        {{0, 4}, {1, 2}, {3, 8}},
        {{1, 3}, {2, 7}},
        {{0, 6}, {1, 4}, {2, 8}},
        {{0, 7}, {1, 5}},
    };
    FeldFixture f;
    for (int pos = 0; pos < 9; ++pos) {
        const TPartnerarray& liste = f.feld.getPartner(pos);
        std::vector<std::pair<int, int>> paare;
        for (const TPartner& p : liste)
            paare.emplace_back(p.Seite, p.Nachbar);
        EXPECT_EQ(paare, erwartet[pos]) << "position " << pos;
        // Comparing addresses shows that getPartner hands out the field's own list, not a copy.
        EXPECT_EQ(&f.feld.getPartner(pos), &f.feld.Partner[pos]) << "position " << pos;
        // A computed list is never rebuilt: a mark put into the cache stays.
        f.feld.Partner[pos].back().Nachbar = 99;
        EXPECT_EQ(f.feld.getPartner(pos).back().Nachbar, 99) << "position " << pos;
        // Restores the real neighbour, since 99 is no position on the field.
        f.feld.Partner[pos].back().Nachbar = erwartet[pos].back().second;
    }
}

TEST(Spielfeld, PasszahlenDerStartaufstellung)
{
    FeldFixture f;
    f.feld.reset();
    // Outer sides count as fitting, which gives 12 of the 16 points. The other 4 come from two
    // inner contacts, 1 with 2 and 6 with 7, each counted once by both of its cards.
    EXPECT_EQ(passzahlen(f.feld), (std::array<int, 9>{2, 2, 3, 1, 0, 1, 3, 2, 2}));
    // Both fitting sides of card 0 lie on the border; its inner sides 2 and 3 fit nothing. Card 4
    // has no outer side, so its count is 0.
    const bool links_oben[4] = {true, true, false, false};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(f.feld.getKarte(0)->getKante(s)->getPasst(), links_oben[s]) << "side " << s;
        EXPECT_FALSE(f.feld.getKarte(4)->getKante(s)->getPasst()) << "side " << s;
    }
    EXPECT_EQ(f.feld.tablepoints(), 16);
}

// Turns and swaps refresh only the cards they move; the neighbours' stored
// counts go stale until the whole field is redrawn.
TEST(Spielfeld, VeralteteZaehlerBisZumNeuzeichnen)
{
    struct Fall {
        const char* name;
        void (*schritt)(TSpielfeld&);
        int gespeichert;
        int nachDrawfield;
    };
    // Turning card 0 lifts its own count from 2 to 3, so the total goes from 16 to 17. Card 3
    // gains its matching point only in drawfield, which makes 18.
    const Fall faelle[] = {
        {"drehen(0)", [](TSpielfeld& s) { s.drehen(0); }, 17, 18},
        {"tauschen(2, 4)", [](TSpielfeld& s) { s.tauschen(2, 4); }, 18, 20},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FeldFixture f;
        fall.schritt(f.feld);
        EXPECT_EQ(f.feld.tablepoints(), fall.gespeichert);
        EXPECT_EQ(f.label.text(), QString::number(fall.gespeichert));
        f.feld.drawfield();
        EXPECT_EQ(f.feld.tablepoints(), fall.nachDrawfield);
        EXPECT_EQ(f.label.text(), QString::number(fall.nachDrawfield));
    }
}

TEST(Spielfeld, DrehenLaesstDieNachbarnUnberuehrt)
{
    FeldFixture f;
    f.feld.drehen(0);
    EXPECT_EQ(f.feld.getKarte(0)->getPasszahl(), 3);
    EXPECT_TRUE(f.feld.getKarte(0)->getKante(3)->getPasst());  // now fits card 3 below
    // Card 3 touches the same contact with its side 1 but still holds the old result, until
    // refreshPasszahl recounts that one position.
    EXPECT_EQ(f.feld.getKarte(3)->getPasszahl(), 1);
    EXPECT_FALSE(f.feld.getKarte(3)->getKante(1)->getPasst());
    f.feld.refreshPasszahl(3);
    EXPECT_EQ(f.feld.getKarte(3)->getPasszahl(), 2);
}

TEST(Spielfeld, DrehenBewegtJedeKanteEineSeiteWeiter)
{
    FeldFixture f;
    TKarte& karte = *f.feld.getKarte(4);
    const auto vorher = kanten(karte);
    for (int n = 1; n <= 4; ++n) {
        f.feld.drehen(4);
        EXPECT_EQ(karte.getDrehung(), n % 4);
        // An edge from side s lies on side (s + n) % 4 after n turns, so side 3 wraps round to
        // side 0. The fourth turn brings turn and edges back to where they began.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(karte.getKante((s + n) % 4), vorher[s]) << "turn " << n << ", side " << s;
    }
    EXPECT_EQ(kanten(karte), vorher);
}

TEST(Spielfeld, OrientierenHaengtNichtVonDerVorherigenDrehungAb)
{
    FeldFixture f;
    // Taken while card 7 is still unturned, so these are the edges in their order at turn 0.
    const auto erstellt = kanten(*f.feld.getKarte(7));
    for (int vorher = 0; vorher < 4; ++vorher)
        for (int a = 0; a < 4; ++a) {
            f.feld.orientieren(7, vorher);
            f.feld.orientieren(7, a);
            const TKarte& karte = *f.feld.getKarte(7);
            EXPECT_EQ(karte.getDrehung(), a);
            // Looks backwards from the side to the edge: with a = 1, side 0 shows the edge created
            // on side 3. Adding 4 keeps the index from going negative when s is smaller than a.
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(karte.getKante(s), erstellt[(s - a + 4) % 4])
                    << "from " << vorher << " to " << a << ", side " << s;
        }
}

TEST(Spielfeld, TauschenBehaeltDrehungUndKanten)
{
    FeldFixture f;
    // Gives card 0 a turn other than 0, so that a swap which reset the turn would be noticed.
    f.feld.orientieren(0, 2);
    const TKarte* karte0 = f.feld.getKarte(0);
    const auto kanten0 = kanten(*karte0);
    f.feld.tauschen(0, 8);
    EXPECT_EQ(f.feld.getKarte(8), karte0);
    EXPECT_EQ(karte0->getDrehung(), 2);
    EXPECT_EQ(kanten(*karte0), kanten0);
    EXPECT_EQ(f.feld.getKarte(0)->getNummer(), 8);
}

TEST(Spielfeld, TauschenMitUngueltigenPositionen)
{
    struct Fall {
        int a, b;
        QString zeile;
    };
    // Covers a position swapped with itself, one just past the last position and one below zero.
    // Each call adds exactly one log line and leaves layout and total as they were.
    const Fall faelle[] = {
        {3, 3, QStringLiteral("Das Tauschen mit sich selber ist nicht nötig.")},
        {9, 2, QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: 9 karte2: 2")},
        {-1, 0, QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: -1 karte2: 0")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile.toStdString());
        FeldFixture f;
        const int zeilen = f.log.count();
        f.feld.tauschen(fall.a, fall.b);
        EXPECT_EQ(f.log.count(), zeilen + 1);
        EXPECT_EQ(f.letzteLogzeile(), fall.zeile);
        EXPECT_EQ(f.belegung(), Startbelegung);
        EXPECT_EQ(f.feld.tablepoints(), 16);
    }
}

TEST(Spielfeld, NeueKartenOhneNeuberechnungZaehlenNull)
{
    FeldFixture f;
    for (int p = 0; p < 9; ++p)
        f.feld.setKarte(p, 8 - p);
    // Placing cards does not count them, so even the outer sides give no points yet, and the label
    // follows the stored total.
    EXPECT_EQ(f.feld.tablepoints(), 0);
    EXPECT_EQ(f.label.text(), "0");
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(f.feld.getKarte(p)->getNummer(), 8 - p);
        EXPECT_EQ(f.feld.getKarte(p)->getDrehung(), 0);
    }
    // The reference model gets the same card numbers, so the exact sum can be checked although the
    // stored counts are all 0.
    referenz::Modell m(TKartensatz::standard());
    for (int p = 0; p < 9; ++p)
        m.karte[p] = 8 - p;
    EXPECT_EQ(f.exakteSumme(), m.exakt());
}

TEST(Spielfeld, ResetLegtDieStartaufstellungOhneDieAuswahl)
{
    FeldFixture f;
    // Disturbs turn, layout and selection first; reset must undo the first two and leave the
    // selection at 5.
    f.feld.orientieren(4, 3);
    f.feld.tauschen(1, 6);
    f.feld.setAuswahl(5);
    const int zeilen = f.log.count();
    f.feld.reset();
    EXPECT_EQ(f.belegung(), Startbelegung);
    EXPECT_EQ(passzahlen(f.feld), (std::array<int, 9>{2, 2, 3, 1, 0, 1, 3, 2, 2}));
    EXPECT_EQ(f.feld.getAuswahl(), 5);
    EXPECT_EQ(f.log.count(), zeilen);
}

// Nine swaps of neighbouring positions, each followed by orientations 1 and
// 2; one equal draw in between is thrown away and drawn again.
TEST(Spielfeld, MischenTauschtNeunmalUndOrientiertBeide)
{
    std::vector<int32_t> werte;
    const std::pair<int, int> tausche[9] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 0}};
    for (int n = 0; n < 9; ++n) {
        // The equal pair comes before the fifth swap. If it were not skipped, every later value
        // would be read in the wrong role.
        if (n == 4)
            werte.insert(werte.end(), {6, 6});
        werte.insert(werte.end(), {tausche[n].first, tausche[n].second, 1, 2});
    }
    // Surplus values that must remain: mischen has to use exactly 38 draws, nine times four plus
    // the discarded pair.
    const std::vector<int32_t> danach = {5, 3, 1};
    werte.insert(werte.end(), danach.begin(), danach.end());

    FeldFixture f;
    const QImage bildVorher = f.feld.bild();
    const int zeilen = f.log.count();
    // Set only once the fixture exists, so that building the field cannot use up any scripted
    // values.
    Zufall::skript(werte);
    f.feld.mischen();
    EXPECT_EQ(Zufall::skriptRest(), danach.size());
    // Clears the leftover values, because the script is shared state that would outlast this test.
    Zufall::skript({});

    // Card 0 is handed on from position to position up to 8, while each card it passes moves one
    // place down and keeps turn 1. The last swap, 8 with 0, brings card 0 home with turn 2 and
    // puts card 1 at position 8 with turn 1.
    EXPECT_EQ(f.belegung(), (Belegung{{{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {1, 1}}}));
    EXPECT_EQ(f.log.count(), zeilen);  // no swap of a position with itself
    // Shuffling changes the layout but does not redraw the picture.
    EXPECT_EQ(f.feld.bild(), bildVorher);
}

TEST(Spielfeld, MischenMitZufallIstEinePermutation)
{
    // A fixed seed, set before the fixture is built, makes the run repeatable.
    Zufall::setSeed(20240611);
    FeldFixture f;
    f.feld.mischen();
    std::array<bool, 9> gesehen{};
    for (const auto& [nummer, drehung] : f.belegung()) {
        // The range is asserted before the number is used as an index into gesehen. Nine numbers
        // from 0 to 8 without a repeat must be a permutation.
        ASSERT_GE(nummer, 0);
        ASSERT_LE(nummer, 8);
        EXPECT_FALSE(gesehen[nummer]) << "card " << nummer << " twice";
        gesehen[nummer] = true;
        EXPECT_GE(drehung, 0);
        EXPECT_LE(drehung, 3);
    }
}
