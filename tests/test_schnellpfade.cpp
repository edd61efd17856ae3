// The fast paths against the plain loops they replace: bruteturn computed
// against bruteturn stepped, the random step on a compact copy against the
// step on the field, randomsolve and backtracking on the copy against their
// runs on the field, over many random fields with stale counts and over
// every kind of card set.
#include "kartenhilfen.h"
#include "referenz.h"
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include "mFeldabbild.h"
#include "mZufall.h"
#include "mZufallsschritt.h"

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Zeile = std::array<int32_t, 10>;

// Everything a caller, a test or the user can see of the field and the history.
struct Sichtbar {
    std::vector<Zeile> verlauf;
    Neun karten, drehungen, passzahlen;
    std::array<std::array<bool, 4>, 9> passt;
    std::array<std::array<int, 4>, 9> kanten;  // figure * 2 + half on each side
    QString label;
    int32_t auswahl;
    int64_t versuche;

    bool operator==(const Sichtbar&) const = default;
};

Sichtbar sichtbar(const TOplin& o)
{
    Sichtbar s{o.Verlauf, karten(*o.Spielfeld), drehungen(*o.Spielfeld), passzahlen(*o.Spielfeld), {}, {},
               o.laTablepoints->text(), o.Spielfeld->getAuswahl(), o.Versuche};
    for (int p = 0; p < 9; ++p)
        for (int k = 0; k < 4; ++k) {
            const TKante& kante = *o.Spielfeld->getKarte(p)->getKante(k);
            s.passt[p][k] = kante.getPasst();
            s.kanten[p][k] = kante.getFigur() * 2 + kante.getHaelfte();
        }
    return s;
}

std::string text(const Neun& n)
{
    std::string t;
    for (int x : n)
        t += std::to_string(x) + " ";
    return t;
}

std::string unterschied(const Sichtbar& a, const Sichtbar& b)
{
    std::ostringstream s;
    s << "Zeilen " << a.verlauf.size() << " / " << b.verlauf.size() << "; Karten " << text(a.karten) << "/ "
      << text(b.karten) << "; Drehungen " << text(a.drehungen) << "/ " << text(b.drehungen) << "; Passzahlen "
      << text(a.passzahlen) << "/ " << text(b.passzahlen) << "; Anzeige " << a.label.toStdString() << " / "
      << b.label.toStdString() << "; Auswahl " << a.auswahl << " / " << b.auswahl << "; Versuche " << a.versuche
      << " / " << b.versuche << (a.passt == b.passt ? "" : "; Flags verschieden")
      << (a.kanten == b.kanten ? "" : "; Kanten verschieden");
    return s.str();
}

// A random history of field operations, applied alike to two windows: a
// random arrangement, random orientations and operations that leave stale
// counts, and often rows already in the history.
struct Vorgeschichte {
    std::mt19937_64 z;
    explicit Vorgeschichte(uint64_t saat) : z(saat) {}
    int zahl(int n) { return static_cast<int>(z() % static_cast<uint64_t>(n)); }

