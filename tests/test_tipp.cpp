// Tests of the hint and of the held cards: the nearest solution, the check's
// wrong cards and the counts against a plain enumeration, the order of the
// complete search, what making a hint keeps, nine hints from shuffled fields,
// and the texts in both languages.
#include "loesungshilfen.h"
#include "mFormat.h"
#include "mTipp.h"
#include "mTipptexte.h"
#include "sprachhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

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

// The check calls wrong exactly the positions at which the field does not lie
// as the nearest solution of a plain enumeration that keeps the held cards:
// none on a solution, none of the held cards the field shows, nothing to
// call without such a solution.
TEST(Tipp, FalscheKartenWieSchlicht)
{
    std::mt19937 zufall(13);
    for (const TSatzfall& f : saetzeMitAnzahl()) {
        SCOPED_TRACE(f.name);
        const std::vector<TLoesung> alle = alleSchlicht(f.satz);
        for (int i = 0; i < 400; ++i) {
            // Solutions with a few cards moved, and shuffled fields; held cards from a solution, shown by the field.
            TLoesung feld = gemischt(zufall);
            TFestgehalten fest;
            if (!alle.empty()) {
                const TLoesung& l = alle[zufall() % alle.size()];
                if (i % 2) {
                    feld = l;
                    for (int n = i % 5; n > 0; --n)
                        std::swap(feld[zufall() % 9], feld[zufall() % 9]);
                    feld[zufall() % 9].Drehung = static_cast<int32_t>(zufall() % 4);
                }
                fest = festAus(l, static_cast<int>(zufall() % 4), zufall);
                feld = mitFesten(feld, fest);
            }
            const TTipp t = tipp(f.satz, feld, fest);
            const std::optional<TLoesung> ziel = naechsteSchlicht(alle, feld, fest);
            ASSERT_EQ(ziel.has_value(), t.Ergebnis == TTipp::Setzen || t.Ergebnis == TTipp::Geloest);
            if (!ziel) {
                EXPECT_EQ(t.Falsch, 0u);
                continue;
            }
            EXPECT_EQ(t.Falsch, falschePlaetze(feld, *ziel)) << loesungText(feld).toStdString();
            EXPECT_EQ(t.Falsch == 0, t.Ergebnis == TTipp::Geloest);
            for (int p = 0; p < 9; ++p)
                if (fest[p]) {
                    EXPECT_FALSE(t.Falsch >> p & 1) << "held at " << p;
                }
        }
        for (const TLoesung& l : alle) {
            ASSERT_EQ(tipp(f.satz, l).Falsch, 0u);
            if (&l - alle.data() > 50)
                break;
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

// What to do from where the card lies, in both languages: the card to lay
// and the quarter turns to the right that bring it into the solution's
// orientation, or the turns alone for a card on its place already.
TEST(Tipp, Texte)
{
    const auto setzen = [](int32_t karte, int32_t von, int32_t platz, int32_t drehungen) {
        TTipp t;
        t.Ergebnis = TTipp::Setzen;
        t.Karte = karte;
        t.Von = von;
        t.Platz = platz;
        t.Vierteldrehungen = drehungen;
        return t;
    };
    const auto ergebnis = [](TTipp::TErgebnis e) {
        TTipp t;
        t.Ergebnis = e;
        return t;
    };
    const struct {
        TTipp tipp;
        const char* zeile;     // German; the window's text is "Tipp: " and this
        const char* englisch;  // the window's is "Hint: " and this
    } faelle[] = {
        {setzen(5, 3, 0, 2), "Lege Karte 5 auf Platz 0 und drehe sie zweimal nach rechts.",
         "Put card 5 at position 0 and turn it twice to the right."},
        {setzen(5, 8, 2, 1), "Lege Karte 5 auf Platz 2 und drehe sie einmal nach rechts.",
         "Put card 5 at position 2 and turn it once to the right."},
        {setzen(8, 1, 0, 3), "Lege Karte 8 auf Platz 0 und drehe sie dreimal nach rechts.",
         "Put card 8 at position 0 and turn it three times to the right."},
        {setzen(3, 7, 4, 0), "Lege Karte 3 auf Platz 4, sie liegt schon richtig gedreht.",
         "Put card 3 at position 4; it is already turned the right way."},
        {setzen(0, 8, 8, 1), "Karte 0 liegt schon auf Platz 8, drehe sie einmal nach rechts.",
         "Card 0 is already at position 8; turn it once to the right."},
        {setzen(6, 2, 2, 2), "Karte 6 liegt schon auf Platz 2, drehe sie zweimal nach rechts.",
         "Card 6 is already at position 2; turn it twice to the right."},
        {setzen(1, 0, 0, 3), "Karte 1 liegt schon auf Platz 0, drehe sie dreimal nach rechts.",
         "Card 1 is already at position 0; turn it three times to the right."},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(tippText(f.tipp).toStdString(), std::string("Tipp: ") + f.zeile);
        EXPECT_EQ(tippZeile(f.tipp).toStdString(), f.zeile);
        const TSpracheImTest englisch(TSprache::Englisch);
        EXPECT_EQ(tippText(f.tipp).toStdString(), std::string("Hint: ") + f.englisch);
        EXPECT_EQ(tippZeile(f.tipp).toStdString(), f.englisch);
    }

    const struct {
        TTipp tipp;
        const char* deutsch;
        const char* englisch;
    } ohneZug[] = {
        {ergebnis(TTipp::Geloest), "Das Rätsel ist gelöst.", "The puzzle is solved."},
        {ergebnis(TTipp::Unloesbar), "Dieses Rätsel hat keine Lösung.", "This puzzle has no solution."},
        {ergebnis(TTipp::KeineMitFesten), "Mit den festgehaltenen Karten gibt es keine Lösung.",
         "There is no solution with the pinned cards."},
    };
    // The check says the same where there is nothing to check against.
    const auto texte = [](const TTipp& t) {
        QStringList l{tippText(t), tippZeile(t)};
        if (t.Ergebnis != TTipp::Geloest)
            l << pruefText(t);
        return l;
    };
    for (const auto& f : ohneZug) {
        for (const QString& text : texte(f.tipp))
            EXPECT_EQ(text.toStdString(), f.deutsch);
        const TSpracheImTest englisch(TSprache::Englisch);
        for (const QString& text : texte(f.tipp))
            EXPECT_EQ(text.toStdString(), f.englisch);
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

// The check, the score and the solved field, in both languages.
TEST(Tipp, TexteDesHandspiels)
{
    const auto falsch = [](uint32_t plaetze) {
        TTipp t;
        t.Ergebnis = plaetze ? TTipp::Setzen : TTipp::Geloest;
        t.Falsch = plaetze;
        return t;
    };
    const struct {
        std::function<QString()> text;
        const char* deutsch;
        const char* englisch;
    } texte[] = {
        {[&] { return pruefText(falsch(0)); }, "Alle Karten liegen richtig.", "All cards are placed correctly."},
        {[&] { return pruefText(falsch(1u << 4)); }, "1 Karte liegt falsch.", "1 card is placed incorrectly."},
        {[&] { return pruefText(falsch(1u << 0 | 1u << 3 | 1u << 8)); }, "3 Karten liegen falsch.",
         "3 cards are placed incorrectly."},
        {[&] { return pruefText(falsch(0x1FF)); }, "9 Karten liegen falsch.", "9 cards are placed incorrectly."},
        {[] { return stellungText(7); }, "7 von 12 Berührungen passen", "7 of 12 contacts fit"},
        {[] { return stellungText(1); }, "1 von 12 Berührungen passt", "1 of 12 contacts fits"},
        {[] { return stellungText(0); }, "0 von 12 Berührungen passen", "0 of 12 contacts fit"},
        {[] { return stellungText(12); }, "12 von 12 Berührungen passen", "12 of 12 contacts fit"},
        {[] { return geloestText(14, 2, 192'400); }, "Gelöst in 14 Zügen mit 2 Tipps (3:12)",
         "Solved in 14 moves with 2 hints (3:12)"},
        {[] { return geloestText(14, 1, 5'999); }, "Gelöst in 14 Zügen mit 1 Tipp (0:05)",
         "Solved in 14 moves with 1 hint (0:05)"},
        {[] { return geloestText(1, 1, 60'000); }, "Gelöst in 1 Zug mit 1 Tipp (1:00)", "Solved in 1 move with 1 hint (1:00)"},
        {[] { return geloestText(1, 3, 3'723'000); }, "Gelöst in 1 Zug mit 3 Tipps (1:02:03)",
         "Solved in 1 move with 3 hints (1:02:03)"},
        {[] { return geloestText(14, 0, 192'400); }, "Gelöst in 14 Zügen (192 s).", "Solved in 14 moves (192 s)."},
        {[] { return geloestText(1, 0, 1'999); }, "Gelöst in 1 Zug (1 s).", "Solved in 1 move (1 s)."},
    };
    for (const auto& t : texte) {
        EXPECT_EQ(t.text().toStdString(), t.deutsch);
        const TSpracheImTest englisch(TSprache::Englisch);
        EXPECT_EQ(t.text().toStdString(), t.englisch);
    }
}

}  // namespace
