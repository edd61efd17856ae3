// Tests of the hint and of the held cards: the nearest solution and the counts
// against a plain enumeration, the order of the complete search, what making
// a hint keeps, nine hints from shuffled fields, and the texts.
#include "loesungshilfen.h"
#include "mTipp.h"
#include "mTipptexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

int gleichePlaetze(const TLoesung& a, const TLoesung& b)
{
    int n = 0;
    for (int p = 0; p < 9; ++p)
        n += a[p] == b[p];
    return n;
}

// The first of the solutions (in ascending order) that keep the held cards
// and agree with feld at the most positions.
std::optional<TLoesung> naechsteSchlicht(const std::vector<TLoesung>& alle, const TLoesung& feld, const TFestgehalten& fest)
{
    std::optional<TLoesung> beste;
    for (const TLoesung& l : alle)
        if (haeltFest(l, fest) && (!beste || gleichePlaetze(l, feld) > gleichePlaetze(*beste, feld)))
            beste = l;
    return beste;
}

TEST(Tipp, NaechsteLoesungWieSchlicht)
{
    std::mt19937 zufall(7);
    for (const TSatzfall& f : saetzeMitAnzahl()) {
        SCOPED_TRACE(f.name);
        const std::vector<TLoesung> alle = alleSchlicht(f.satz);
        ASSERT_EQ(static_cast<int64_t>(alle.size()), f.alle);
        // Shuffled fields, and solutions themselves, turned at one position
        // and with two cards swapped: nearest solutions at every distance.
        std::vector<TLoesung> felder;
        for (int i = 0; i < 300; ++i)
            felder.push_back(gemischt(zufall));
        for (std::size_t i = 0; i < std::min<std::size_t>(alle.size(), 40); ++i) {
            TLoesung l = alle[zufall() % alle.size()];
            felder.push_back(l);
            l[zufall() % 9].Drehung ^= 1 + zufall() % 3;
            felder.push_back(l);
            std::swap(l[zufall() % 9], l[zufall() % 9]);
            felder.push_back(l);
        }
        for (const TLoesung& feld : felder) {
            EXPECT_EQ(naechsteLoesung(f.satz, feld), naechsteSchlicht(alle, feld, {}));
            // Held cards from a solution, or drawn at random (mostly with no solution left).
            TFestgehalten fest;
            if (!alle.empty() && zufall() % 2)
                fest = festAus(alle[zufall() % alle.size()], 1 + zufall() % 4, zufall);
            else
                fest = festAus(gemischt(zufall), 1 + zufall() % 2, zufall);
            EXPECT_EQ(naechsteLoesung(f.satz, feld, fest), naechsteSchlicht(alle, feld, fest));
        }
    }
}

// A field whose cards lie, at every position, differently from there in every
// solution: all solutions agree with it equally, at none of its positions.
std::optional<TLoesung> feldOhneTreffer(const std::vector<TLoesung>& alle)
{
    std::array<std::array<bool, 36>, 9> belegt{};
    for (const TLoesung& l : alle)
        for (int p = 0; p < 9; ++p)
            belegt[p][l[p].Karte * 4 + l[p].Drehung] = true;
    TLoesung feld{};
    std::array<bool, 9> gelegt{};
    const auto lege = [&](const auto& selbst, int p) -> bool {
        if (p == 9)
            return true;
        for (int i = 0; i < 36; ++i)
            if (!belegt[p][i] && !gelegt[i / 4]) {
                feld[p] = {i / 4, i % 4};
                gelegt[i / 4] = true;
                if (selbst(selbst, p + 1))
                    return true;
                gelegt[i / 4] = false;
            }
        return false;
    };
    return lege(lege, 0) ? std::optional(feld) : std::nullopt;
}

