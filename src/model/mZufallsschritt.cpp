// The random step on the field and, many at once, on its compact copy.
#include "mZufallsschritt.h"

#include "mFeldabbild.h"
#include "mSpielfeld.h"
#include "mZufall.h"

uint32_t zufallsschritt(TSpielfeld& feld)
{
    int32_t c, b;
    do {
        c = Zufall::Random(9);
        b = Zufall::Random(9);
    } while (c == b);
    feld.tauschen(c, b);
    feld.orientieren(c, Zufall::Random(4));
    feld.orientieren(b, Zufall::Random(4));
    return 1u << c | 1u << b;
}

void zufallsschritte(TSpielfeld& feld, int32_t n)
{
    if (feld.Aktualisieren) {
        for (int32_t i = 0; i < n; ++i)
            zufallsschritt(feld);
        return;
    }
    TFeldabbild abbild = TFeldabbild::lesen(feld);
    for (int32_t i = 0; i < n; ++i)
        abbild.zufallsschritt();
    abbild.schreiben(feld);
}
