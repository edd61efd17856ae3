// Tests of the search engine without a window: every search with its
// progress, the stop at the next step of a watched run, and a watched run
// ending exactly where the same run ends unwatched.
#include "hilfen.h"
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "loesungshilfen.h"
#include "mFormat.h"
#include "mSuchmaschine.h"
#include "mZufall.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using TFortschritt = TSuchmaschine::TFortschritt;

// Solved by its second arrangement in the brute force's order, at orientation 0.
const std::array<int, 9> ZweiteAufstellung = {1, 2, 3, 4, 5, 6, 7, 0, 8};

// A field outside any window with an engine on it, its cards laid anew from satz.
struct Suche {
    FeldFixture f;
    TSuchmaschine m;
    std::vector<TFortschritt> berichte;

    explicit Suche(const TKartensatz& satz = TKartensatz::standard())
    {
        legeSatz(f.feld, satz);
        m.Feld = &f.feld.Modell;
        m.Fortschritt = [this](const TFortschritt& b) { berichte.push_back(b); };
    }

    // Everything a search leaves: cards, orientations, edges, counts, flags,
    // selection, history, the counter.
    std::vector<int64_t> zustand() const
    {
        std::vector<int64_t> z;
        for (int p = 0; p < 9; ++p) {
            const TKarte& k = *f.feld.getKarte(p);
            z.insert(z.end(), {k.getNummer(), k.getDrehung(), k.getPasszahl()});
            for (int s = 0; s < 4; ++s)
                z.insert(z.end(), {k.getKante(s)->getFigur(), k.getKante(s)->getHaelfte(), k.getKante(s)->getPasst()});
        }
        z.push_back(f.feld.getAuswahl());
        for (const TSuchmaschine::TZeile& zeile : m.Verlauf)
            z.insert(z.end(), zeile.begin(), zeile.end());
        z.push_back(m.Versuche);
        return z;
    }
};

struct Fall {
    const char* name;
    int32_t suche;
    int32_t ziel;
    int32_t drehstrategie;
};

