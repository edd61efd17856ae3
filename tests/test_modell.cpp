// Tests of the field's model on its own: no widget, no QApplication, and
// searches run in threads of their own, each with its own model and its own
// random generator, ending where the same search ends on the main thread.
#include "mFeldmodell.h"
#include "mSuchmaschine.h"
#include "mZufallsschritt.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace {

// What a view would hear.
struct TMitschrift : TFeldmodell::TAnzeige {
    std::vector<int32_t> bewegt, summen;
    QStringList zeilen;
    void karteBewegt(int32_t pos) override { bewegt.push_back(pos); }
    void summeGezeigt(int32_t summe) override { summen.push_back(summe); }
    void logge(const QString& zeile) override { zeilen << zeile; }
};

std::array<int32_t, 9> passzahlen(const TFeldmodell& feld)
{
    std::array<int32_t, 9> z;
    for (int32_t p = 0; p < 9; ++p)
        z[p] = feld.getKarte(p)->getPasszahl();
    return z;
}

TEST(Modell, OhneFensterUndOhneAnwendung)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    TFeldmodell feld;
    EXPECT_EQ(passzahlen(feld), (std::array<int32_t, 9>{2, 2, 3, 1, 0, 1, 3, 2, 2}));
    EXPECT_EQ(feld.tablepoints(), 16);
    // A turn refreshes the turned card only: its neighbour below keeps its stale count.
    feld.drehen(0);
    EXPECT_EQ(feld.tablepoints(), 17);
    EXPECT_EQ(feld.getKarte(3)->getPasszahl(), 1);
    EXPECT_EQ(feld.exakteSumme(), 18);
    feld.tauschen(2, 4);
    feld.mischen();  // nobody listens: nothing to tell
}

TEST(Modell, ErzaehltSeinerAnzeigeWasEsTut)
{
    TFeldmodell feld;
    TMitschrift anzeige;
    feld.Anzeige = &anzeige;
    feld.drehen(4);
    feld.orientieren(5, 2);
    EXPECT_TRUE(anzeige.bewegt.empty());  // without the live display
    feld.setAktualisieren(true);
    feld.drehen(4);
    feld.orientieren(5, 2);
    feld.tauschen(1, 2);  // a swap is not drawn
    EXPECT_EQ(anzeige.bewegt, (std::vector<int32_t>{4, 5}));
    const int32_t summe = feld.tablepoints();
    EXPECT_EQ(anzeige.summen, std::vector<int32_t>{summe});  // every total is told
    feld.tauschen(3, 3);
    feld.tauschen(9, 2);
    EXPECT_EQ(anzeige.zeilen, (QStringList{QStringLiteral("Das Tauschen mit sich selber ist nicht nötig."),
                                           QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: 9 karte2: 2")}));
}

// Everything a search leaves on its model and engine, and the generator's next draw.
std::vector<int64_t> zustand(const TFeldmodell& feld, const TSuchmaschine& m, TZufall& zufall)
{
    std::vector<int64_t> z;
    for (int32_t p = 0; p < 9; ++p) {
        const TKarte& k = *feld.getKarte(p);
        z.insert(z.end(), {k.getNummer(), k.getDrehung(), k.getPasszahl()});
        for (int s = 0; s < 4; ++s)
            z.push_back(k.getKante(s)->getPasst());
    }
    z.push_back(feld.getAuswahl());
    for (const TSuchmaschine::TZeile& zeile : m.Verlauf)
        z.insert(z.end(), zeile.begin(), zeile.end());
    z.insert(z.end(), {m.Versuche, m.Loesungen.Anzahl, zufall.Random(1000000)});
    return z;
}

std::vector<int64_t> suche(int32_t algorithmus, int32_t ziel, int32_t drehstrategie, uint64_t seed)
{
    TFeldmodell feld;
    TZufall zufall(seed);
    TSuchmaschine m;
    m.Feld = &feld;
    m.Generator = &zufall;
    m.Optionen.Drehstrategie = drehstrategie;
    for (int i = 0; i < 9; ++i)
        zufallsschritt(feld, zufall);  // a start of this generator's own
    m.laufen(algorithmus, ziel);
    return zustand(feld, m, zufall);
}

TEST(Modell, SuchenInThreadsEndenWieImHauptthread)
{
    const struct {
        const char* name;
        int32_t suche, ziel, drehstrategie;
    } faelle[] = {
        {"Bruteforce", 0, 36, 0}, {"Backtracking", 1, 36, 0}, {"randomswitchsolve autoturn", 2, 30, 1},
        {"randomswitchsolve bruteturn", 2, 26, 0}, {"randomsolve", 3, 24, 0}, {"alle Lösungen", 4, 36, 0},
    };
    Zufall::setSeed(77);
    const int32_t programmweit = Zufall::Random(1 << 30);
    Zufall::setSeed(77);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<int64_t> hier = suche(f.suche, f.ziel, f.drehstrategie, 12);
        std::vector<int64_t> dort[2];
        std::thread a([&] { dort[0] = suche(f.suche, f.ziel, f.drehstrategie, 12); });
        std::thread b([&] { dort[1] = suche(f.suche, f.ziel, f.drehstrategie, 12); });
        a.join();
        b.join();
        EXPECT_GT(hier[hier.size() - 3], 10);  // steps made
        EXPECT_EQ(dort[0], hier);
        EXPECT_EQ(dort[1], hier);
    }
    // The searches drew from their own generators only.
    Zufall::setSeed(77);
    EXPECT_EQ(Zufall::Random(1 << 30), programmweit);
}

}  // namespace
