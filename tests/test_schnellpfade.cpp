// The fast paths against the plain loops they replace: bruteturn computed
// against bruteturn stepped, the random step on a compact copy against the
// step on the field, over many random fields with stale counts.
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
    QString label;

    bool operator==(const Sichtbar&) const = default;
};

Sichtbar sichtbar(const TOplin& o)
{
    Sichtbar s{o.Verlauf, karten(*o.Spielfeld), drehungen(*o.Spielfeld), passzahlen(*o.Spielfeld), {},
               o.laTablepoints->text()};
    for (int p = 0; p < 9; ++p)
        for (int k = 0; k < 4; ++k)
            s.passt[p][k] = o.Spielfeld->getKarte(p)->getKante(k)->getPasst();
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
      << b.label.toStdString() << (a.passt == b.passt ? "" : "; Flags verschieden");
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
    TFeldabbild gezaehlt = TFeldabbild::lesen(feld);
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
    constexpr int FelderJeTeil = 500;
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

INSTANTIATE_TEST_SUITE_P(Teile, BruteturnSchnell, testing::Range(0, 4));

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
            zufallsschritt(*feld.Spielfeld);
        const int32_t naechsteFeld = Zufall::Random(1 << 30);
        Zufall::setSeed(saat + f);
        zufallsschritte(*kopie.Spielfeld, n);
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
