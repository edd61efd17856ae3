// Tests of the program-wide random generator: seeding, range, spread and
// scripted values.
#include "mZufall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> ziehe(int anzahl, int32_t n)
{
    std::vector<int32_t> werte;
    for (int i = 0; i < anzahl; ++i)
        werte.push_back(Zufall::Random(n));
    return werte;
}

}  // namespace

TEST(Zufall, GleicherSeedGleicheFolge)
{
    Zufall::setSeed(42);
    const auto erste = ziehe(200, 9);
    Zufall::setSeed(7);
    const auto andere = ziehe(200, 9);
    Zufall::setSeed(42);
    EXPECT_EQ(ziehe(200, 9), erste);
    EXPECT_NE(andere, erste);
}

// Values stay in 0..n-1 and spread evenly. With a fixed seed the outcome is
// fixed; the bound lies far above what a sound generator gives
// (chi-square, p < 1e-6 for up to 8 degrees of freedom).
TEST(Zufall, WerteImBereichUndGleichverteilt)
{
    constexpr int Ziehungen = 90000;
    constexpr uint64_t Seed = 12345;
    for (int32_t n : {1, 2, 4, 7, 9}) {
        SCOPED_TRACE(testing::Message() << "n = " << n << ", seed " << Seed);
        Zufall::setSeed(Seed);
        std::vector<int> haeufigkeit(n, 0);
        for (int32_t w : ziehe(Ziehungen, n)) {
            ASSERT_GE(w, 0);
            ASSERT_LT(w, n);
            ++haeufigkeit[w];
        }
        const double erwartet = double(Ziehungen) / n;
        double chiQuadrat = 0;
        for (int h : haeufigkeit)
            chiQuadrat += (h - erwartet) * (h - erwartet) / erwartet;
        EXPECT_LT(chiQuadrat, 45.0);
    }
}

TEST(Zufall, SkriptLiefertErstDieVorgegebenenWerte)
{
    Zufall::setSeed(99);
    const auto ohneSkript = ziehe(5, 9);

    Zufall::setSeed(99);
    Zufall::skript({8, 0, 3});
    EXPECT_EQ(Zufall::skriptRest(), 3u);
    EXPECT_EQ(ziehe(3, 9), (std::vector<int32_t>{8, 0, 3}));
    EXPECT_EQ(Zufall::skriptRest(), 0u);
    // Afterwards the generator continues where it stood, untouched by the script.
    EXPECT_EQ(ziehe(5, 9), ohneSkript);
}

TEST(Zufall, LeeresSkriptBeendetEinSkript)
{
    Zufall::setSeed(5);
    const auto ohneSkript = ziehe(4, 4);

    Zufall::setSeed(5);
    Zufall::skript({3, 3, 3});
    EXPECT_EQ(Zufall::Random(4), 3);
    Zufall::skript({});
    EXPECT_EQ(Zufall::skriptRest(), 0u);
    EXPECT_EQ(ziehe(4, 4), ohneSkript);
}
