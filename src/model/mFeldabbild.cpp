// The compact copy of the playing field and the operations the fast paths run on it.
#include "mFeldabbild.h"

#include "mFeldmodell.h"
#include "mZufall.h"

namespace {

constexpr std::array<std::array<int32_t, 4>, 9> Nachbarn = [] {
    std::array<std::array<int32_t, 4>, 9> n{};
    for (int32_t pos = 0; pos < 9; ++pos)
        n[pos] = {pos % 3 != 0 ? pos - 1 : -1, pos >= 3 ? pos - 3 : -1, pos % 3 != 2 ? pos + 1 : -1,
                  pos <= 5 ? pos + 3 : -1};
    return n;
}();

// How many of four fits flags are set.
constexpr int8_t Anzahl[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

}  // namespace

int32_t TFeldabbild::nachbar(int32_t pos, int32_t seite) { return Nachbarn[pos][seite]; }

TFeldabbild TFeldabbild::lesen(const TFeldmodell& feld)
{
    TFeldabbild a;
    a.Summe = 0;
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
        a.Nummer[pos] = static_cast<uint8_t>(karte.Nummer);
        a.Karte[pos] = static_cast<uint8_t>(pos);
        a.ausrichten(pos, karte.Drehung);
        a.Passzahl[pos] = static_cast<int8_t>(karte.Passzahl);
        a.Summe += karte.Passzahl;
    }
    a.Auswahl = feld.getAuswahl();
    return a;
}

void TFeldabbild::schreiben(TFeldmodell& feld) const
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
    feld.setAuswahl(Auswahl);
}

void TFeldabbild::refreshPasszahl(int32_t pos)
{
    // Sides on the border count as fitting.
    uint8_t passt = 0;
    for (int32_t s = 0; s < 4; ++s) {
        const int32_t q = Nachbarn[pos][s];
        passt |= static_cast<uint8_t>((q < 0 || passen(kante(pos, s), kante(q, (s + 2) & 3))) << s);
    }
    Passt[pos] = passt;
    Summe += Anzahl[passt] - Passzahl[pos];
    Passzahl[pos] = Anzahl[passt];
}

int32_t TFeldabbild::exakteSumme() const
{
    int32_t kontakte = 0;
    for (int32_t pos = 0; pos < 9; ++pos) {
        if (pos % 3 != 2)
            kontakte += passen(kante(pos, 2), kante(pos + 1, 0));
        if (pos < 6)
            kontakte += passen(kante(pos, 3), kante(pos + 3, 1));
    }
    return 12 + 2 * kontakte;
}

int32_t TFeldabbild::verborgen() const
{
    int32_t mehr = 0;
    for (int32_t pos = 0; pos < 9; ++pos) {
        uint8_t innen = 0;  // the sides towards a neighbour, as bits
        for (int32_t s = 0; s < 4; ++s) {
            const int32_t q = Nachbarn[pos][s];
            innen |= static_cast<uint8_t>((q >= 0) << s);
            // Each contact once, from its left or upper card.
            if (q >= 0 && s >= 2 && passen(kante(pos, s), kante(q, s - 2)) && !(Passt[pos] >> s & 1)
                && !(Passt[q] >> (s - 2) & 1))
                ++mehr;
        }
        // The count against its flags: inner flags set plus all border sides.
        const int32_t erwartet = Anzahl[Passt[pos] & innen] + 4 - Anzahl[innen];
        mehr += Passzahl[pos] < erwartet ? erwartet - Passzahl[pos] : 0;
    }
    return mehr;
}

void TFeldabbild::drehen(int32_t pos)
{
    ausrichten(pos, (Drehung[pos] + 1) & 3);
    refreshPasszahl(pos);
}

void TFeldabbild::tauschen(int32_t a, int32_t b)
{
    std::swap(Karte[a], Karte[b]);
    std::swap(Drehung[a], Drehung[b]);
    std::swap(Seiten[a], Seiten[b]);
    std::swap(Passzahl[a], Passzahl[b]);
    std::swap(Passt[a], Passt[b]);
    refreshPasszahl(a);
    refreshPasszahl(b);
}

void TFeldabbild::zufallsschritt(TZufall& quelle)
{
    TZufall::TZiehung zufall(quelle);
    int32_t c, b;
    do {
        c = zufall(9);
        b = zufall(9);
    } while (c == b);
    std::swap(Karte[c], Karte[b]);
    std::swap(Drehung[c], Drehung[b]);
    std::swap(Seiten[c], Seiten[b]);
    std::swap(Passzahl[c], Passzahl[b]);  // keeps the sum; both are refreshed below
    // The field refreshes c and b after the swap and again after orienting
    // each; a refresh overwrites all a card's previous one left, so only the
    // last refresh of each card counts: c before b is oriented, then b.
    ausrichten(c, zufall(4));
    refreshPasszahl(c);
    ausrichten(b, zufall(4));
    refreshPasszahl(b);
}
