// One of the nine cards: its number, orientation, stored fit count and the
// four edges lying on its sides (0 left, 1 top, 2 right, 3 bottom).
#pragma once

#include "mKante.h"
#include "mKartensatz.h"

#include <array>
#include <cstdint>

class TKarte {
public:
    // The default set serves cards made outside a field.
    explicit TKarte(int32_t nummer, const TKartensatz& satz = TKartensatz::standard());
    TKarte(const TKarte&) = delete;  // cards are never copied
    TKarte& operator=(const TKarte&) = delete;

    // Makes this object a new card of that number, as the constructor does:
    // the field reuses replaced cards instead of allocating new ones.
    void neu(int32_t nummer, const TKartensatz& satz);
    // Puts the edges into orientation a whatever the orientation was; the
    // fit count and the fits flags stay as they are.
    void ausrichten(int32_t a);

    int32_t Passzahl = 0;  // as last computed by the field, 0..4
    int32_t Drehung = 0;   // the edge created for the left side now lies on this side
    int32_t Nummer;
    std::array<TKante*, 4> Kanten;  // the edge on each side; points into Eigene
    uint64_t Ebene = 0;  // message processing the field made the card in (see TFeldmodell::ersetzeKarte)

    int32_t getPasszahl() const { return Passzahl; }
    void setPasszahl(int32_t p) { Passzahl = p; }
    int32_t getDrehung() const { return Drehung; }
    int32_t getNummer() const { return Nummer; }
    TKante* getKante(int seite) const { return Kanten[seite]; }

private:
    std::array<TKante, 4> Eigene;  // the card owns its edges; turning only moves pointers
};
