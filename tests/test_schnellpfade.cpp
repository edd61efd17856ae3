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
        gezaehlt.Drehung[p] = 0;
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

INSTANTIATE_TEST_SUITE_P(Teile, BruteturnSchnell, testing::Range(0, 4));

}  // namespace
