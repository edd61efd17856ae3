// Tests of completing a prescription: every given side kept and the set
// unique by the plain count, for many prescriptions; the same seed giving
// the same set; prescriptions that cannot be completed refused with their
// reasons, each reason checked by a search of its own; and reading a card
// file with open sides.
#include "kartenhilfen.h"
#include "mEindeutig.h"
#include "mVorgabe.h"
#include "mVorgabetext.h"
#include "schlicht.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using TBehalten = std::array<std::array<bool, 4>, 9>;

TBehalten zufaelligBehalten(QRandomGenerator& zufall, int offen)
{
    TBehalten b;
    for (auto& karte : b)
        karte.fill(true);
    for (int o = 0; o < offen;) {
        const int k = static_cast<int>(zufall.bounded(9)), s = static_cast<int>(zufall.bounded(4));
        if (b[k][s]) {
            b[k][s] = false;
            ++o;
        }
    }
    return b;
}

// Is there an arrangement in which every contact of two given sides fits?
// Plainly: every free card in every orientation at every position.
bool passtIrgendwie(const TVorgabe& v, int p, std::array<TLage, 9>& feld, std::array<bool, 9>& frei)
{
    if (p == 9)
        return true;
    const auto zeigt = [&v](TLage l, int s) { return v[l.Karte][(s - l.Drehung + 4) % 4]; };
    const auto passen = [](const std::optional<TKantenbild>& a, const std::optional<TKantenbild>& b) {
        return !a || !b || schlicht::passen(*a, *b);
    };
    for (int k = 0; k < 9; ++k)
        for (int r = 0; r < 4 && frei[k]; ++r) {
            const TLage l{k, r};
            if ((p % 3 > 0 && !passen(zeigt(feld[p - 1], 2), zeigt(l, 0))) || (p >= 3 && !passen(zeigt(feld[p - 3], 3), zeigt(l, 1))))
                continue;
            feld[p] = l;
            frei[k] = false;
            const bool ja = passtIrgendwie(v, p + 1, feld, frei);
            frei[k] = true;
            if (ja)
                return true;
        }
    return false;
}

bool passtIrgendwie(const TVorgabe& v)
{
    std::array<TLage, 9> feld{};
    std::array<bool, 9> frei;
    frei.fill(true);
    return passtIrgendwie(v, 0, feld, frei);
}

// The set keeps every side the prescription gives.
testing::AssertionResult behaelt(const TKartensatz& satz, const TVorgabe& v)
{
    for (int k = 0; k < 9; ++k)
        for (int s = 0; s < 4; ++s)
            if (v[k][s] && satz.Karten[k][s] != *v[k][s])
                return testing::AssertionFailure() << "card " << k << " side " << s << " changed";
    return testing::AssertionSuccess();
}

