// A compact copy of the playing field for the fast paths of the searches: a
// few bytes per position and no Qt. It holds what the field's operations
// read and write (which card lies where, orientations, stored fit counts,
// fits flags, the selection), runs the same operations on that, and writes
// back exactly what they would have left on the field.
#pragma once

#include <array>
#include <cstdint>

class TFeldmodell;
class TZufall;

struct TFeldabbild {
    // An edge as one number: figure * 2 + half. Two edges fit when their
    // codes differ in the half bit alone.
    static bool passen(uint8_t a, uint8_t b) { return (a ^ b) == 1; }
    // The neighbour of a position on one side, -1 on the border.
    static int32_t nachbar(int32_t pos, int32_t seite);

    // Card slots are the positions the cards had when the copy was read.
    std::array<std::array<uint32_t, 4>, 9> Gedreht;  // by slot and orientation: the edges on sides 0..3, a byte each
    std::array<uint8_t, 9> Nummer;                   // by slot: the card's number
    std::array<uint8_t, 9> Karte;                    // by position: the slot of the card there
    std::array<uint8_t, 9> Drehung;                  // by position
    std::array<uint32_t, 9> Seiten;                  // by position: the edges on its sides, as in Gedreht
    std::array<int8_t, 9> Passzahl;                  // by position: the stored count
    std::array<uint8_t, 9> Passt;                    // by position: fits flags of sides 0..3 as bits
    int32_t Summe;                                   // of the stored counts
    int32_t Auswahl;

    static TFeldabbild lesen(const TFeldmodell& feld);
    // Moves the field's cards to their positions here and gives each its
    // orientation, stored count and fits flags; sets the selection. Draws
    // nothing, shows no total.
    void schreiben(TFeldmodell& feld) const;

    // The edge on side seite of the card at pos.
    uint8_t kante(int32_t pos, int32_t seite) const { return static_cast<uint8_t>(Seiten[pos] >> (8 * seite)); }
    // Turns the card at pos into orientation a; nothing is recomputed.
    void ausrichten(int32_t pos, int32_t a)
    {
        Drehung[pos] = static_cast<uint8_t>(a);
        Seiten[pos] = Gedreht[Karte[pos]][a];
    }

    // As the field's operations of the same names, without drawing (the
    // field's own definitions say what they do).
    void refreshPasszahl(int32_t pos);
    int32_t summe() const { return Summe; }
    // The total every count would give if all were recomputed now: 12 for
    // the border sides and 2 for each fitting inner contact. Changes nothing.
    int32_t exakteSumme() const;
    // Once a count is refreshed, its fits flags are exact, and each later
    // change of a card is followed by a refresh of its count. So of the two
    // flags of a contact, the one refreshed later is exact, and the exact
    // total is at most 2 x summe() - 12. Counts never refreshed since can
    // hide more: contacts that fit although neither flag says so, and counts
    // below their own flags. This is that much more in contacts; the exact
    // total stays at most 2 x summe() - 12 + 2 x verborgen() for as long as
    // every change is followed by its refresh.
    int32_t verborgen() const;
    void drehen(int32_t pos);
    void tauschen(int32_t a, int32_t b);  // two different positions in 0..8
    void setAuswahl(int32_t pos) { Auswahl = pos; }
    void zufallsschritt(TZufall& zufall);
};
