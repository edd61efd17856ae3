// The two random searches, randomsolve and randomswitchsolve.
#include "mOplin.h"
#include "mZufallsschritt.h"

#include "mFeldabbild.h"
#include "mNachrichten.h"
#include "mZufall.h"

namespace {

// The start of every step: let pending messages in when the option is set,
// then look for a stop click or the closed window. A stop click is used up
// here; a closed window stays closed and ends every search still running.
bool anhalten(TOplin& o)
{
    if (o.processOption())
        nachrichtenVerarbeiten();
    if (o.Stopp || o.Beenden) {
        o.Stopp = false;
        return true;
    }
    return false;
}

// A position whose card does not fit on all four sides by its stored count;
// the 501st draw is taken whatever it finds.
int32_t zieheUnpassende(const TSpielfeld& feld)
{
    int32_t pos = Zufall::Random(9);
    for (int32_t gezogen = 1; gezogen < 501 && feld.getKarte(pos)->getPasszahl() == 4; ++gezogen)
        pos = Zufall::Random(9);
    return pos;
}

int32_t anzahlUnpassende(const TSpielfeld& feld)
{
    int32_t n = 0;
    for (int32_t p = 0; p < 9; ++p)
        n += feld.getKarte(p)->getPasszahl() < 4;
    return n;
}

}  // namespace

void TOplin::randomsolve(int32_t ziel)
{
    TSpielfeld& feld = *Spielfeld;
    Versuche = 0;
    while (feld.tablepoints() < ziel) {
        if (anhalten(*this))
            return;
        if (!processOption() && !feld.Aktualisieren) {
            // From here on no message is processed and no card drawn, so
            // nothing can come in between the steps: the rest of the search
            // runs on a compact copy of the field.
            TFeldabbild abbild = TFeldabbild::lesen(feld);
            int64_t schritte = 0;
            do {
                abbild.zufallsschritt();
                ++schritte;
            } while (abbild.summe() < ziel);
            abbild.schreiben(feld);
            feld.tablepoints();
            Versuche += schritte;
            return;
        }
        zufallsschritt(feld);
        ++Versuche;
    }
}

void TOplin::randomswitchsolve(int32_t ziel)
{
    TSpielfeld& feld = *Spielfeld;
    int32_t schritt = 0;
    Versuche = 0;
    while (feld.tablepoints() < ziel) {
        if (anhalten(*this))
            return;
        if (++schritt > 10) {
            feld.reset();
            schritt = 0;
        }
        // Stale counts can leave a single card below 4 while the total is
        // still short. Both draws would then land on it nearly every time and
        // the step would never end, so the second position is taken among the
        // other eight whatever their counts.
        const bool nurEine = anzahlUnpassende(feld) == 1;
        int32_t c, b;
        do {
            c = zieheUnpassende(feld);
            if (nurEine) {
                b = Zufall::Random(8);
                b += b >= c;  // skips c
            } else {
                b = zieheUnpassende(feld);
            }
        } while (b == c);
        feld.tauschen(c, b);
        if (rgDrehalgorithmus->itemIndex() == 1)
            autoturn();
        else
            bruteturn();
        ++Versuche;
    }
}