// Generated sets, the built-in one, random sets and no sides at all, with
// some sides or all left open: each completed set keeps every given side and
// has exactly one solution up to turning by the plain count, of the grades asked for.
TEST(Vorgabe, GegebeneSeitenBleibenUndDerSatzIstEindeutig)
{
    QRandomGenerator zufall(35);
    int vervollstaendigt = 0;
    const struct {
        const char* name;
        TKartensatz satz;
        int offen;
        TStufe stufe;
    } faelle[] = {
        {"alles offen", TKartensatz::standard(), 36, TStufe::Beliebig},
        {"alles offen, schwer", TKartensatz::standard(), 36, TStufe::Schwer},
        {"Standard, 30 offen", TKartensatz::standard(), 30, TStufe::Beliebig},
        {"Standard, 12 offen", TKartensatz::standard(), 12, TStufe::Beliebig},
        {"zweiter, 4 offen", satzAus("zweiter.json"), 4, TStufe::Beliebig},
        {"erzeugt, 18 offen", erzeugen(TStufe::Mittel, 5).Satz, 18, TStufe::Beliebig},
        {"erzeugt, 6 offen, leicht", erzeugen(TStufe::Leicht, 6).Satz, 6, TStufe::Leicht},
        {"erzeugt, 1 offen", erzeugen(TStufe::Beliebig, 7).Satz, 1, TStufe::Beliebig},
        {"zweiter, 9 offen", satzAus("zweiter.json"), 9, TStufe::Beliebig},
    };
    for (const auto& f : faelle)
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << f.name << ", seed " << seed);
            const TVorgabe v = vorgabeAus(f.satz, zufaelligBehalten(zufall, f.offen));
            EXPECT_EQ(vorgegebeneSeiten(v), 36 - f.offen);
            const TErgaenzung e = ergaenzen(v, f.stufe, seed);
            ASSERT_TRUE(e.Erzeugt) << (e.Gruende.empty() ? std::string("no reason") : unmoeglichText(e.Gruende.front(), f.stufe).toStdString());
            EXPECT_TRUE(e.Gruende.empty());
            EXPECT_FALSE(e.Gestoppt);
            EXPECT_TRUE(behaelt(e.Erzeugt->Satz, v));
            EXPECT_EQ(schlichtZaehlen(e.Erzeugt->Satz, false).loesungen, 4);
            EXPECT_EQ(e.Erzeugt->Schwierigkeit.Grad, schwierigkeit(e.Erzeugt->Satz).Grad);
            EXPECT_TRUE(gradbereich(f.stufe).enthaelt(e.Erzeugt->Schwierigkeit.Grad));
            // the same prescription and seed: the same set
            EXPECT_EQ(ergaenzen(v, f.stufe, seed).Erzeugt->Satz, e.Erzeugt->Satz);
            ++vervollstaendigt;
        }
    EXPECT_EQ(vervollstaendigt, 27);
    // A set given whole that is unique is itself the completion.
    TBehalten alle;
    for (auto& karte : alle)
        karte.fill(true);
    const TKartensatz einzig = erzeugen(TStufe::Beliebig, 3).Satz;
    const TErgaenzung e = ergaenzen(vorgabeAus(einzig, alle), TStufe::Beliebig, 9);
    ASSERT_TRUE(e.Erzeugt);
    EXPECT_EQ(e.Erzeugt->Satz, einzig);
}

