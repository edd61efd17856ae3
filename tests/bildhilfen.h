// The picture a field must show: every card drawn afresh as it lies now,
// from its stored data, and the black frame round the whole picture.
#pragma once

#include "mSpielfeld.h"
#include "mZellbild.h"

// The cards at the positions in markiert (bit p for position p) carry the
// frame of a watched step, the pinned ones their mark.
inline QImage frischesBild(const TSpielfeld& feld, uint32_t markiert = 0)
{
    return feldbild(feld.Modell.stand(), feld.Auswahl, markiert, {feld.ZeigeNummer, feld.ZeigePasszahl, feld.ZeigeSeiten},
                    feld.FestePlaetze);
}

// The sum of the stored counts, as the label must show it.
inline int gespeicherteSumme(const TSpielfeld& feld)
{
    int summe = 0;
    for (int pos = 0; pos < 9; ++pos)
        summe += feld.getKarte(pos)->getPasszahl();
    return summe;
}
