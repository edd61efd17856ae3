// Tests of the random searches: the random step's draw order, stop and target checks, randomswitchsolve's draws and resets.
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include "mZufall.h"
#include "mZufallsschritt.h"

#include <algorithm>
#include <vector>

namespace {

constexpr Neun Startkarten{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr Neun Rueckwaerts{8, 7, 6, 5, 4, 3, 2, 1, 0};
// A solution, as the brute-force search finds it.
constexpr Neun Loesungskarten{2, 3, 4, 7, 1, 0, 6, 5, 8};
constexpr Neun Loesungsdrehungen{3, 2, 3, 3, 3, 3, 3, 0, 3};

enum class Suche { randomsolve, randomswitchsolve };
const char* name(Suche s) { return s == Suche::randomsolve ? "randomsolve" : "randomswitchsolve"; }

struct ZufallssucheTest : testing::Test {
    TOplin o;
    TSpielfeld& feld = *o.Spielfeld;

    ZufallssucheTest()
    {
        Zufall::setSeed(20240611);  // after the window, which seeds from the clock
        o.miProcess->setChecked(true);
        o.rgDrehalgorithmus->setItemIndex(1);  // Autoturn: a step costs little
    }
    ~ZufallssucheTest() override { Zufall::skript({}); }

    void starte(Suche s, int ziel) { s == Suche::randomsolve ? o.randomsolve(ziel) : o.randomswitchsolve(ziel); }
    // The search makes exactly n steps: the stop comes in the next one.
    void starteSchritte(Suche s, int ziel, int n)
    {
        inNachricht(o, n + 1, [this] { o.Stopp = true; });
        starte(s, ziel);
    }
    // Stored counts as given, the cards in their starting order.
    void setzePasszahlen(const Neun& zahlen)
    {
        for (int p = 0; p < 9; ++p)
            feld.getKarte(p)->setPasszahl(zahlen[p]);
    }
    void legeLoesung()
    {
        lege(feld, Loesungskarten);
        for (int p = 0; p < 9; ++p)
            feld.orientieren(p, Loesungsdrehungen[p]);
        ASSERT_EQ(exakteSumme(feld), 36);
    }
};

TEST_F(ZufallssucheTest, ZufallsschrittZiehtInFesterReihenfolge)
{
    // Positions 4 and 4 are drawn again; then 2 and 7, their orientations 1 and 3.
    const struct {
        const char* wie;
        void (*schritt)(TOplin&);
    } faelle[] = {
        {"zufallsschritt", [](TOplin& o) { zufallsschritt(o.Spielfeld->Modell); }},
        {"randomsolve", [](TOplin& o) {
             inNachricht(o, 2, [&o] { o.Stopp = true; });
             o.randomsolve(36);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wie);
        o.Spielfeld->reset();
        Zufall::skript({4, 4, 2, 7, 1, 3});
        f.schritt(o);
        EXPECT_EQ(Zufall::skriptRest(), 0u);
        EXPECT_EQ(karten(feld), (Neun{0, 1, 7, 3, 4, 5, 6, 2, 8}));
        EXPECT_EQ(drehungen(feld), (Neun{0, 0, 1, 0, 0, 0, 0, 3, 0}));
        EXPECT_EQ(o.lbLog->count(), 2);  // two different positions: tauschen logs nothing
    }
}

TEST_F(ZufallssucheTest, ErreichtesZielEndetSofort)
{
    for (Suche s : {Suche::randomsolve, Suche::randomswitchsolve}) {
        SCOPED_TRACE(name(s));
        bool verarbeitet = false;
        inNachricht(o, 1, [&] { verarbeitet = true; });
        o.Stopp = true;
        Zufall::skript({1, 2, 3});
        starte(s, 16);  // the starting arrangement's total
        EXPECT_FALSE(verarbeitet);
        EXPECT_TRUE(o.Stopp);
        EXPECT_EQ(Zufall::skriptRest(), 3u);
        EXPECT_EQ(karten(feld), Startkarten);
        EXPECT_EQ(drehungen(feld), (Neun{}));
        verwerfeWartende(o);
    }
}

TEST_F(ZufallssucheTest, HaltImErstenSchrittLaesstDasFeldUnveraendert)
{
    for (Suche s : {Suche::randomsolve, Suche::randomswitchsolve}) {
        SCOPED_TRACE(name(s));
        feld.drehen(4);  // a stale neighbour count that nothing may refresh
        const Neun zahlen = passzahlen(feld);
        Zufall::skript({1, 2, 3});
        starteSchritte(s, 36, 0);
        EXPECT_FALSE(o.Stopp);
        EXPECT_EQ(Zufall::skriptRest(), 3u);
        EXPECT_EQ(karten(feld), Startkarten);
        EXPECT_EQ(drehungen(feld), (Neun{0, 0, 0, 0, 1, 0, 0, 0, 0}));
        EXPECT_EQ(passzahlen(feld), zahlen);
        feld.reset();
    }
}

TEST_F(ZufallssucheTest, ZuruecksetzenImElftenSchrittUndNieFrueher)
{
    // At the start of every step the cards are laid in reverse order; one
    // step later they lie near the starting order only if that step began
    // with a reset.
    const auto resets = [this](int schritte) {
        std::vector<int> gefunden;
        int schritt = 0;
        inJederNachricht(o, [&] {
            if (schritt > 0) {
                int amStartplatz = 0;
                for (int p = 0; p < 9; ++p)
                    amStartplatz += feld.getKarte(p)->getNummer() == p;
                if (amStartplatz >= 7)
                    gefunden.push_back(schritt);
                EXPECT_TRUE(o.Verlauf.empty());  // autoturn empties it after every step
            }
            if (schritt == schritte) {
                o.Stopp = true;
                return false;
            }
            ++schritt;
            lege(feld, Rueckwaerts);
            return true;
        });
        o.randomswitchsolve(37);  // a target above 36 is never reached
        return gefunden;
    };
    EXPECT_EQ(resets(5), (std::vector<int>{}));
    EXPECT_EQ(resets(23), (std::vector<int>{11, 22}));  // a new call counts from 0 again
}

TEST_F(ZufallssucheTest, MitBruteturnWaechstDerVerlauf)
{
    o.rgDrehalgorithmus->setItemIndex(0);
    // Messages are processed at each step's start and at each bruteturn's start.
    std::vector<std::size_t> zeilen;
    inJederNachricht(o, [&] {
        zeilen.push_back(o.Verlauf.size());
        if (zeilen.size() < 4)
            return true;
        o.Stopp = true;
        return false;
    });
    o.randomswitchsolve(37);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_TRUE(std::is_sorted(zeilen.begin(), zeilen.end()));
    EXPECT_LT(zeilen.front(), o.Verlauf.size());
}

TEST_F(ZufallssucheTest, ZiehtKartenMitPasszahlUnterVier)
{
    const struct {
        const char* fall;
        std::vector<int32_t> skript;
        int a, b;  // the positions with stored count 3; all others count 4
        int getauschtA, getauschtB;
    } faelle[] = {
        {"die 501. Ziehung darf noch treffen", [] {
             std::vector<int32_t> w(500, 5);
             w.push_back(1);  // c
             w.push_back(0);  // b
             return w;
         }(), 0, 1, 0, 1},
        {"die 501. Ziehung gilt immer", [] {
             std::vector<int32_t> w(501, 5);  // c: 5 whatever its count
             w.push_back(0);                  // b
             return w;
         }(), 0, 1, 0, 5},
        {"zwei unter vier werden getauscht", {}, 2, 7, 2, 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        feld.reset();
        Neun zahlen{4, 4, 4, 4, 4, 4, 4, 4, 4};
        zahlen[f.a] = zahlen[f.b] = 3;
        setzePasszahlen(zahlen);
        Zufall::skript(f.skript);
        starteSchritte(Suche::randomswitchsolve, 37, 1);
        EXPECT_EQ(Zufall::skriptRest(), 0u);
        Neun erwartet = Startkarten;
        std::swap(erwartet[f.getauschtA], erwartet[f.getauschtB]);
        EXPECT_EQ(karten(feld), erwartet);
    }
}

TEST_F(ZufallssucheTest, EinzigeKarteUnterVierHaengtNicht)
{
    // Stale counts can leave one card below 4: the second position then
    // comes from the other eight.
    setzePasszahlen({4, 4, 3, 4, 4, 4, 4, 4, 4});
    starteSchritte(Suche::randomswitchsolve, 36, 1);
    const Neun k = karten(feld);
    int versetzt = 0;
    for (int p = 0; p < 9; ++p)
        versetzt += k[p] != p;
    EXPECT_NE(k[2], 2);
    EXPECT_EQ(versetzt, 2);
}

TEST_F(ZufallssucheTest, Ziel36EndetAufGeloestemFeld)
{
    // A solved field with two cards exchanged: only those two are refreshed,
    // their neighbours keep a stored 4. A step that swaps them back in their
    // old orientations brings the stored total to 36.
    const struct {
        Suche suche;
        std::vector<int32_t> skript;
    } faelle[] = {
        {Suche::randomsolve, {4, 0, 3, 3}},
        {Suche::randomswitchsolve, {}},  // the only two cards below 4 are swapped back
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(name(f.suche));
        legeLoesung();
        feld.tauschen(0, 4);
        ASSERT_LT(feld.tablepoints(), 36);
        Zufall::skript(f.skript);
        starteSchritte(f.suche, 36, 5);  // the stop only guards against a search that goes on
        EXPECT_EQ(feld.tablepoints(), 36);
        EXPECT_EQ(karten(feld), Loesungskarten);
        EXPECT_EQ(exakteSumme(feld), 36);
        verwerfeWartende(o);  // the unused stop
    }
}

}  // namespace