    std::vector<std::function<void(TOplin&)>> ziehe()
    {
        std::vector<std::function<void(TOplin&)>> ops;
        Neun karten{0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(karten.begin(), karten.end(), z);
        // Now and then cards outside the set, whose blank edges never fit:
        // on a field of nine of them no orientation beats another.
        const int leer = zahl(10);
        for (int p = 0; p < 9; ++p)
            if (leer == 0 || (leer == 1 && zahl(2)))
                karten[p] = 9;
        ops.push_back([karten](TOplin& o) { lege(*o.Spielfeld, karten); });
        const int n = zahl(12);
        for (int i = 0; i < n; ++i) {
            const int p = zahl(9), q = (p + 1 + zahl(8)) % 9, r = zahl(4);
            switch (zahl(7)) {
            case 0:
            case 1: ops.push_back([p, r](TOplin& o) { o.Spielfeld->orientieren(p, r); }); break;
            case 2: ops.push_back([p](TOplin& o) { o.Spielfeld->drehen(p); }); break;
            case 3: ops.push_back([p, q](TOplin& o) { o.Spielfeld->tauschen(p, q); }); break;
            case 4: ops.push_back([p](TOplin& o) { o.Spielfeld->refreshPasszahl(p); }); break;
            case 5: ops.push_back([r](TOplin& o) { o.merken(20 + r); }); break;
            default: ops.push_back([](TOplin& o) { o.Verlauf.clear(); }); break;
            }
        }
        return ops;
    }
};

// Whether bruteturn starts with stale counts: it orients the cards to 0 one
// after the other, so a card counts its higher neighbours as they lay before.
bool veraltetZuBeginn(const TSpielfeld& feld)
{
    TFeldabbild gezaehlt = TFeldabbild::lesen(feld.Modell);
    for (int p = 0; p < 9; ++p) {
        gezaehlt.ausrichten(p, 0);
        gezaehlt.refreshPasszahl(p);
    }
    TFeldabbild exakt = gezaehlt;
    for (int p = 0; p < 9; ++p)
        exakt.refreshPasszahl(p);
    return gezaehlt.Passzahl != exakt.Passzahl;
}

// Shards of the comparison, so that ctest can run them side by side.
class BruteturnSchnell : public testing::TestWithParam<int> {};

TEST_P(BruteturnSchnell, GleichtDemSchrittweisenBruteturn)
{
    constexpr int FelderJeTeil = 250;
    const uint64_t saat = 20261215 + static_cast<uint64_t>(GetParam());
    Vorgeschichte vorgeschichte(saat);
    TOplin schrittweise, schnell;
    int ohneZeile = 0, mitVeraltetem = 0;
    for (int f = 0; f < FelderJeTeil; ++f) {
        for (const auto& op : vorgeschichte.ziehe()) {
            op(schrittweise);
            op(schnell);
        }
        // A second call starts on the field the first left, stale counts and all.
        for (int aufruf = 1; aufruf <= 2; ++aufruf) {
            ASSERT_EQ(sichtbar(schrittweise), sichtbar(schnell));
            const std::size_t zeilen = schrittweise.Verlauf.size();
            mitVeraltetem += veraltetZuBeginn(*schrittweise.Spielfeld);
            const int32_t a = schrittweise.bruteturnSchrittweise();
            const int32_t b = schnell.bruteturnSchnell();
            ohneZeile += schrittweise.Verlauf.size() == zeilen;
            const Sichtbar sa = sichtbar(schrittweise), sb = sichtbar(schnell);
            ASSERT_TRUE(a == b && sa == sb) << "Saat " << saat << ", Feld " << f << ", Aufruf " << aufruf
                                            << ": bester Wert " << a << " / " << b << "; " << unterschied(sa, sb);
        }
    }
    // The fields covered both the calls that record nothing and stale counts.
    EXPECT_GT(ohneZeile, 0);
    EXPECT_GT(mitVeraltetem, 0);
}

INSTANTIATE_TEST_SUITE_P(Teile, BruteturnSchnell, testing::Range(0, 8));

}  // namespace

