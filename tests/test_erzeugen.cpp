// Tests of the generator: over many seeds each set has exactly one solution up
// to turning by a plain count and a grade of its difficulty; the same seed
// gives the same file; the program's random sequence stays untouched.
#include "mErzeugen.h"
#include "mNamen.h"
#include "mZufall.h"
#include "schlicht.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr TStufe Stufen[] = {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer, TStufe::Beliebig};

TEST(Erzeugen, EineLoesungUndDieSchwierigkeitUeberVieleSeeds)
{
    for (TStufe stufe : Stufen)
        for (uint64_t seed : {0ull, 1ull, 2ull, 3ull, 17ull, 99ull, 1000ull, 65535ull, 4294967296ull, 18446744073709551615ull,
                              123456789ull, 42ull, 7ull, 8ull, 9ull, 10ull, 11ull, 12ull, 13ull, 14ull}) {
            SCOPED_TRACE(testing::Message() << stufenname(stufe).toStdString() << ", seed " << seed);
            const TErzeugt e = erzeugen(stufe, seed);
            const TSchlicht z = schlichtZaehlen(e.Satz);
            EXPECT_EQ(z.loesungen, 4);  // one solution and its three turns
            EXPECT_TRUE(gradbereich(stufe).enthaelt(e.Schwierigkeit.Grad)) << e.Schwierigkeit.Grad;
            EXPECT_EQ(e.Schwierigkeit.Suchbaum, z.suchbaum);
            EXPECT_EQ(e.Schwierigkeit.Beinahe, z.beinahe);
            EXPECT_EQ(e.Schwierigkeit.Grad, schwierigkeit(e.Satz).Grad);
            EXPECT_GE(e.Versuche, 1);
            std::set<int32_t> figuren;
            for (const auto& karte : e.Satz.Karten)
                for (const TKantenbild& kante : karte) {
                    EXPECT_TRUE(kante.Figur >= 0 && kante.Figur < 4 && (kante.Haelfte == 0 || kante.Haelfte == 1));
                    figuren.insert(kante.Figur);
                }
            EXPECT_EQ(figuren.size(), 4u);
        }
}

TEST(Erzeugen, GleicherSeedGleicheDatei)
{
    for (TStufe stufe : Stufen) {
        std::set<QByteArray> verschiedene;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            const QByteArray datei = erzeugen(stufe, seed).Satz.json();
            EXPECT_EQ(erzeugen(stufe, seed).Satz.json(), datei);
            verschiedene.insert(datei);
        }
        EXPECT_EQ(verschiedene.size(), 8u);
    }
    // the difficulty chooses among the same draws: a set "beliebig" of grade 1
    // to 3 is the set "leicht" of the same seed
    int32_t leichte = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const TErzeugt beliebig = erzeugen(TStufe::Beliebig, seed);
        if (gradbereich(TStufe::Leicht).enthaelt(beliebig.Schwierigkeit.Grad)) {
            EXPECT_EQ(erzeugen(TStufe::Leicht, seed).Satz, beliebig.Satz);
            ++leichte;
        }
    }
    EXPECT_GT(leichte, 0);
}

// The window's random sequence goes on as if nothing had been generated.
TEST(Erzeugen, ZufallDesProgrammsBleibt)
{
    const auto ziehen = [] {
        std::vector<int32_t> z;
        for (int i = 0; i < 5; ++i)
            z.push_back(Zufall::Random(1000000));
        return z;
    };
    Zufall::setSeed(77);
    const std::vector<int32_t> ohne = ziehen();
    Zufall::setSeed(77);
    erzeugen(TStufe::Schwer, 3);
    EXPECT_EQ(ziehen(), ohne);
}

TEST(Erzeugen, StufenUndIhreNamen)
{
    const char* namen[] = {"leicht", "mittel", "schwer", "beliebig"};
    const char* englisch[] = {"easy", "medium", "hard", "any"};  // what a script may type as well
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stufenname(Stufen[i]), QLatin1String(namen[i]));
        EXPECT_EQ(stufeAusName(QLatin1String(namen[i])), Stufen[i]);
        EXPECT_EQ(stufeAusName(QLatin1String(englisch[i])), Stufen[i]);
    }
    // In any case, as the searches' names.
    EXPECT_EQ(stufeAusName(QStringLiteral("Leicht")), TStufe::Leicht);
    EXPECT_EQ(stufeAusName(QStringLiteral("HARD")), TStufe::Schwer);
    for (const char* falsch : {"", "sehr schwer", "1", "mittel ", "leicht,easy"})
        EXPECT_FALSE(stufeAusName(QLatin1String(falsch))) << falsch;
    // leicht, mittel and schwer share out the grades 1 to 10 without gap or overlap
    for (int32_t grad = 1; grad <= 10; ++grad) {
        EXPECT_EQ(gradbereich(TStufe::Leicht).enthaelt(grad) + gradbereich(TStufe::Mittel).enthaelt(grad)
                      + gradbereich(TStufe::Schwer).enthaelt(grad),
                  1)
            << grad;
        EXPECT_TRUE(gradbereich(TStufe::Beliebig).enthaelt(grad));
    }
    EXPECT_FALSE(gradbereich(TStufe::Beliebig).enthaelt(0));
    EXPECT_FALSE(gradbereich(TStufe::Beliebig).enthaelt(11));
}

}  // namespace
