// Tests of the recursive backtracking search: its end state with stale counts, whatever the field showed before.
#include "referenz.h"
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include "mZufall.h"

namespace {

TEST(Backtracking, EndzustandUnabhaengigVomFeldDavor)
{
    const struct {
        const char* name;
        void (*vorher)(TSpielfeld&);
    } faelle[] = {
        {"Startaufstellung", [](TSpielfeld&) {}},
        {"gemischt", [](TSpielfeld& f) { f.mischen(); }},
        {"gedreht", [](TSpielfeld& f) { f.drehen(4); f.tauschen(0, 8); }},
    };
    // The end state once more from the plain model's own search.
    referenz::Modell m(TKartensatz::standard());
    ASSERT_TRUE(m.backtracking());
    EXPECT_EQ(m.karte, (Neun{8, 5, 6, 0, 1, 7, 4, 3, 2}));
    EXPECT_EQ(m.drehung, (Neun{1, 2, 1, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(m.auswahl, 9);
    EXPECT_EQ(m.summe(), 26);
    EXPECT_EQ(m.exakt(), 36);

    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TOplin o;
        Zufall::setSeed(7);
        f.vorher(*o.Spielfeld);
        o.Spielfeld->setAuswahl(3);

        EXPECT_TRUE(o.backtracking());
        EXPECT_EQ(karten(*o.Spielfeld), (Neun{8, 5, 6, 0, 1, 7, 4, 3, 2}));
        EXPECT_EQ(drehungen(*o.Spielfeld), (Neun{1, 2, 1, 1, 1, 1, 1, 0, 1}));
        EXPECT_EQ(o.Spielfeld->getAuswahl(), 9);
        // Cards placed before their right and bottom neighbours still count
        // the neighbours that lay there when they were tested.
        EXPECT_EQ(o.Spielfeld->tablepoints(), 26);
        EXPECT_EQ(o.Versuche, m.versuche);  // orientations tested
        EXPECT_EQ(exakteSumme(*o.Spielfeld), 36);
        EXPECT_EQ(o.lbLog->count(), 2);  // the greeting only: the search logs nothing
    }
}

}  // namespace
