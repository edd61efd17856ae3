// Tests of the orientation history (merken, wiederherstellen) and the turning strategies bruteturn and autoturn.
#include "referenz.h"
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Zeile = std::array<int32_t, 10>;

// Gives each test a fresh TOplin whose field starts with every orientation at 0. feld is bound by
// dereferencing o.Spielfeld, so o must stay declared before it.
struct VerlaufTest : testing::Test {
    TOplin o;
    TSpielfeld& feld = *o.Spielfeld;

    // Sets absolute orientations at all nine positions, so the result doesn't depend on how the
    // cards lay before.
    void orientiere(const Neun& d)
    {
        for (int p = 0; p < 9; ++p)
            feld.orientieren(p, d[p]);
    }
    // Collects the last element of each history row: elements 0 to 8 hold the orientations by
    // position, element 9 the value passed to merken.
    std::vector<int> werte() const
    {
        std::vector<int> w;
        for (const Zeile& z : o.Verlauf)
            w.push_back(z[9]);
        return w;
    }
};

TEST_F(VerlaufTest, MerkenHaengtDrehungenUndWertAn)
{
    o.merken(7);
    // One quarter turn at position 4 and an absolute 2 at position 8 must show up in the second
    // row only: a row keeps the orientations of its moment. The value is stored as given, negative
    // too.
    feld.drehen(4);
    feld.orientieren(8, 2);
    o.merken(-3);
    ASSERT_EQ(o.Verlauf.size(), 2u);
    EXPECT_EQ(o.Verlauf[0], (Zeile{0, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(o.Verlauf[1], (Zeile{0, 0, 0, 0, 1, 0, 0, 0, 2, -3}));
}

TEST_F(VerlaufTest, WiederherstellenZaehltVonVorneUndVonHinten)
{
    const Neun alt{1, 2, 3, 0, 1, 2, 3, 0, 1};
    const Neun neu{3, 3, 2, 2, 1, 1, 0, 0, 3};
    const Neun sonst{2, 0, 1, 3, 2, 0, 1, 3, 2};
    orientiere(alt);
    o.merken(0);
    orientiere(neu);
    o.merken(0);

    // Indexes from 0 count from the front, negative ones from the back: with two rows, -2 means
    // row 0. Outside -2 to 1 nothing is restored, so sonst stays.
    const struct {
        int index;
        Neun erwartet;
    } faelle[] = {{-1, neu}, {0, alt}, {1, neu}, {-2, alt}, {2, sonst}, {-3, sonst}, {99, sonst}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.index);
        // Laying a third pattern before each call tells a restored row from a field left
        // untouched.
        orientiere(sonst);
        o.wiederherstellen(f.index);
        EXPECT_EQ(drehungen(feld), f.erwartet);
        EXPECT_EQ(o.Verlauf.size(), 2u);
    }
}

TEST_F(VerlaufTest, WiederherstellenOhneZeilenAendertNichts)
{
    feld.drehen(3);
    for (int index : {-1, 0}) {
        o.wiederherstellen(index);
        EXPECT_EQ(drehungen(feld), (Neun{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    }
}

TEST_F(VerlaufTest, BruteturnFindetDieBesteDrehungMitGespeichertenZahlen)
{
    // The stored total may lag behind the exact one: the first layout ends with 21 stored, while
    // bruteturn returns the exact 28. Both figures are pinned, so recomputing more often inside
    // the search would show here.
    const struct {
        Neun karten;
        int ergebnis;
        std::vector<int> werte;
        Neun drehungen;
        int gespeichert, exakt;
    } faelle[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 28, {18, 20, 22, 24, 26, 28}, {0, 0, 0, 2, 3, 3, 3, 3, 2}, 21, 28},
        {{2, 3, 4, 7, 1, 0, 6, 5, 8}, 36, {16, 18, 20, 22, 24, 28, 32, 36}, {3, 2, 3, 3, 3, 3, 3, 0, 3}, 26, 36},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        // The figures once more from the plain model: all 4^9 orientations
        // in the odometer's order, a row for each total above all before.
        referenz::Modell m(TKartensatz::standard());
        for (int p = 0; p < 9; ++p)
            m.karte[p] = f.karten[p];
        std::vector<int> rekorde;
        for (const referenz::Zeile& z : m.bruteturnRekorde())
            rekorde.push_back(z[9]);
        EXPECT_EQ(rekorde, f.werte);
        EXPECT_EQ(m.drehung, f.drehungen);
        EXPECT_EQ(m.summe(), f.gespeichert);
        EXPECT_EQ(m.exakt(), f.exakt);

        // bruteturn appends to the history, so rows of the previous case would otherwise precede
        // the expected ones.
        o.Verlauf.clear();
        for (int p = 0; p < 9; ++p)  // as the brute-force search lays them: nothing recomputed
            feld.setKarte(p, f.karten[p]);
        EXPECT_EQ(o.bruteturn(), f.ergebnis);
        EXPECT_EQ(werte(), f.werte);
        EXPECT_EQ(drehungen(feld), f.drehungen);
        EXPECT_EQ(feld.tablepoints(), f.gespeichert);
        EXPECT_EQ(exakteSumme(feld), f.exakt);
    }
}

TEST_F(VerlaufTest, ZweitesBruteturnVerdoppeltDenVerlauf)
{
    o.bruteturn();
    EXPECT_EQ(o.bruteturn(), 28);
    // The second call starts its records afresh at 18 instead of having to beat the 28 already
    // reached, and keeps the six earlier rows.
    EXPECT_EQ(werte(), (std::vector<int>{18, 20, 22, 24, 26, 28, 18, 20, 22, 24, 26, 28}));
    EXPECT_EQ(drehungen(feld), (Neun{0, 0, 0, 2, 3, 3, 3, 3, 2}));
}

TEST_F(VerlaufTest, AutoturnAufDerStartaufstellung)
{
    // With the live display on every card drawing lets a handler in; the last
    // look at the history falls into the final restore, before it is emptied.
    feld.setAktualisieren(true);
    std::vector<Zeile> gesehen;
    inJederNachricht(o, [&] {
        gesehen = o.Verlauf;
        return true;
    });
    o.autoturn();

    // Each row after the first changes one position and gains 2: position 0 to 1, position 4 to 3,
    // then position 5 to 1, which takes 16 to 22.
    const std::vector<Zeile> erwartet{{0, 0, 0, 0, 0, 0, 0, 0, 0, 16},
                                      {1, 0, 0, 0, 0, 0, 0, 0, 0, 18},
                                      {1, 0, 0, 0, 3, 0, 0, 0, 0, 20},
                                      {1, 0, 0, 0, 3, 1, 0, 0, 0, 22}};
    EXPECT_EQ(gesehen, erwartet);
    EXPECT_EQ(drehungen(feld), (Neun{1, 0, 0, 0, 3, 1, 0, 0, 0}));
    EXPECT_EQ(feld.tablepoints(), 22);
    EXPECT_TRUE(o.Verlauf.empty());

    // The same from the plain model's own turning loop.
    referenz::Modell m(TKartensatz::standard());
    EXPECT_EQ(m.autoturn(), erwartet);
    EXPECT_EQ(m.drehung, (Neun{1, 0, 0, 0, 3, 1, 0, 0, 0}));
    EXPECT_EQ(m.summe(), 22);
}

TEST_F(VerlaufTest, AutoturnLeertAuchZeilenVonBruteturn)
{
    o.bruteturn();
    // Makes sure there are foreign rows to clear: autoturn empties the whole history, not just the
    // rows it added itself.
    ASSERT_EQ(o.Verlauf.size(), 6u);
    o.autoturn();
    EXPECT_TRUE(o.Verlauf.empty());
}

}  // namespace
