// Tests of the brute-force search: visiting order, progress caption, stop and restart, and the solving arrangement.
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Gesehen {
    Neun karten;
    QString beschriftung;
};

// With the option set, each arrangement's bruteturn processes messages once
// at its start, right after the cards were laid: the callback sees every
// arrangement and asks for a stop during the n-th.
std::vector<Gesehen> suche(TOplin& o, int n)
{
    std::vector<Gesehen> gesehen;
    inJederNachricht(o, [&] {
        gesehen.push_back({karten(*o.Spielfeld), o.laFortschritt->text()});
        if (static_cast<int>(gesehen.size()) < n)
            return true;
        o.Stopp = true;
        return false;
    });
    o.Stopp = false;  // as the start button does
    o.bruteforce();
    return gesehen;
}

TEST(Bruteforce, ErsteAufstellungenUndHaltNachDemLaufendenBruteturn)
{
    TOplin o;
    o.miProcess->setChecked(true);
    const std::vector<Gesehen> gesehen = suche(o, 5);

    const Neun erwartet[] = {{1, 2, 3, 4, 5, 6, 7, 8, 0},
                             {1, 2, 3, 4, 5, 6, 7, 0, 8},
                             {1, 2, 3, 4, 5, 6, 8, 7, 0},
                             {1, 2, 3, 4, 5, 6, 0, 7, 8},
                             {1, 2, 3, 4, 5, 6, 8, 0, 7}};
    ASSERT_EQ(gesehen.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gesehen[i].karten, erwartet[i]);
        EXPECT_EQ(gesehen[i].beschriftung, QStringLiteral("Permutationen: %1").arg(i));
    }
    // The stop came during the fifth arrangement's bruteturn, which ran to its
    // end: that arrangement stays, nothing further is laid out or written.
    EXPECT_EQ(karten(*o.Spielfeld), erwartet[4]);
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: 4"));
    EXPECT_TRUE(o.laFortschritt->isVisibleTo(o.Client));
    EXPECT_TRUE(o.Stopp);  // the search leaves the request set
}

TEST(Bruteforce, NeustartBeginntBeiNull)
{
    TOplin o;
    o.miProcess->setChecked(true);
    suche(o, 2);
    const std::vector<Gesehen> gesehen = suche(o, 1);
    ASSERT_EQ(gesehen.size(), 1u);
    EXPECT_EQ(gesehen[0].karten, (Neun{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: 0"));
}

TEST(Bruteforce, GeschlossenesFensterHaeltDieSucheAn)
{
    TOplin o;
    o.miProcess->setChecked(true);
    inNachricht(o, 2, [&] { o.close(); });
    o.bruteforce();
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: 1"));
}

// The progress caption comes into view as the search begins, before it lays
// out anything, also when a stop is already requested and nothing follows.
TEST(Bruteforce, FortschrittSichtbarVorDerErstenAufstellung)
{
    TOplin o;
    ASSERT_FALSE(o.laFortschritt->isVisibleTo(o.Client));
    o.Beenden = true;
    o.bruteforce();
    EXPECT_TRUE(o.laFortschritt->isVisibleTo(o.Client));
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: "));
    EXPECT_EQ(karten(*o.Spielfeld), (Neun{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Runs the search to its end: about 161 000 arrangements, each with its bruteturn.
TEST(Bruteforce, FindetDieLoesendeAufstellung)
{
    TOplin o;
    o.bruteforce();
    constexpr int zaehler = 4 * 40320 + 3 * 24 + 2 * 6 + 1;
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: %1").arg(zaehler));
    EXPECT_EQ(karten(*o.Spielfeld), (Neun{2, 3, 4, 7, 1, 0, 6, 5, 8}));
    EXPECT_EQ(drehungen(*o.Spielfeld), (Neun{3, 2, 3, 3, 3, 3, 3, 0, 3}));
    EXPECT_EQ(o.Spielfeld->tablepoints(), 26);
    EXPECT_EQ(exakteSumme(*o.Spielfeld), 36);
}

}  // namespace