// On a field that agrees with no solution anywhere, the hint aims at the first
// solution in the complete search's order; held cards narrow that to the
// first listed representative that keeps them, the first of the list with
// those cards held.
TEST(Tipp, ReihenfolgeDerVollstaendigenSuche)
{
    for (const char* name : {"standard.json", "zweiter.json"}) {
        SCOPED_TRACE(name);
        const TKartensatz satz = satzAus(name);
        const std::vector<TLoesung> alle = alleSchlicht(satz);
        const std::optional<TLoesung> feld = feldOhneTreffer(alle);
        ASSERT_TRUE(feld);
        EXPECT_EQ(naechsteLoesung(satz, *feld), alle.front());

        const TAlleLoesungen vertreter = alleLoesungen(satz);
        ASSERT_FALSE(vertreter.Liste.empty());
        EXPECT_EQ(vertreter.Liste.front(), *std::find_if(alle.begin(), alle.end(), [](const TLoesung& l) { return l[4].Drehung == 0; }));
        for (const TLoesung& l : vertreter.Liste)
            for (int bis = 0; bis <= 9; ++bis) {
                TFestgehalten fest;
                fest[4] = l[4];
                for (int p = 0; p < bis; ++p)
                    fest[p] = l[p];
                const TLoesung erste =
                    *std::find_if(vertreter.Liste.begin(), vertreter.Liste.end(), [&](const TLoesung& v) { return haeltFest(v, fest); });
                EXPECT_EQ(naechsteLoesung(satz, *feld, fest), erste);
                EXPECT_EQ(alleLoesungen(satz, fest).Liste.front(), erste);
            }
    }
}

// From 1 000 shuffled fields (with held cards in place, where the case holds
// some): each hint names the lowest position that does not agree with its
// solution yet, making it keeps every position that agreed and adds that
// one, and at most nine hints solve the field.
TEST(Tipp, NeunTippsLoesenUndNichtsWirdRueckgaengig)
{
    const struct {
        const char* name;
        TKartensatz satz;
        int festgehalten;
    } faelle[] = {
        {"Standard", TKartensatz::standard(), 0},
        {"zweiter", satzAus("zweiter.json"), 0},
        {"drei Arten", dreiArten(), 0},
        {"zwei Figuren", zweiFiguren(), 0},
        {"drei Arten, zwei festgehalten", dreiArten(), 2},
        {"zwei Figuren, drei festgehalten", zweiFiguren(), 3},
    };
    std::mt19937 zufall(11);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<TLoesung> alle = alleSchlicht(f.satz);
        for (int i = 0; i < 1000; ++i) {
            const TFestgehalten fest = festAus(alle[zufall() % alle.size()], f.festgehalten, zufall);
            TLoesung feld = mitFesten(gemischt(zufall), fest);
            int tipps = 0;
            int vorher = -1;
            for (TTipp t = tipp(f.satz, feld, fest); t.Ergebnis == TTipp::Setzen; t = tipp(f.satz, feld, fest)) {
                ASSERT_LT(++tipps, 10);
                ASSERT_TRUE(std::binary_search(alle.begin(), alle.end(), t.Ziel));
                ASSERT_TRUE(haeltFest(t.Ziel, fest));
                ASSERT_EQ(t.Uebereinstimmung, gleichePlaetze(feld, t.Ziel));
                ASSERT_GT(t.Uebereinstimmung, vorher);
                vorher = t.Uebereinstimmung;
                int platz = 0;
                while (feld[platz] == t.Ziel[platz])
                    ++platz;
                ASSERT_EQ(t.Platz, platz);
                ASSERT_EQ(TLage(t.Karte, t.Drehung), t.Ziel[platz]);
                ASSERT_EQ(feld[t.Von].Karte, t.Karte);
                ASSERT_EQ((feld[t.Von].Drehung + t.Vierteldrehungen) % 4, t.Drehung);

                const TLoesung danach = tippAusfuehren(feld, t);
                for (int p = 0; p < 9; ++p)
                    if (feld[p] == t.Ziel[p] || (p != t.Von && p != t.Platz)) {
                        ASSERT_EQ(danach[p], feld[p]) << "Platz " << p;
                    }
                ASSERT_EQ(danach[t.Platz], t.Ziel[t.Platz]);
                if (t.Von != t.Platz) {
                    ASSERT_EQ(danach[t.Von], feld[t.Platz]);
                }
                feld = danach;
            }
            const TTipp ende = tipp(f.satz, feld, fest);
            ASSERT_EQ(ende.Ergebnis, TTipp::Geloest);
            EXPECT_EQ(ende.Ziel, feld);
            EXPECT_TRUE(std::binary_search(alle.begin(), alle.end(), feld));
            EXPECT_TRUE(haeltFest(feld, fest));
        }
    }
}