namespace {

// A handler that runs in bruteturn's message processing changes the field;
// the computed outcome starts from the field as that handler left it.
TEST(BruteturnSchnell, RechnetMitDemFeldNachDerNachrichtenverarbeitung)
{
    TOplin schnell, schrittweise;
    schnell.miProcess->setChecked(true);
    const auto handler = [](TOplin& o) {
        o.Spielfeld->tauschen(0, 8);
        o.Spielfeld->orientieren(5, 2);
    };
    inNachricht(schnell, 1, [&] { handler(schnell); });
    const int32_t a = schnell.bruteturn();
    handler(schrittweise);
    const int32_t b = schrittweise.bruteturnSchrittweise();
    EXPECT_EQ(a, b);
    const Sichtbar sa = sichtbar(schnell), sb = sichtbar(schrittweise);
    EXPECT_EQ(sa, sb) << unterschied(sa, sb);
}

// Cards that solve the puzzle as they lie, at orientation 0, and no row yet:
// bruteturn records none and puts none back, so the field keeps what the
// odometer's last turn left, position 8 back from 3 to 0. Only the refresh
// of its neighbours after that turn makes their stored counts 4 again.
TEST(BruteturnSchnell, LoesungInDrehungNullOhneZeileLaesstExakteZahlen)
{
    const struct {
        std::array<int, 9> karten;
        uint32_t saat;
    } faelle[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 2},
        {{8, 7, 6, 5, 4, 3, 2, 1, 0}, 4},
        {{4, 0, 7, 2, 8, 1, 6, 3, 5}, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("Saat " + std::to_string(f.saat));
        const TKartensatz satz = satzGeloestIn(f.karten, f.saat);
        // Turned to 3, card 8 fits neither neighbour: a count kept from then shows.
        FeldFixture probe;
        legeSatz(probe.feld, satz);
        lege(probe.feld, f.karten);
        probe.feld.orientieren(8, 3);
        ASSERT_EQ(probe.exakteSumme(), 36 - 2 * 2);

        TOplin schrittweise, schnell;
        for (TOplin* o : {&schrittweise, &schnell}) {
            legeSatz(*o->Spielfeld, satz);
            lege(*o->Spielfeld, f.karten);
        }
        EXPECT_EQ(schnell.bruteturnSchnell(), 36);
        EXPECT_EQ(schrittweise.bruteturnSchrittweise(), 36);
        const Sichtbar sa = sichtbar(schnell), sb = sichtbar(schrittweise);
        EXPECT_EQ(sa, sb) << unterschied(sa, sb);
        EXPECT_TRUE(sa.verlauf.empty());
        EXPECT_EQ(sa.drehungen, (Neun{0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(sa.passzahlen, (Neun{4, 4, 4, 4, 4, 4, 4, 4, 4}));
        EXPECT_EQ(schnell.Spielfeld->tablepoints(), 36);  // the sum of the stored counts
    }
}

// The random step on the compact copy draws the same numbers and leaves the
// same field as the step on the field itself, over random fields.
TEST(Zufallsschritt, KopieGleichtDemFeld)
{
    const uint64_t saat = 20261216;
    Vorgeschichte vorgeschichte(saat);
    TOplin feld, kopie;
    for (int f = 0; f < 2000; ++f) {
        for (const auto& op : vorgeschichte.ziehe()) {
            op(feld);
            op(kopie);
        }
        const int n = 1 + vorgeschichte.zahl(40);
        Zufall::setSeed(saat + f);
        for (int i = 0; i < n; ++i)
            zufallsschritt(feld.Spielfeld->Modell);
        const int32_t naechsteFeld = Zufall::Random(1 << 30);
        Zufall::setSeed(saat + f);
        zufallsschritte(kopie.Spielfeld->Modell, n);
        const int32_t naechsteKopie = Zufall::Random(1 << 30);
        const Sichtbar a = sichtbar(feld), b = sichtbar(kopie);
        ASSERT_TRUE(a == b && naechsteFeld == naechsteKopie)
            << "Saat " << saat << ", Feld " << f << ", " << n << " Schritte: " << unterschied(a, b);
    }
}

// randomsolve runs on the compact copy while nothing can come in between
// its steps; with the message processing on it steps on the field. Both
// draw the same numbers and end on the same field.
TEST(Zufallssuche, RandomsolveMitUndOhneNachrichtenGleich)
{
    TOplin mit, ohne;
    mit.miProcess->setChecked(true);
    for (int fall = 0; fall < 20; ++fall) {
        const uint64_t saat = 500 + fall;
        const int32_t ziel = 20 + fall % 5;
        int32_t naechste[2];
        for (TOplin* o : {&mit, &ohne}) {
            o->Spielfeld->reset();
            Zufall::setSeed(saat);
            o->Spielfeld->mischen();
            o->randomsolve(ziel);
            naechste[o == &ohne] = Zufall::Random(1 << 30);
        }
        const int32_t naechsteMit = naechste[0], naechsteOhne = naechste[1];
        const Sichtbar a = sichtbar(mit), b = sichtbar(ohne);
        EXPECT_TRUE(a == b && naechsteMit == naechsteOhne) << "Fall " << fall << ": " << unterschied(a, b);
    }
}

}  // namespace

namespace {

// randomswitchsolve with "Bruteturn": with the live display every turn is
// drawn, so bruteturn steps; without it bruteturn is computed. One step
// each (a live bruteturn draws 349 524 cards), from the same shuffled field.
TEST(Zufallssuche, RandomswitchsolveMitUndOhneLiveAnzeigeGleich)
{
    TOplin mit, ohne;
    int32_t naechste[2];
    for (TOplin* o : {&mit, &ohne}) {
        o->miProcess->setChecked(true);
        o->rgDrehalgorithmus->setItemIndex(0);
        // Less to draw; the same search.
        o->Spielfeld->setZeigeNummer(false);
        o->Spielfeld->setZeigePasszahl(false);
        o->Spielfeld->setZeigeSeiten(false);
        Zufall::setSeed(77);
        o->Spielfeld->mischen();
        o->merken(30);  // a row from before
        o->Spielfeld->setAktualisieren(o == &mit);
        // The first processing is the step's own, the second bruteturn's:
        // the stop asked for there ends the search before its second step.
        inNachricht(*o, 2, [o] { o->Stopp = true; });
        o->randomswitchsolve(37);
        naechste[o == &ohne] = Zufall::Random(1 << 30);
    }
    const Sichtbar a = sichtbar(mit), b = sichtbar(ohne);
    EXPECT_EQ(a, b) << unterschied(a, b);
    EXPECT_GT(a.verlauf.size(), 1u);
    EXPECT_EQ(naechste[0], naechste[1]);
}

}  // namespace

namespace {

// --- Every kind of card set through one harness.

TKantenbild kantenbild(int code) { return {code / 2, code % 2}; }

// A solved field with random edges on its inner contacts and its border; its
// cards are stored under random numbers, each at a random orientation.
TKartensatz loesbar(std::mt19937_64& z)
{
    std::array<std::array<int, 4>, 9> feld;  // the solved field: by position and side
    for (auto& karte : feld)
        for (int& kante : karte)
            kante = static_cast<int>(z() % 8);
    for (int p = 0; p < 9; ++p) {
        if (p % 3 != 2)
            feld[p + 1][0] = feld[p][2] ^ 1;
        if (p < 6)
            feld[p + 3][1] = feld[p][3] ^ 1;
    }
    Neun nummer{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(nummer.begin(), nummer.end(), z);
    TKartensatz satz;
    for (int p = 0; p < 9; ++p) {
        const int r = static_cast<int>(z() % 4);  // it lies at r in the solution
        for (int i = 0; i < 4; ++i)
            satz.Karten[nummer[p]][i] = kantenbild(feld[p][(i + r) % 4]);
    }
    return satz;
}

// Eleven feet among the 36 edges: at most eleven head/foot pairs of one
// figure for twelve contacts, so no solution.
TKartensatz ohneLoesung(std::mt19937_64& z)
{
    std::array<int, 36> haelfte{};
    std::fill(haelfte.begin() + 11, haelfte.end(), 1);
    std::shuffle(haelfte.begin(), haelfte.end(), z);
    TKartensatz satz;
    for (int i = 0; i < 36; ++i)
        satz.Karten[i / 4][i % 4] = {static_cast<int32_t>(z() % 4), haelfte[i]};
    return satz;
}

// A solvable set in which a few cards are turned copies of others.
TKartensatz gleicheKarten(std::mt19937_64& z)
{
    TKartensatz satz = loesbar(z);
    for (int n = 2 + static_cast<int>(z() % 3); n > 0; --n) {
        const int von = static_cast<int>(z() % 9), nach = static_cast<int>(z() % 9), r = static_cast<int>(z() % 4);
        for (int i = 0; i < 4; ++i)
            satz.Karten[nach][i] = satz.Karten[von][(i + r) % 4];
    }
    return satz;
}

TKartensatz neunGleiche(std::mt19937_64& z)
{
    TKartensatz satz;
    for (int i = 0; i < 4; ++i)
        satz.Karten[0][i] = kantenbild(static_cast<int>(z() % 8));
    satz.Karten.fill(satz.Karten[0]);
    return satz;
}

// Head and foot of one figure in turn round every card: with the right
// orientations every contact fits.
TKartensatz wechselnd(std::mt19937_64& z)
{
    const int32_t figur = static_cast<int32_t>(z() % 4);
    TKartensatz satz;
    for (auto& karte : satz.Karten) {
        const int32_t h = static_cast<int32_t>(z() % 2);
        for (int i = 0; i < 4; ++i)
            karte[i] = {figur, (h + i) % 2};
    }
    return satz;
}

TKartensatz eineFigur(std::mt19937_64& z)
{
    const int32_t figur = static_cast<int32_t>(z() % 4);
    TKartensatz satz;
    for (auto& karte : satz.Karten)
        for (auto& kante : karte)
            kante = {figur, static_cast<int32_t>(z() % 2)};
    return satz;
}

struct Satzart {
    const char* name;
    TKartensatz (*ziehe)(std::mt19937_64&);
};
const Satzart Satzarten[] = {
    {"eingebaut", [](std::mt19937_64&) { return TKartensatz::standard(); }},
    {"loesbar", loesbar},
    {"ohneLoesung", ohneLoesung},
    {"gleicheKarten", gleicheKarten},
    {"neunGleiche", neunGleiche},
    {"wechselnd", wechselnd},
    {"eineFigur", eineFigur},
};
constexpr int SaetzeJeArt = 6;

// Runs of randomsolve that start in the message processing and change to the
// compact copy in mid-run, by one of these switches made from a handler.
enum class Umschalten { Option, LiveAnzeige, Ankreuzfeld };

// Handlers for the n-th message processings from now: the pairs (n, action)
// in increasing n.
void nachPlan(TOplin& o, std::vector<std::pair<int, std::function<void()>>> plan)
{
    inJederNachricht(o, [n = 0, plan = std::move(plan), i = std::size_t{0}]() mutable {
        ++n;
        while (i < plan.size() && plan[i].first == n)
            plan[i++].second();
        return i < plan.size();
    });
}

struct Abdeckung {
    int rueckverfolgungGefunden = 0, rueckverfolgungOhne = 0;
    int umgeschaltet = 0, ziel36 = 0;
};

class Kartensaetze : public testing::TestWithParam<int> {
protected:
    // The plain run: message processing all along, one step per processing.
    // Compared with a run that changes to the copy; skipped when the plain
    // run does not reach the target within its allowance.
    // The target lies the given distance above the shuffled field's total, at most 36.
    void randomsolveUmgeschaltet(const TKartensatz& satz, uint64_t saat, int32_t abstand, Umschalten art,
                                 Abdeckung& abdeckung)
    {
        constexpr int Erlaubt = 20000;
        const auto vorbereiten = [&satz, saat](TOplin& o) {
            legeSatz(*o.Spielfeld, satz);
            o.Spielfeld->setZeigeNummer(false);  // less to draw
            o.Spielfeld->setZeigePasszahl(false);
            o.Spielfeld->setZeigeSeiten(false);
            o.miProcess->setChecked(true);
            Zufall::setSeed(saat);
            o.Spielfeld->mischen();
        };
        TOplin schrittweise, umgeschaltet;
        vorbereiten(schrittweise);
        const int32_t ziel = std::min(36, schrittweise.Spielfeld->tablepoints() + abstand);
        bool angehalten = false;
        inNachricht(schrittweise, Erlaubt, [&] {
            schrittweise.Stopp = true;
            angehalten = true;
        });
        schrittweise.randomsolve(ziel);
        verwerfeWartende(schrittweise);
        if (angehalten)
            return;
        const int32_t naechsteSchrittweise = Zufall::Random(1 << 30);

        vorbereiten(umgeschaltet);
        TOplin& o = umgeschaltet;
        const int k = 1 + static_cast<int>(saat % 23), l = k + 1 + static_cast<int>(saat % 17);
        switch (art) {
        case Umschalten::Option:
            nachPlan(o, {{k, [&o] { o.miProcess->setChecked(false); }}});
            break;
        case Umschalten::LiveAnzeige:
            // live display on: the card drawings let the messages in, also
            // between the swap and the orientations of a step
            nachPlan(o, {{k, [&o] { o.Spielfeld->setAktualisieren(true); o.miProcess->setChecked(false); }},
                         {l, [&o] { o.Spielfeld->setAktualisieren(false); }}});
            break;
        case Umschalten::Ankreuzfeld:
            nachPlan(o, {{k, [&o] { o.miProcess->setChecked(false); o.cbAnzeigen->click(); }},
                         {l, [&o] { o.cbAnzeigen->click(); }}});
            break;
        }
        o.randomsolve(ziel);
        const bool aufDerKopie = !o.processOption() && !o.Spielfeld->Aktualisieren;
        verwerfeWartende(o);
        const int32_t naechsteUmgeschaltet = Zufall::Random(1 << 30);
        const Sichtbar a = sichtbar(schrittweise), b = sichtbar(umgeschaltet);
        EXPECT_TRUE(a == b && naechsteSchrittweise == naechsteUmgeschaltet)
            << "Saat " << saat << ", Ziel " << ziel << ", Umschalten " << static_cast<int>(art) << ": "
            << unterschied(a, b) << "; nächste Zahl " << naechsteSchrittweise << " / " << naechsteUmgeschaltet;
        abdeckung.umgeschaltet += aufDerKopie;
        abdeckung.ziel36 += ziel == 36;
    }
};

// For each set: bruteturn stepped against computed, the random step on the
// field against the copy, backtracking on the field against the copy and
// against the plain model, randomsolve changing to the copy in mid-run.
TEST_P(Kartensaetze, SchnellpfadeGleichenDenSchritten)
{
    const Satzart& art = Satzarten[GetParam()];
    Abdeckung abdeckung;
    for (int i = 0; i < SaetzeJeArt; ++i) {
        const uint64_t saat = 7000 + 100 * static_cast<uint64_t>(GetParam()) + static_cast<uint64_t>(i);
        const std::string wo = std::string(art.name) + ", Saat " + std::to_string(saat);
        SCOPED_TRACE(wo);
        std::mt19937_64 z(saat);
        const TKartensatz satz = art.ziehe(z);
        TOplin schrittweise, schnell;
        legeSatz(*schrittweise.Spielfeld, satz);
        legeSatz(*schnell.Spielfeld, satz);

        Vorgeschichte vorgeschichte(saat);
        for (int f = 0; f < 2; ++f) {
            for (const auto& op : vorgeschichte.ziehe()) {
                op(schrittweise);
                op(schnell);
            }
            for (int aufruf = 1; aufruf <= 2; ++aufruf) {
                const int32_t a = schrittweise.bruteturnSchrittweise();
                const int32_t b = schnell.bruteturnSchnell();
                const Sichtbar sa = sichtbar(schrittweise), sb = sichtbar(schnell);
                ASSERT_TRUE(a == b && sa == sb) << "bruteturn, Feld " << f << ", Aufruf " << aufruf << ": bester Wert "
                                                << a << " / " << b << "; " << unterschied(sa, sb);
            }
            const int n = 1 + vorgeschichte.zahl(40);
            Zufall::setSeed(saat + static_cast<uint64_t>(f));
            for (int s = 0; s < n; ++s)
                zufallsschritt(schrittweise.Spielfeld->Modell);
            const int32_t naechsteFeld = Zufall::Random(1 << 30);
            Zufall::setSeed(saat + static_cast<uint64_t>(f));
            zufallsschritte(schnell.Spielfeld->Modell, n);
            const Sichtbar sa = sichtbar(schrittweise), sb = sichtbar(schnell);
            ASSERT_TRUE(sa == sb && naechsteFeld == Zufall::Random(1 << 30))
                << "Zufallsschritt, Feld " << f << ", " << n << " Schritte: " << unterschied(sa, sb);
        }

        const bool a = schrittweise.backtrackingSchrittweise();
        const bool b = schnell.backtracking();
        const Sichtbar sa = sichtbar(schrittweise), sb = sichtbar(schnell);
        ASSERT_TRUE(a == b && sa == sb) << "Backtracking " << a << " / " << b << ": " << unterschied(sa, sb);
        referenz::Modell m(satz);
        const bool r = m.backtracking();
        EXPECT_EQ(a, r);
        EXPECT_EQ(sa.karten, m.karte);
        EXPECT_EQ(sa.drehungen, m.drehung);
        EXPECT_EQ(sa.passzahlen, m.zahl);
        EXPECT_EQ(sa.passt, m.passt);
        for (int p = 0; p < 9; ++p)
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(sa.kanten[p][s], m.kante(p, s)) << "Position " << p << ", Seite " << s;
        EXPECT_EQ(sa.auswahl, m.auswahl);
        EXPECT_EQ(sa.versuche, m.versuche);
        (r ? abdeckung.rueckverfolgungGefunden : abdeckung.rueckverfolgungOhne)++;

        randomsolveUmgeschaltet(satz, saat, 2 + static_cast<int32_t>(saat % 5), static_cast<Umschalten>(i % 3), abdeckung);
        randomsolveUmgeschaltet(satz, saat, 36, static_cast<Umschalten>((i + 1) % 3), abdeckung);
    }
    // The runs changed to the copy; where every contact can fit, also with
    // the target 36 (a stored 36 needs every card counted since its last
    // neighbour moved: a long run).
    EXPECT_GT(abdeckung.umgeschaltet, 0);
    if (std::string(art.name) == "wechselnd") {
        EXPECT_GT(abdeckung.ziel36, 0);
    }
    if (std::string(art.name) == "ohneLoesung") {
        EXPECT_EQ(abdeckung.rueckverfolgungGefunden, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Arten, Kartensaetze, testing::Range(0, static_cast<int>(std::size(Satzarten))),
                         [](const testing::TestParamInfo<int>& info) { return Satzarten[info.param].name; });

}  // namespace
