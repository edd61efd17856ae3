// The compact copy of the playing field and the operations the fast paths run on it.
#include "mFeldabbild.h"

#include "mSpielfeld.h"
#include "mZufall.h"

namespace {

constexpr std::array<TFeldabbild::TNachbarn, 9> Nachbarn = [] {
    std::array<TFeldabbild::TNachbarn, 9> n{};
    for (int32_t pos = 0; pos < 9; ++pos) {
        TFeldabbild::TNachbarn& l = n[pos];
        if (pos % 3 != 0) l.paar[l.anzahl++] = {0, pos - 1};
        if (pos >= 3)     l.paar[l.anzahl++] = {1, pos - 3};
        if (pos % 3 != 2) l.paar[l.anzahl++] = {2, pos + 1};
        if (pos <= 5)     l.paar[l.anzahl++] = {3, pos + 3};
    }
    return n;
}();

}  // namespace

const TFeldabbild::TNachbarn& TFeldabbild::nachbarn(int32_t pos) { return Nachbarn[pos]; }

TFeldabbild TFeldabbild::lesen(const TSpielfeld& feld)
{
    TFeldabbild a;
    for (int32_t pos = 0; pos < 9; ++pos) {
        const TKarte& karte = *feld.getKarte(pos);
        std::array<uint8_t, 4> erstellt;  // the edges in creation order
        a.Passt[pos] = 0;
        for (int s = 0; s < 4; ++s) {
            const TKante& k = *karte.Kanten[s];
            a.Passt[pos] |= static_cast<uint8_t>(k.Passt << s);
            erstellt[(s - karte.Drehung) & 3] = static_cast<uint8_t>(k.Figur * 2 + k.Haelfte);
        }
        for (int r = 0; r < 4; ++r) {
            a.Gedreht[pos][r] = 0;
            for (int s = 0; s < 4; ++s)
                a.Gedreht[pos][r] |= uint32_t{erstellt[(s - r) & 3]} << (8 * s);
        }
        a.Karte[pos] = static_cast<uint8_t>(pos);
        a.ausrichten(pos, karte.Drehung);
        a.Passzahl[pos] = static_cast<int8_t>(karte.Passzahl);
    }
    return a;
}

void TFeldabbild::schreiben(TSpielfeld& feld) const
{
    std::array<std::unique_ptr<TKarte>, 9> alt;
    for (int32_t pos = 0; pos < 9; ++pos)
        alt[pos] = std::move(feld.Karten[pos]);
    for (int32_t pos = 0; pos < 9; ++pos) {
        feld.Karten[pos] = std::move(alt[Karte[pos]]);
        TKarte& karte = *feld.Karten[pos];
        karte.ausrichten(Drehung[pos]);
        karte.Passzahl = Passzahl[pos];
        for (int s = 0; s < 4; ++s)
            karte.Kanten[s]->Passt = (Passt[pos] >> s) & 1;
    }
}

void TFeldabbild::refreshPasszahl(int32_t pos)
{
    const TNachbarn& n = Nachbarn[pos];
    uint8_t passt = 0b1111;
    int8_t zahl = 4;
    for (int32_t i = 0; i < n.anzahl; ++i) {
        const auto& p = n.paar[i];
        if (!passen(kante(pos, p.Seite), kante(p.Nachbar, (p.Seite + 2) & 3))) {
            passt &= static_cast<uint8_t>(~(1u << p.Seite));
            --zahl;
        }
    }
    Passt[pos] = passt;
    Passzahl[pos] = zahl;
}

int32_t TFeldabbild::summe() const
{
    int32_t s = 0;
    for (const int8_t z : Passzahl)
        s += z;
    return s;
}

void TFeldabbild::zufallsschritt()
{
    Zufall::TZiehung zufall;
    int32_t c, b;
    do {
        c = zufall(9);
        b = zufall(9);
    } while (c == b);
    std::swap(Karte[c], Karte[b]);
    std::swap(Drehung[c], Drehung[b]);
    std::swap(Seiten[c], Seiten[b]);
    // The field refreshes c and b after the swap and again after orienting
    // each; a refresh overwrites all a card's previous one left, so only the
    // last refresh of each card counts: c before b is oriented, then b.
    ausrichten(c, zufall(4));
    refreshPasszahl(c);
    ausrichten(b, zufall(4));
    refreshPasszahl(b);
}