TEST(Tipp, GeloestUndOhneLoesung)
{
    const TKartensatz standard = TKartensatz::standard();
    const std::vector<TLoesung> alle = alleSchlicht(standard);
    TLoesung start;
    for (int p = 0; p < 9; ++p)
        start[p] = {p, 0};
    TFestgehalten doppelt;  // one card held at two positions
    doppelt[0] = doppelt[8] = TLage{3, 1};
    TFestgehalten andere;  // the first solution's corner, held elsewhere turned
    andere[1] = TLage{alle[0][0].Karte, (alle[0][0].Drehung + 1) % 4};
    TFestgehalten eigene;
    eigene[0] = alle[0][0];
    eigene[5] = alle[0][5];
    // Held as another solution shows them, where the first shows other cards.
    const TLoesung& andereLoesung = *std::find_if(alle.begin(), alle.end(), [&](const TLoesung& l) {
        return l[0] != alle[0][0] && l[5] != alle[0][5];
    });
    TFestgehalten fremde;
    fremde[0] = andereLoesung[0];
    fremde[5] = andereLoesung[5];
    const struct {
        const char* name;
        TKartensatz satz;
        TLoesung feld;
        TFestgehalten fest;
        TTipp::TErgebnis ergebnis;
    } faelle[] = {
        {"unlösbar", satzAus("unloesbar.json"), start, {}, TTipp::Unloesbar},
        {"unlösbar, festgehalten", satzAus("unloesbar.json"), start, eigene, TTipp::Unloesbar},
        {"eine Karte doppelt festgehalten", standard, start, doppelt, TTipp::KeineMitFesten},
        {"festgehalten, wo keine Lösung sie hat", standard, start, andere, TTipp::KeineMitFesten},
        {"eine Lösung", standard, alle[0], {}, TTipp::Geloest},
        {"eine Lösung mit ihren Karten festgehalten", standard, alle[0], eigene, TTipp::Geloest},
        {"eine Lösung, andere Karten festgehalten", standard, alle[0], fremde, TTipp::Setzen},
        {"Startaufstellung", standard, start, {}, TTipp::Setzen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TTipp t = tipp(f.satz, f.feld, f.fest);
        EXPECT_EQ(t.Ergebnis, f.ergebnis);
        if (f.ergebnis == TTipp::Geloest) {
            EXPECT_EQ(t.Ziel, f.feld);
        }
        if (f.ergebnis != TTipp::Setzen) {
            EXPECT_EQ(tippAusfuehren(f.feld, t), f.feld);
        }
    }
}

// Nine alike cards: every order of the cards has the same orientations that
// fit, so the counts with held cards and the best agreement come from the
// 4^9 orientations alone, without the hundreds of millions of solutions.
TEST(Tipp, NeunGleicheKarten)
{
    const TKartensatz satz = neunGleiche({{{0, K}, {0, F}, {0, K}, {0, F}}});
    std::vector<std::array<int, 9>> lagen;  // the orientations that fit, by position
    for (int code = 0; code < 1 << 18; ++code) {
        std::array<int, 9> r;
        bool gut = true;
        for (int p = 0; p < 9 && gut; ++p) {
            r[p] = code >> (2 * p) & 3;
            gut = (p % 3 == 0 || passen(seite(satz, 0, r[p - 1], 2), seite(satz, 0, r[p], 0)))
                  && (p < 3 || passen(seite(satz, 0, r[p - 3], 3), seite(satz, 0, r[p], 1)));
        }
        if (gut)
            lagen.push_back(r);
    }
    ASSERT_EQ(lagen.size(), 1024u);
    std::mt19937 zufall(3);
    for (int i = 0; i < 30; ++i) {
        const TLoesung feld = gemischt(zufall);
        // Held cards as the field shows them: the counts.
        const int gehalten = i % 4;
        const TFestgehalten fest = festAus(feld, gehalten, zufall);
        int64_t mitFest = 0;
        for (const auto& r : lagen)
            mitFest += std::all_of(fest.begin(), fest.end(), [&](const auto& l) { return !l || l->Drehung == r[&l - fest.data()]; });
        int64_t ordnungen = 1;
        for (int n = 2; n <= 9 - gehalten; ++n)
            ordnungen *= n;
        const TAlleLoesungen a = alleLoesungen(satz, fest);
        EXPECT_EQ(a.Anzahl, mitFest * ordnungen);
        EXPECT_EQ(a.BisAufDrehung, gehalten ? a.Anzahl : a.Anzahl / 4);

        // The nearest solution keeps the field's order of cards and agrees
        // with it at the most orientations.
        int besteLagen = 0;
        for (const auto& r : lagen) {
            int n = 0;
            for (int p = 0; p < 9; ++p)
                n += r[p] == feld[p].Drehung;
            besteLagen = std::max(besteLagen, n);
        }
        const std::optional<TLoesung> naechste = naechsteLoesung(satz, feld);
        ASSERT_TRUE(naechste);
        EXPECT_EQ(gleichePlaetze(*naechste, feld), besteLagen);
        std::array<int, 9> r;
        for (int p = 0; p < 9; ++p)
            r[p] = (*naechste)[p].Drehung;
        EXPECT_TRUE(std::find(lagen.begin(), lagen.end(), r) != lagen.end());
    }
}

TEST(Tipp, Texte)
{
    const auto setzen = [](int32_t karte, int32_t platz, int32_t drehung) {
        TTipp t;
        t.Ergebnis = TTipp::Setzen;
        t.Karte = karte;
        t.Platz = platz;
        t.Drehung = drehung;
        return t;
    };
    const auto ergebnis = [](TTipp::TErgebnis e) {
        TTipp t;
        t.Ergebnis = e;
        return t;
    };
    const struct {
        TTipp tipp;
        const char* text;
        const char* zeile;
    } faelle[] = {
        {setzen(5, 2, 1), "Tipp: Karte 5 gehört auf Platz 2, um 90° gedreht.", "Karte 5 auf Platz 2, Lage 1"},
        {setzen(0, 8, 2), "Tipp: Karte 0 gehört auf Platz 8, um 180° gedreht.", "Karte 0 auf Platz 8, Lage 2"},
        {setzen(8, 0, 3), "Tipp: Karte 8 gehört auf Platz 0, um 270° gedreht.", "Karte 8 auf Platz 0, Lage 3"},
        {setzen(3, 4, 0), "Tipp: Karte 3 gehört auf Platz 4, ungedreht.", "Karte 3 auf Platz 4, Lage 0"},
        {ergebnis(TTipp::Geloest), "Das Rätsel ist gelöst.", "Das Rätsel ist gelöst."},
        {ergebnis(TTipp::Unloesbar), "Dieses Rätsel hat keine Lösung.", "Dieses Rätsel hat keine Lösung."},
        {ergebnis(TTipp::KeineMitFesten), "Mit den festgehaltenen Karten gibt es keine Lösung.",
         "Mit den festgehaltenen Karten gibt es keine Lösung."},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(tippText(f.tipp), QString::fromUtf8(f.text));
        EXPECT_EQ(tippZeile(f.tipp), QString::fromUtf8(f.zeile));
    }

    const struct {
        int64_t anzahl;
        const char* text;
    } zahlen[] = {
        {0, "Mit den festgehaltenen Karten gibt es keine Lösung."},
        {1, "1 Lösung passt zu den festgehaltenen Karten."},
        {2, "2 Lösungen passen zu den festgehaltenen Karten."},
        {12, "12 Lösungen passen zu den festgehaltenen Karten."},
        {371589120, "371589120 Lösungen passen zu den festgehaltenen Karten."},
    };
    for (const auto& z : zahlen)
        EXPECT_EQ(festgehaltenText(z.anzahl), QString::fromUtf8(z.text));
}

}  // namespace