TEST(SuchmaschineTest, JedeSucheErreichtIhrZielUndMeldetFortschritt)
{
    const Fall faelle[] = {
        {"Bruteforce", 0, 36, 0},        {"Backtracking", 1, 36, 0},   {"randomswitchsolve", 2, 30, 1},
        {"randomswitchsolve bruteturn", 2, 26, 0}, {"randomsolve", 3, 26, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zufall::setSeed(5);
        Suche s;
        s.m.Optionen.Drehstrategie = fall.drehstrategie;
        const TSuchmaschine::TLauf lauf = s.m.laufen(fall.suche, fall.ziel);
        EXPECT_FALSE(lauf.Angehalten);
        EXPECT_FALSE(lauf.Erschoepft);
        if (fall.suche <= 1)
            EXPECT_EQ(s.f.exakteSumme(), 36);
        else
            EXPECT_GE(s.f.feld.tablepoints(), fall.ziel);  // the random searches test stored totals
        if (fall.suche == 0) {
            EXPECT_EQ(s.m.Versuche, 161366);  // arrangements laid out, the solving one included
        }

        // At most ten reports a second, the last one with the final figures.
        ASSERT_FALSE(s.berichte.empty());
        const TFortschritt& letzter = s.berichte.back();
        EXPECT_EQ(letzter.Suche, fall.suche);
        EXPECT_EQ(letzter.Schritte, s.m.Versuche);
        EXPECT_GE(letzter.Beste, fall.ziel);
        for (std::size_t i = 1; i + 1 < s.berichte.size(); ++i)
            EXPECT_GE(s.berichte[i].Mikrosekunden - s.berichte[i - 1].Mikrosekunden, 100000);
    }
}

// The brute force without watching reports between its arrangements too, not
// only at the end: once a tenth of a second has passed, at the next 64th.
TEST(SuchmaschineTest, BruteforceMeldetWaehrendDesLaufs)
{
    Suche s;
    s.m.NeueAufstellung = [](int64_t vorher) {
        if (vorher == 100)
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
    };
    s.m.laufen(0, 36);
    ASSERT_GE(s.berichte.size(), 2u);
    EXPECT_EQ(s.berichte.front().Suche, 0);
    // Looked at every 64 steps: at the latest the first look after the pause
    // reports (earlier too, where the first steps took that long).
    EXPECT_EQ(s.berichte.front().Schritte % 64, 0);
    EXPECT_LE(s.berichte.front().Schritte, 128);
}

// Watched at no pace, a stop requested while a step is shown ends every
// search before it makes another step.
TEST(SuchmaschineTest, ZuschauenHaeltVorDemNaechstenSchritt)
{
    for (int32_t suche = 0; suche < 5; ++suche) {
        for (int32_t drehstrategie : {0, 1}) {
            if (suche != 2 && drehstrategie == 1)
                continue;
            SCOPED_TRACE(testing::Message() << "search " << suche << ", strategy " << drehstrategie);
            Zufall::setSeed(9);
            Suche s;
            s.m.Optionen = {false, drehstrategie, true, 0};
            int schritte = 0;
            s.m.Zeigen = [&](uint32_t) {
                if (++schritte == 40)
                    s.m.stoppen();
            };
            const TSuchmaschine::TLauf lauf = s.m.laufen(suche, 37);  // a target never reached
            EXPECT_EQ(schritte, 40);
            EXPECT_TRUE(lauf.Angehalten);
            EXPECT_FALSE(lauf.Erschoepft);
            if (suche == 0) {
                EXPECT_EQ(s.m.Versuche, 1);  // no further arrangement
            }
        }
    }
}

// Watched, one bruteturn of the brute force lasts hours: its reports carry the
// best total of the turns shown so far, not only of the finished calls.
TEST(SuchmaschineTest, GeschautMeldetDasBesteSchonWaehrendDesBruteturn)
{
    Suche s;
    s.m.Optionen = {false, 0, true, 0};
    int schritte = 0;
    int32_t erste = -1, gesehen = -1;  // exact totals of the steps shown: the first, the best
    int32_t erwartet = -1;              // set by a step that waited: the best of the steps before it
    std::vector<std::pair<int32_t, int32_t>> berichte;  // (reported, expected)
    s.m.Zeigen = [&](uint32_t) {
        const int32_t summe = TFeldabbild::lesen(s.f.feld.Modell).exakteSumme();  // reports give the exact best
        if (++schritte == 1)
            erste = summe;
        if (schritte % 100 == 0) {
            // The report after this step is the first for a tenth of a second:
            // the search has compared every earlier step's total by then.
            erwartet = gesehen;
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
        }
        gesehen = std::max(gesehen, summe);
        if (schritte == 400)
            s.m.stoppen();
    };
    s.m.Fortschritt = [&](const TFortschritt& b) {
        if (erwartet >= 0)
            berichte.emplace_back(b.Beste, erwartet);
        erwartet = -1;
    };
    s.m.laufen(0, 36);
    EXPECT_EQ(s.m.Versuche, 1);  // all in the first arrangement
    EXPECT_GT(gesehen, erste);
    ASSERT_EQ(berichte.size(), 4u);
    for (const auto& [berichtet, erwartet] : berichte)
        EXPECT_EQ(berichtet, erwartet);
}

TEST(SuchmaschineTest, GeschautEndetWieUngeschaut)
{
    const Fall faelle[] = {
        {"Bruteforce", 0, 36, 0},           {"Backtracking", 1, 36, 0},
        {"randomswitchsolve autoturn", 2, 30, 1}, {"randomswitchsolve bruteturn", 2, 20, 0},
        {"randomsolve", 3, 24, 0},
    };
    // Watched, every step also lets messages in: the targets keep the runs short.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The brute force watched turns through every orientation of each
        // arrangement: a set solved early keeps it short.
        const TKartensatz satz = fall.suche == 0 ? satzGeloestIn(ZweiteAufstellung, 3) : TKartensatz::standard();
        std::vector<int64_t> zustaende[2];
        int32_t naechsteZiehung[2];
        for (const bool zuschauen : {false, true}) {
            Zufall::setSeed(21);
            Suche s(satz);
            s.m.Optionen = {false, fall.drehstrategie, zuschauen, 0};
            s.m.laufen(fall.suche, fall.ziel);
            zustaende[zuschauen] = s.zustand();
            naechsteZiehung[zuschauen] = Zufall::Random(1000000);
        }
        EXPECT_EQ(zustaende[1], zustaende[0]);
        EXPECT_EQ(naechsteZiehung[1], naechsteZiehung[0]);
    }
}

