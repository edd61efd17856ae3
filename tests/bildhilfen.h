// The picture a field must show: every card drawn afresh as it lies now,
// from its stored data, and the black frame round the whole picture.
#pragma once

#include "mFarbe.h"
#include "mSpielfeld.h"
#include "mZellbild.h"

// The cards at the positions in markiert (bit p for position p) carry the
// frame of a watched step, the pinned ones their mark.
inline QImage frischesBild(const TSpielfeld& feld, uint32_t markiert = 0)
{
    return feldbild(feld.Modell.stand(), feld.Auswahl, markiert, feld.ansicht(),
                    feld.FestePlaetze);
}

// The centre of a cell in the field's coordinates.
inline QPoint zellmitte(int pos) { return {(pos % 3) * Zellgroesse + 83, (pos / 3) * Zellgroesse + 83}; }

// The cells (bit p for position p) holding at least one pixel of colour bgr.
inline uint32_t zellenMitFarbe(const QImage& bild, uint32_t bgr)
{
    uint32_t zellen = 0;
    for (int y = 0; y < 3 * Zellgroesse; ++y)
        for (int x = 0; x < 3 * Zellgroesse; ++x)
            if (bild.pixel(x, y) == bgrZuRgb(bgr))
                zellen |= 1u << positionVon(x, y);
    return zellen;
}

// The sum of the stored counts, as the label must show it.
inline int gespeicherteSumme(const TSpielfeld& feld)
{
    int summe = 0;
    for (int pos = 0; pos < 9; ++pos)
        summe += feld.getKarte(pos)->getPasszahl();
    return summe;
}
