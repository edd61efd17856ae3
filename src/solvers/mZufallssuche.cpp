// The two random searches, randomsolve and randomswitchsolve.
#include "mSuchmaschine.h"
#include "mZufallsschritt.h"

#include "mFeldabbild.h"
#include "mFeldmodell.h"
#include "mZufall.h"

namespace {

// A position whose card does not fit on all four sides by its stored count;
// the 501st draw is taken whatever it finds.
int32_t zieheUnpassende(const TFeldmodell& feld, TZufall& zufall)
{
    int32_t pos = zufall.Random(9);
    for (int32_t gezogen = 1; gezogen < 501 && feld.getKarte(pos)->getPasszahl() == 4; ++gezogen)
        pos = zufall.Random(9);
    return pos;
}

int32_t anzahlUnpassende(const TFeldmodell& feld)
{
    int32_t n = 0;
    for (int32_t p = 0; p < 9; ++p)
        n += feld.getKarte(p)->getPasszahl() < 4;
    return n;
}

}  // namespace

void TSuchmaschine::randomsolve(int32_t ziel)
{
    TFeldmodell& feld = *Feld;
    Versuche = 0;
    for (;;) {
        const int32_t summe = feld.tablepoints();
        notiere(summe);
        if (summe >= ziel || schrittAnhalten())
            return;
        if (!Optionen.Nachrichten && ungestoert()) {
            // From here on no message is processed and no card drawn, so
            // nothing can come in between the steps: the rest of the search
            // runs on a compact copy of the field. Only Ctrl+C can stop it.
            TFeldabbild abbild = TFeldabbild::lesen(feld);
            const int64_t bisher = Versuche;
            int64_t schritte = 0;
            int32_t beste = summe;
            do {
                abbild.zufallsschritt(*Generator);
                beste = abbild.summe() > beste ? abbild.summe() : beste;
                if (++schritte % 65536 == 0) {
                    Versuche = bisher + schritte;
                    notiere(beste);
                    melden();
                    if (unterbrochen()) {
                        angehalten();
                        break;
                    }
                }
            } while (abbild.summe() < ziel);
            abbild.schreiben(feld);
            feld.tablepoints();
            notiere(beste);
            Versuche = bisher + schritte;
            return;
        }
        schrittGetan(zufallsschritt(feld, *Generator));
        ++Versuche;
    }
}

void TSuchmaschine::randomswitchsolve(int32_t ziel)
{
    TFeldmodell& feld = *Feld;
    int32_t schritt = 0;
    Versuche = 0;
    for (;;) {
        const int32_t summe = feld.tablepoints();
        notiere(summe);
        if (summe >= ziel || schrittAnhalten())
            return;
        if (++schritt > 10) {
            feld.reset();
            schritt = 0;
            if (schrittGetan(AllePositionen))
                continue;  // stopped while watching: the check above ends the search
        }
        // Stale counts can leave a single card below 4 while the total is
        // still short. Both draws would then land on it nearly every time and
        // the step would never end, so the second position is taken among the
        // other eight whatever their counts.
        const bool nurEine = anzahlUnpassende(feld) == 1;
        int32_t c, b;
        do {
            c = zieheUnpassende(feld, *Generator);
            if (nurEine) {
                b = Generator->Random(8);
                b += b >= c;  // skips c
            } else {
                b = zieheUnpassende(feld, *Generator);
            }
        } while (b == c);
        feld.tauschen(c, b);
        ++Versuche;
        if (schrittGetan(1u << c | 1u << b))
            continue;
        if (Optionen.Drehstrategie == 1)
            autoturn();
        else
            bruteturn();
    }
}
