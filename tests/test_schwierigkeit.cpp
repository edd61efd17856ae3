// Tests of the difficulty: the search tree, the near-solutions and the
// solutions against a plain count on a table of sets, nine alike cards against
// a count over orientations alone, and the grade as a function of the counts.
#include "kartenhilfen.h"
#include "mErzeugen.h"
#include "mSchwierigkeit.h"
#include "schlicht.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

constexpr int32_t K = Kopf, F = Fuss;

// The built-in set with card 1 made card 0 turned twice: two alike cards
// among four figures.
TKartensatz zweiGleiche()
{
    TKartensatz satz = TKartensatz::standard();
    const auto& k = satz.Karten[0];
    satz.Karten[1] = {k[2], k[3], k[0], k[1]};
    return satz;
}

TEST(Schwierigkeit, GleichDerSchlichtenZaehlung)
{
    const struct {
        const char* name;
        TKartensatz satz;
    } faelle[] = {
        {"Standard", TKartensatz::standard()},
        {"zweiter", satzAus("zweiter.json")},
        {"unloesbar", satzAus("unloesbar.json")},
        {"zwei gleiche Karten", zweiGleiche()},
        {"drei Arten", dreiArten()},
        {"erzeugt, leicht", erzeugen(TStufe::Leicht, 1).Satz},
        {"erzeugt, schwer", erzeugen(TStufe::Schwer, 1).Satz},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TSchlicht z = schlichtZaehlen(f.satz);
        const TSchwierigkeit s = schwierigkeit(f.satz);
        EXPECT_EQ(s.Suchbaum, z.suchbaum);
        EXPECT_EQ(s.Beinahe, z.beinahe);
        EXPECT_EQ(s.Loesungen, z.loesungen);
    }
    // by hand: where no contact can fit, the tree is its 36 one-card placements
    const TSchwierigkeit rot = schwierigkeit(neunGleiche({{{1, K}, {1, K}, {1, K}, {1, K}}}));
    EXPECT_EQ(std::tie(rot.Suchbaum, rot.Beinahe, rot.Loesungen), std::tuple(36, 0, 0));
}

// Nine alike cards: every order of the cards has the same orientations that
// fit. With F(d) the orientations of positions 0..d-1 whose contacts all fit
// and N those of all nine with exactly 11 fitting, the tree has
// sum over d of 9!/(9-d)! * F(d) nodes and there are 9! * N near-solutions.
TEST(Schwierigkeit, NeunGleicheKarten)
{
    const std::array<TKantenbild, 4> karten[] = {
        {{{0, K}, {0, F}, {0, K}, {0, F}}},
        {{{2, K}, {2, K}, {2, F}, {2, F}}},
        {{{1, K}, {1, F}, {3, K}, {3, F}}},
        {{{0, K}, {1, K}, {2, K}, {3, K}}},
    };
    for (const auto& karte : karten) {
        const TKartensatz satz = neunGleiche(karte);
        const auto zeigt = [&karte](int r, int s) { return karte[(s - r + 4) % 4]; };
        std::array<int64_t, 10> fitting{};  // by the number of positions laid
        int64_t elf = 0;
        for (int code = 0; code < 1 << 18; ++code) {
            int fehler = 0, erster = 9;  // misfits, and the first position with one
            for (int p = 0; p < 9; ++p) {
                const int r = code >> (2 * p) & 3;
                const int hier = (p % 3 && !schlicht::passen(zeigt(code >> (2 * p - 2) & 3, 2), zeigt(r, 0)))
                                 + (p >= 3 && !schlicht::passen(zeigt(code >> (2 * p - 6) & 3, 3), zeigt(r, 1)));
                if (hier && erster == 9)
                    erster = p;
                fehler += hier;
            }
            elf += fehler == 1;
            // every prefix before the first misfit, counted once per code
            // whose later positions are all in orientation 0
            for (int d = 1; d <= erster; ++d)
                fitting[d] += (code >> (2 * d)) == 0;
        }
        int64_t baum = 0, anordnungen = 1;
        for (int d = 1; d <= 9; ++d) {
            anordnungen *= 10 - d;
            baum += anordnungen * fitting[d];
        }
        const TSchwierigkeit s = schwierigkeit(satz);
        EXPECT_EQ(s.Suchbaum, baum);
        EXPECT_EQ(s.Beinahe, 362880 * elf);
        EXPECT_EQ(s.Loesungen, 362880 * fitting[9]);
    }
}

