// Tests of the engine's limits and of the best exact total a run reports:
// the step limit exactly at its step on every path of every search, the
// time limit, and the best total and its field against every field a
// watched run shows, counted independently.
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "loesungshilfen.h"
#include "mFeldmodell.h"
#include "mSuchmaschine.h"
#include "mZufallsschritt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TGrenze = TSuchmaschine::TGrenze;

// Solved by its second arrangement in the brute force's order, at orientation 0.
const std::array<int, 9> ZweiteAufstellung = {1, 2, 3, 4, 5, 6, 7, 0, 8};

TLoesung lagen(const TFeldmodell& feld)
{
    TLoesung l;
    for (int p = 0; p < 9; ++p)
        l[p] = {feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
    return l;
}

// A field nobody shows with an engine on it: card n at position n of satz.
struct Lauf {
    TFeldmodell feld;
    TSuchmaschine m;
    TZufall zufall{17};

    explicit Lauf(const TKartensatz& satz, bool zuschauen = false)
    {
        feld.setKartensatz(satz);
        feld.reset();
        m.Feld = &feld;
        m.Generator = &zufall;
        m.Optionen.Zuschauen = zuschauen;
        m.Optionen.Tempo = 0;  // every step shown, no wait
    }
};

// Each search stops with its count exactly at the step limit, unwatched (the
// fast paths, which check only every so many steps) and watched (the plain
// steps), the random search also beyond its checks every 65 536 steps.
TEST(Grenzen, SchritteGenauAnIhremSchritt)
{
    const TKartensatz unloesbar = satzAus("unloesbar.json");
    const struct {
        int32_t suche;
        int32_t drehstrategie;
        int64_t schritte;
    } faelle[] = {
        {0, 0, 50}, {1, 0, 333}, {2, 0, 20}, {2, 1, 20}, {3, 0, 999}, {3, 0, 65536 + 7}, {4, 0, 400},
    };
    for (const auto& f : faelle) {
        for (const bool zuschauen : {false, true}) {
            if (zuschauen && (f.suche == 0 || f.schritte > 1000))
                continue;  // watched, a brute force arrangement turns through every orientation
            SCOPED_TRACE(testing::Message() << "search " << f.suche << ", strategy " << f.drehstrategie << ", " << f.schritte
                                            << (zuschauen ? " steps, watched" : " steps"));
            Lauf l(unloesbar, zuschauen);
            l.m.Optionen.Drehstrategie = f.drehstrategie;
            l.m.Grenzen.Schritte = f.schritte;
            const TSuchmaschine::TLauf lauf = l.m.laufen(f.suche, 36);
            EXPECT_EQ(l.m.Versuche, f.schritte);
            EXPECT_TRUE(lauf.Angehalten);
            EXPECT_FALSE(lauf.Erschoepft);
            EXPECT_EQ(lauf.Grenze, TGrenze::Schritte);
        }
    }
    // A limit beyond the end changes nothing.
    Lauf l(TKartensatz::standard());
    l.m.Grenzen.Schritte = 161367;
    const TSuchmaschine::TLauf lauf = l.m.laufen(0, 36);
    EXPECT_EQ(l.m.Versuche, 161366);
    EXPECT_FALSE(lauf.Angehalten);
    EXPECT_EQ(lauf.Grenze, TGrenze::Keine);
}

// The time limit ends every search that would run on; its own time is at
// least the limit, and the limit ends it soon after, where soon allows for a
// machine as busy as a build farm's.
TEST(Grenzen, ZeitEndetJedeSuche)
{
    const TKartensatz unloesbar = satzAus("unloesbar.json");
    for (int32_t suche : {0, 2, 3}) {
        for (const bool zuschauen : {false, true}) {
            SCOPED_TRACE(testing::Message() << "search " << suche << (zuschauen ? ", watched" : ""));
            Lauf l(unloesbar, zuschauen);
            l.m.Grenzen.Mikrosekunden = 20000;
            const TSuchmaschine::TLauf lauf = l.m.laufen(suche, 36);
            EXPECT_TRUE(lauf.Angehalten);
            EXPECT_EQ(lauf.Grenze, TGrenze::Zeit);
            EXPECT_GE(lauf.Mikrosekunden, 20000);
            EXPECT_LT(lauf.Mikrosekunden, 20000 + 30000000);
            // The next run without a limit is not stopped by the last one's.
            l.m.Grenzen = {};
            l.m.Grenzen.Schritte = 3;
            EXPECT_EQ(l.m.laufen(suche, 36).Grenze, TGrenze::Schritte);
        }
    }
}

// The best of a run is the best exact total of the fields it showed, with the
// first field that had it; unwatched, where the fast paths skip fields whose
// stored counts say they cannot beat it, the same.
TEST(Bestes, DasBesteGezeigteFeld)
{
    const struct {
        const char* name;
        TKartensatz satz;
        int32_t suche;
        int32_t drehstrategie;
        int32_t ziel;
        int64_t schritte;  // the random searches' stored totals may never reach the target
    } faelle[] = {
        {"Bruteforce", satzGeloestIn(ZweiteAufstellung, 3), 0, 0, 36, 0},
        {"Backtracking", TKartensatz::standard(), 1, 0, 36, 0},
        {"Backtracking ohne Lösung", satzAus("unloesbar.json"), 1, 0, 36, 0},
        {"randomswitchsolve bruteturn", TKartensatz::standard(), 2, 0, 36, 3},
        {"randomswitchsolve autoturn", TKartensatz::standard(), 2, 1, 36, 300},
        {"randomsolve", TKartensatz::standard(), 3, 0, 26, 3000},
        {"randomsolve ohne Lösung", satzAus("unloesbar.json"), 3, 0, 36, 3000},
        {"alle Lösungen", TKartensatz::standard(), 4, 0, 36, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf geschaut(f.satz, true);
        int gezeigt = f.suche == 4 ? -1 : exakt(f.satz, lagen(geschaut.feld));  // the start is looked at too
        TLoesung erstes = lagen(geschaut.feld);
        geschaut.m.Zeigen = [&](uint32_t) {
            const TLoesung l = lagen(geschaut.feld);
            if (exakt(f.satz, l) > gezeigt) {
                gezeigt = exakt(f.satz, l);
                erstes = l;
            }
        };
        geschaut.m.Optionen.Drehstrategie = f.drehstrategie;
        geschaut.m.Grenzen.Schritte = f.schritte;
        const TSuchmaschine::TLauf g = geschaut.m.laufen(f.suche, f.ziel);
        EXPECT_EQ(g.Beste, gezeigt);
        EXPECT_EQ(g.BestesFeld, erstes);
        EXPECT_EQ(exakt(f.satz, g.BestesFeld), g.Beste);

        Lauf schnell(f.satz);
        schnell.m.Optionen.Drehstrategie = f.drehstrategie;
        schnell.m.Grenzen.Schritte = f.schritte;
        const TSuchmaschine::TLauf s = schnell.m.laufen(f.suche, f.ziel);
        EXPECT_EQ(s.Beste, g.Beste);
        // The complete search lays the first solution it lists, whose centre
        // card lies in orientation 0; watched, it shows first whatever it meets first.
        if (f.suche != 4) {
            EXPECT_EQ(s.BestesFeld, g.BestesFeld);
        }
    }
}

// The best exact total of all orientations of the cards as they lie.
int besteDrehung(const TKartensatz& satz, TLoesung l)
{
    int beste = 0;
    for (int wert = 0; wert < 1 << 18; ++wert) {
        for (int p = 0; p < 9; ++p)
            l[p].Drehung = wert >> (2 * p) & 3;
        beste = std::max(beste, exakt(satz, l));
    }
    return beste;
}

// A bruteturn that begins on stale counts compares stored totals that can
// lie above every exact one (as with the set and field of seeds 250 and 18,
// found among 6 000); the best the run reports is still the best exact total
// of all the orientations it passes.
TEST(Bestes, BruteturnAufVeraltetenZahlen)
{
    for (const auto& [satzSeed, seed] : {std::pair{250u, 18u}, std::pair{1u, 1u}, std::pair{7u, 3u}, std::pair{42u, 9u}}) {
        SCOPED_TRACE(testing::Message() << satzSeed << ", " << seed);
        const TKartensatz satz = satzGeloestIn(ZweiteAufstellung, satzSeed);
        Lauf l(satz);
        l.zufall.setSeed(seed);
        zufallsschritte(l.feld, 25, l.zufall);  // stale counts
        const int start = exakt(satz, lagen(l.feld));
        l.m.Grenzen.Schritte = 1;  // one swap, one bruteturn of the cards as they then lie
        const TSuchmaschine::TLauf lauf = l.m.laufen(2, 36);
        EXPECT_EQ(lauf.Beste, std::max(start, besteDrehung(satz, lagen(l.feld))));
        EXPECT_EQ(exakt(satz, lauf.BestesFeld), lauf.Beste);
    }
}

// Counts never refreshed can hide a total far above twice the stored one:
// the fast random search still finds the best field it passes.
TEST(Bestes, VerborgeneZahlenAmAnfang)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const TKartensatz satz = satzGeloestIn(ZweiteAufstellung, seed);
        const auto neueKarten = [](Lauf& l) {
            for (int p = 0; p < 9; ++p)
                l.feld.setKarte(p, ZweiteAufstellung[(p + 4) % 9]);  // new cards, every count 0, nothing refreshed
        };
        Lauf geschaut(satz, true);
        neueKarten(geschaut);
        int gezeigt = exakt(satz, lagen(geschaut.feld));
        geschaut.m.Zeigen = [&](uint32_t) { gezeigt = std::max(gezeigt, exakt(satz, lagen(geschaut.feld))); };
        geschaut.zufall.setSeed(seed);
        geschaut.m.Grenzen.Schritte = 200;
        EXPECT_EQ(geschaut.m.laufen(3, 36).Beste, gezeigt);

        Lauf schnell(satz);
        neueKarten(schnell);
        schnell.zufall.setSeed(seed);
        schnell.m.Grenzen.Schritte = 200;
        EXPECT_EQ(schnell.m.laufen(3, 36).Beste, gezeigt);
    }
}

}  // namespace
