// The random step on the field and, many at once, on its compact copy.
#include "mZufallsschritt.h"

#include "mFeldabbild.h"
#include "mFeldmodell.h"

uint32_t zufallsschritt(TFeldmodell& feld, TZufall& zufall)
{
    int32_t c, b;
    // Both are drawn again on a tie, which keeps all 72 ordered pairs equally likely.
    do {
        c = zufall.Random(9);
        b = zufall.Random(9);
    } while (c == b);
    feld.tauschen(c, b);
    feld.orientieren(c, zufall.Random(4));
    feld.orientieren(b, zufall.Random(4));
    // Positions 2 and 5 give 4 | 32 = 36.
    return 1u << c | 1u << b;
}

void zufallsschritte(TFeldmodell& feld, int32_t n, TZufall& zufall)
{
    if (feld.Aktualisieren) {
        for (int32_t i = 0; i < n; ++i)
            zufallsschritt(feld, zufall);
        return;
    }
    // The field itself keeps its old state until schreiben, after the last step.
    TFeldabbild abbild = TFeldabbild::lesen(feld);
    for (int32_t i = 0; i < n; ++i)
        abbild.zufallsschritt(zufall);
    abbild.schreiben(feld);
}