// The grade is 1 + the number of bounds the measure reaches, the measure
// grows with either count while the other stays, so the grade never falls
// as the tree grows at equal near-solutions, nor as the near-solutions grow
// at equal trees. The same set always gets the same figures.
TEST(Schwierigkeit, GradSteigtMitDenZaehlungen)
{
    EXPECT_EQ(schwierigkeitsgrad(-1.0), 1);
    EXPECT_EQ(schwierigkeitsgrad(100.0), 10);
    for (int32_t g = 0; g < 9; ++g) {
        EXPECT_EQ(schwierigkeitsgrad(Gradgrenzen[g]), g + 2);
        EXPECT_EQ(schwierigkeitsgrad(std::nextafter(Gradgrenzen[g], 0.0)), g + 1);
    }
    // a tree has at least its 36 one-card placements; near-solutions may be none
    const int64_t werte[] = {0, 1, 2, 10, 36, 100, 288, 1000, 2500, 3734, 5000, 10000, 100000, 10000000, 1000000000};
    const auto grad = [](int64_t baum, int64_t beinahe) { return schwierigkeitsgrad(schwierigkeitsmass(baum, beinahe)); };
    for (int64_t fest : werte)
        for (std::size_t i = 1; i < std::size(werte); ++i) {
            const int64_t baum = fest + 36;
            EXPECT_LT(schwierigkeitsmass(werte[i - 1] + 36, fest), schwierigkeitsmass(werte[i] + 36, fest));
            EXPECT_LE(grad(werte[i - 1] + 36, fest), grad(werte[i] + 36, fest));
            EXPECT_LT(schwierigkeitsmass(baum, werte[i - 1]), schwierigkeitsmass(baum, werte[i]));
            EXPECT_LE(grad(baum, werte[i - 1]), grad(baum, werte[i]));
        }
    for (const TKartensatz& satz : {TKartensatz::standard(), satzAus("zweiter.json"), erzeugen(TStufe::Mittel, 5).Satz}) {
        const TSchwierigkeit s = schwierigkeit(satz), wieder = schwierigkeit(satz);
        EXPECT_EQ(s.Mass, schwierigkeitsmass(s.Suchbaum, s.Beinahe));
        EXPECT_EQ(s.Grad, schwierigkeitsgrad(s.Mass));
        EXPECT_EQ(std::tie(s.Suchbaum, s.Beinahe, s.Loesungen, s.Grad),
                  std::tie(wieder.Suchbaum, wieder.Beinahe, wieder.Loesungen, wieder.Grad));
    }
}

TEST(Schwierigkeit, JsonSchluessel)
{
    TSchwierigkeit s;
    s.Suchbaum = 612646884;
    s.Beinahe = 288;
    s.Loesungen = 4;
    s.Grad = 7;
    EXPECT_EQ(QJsonDocument(s.json()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"beinahe_loesungen":288,"schwierigkeit":7,"suchbaum":612646884})"));
    // No grade without exactly one solution up to turning; the counts stay.
    for (const int64_t loesungen : {0, 8, 4036}) {
        s.Loesungen = loesungen;
        EXPECT_EQ(QJsonDocument(s.json()).toJson(QJsonDocument::Compact),
                  QByteArray(R"({"beinahe_loesungen":288,"schwierigkeit":null,"suchbaum":612646884})"));
    }
}

// The grade applies to a set with exactly one solution up to turning the
// whole field, by the plain count of the sets' solutions.
TEST(Schwierigkeit, GradNurBeiEinerLoesung)
{
    const struct {
        const char* name;
        TKartensatz satz;
        int64_t alle;  // solutions, every turn counted
    } faelle[] = {
        {"Standard", TKartensatz::standard(), 8},
        {"zweiter", satzAus("zweiter.json"), 4},
        {"unloesbar", satzAus("unloesbar.json"), 0},
        {"drei Arten", dreiArten(), 4320},
        {"erzeugt", erzeugen(TStufe::Schwer, 1).Satz, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TSchwierigkeit s = schwierigkeit(f.satz);
        EXPECT_EQ(s.loesungenBisAufDrehung(), f.alle / 4);
        EXPECT_EQ(s.eindeutig(), f.alle == 4);
        EXPECT_EQ(s.json().value(QStringLiteral("schwierigkeit")).isNull(), f.alle != 4);
        EXPECT_EQ(s.json().value(QStringLiteral("suchbaum")).toInteger(), s.Suchbaum);
        EXPECT_EQ(s.json().value(QStringLiteral("beinahe_loesungen")).toInteger(), s.Beinahe);
    }
}

}  // namespace