// Prescriptions that no completion makes unique: each refused with the
// reason the case is built for, and what the reason says holds.
TEST(Vorgabe, UnmoeglicheVorgabenAbgelehnt)
{
    TVorgabe paare{};  // heads of figure 0 only, on eight cards, the ninth open
    for (int k = 0; k < 9; ++k)
        for (int s = 0; s < 4; ++s)
            if (k < 8)
                paare[k][s] = TKantenbild{0, 1};
    TVorgabe gleiche{};  // cards 0, 4 and 7 alike, one the other turned
    gleiche[0] = {TKantenbild{0, 1}, TKantenbild{1, 0}, TKantenbild{2, 1}, TKantenbild{3, 0}};
    gleiche[4] = {TKantenbild{2, 1}, TKantenbild{3, 0}, TKantenbild{0, 1}, TKantenbild{1, 0}};
    gleiche[7] = {TKantenbild{3, 0}, TKantenbild{0, 1}, TKantenbild{1, 0}, TKantenbild{2, 1}};
    TVorgabe symmetrisch{};  // card 5 the same turned by half a turn
    symmetrisch[5] = {TKantenbild{0, 1}, TKantenbild{2, 0}, TKantenbild{0, 1}, TKantenbild{2, 0}};
    TBehalten ganz;
    for (auto& karte : ganz)
        karte.fill(true);
    // A set with two solutions up to turning and no alike cards.
    TKartensatz zwei;
    for (uint32_t seed = 1;; ++seed) {
        zwei = satzGeloestIn({4, 2, 7, 0, 8, 1, 3, 6, 5}, seed);
        if (alleLoesungen(zwei).BisAufDrehung == 2 && sofortUnmoeglich(vorgabeAus(zwei, ganz), TStufe::Beliebig).front().Art == TUnmoeglich::Festgelegt)
            break;
    }
    const TVorgabe festMehrdeutig = vorgabeAus(zwei, ganz);
    // The built-in set: cards 3 and 6 are alike.
    const TVorgabe eingebaut = vorgabeAus(TKartensatz::standard(), ganz);
    const TVorgabe festOhneLoesung = vorgabeAus(satzAus("unloesbar.json"), ganz);
    const TVorgabe festLeicht = vorgabeAus(erzeugen(TStufe::Leicht, 1).Satz, ganz);
    const struct {
        const char* name;
        TVorgabe vorgabe;
        TStufe stufe;
        TUnmoeglich::TArt art;
        const char* text;
    } faelle[] = {
        {"Köpfe", paare, TStufe::Beliebig, TUnmoeglich::Paare,
         "Köpfe und Füße reichen nicht: Figur 0 (gelb) hat 32 vorgegebene Köpfe und 0 Füße, und mit den 4 offenen Seiten "
         "sind höchstens 4 der 12 Paare aus Kopf und Fuß einer Figur möglich, die eine Lösung braucht"},
        {"gleiche Karten", gleiche, TStufe::Beliebig, TUnmoeglich::GleicheKarten,
         "die Karten 0, 4 und 7 sind ganz vorgegeben und gleich (eine ist die andere gedreht): jede Lösung hätte eine "
         "zweite mit ihnen vertauscht"},
        {"symmetrisch", symmetrisch, TStufe::Beliebig, TUnmoeglich::Symmetrisch,
         "Karte 5 ist ganz vorgegeben und sieht gedreht gleich aus: jede Lösung hätte eine zweite mit ihr gedreht"},
        {"ganz vorgegeben, zwei Lösungen", festMehrdeutig, TStufe::Beliebig, TUnmoeglich::Festgelegt,
         "alle Seiten sind vorgegeben, und der Satz hat 2 Lösungen bis auf Drehung des ganzen Feldes"},
        {"eingebaut", eingebaut, TStufe::Beliebig, TUnmoeglich::GleicheKarten,
         "die Karten 3 und 6 sind ganz vorgegeben und gleich (eine ist die andere gedreht): jede Lösung hätte eine "
         "zweite mit ihnen vertauscht"},
        {"ganz vorgegeben, keine Lösung", festOhneLoesung, TStufe::Beliebig, TUnmoeglich::Paare, nullptr},
        {"ganz vorgegeben, zu leicht", festLeicht, TStufe::Schwer, TUnmoeglich::Ausserhalb, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TErgaenzung e = ergaenzen(f.vorgabe, f.stufe, 1);
        EXPECT_FALSE(e.Erzeugt);
        EXPECT_FALSE(e.Gestoppt);
        ASSERT_FALSE(e.Gruende.empty());
        EXPECT_EQ(e.Gruende.front().Art, f.art);
        if (f.text) {
            EXPECT_EQ(unmoeglichText(e.Gruende.front(), f.stufe), QString::fromUtf8(f.text));
        }
    }
    // The texts of the two without a fixed one.
    EXPECT_EQ(unmoeglichText(ergaenzen(festLeicht, TStufe::Schwer, 1).Gruende.front(), TStufe::Schwer),
              QStringLiteral("alle Seiten sind vorgegeben, und der Satz hat Schwierigkeit %1, nicht schwer")
                  .arg(erzeugen(TStufe::Leicht, 1).Schwierigkeit.Grad));
    // The heads-and-feet reason counts fewer than the 12 pairs a solution needs.
    for (const auto& f : faelle)
        if (f.art == TUnmoeglich::Paare) {
            EXPECT_LT(sofortUnmoeglich(f.vorgabe, f.stufe).front().Paarzahl, 12);
        }
}

// Given sides that fit in no arrangement, from random sets with a few sides
// open: the sides named fit in none by a plain search of their own, and each
// one opened again they do, so none is named without need.
TEST(Vorgabe, UnvereinbareSeitenSindEsUndJedeZaehlt)
{
    QRandomGenerator zufall(7);
    int gefunden = 0, versuche = 0;
    while (gefunden < 3) {
        ASSERT_LT(++versuche, 500);
        TKartensatz satz;
        for (auto& karte : satz.Karten)
            for (TKantenbild& k : karte)
                k = {static_cast<int32_t>(zufall.bounded(4)), static_cast<int32_t>(zufall.bounded(2))};
        const TVorgabe v = vorgabeAus(satz, zufaelligBehalten(zufall, 2));
        if (!sofortUnmoeglich(v, TStufe::Beliebig).empty() || passtIrgendwie(v))
            continue;
        const TErgaenzung e = ergaenzen(v, TStufe::Beliebig, 1);
        EXPECT_FALSE(e.Erzeugt);
        ASSERT_EQ(e.Gruende.size(), 1u);
        const TUnmoeglich& g = e.Gruende.front();
        ASSERT_EQ(g.Art, TUnmoeglich::Unvereinbar);
        ASSERT_FALSE(g.Seiten.empty());
        TVorgabe nur{};
        for (const TSeitenort& o : g.Seiten) {
            ASSERT_TRUE(v[o.Karte][o.Seite]);
            nur[o.Karte][o.Seite] = v[o.Karte][o.Seite];
        }
        EXPECT_FALSE(passtIrgendwie(nur));
        for (const TSeitenort& o : g.Seiten) {
            TVorgabe ohne = nur;
            ohne[o.Karte][o.Seite].reset();
            EXPECT_TRUE(passtIrgendwie(ohne)) << "card " << o.Karte << " side " << o.Seite << " is not needed";
        }
        EXPECT_TRUE(unmoeglichText(g, TStufe::Beliebig)
                        .startsWith(QStringLiteral("in keiner Anordnung der Karten passen diese vorgegebenen Seiten zueinander: Karte ")));
        ++gefunden;
    }
}

// A search asked to stop ends at once, with nothing found and no reason.
TEST(Vorgabe, AbbrechenBeendetDieSuche)
{
    TVorgabe leer{};
    const TErgaenzung e = ergaenzen(leer, TStufe::Beliebig, 1, [] { return true; });
    EXPECT_TRUE(e.Gestoppt);
    EXPECT_FALSE(e.Erzeugt);
    EXPECT_TRUE(e.Gruende.empty());
    EXPECT_EQ(ergaenzungFehlerText(e, TStufe::Beliebig, 0), QStringLiteral("Die Suche nach einer Ergänzung wurde abgebrochen."));
    EXPECT_EQ(ergaenzungFehlerText(e, TStufe::Mittel, 10),
              QStringLiteral("Keine Ergänzung mit genau einer Lösung der Schwierigkeit mittel in 10 s gefunden."));
}

using VorgabeDatei = KartensatzTest;

TEST_F(VorgabeDatei, OffeneSeitenSindNull)
{
    const QString datei = this->datei(QStringLiteral("v.json"), R"({"karten": [
        [[0, "Kopf"], null, [3, "Fuss"], null], [null, null, null, null], [[3, "Kopf"], [1, "Fuss"], [0, "Fuss"], [1, "Kopf"]],
        [null, null, null, null], [null, null, null, null], [null, null, null, null],
        [null, null, null, null], [null, null, null, null], [null, null, null, [0, "Fuß"]]]})");
    QString fehler;
    const std::optional<TVorgabe> v = TKartensatz::vorgabeLaden(datei, fehler);
    ASSERT_TRUE(v) << fehler.toStdString();
    EXPECT_EQ((*v)[0][0], (TKantenbild{0, 1}));
    EXPECT_FALSE((*v)[0][1]);
    EXPECT_EQ((*v)[2][3], (TKantenbild{1, 1}));
    EXPECT_EQ((*v)[8][3], (TKantenbild{0, 0}));
    EXPECT_EQ(vorgegebeneSeiten(*v), 7);
    // A card file as ever reads as a prescription too; null is no side of a card set.
    EXPECT_TRUE(TKartensatz::vorgabeLaden(mitgeliefert("standard.json"), fehler));
    EXPECT_FALSE(TKartensatz::laden(datei, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Kartendatei „%1“: Karte 0, Seite 1 (oben): erwartet wird [Figur, \"Kopf\" oder \"Fuss\"].").arg(datei));
    const QString falsch = this->datei(QStringLiteral("f.json"), R"({"karten": [[[0, "Kopf"], 7, null, null]]})");
    EXPECT_FALSE(TKartensatz::vorgabeLaden(falsch, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Kartendatei „%1“: 1 Karten statt 9.").arg(falsch));
}

}  // namespace