// Runs schritt in every message processing from now on, once per processing,
// as long as it returns true. A processing handles only the events posted
// before it began: each link runs in the next wait of the engine, so a link
// after a single step runs once that step is shown and the run holds again.
void inJederNachricht(std::function<bool()> schritt)
{
    QMetaObject::invokeMethod(
        qApp,
        [schritt = std::move(schritt)]() mutable {
            if (schritt())
                inJederNachricht(std::move(schritt));
        },
        Qt::QueuedConnection);
}

// Every search held from its start shows no step, however many messages
// come in, until a single step, which shows exactly one, and then holds
// again; a stop ends it held.
TEST(SuchmaschineTest, AngehaltenKeinSchrittBisZumEinzelschritt)
{
    const Fall faelle[] = {
        {"Bruteforce", 0, 36, 0},           {"Backtracking", 1, 36, 0},      {"randomswitchsolve bruteturn", 2, 37, 0},
        {"randomswitchsolve autoturn", 2, 37, 1}, {"randomsolve", 3, 37, 0}, {"alle Lösungen", 4, 36, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zufall::setSeed(13);
        Suche s;
        s.m.Optionen = {false, fall.drehstrategie, true, 0};  // no pace: a run let go would rush on
        s.m.Halten = true;
        int schritte = 0;
        s.m.Zeigen = [&schritte](uint32_t) { ++schritte; };
        // (steps shown, held) in each link, which asks for the next single step
        std::vector<std::pair<int, bool>> gesehen;
        int verarbeitungen = 0;
        inJederNachricht([&] {
            gesehen.emplace_back(schritte, s.m.haelt());
            // A few processings pass between two single steps, none makes a step.
            if (++verarbeitungen % 4 != 0)
                return true;
            if (schritte == 3) {
                s.m.stoppen();
                return false;
            }
            s.m.einzelschritt();
            return true;
        });
        const TSuchmaschine::TLauf lauf = s.m.laufen(fall.suche, fall.ziel);
        EXPECT_TRUE(lauf.Angehalten);
        EXPECT_EQ(schritte, 3);
        ASSERT_EQ(gesehen.size(), 16u);
        for (std::size_t i = 0; i < gesehen.size(); ++i) {
            EXPECT_EQ(gesehen[i].first, static_cast<int>(i / 4)) << i;
            EXPECT_TRUE(gesehen[i].second) << i;
        }
    }
}

// Holding, single steps and going on change nothing of what a run does: it
// ends as the same run unwatched, with the same field, history, count and
// next random draw. The holds come at steps drawn from a seed of their own,
// each with a few single steps before it goes on.
TEST(SuchmaschineTest, MitHaltenUndEinzelschrittenWieUngeschaut)
{
    const Fall faelle[] = {
        {"Bruteforce", 0, 36, 0},           {"Backtracking", 1, 36, 0},
        {"randomswitchsolve autoturn", 2, 30, 1}, {"randomswitchsolve bruteturn", 2, 20, 0},
        {"randomsolve", 3, 24, 0},          {"alle Lösungen", 4, 36, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TKartensatz satz = fall.suche == 0 ? satzGeloestIn(ZweiteAufstellung, 3) : TKartensatz::standard();
        std::vector<int64_t> zustaende[2];
        int32_t naechsteZiehung[2];
        int halte = 0, einzelschritte = 0;
        for (const bool zuschauen : {false, true}) {
            Zufall::setSeed(21);
            Suche s(satz);
            s.m.Optionen = {false, fall.drehstrategie, zuschauen, 0};
            std::mt19937 wann(5);
            int schritte = 0;
            s.m.Zeigen = [&](uint32_t) {
                // Held within the first 3 000 steps, about every 150th step.
                if (++schritte > 3000 || wann() % 150 != 0 || s.m.Halten)
                    return;
                s.m.halten(true);
                ++halte;
                int rest = static_cast<int>(wann() % 4);
                inJederNachricht([&s, &einzelschritte, rest]() mutable {
                    if (rest-- > 0) {
                        s.m.einzelschritt();
                        ++einzelschritte;
                        return true;
                    }
                    s.m.halten(false);
                    return false;
                });
            };
            s.m.laufen(fall.suche, fall.ziel);
            if (fall.suche == 4)
                s.m.Versuche = 0;  // the counting search counts its cards laid otherwise
            zustaende[zuschauen] = s.zustand();
            naechsteZiehung[zuschauen] = Zufall::Random(1000000);
        }
        EXPECT_GT(halte, 3);
        EXPECT_GT(einzelschritte, 3);
        EXPECT_EQ(zustaende[1], zustaende[0]);
        EXPECT_EQ(naechsteZiehung[1], naechsteZiehung[0]);
    }
}

// Watched, the complete search lays out every card on the field; it finds the
// same solutions, lists the same ones in the same order and lays the first,
// as the counting search does. Only the cards laid are counted differently:
// the counting search skips what it has counted before.
TEST(SuchmaschineTest, GeschautFindenAlleLoesungenDasselbe)
{
    const struct {
        const char* name;
        TKartensatz satz;
    } faelle[] = {
        {"eingebaut", TKartensatz::standard()},
        {"zweiter", satzAus("zweiter.json")},
        {"unlösbar", satzAus("unloesbar.json")},
        {"gleiche Karten, mehr als die Liste fasst", dreiArten()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TAlleLoesungen loesungen[2];
        std::vector<int64_t> zustaende[2];
        for (const bool zuschauen : {false, true}) {
            Zufall::setSeed(3);
            Suche s(fall.satz);
            s.f.feld.mischen();
            s.m.Optionen = {false, 0, zuschauen, 0};
            int schritte = 0;
            s.m.Zeigen = [&schritte](uint32_t) { ++schritte; };
            const TSuchmaschine::TLauf lauf = s.m.laufen(4, 36);
            EXPECT_TRUE(lauf.Erschoepft);
            EXPECT_EQ(schritte > 0, zuschauen);
            loesungen[zuschauen] = s.m.Loesungen;
            s.m.Versuche = 0;
            zustaende[zuschauen] = s.zustand();
        }
        EXPECT_EQ(loesungen[1].Anzahl, loesungen[0].Anzahl);
        EXPECT_EQ(loesungen[1].BisAufDrehung, loesungen[0].BisAufDrehung);
        EXPECT_EQ(loesungen[1].Liste, loesungen[0].Liste);
        EXPECT_EQ(loesungen[1].Mehr, loesungen[0].Mehr);
        if (loesungen[0].Anzahl > 0) {
            EXPECT_EQ(zustaende[1], zustaende[0]);  // the first solution laid
        }
    }
}

// With cards held, both searches find exactly the solutions that keep them,
// each its own representative, list them in the same order and lay the
// first; the watched one never moves a held card off its place.
TEST(SuchmaschineTest, GeschautFindenAlleLoesungenMitFestenDasselbe)
{
    std::mt19937 zufall(11);
    for (const TSatzfall& fall : saetzeMitAnzahl()) {
        const std::vector<TLoesung> alle = alleSchlicht(fall.satz);
        for (const int anzahl : {1, 2, 4}) {
            const TFestgehalten fest = festAus(alle.empty() ? gemischt(zufall) : alle[zufall() % alle.size()], anzahl, zufall);
            const TLoesung feld = mitFesten(gemischt(zufall), fest);
            SCOPED_TRACE(testing::Message() << fall.name << ", " << anzahl << " held, field " << loesungText(feld).toStdString());
            std::vector<TLoesung> erwartet;
            std::copy_if(alle.begin(), alle.end(), std::back_inserter(erwartet),
                         [&](const TLoesung& l) { return haeltFest(l, fest); });

            TAlleLoesungen loesungen[2];
            std::vector<int64_t> zustaende[2];
            for (const bool zuschauen : {false, true}) {
                Suche s(fall.satz);
                s.f.feld.Modell.legen(feld);
                s.m.Festgehalten = fest;
                s.m.Optionen = {false, 0, zuschauen, 0};
                bool festBewegt = false;
                s.m.Zeigen = [&](uint32_t) {
                    for (int p = 0; p < 9; ++p)
                        festBewegt = festBewegt || (fest[p] && s.f.feld.Modell.lagen()[p] != *fest[p]);
                };
                EXPECT_TRUE(s.m.laufen(4, 36).Erschoepft);
                EXPECT_FALSE(festBewegt);
                loesungen[zuschauen] = s.m.Loesungen;
                s.m.Versuche = 0;
                zustaende[zuschauen] = s.zustand();
            }
            EXPECT_EQ(loesungen[0].Anzahl, static_cast<int64_t>(erwartet.size()));
            EXPECT_EQ(loesungen[0].BisAufDrehung, loesungen[0].Anzahl);
            erwartet.resize(std::min<std::size_t>(erwartet.size(), TAlleLoesungen::Listengrenze));
            EXPECT_EQ(loesungen[0].Liste, erwartet);
            EXPECT_EQ(loesungen[1].Anzahl, loesungen[0].Anzahl);
            EXPECT_EQ(loesungen[1].BisAufDrehung, loesungen[0].BisAufDrehung);
            EXPECT_EQ(loesungen[1].Liste, loesungen[0].Liste);
            EXPECT_EQ(loesungen[1].Mehr, loesungen[0].Mehr);
            if (!erwartet.empty()) {
                EXPECT_EQ(zustaende[1], zustaende[0]);  // the first solution laid
            }
        }
    }
}

// The counting search looks for a stop only every 65 536 cards laid, in the
// same place where it lets pending messages in: a stop click handled there
// ends it. The set lays some 93 000 cards.
TEST(SuchmaschineTest, AlleLoesungenHaeltAufEinenStoppAusIhrerNachrichtenverarbeitung)
{
    Suche ganz(zweiFiguren());
    ganz.m.laufen(4, 36);
    ASSERT_GT(ganz.m.Versuche, 65536 + 20000);

    Suche s(zweiFiguren());
    s.m.Optionen.Nachrichten = true;
    QMetaObject::invokeMethod(qApp, [&s] { s.m.stoppen(); }, Qt::QueuedConnection);
    const TSuchmaschine::TLauf lauf = s.m.laufen(4, 36);
    EXPECT_TRUE(lauf.Angehalten);
    EXPECT_FALSE(lauf.Erschoepft);
    EXPECT_TRUE(s.m.Loesungen.Gestoppt);
    EXPECT_EQ(s.m.Versuche, 65536);
    EXPECT_LT(s.m.Loesungen.Anzahl, ganz.m.Loesungen.Anzahl);
}

}  // namespace
