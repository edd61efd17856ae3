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
        gesehen(summe);
        if (summe >= ziel || schrittAnhalten())
            return;
        if (!Optionen.Nachrichten && ungestoert()) {
            // From here on no message is processed and no card drawn, so
            // nothing can come in between the steps: the rest of the search
            // runs on a compact copy of the field. Only Ctrl+C and the
            // limits can stop it, checked every so many steps (the step
            // limit exactly at its step).
            TFeldabbild abbild = TFeldabbild::lesen(feld);
            const int64_t bisher = Versuche;
            // The steps at which the next check comes: every 65 536, and the
            // step limit exactly at its step.
            const auto naechstePruefung = [this, bisher](int64_t schritte) {
                const int64_t bis = schritte + 65536, grenze = Grenzen.Schritte - bisher;
                return grenze > schritte && grenze < bis ? grenze : bis;
            };
            int64_t schritte = 0;
            int64_t pruefung = naechstePruefung(0);
            do {
                abbild.zufallsschritt(*Generator);
                gesehen(abbild);
                if (++schritte == pruefung) {
                    Versuche = bisher + schritte;
                    melden();
                    if (endeErzwungen() && abbild.summe() < ziel) {
                        angehalten();
                        break;
                    }
                    pruefung = naechstePruefung(schritte);
                }
            } while (abbild.summe() < ziel);
            Versuche = bisher + schritte;
            abbild.schreiben(feld);
            feld.tablepoints();
            return;
        }
        const uint32_t geaendert = zufallsschritt(feld, *Generator);
        // Looked at before it is shown, so that the best shown with it includes it.
        gesehen();
        if (zuschauend())
            beschreiben(TSchritt::TArt::Zufallsschritt, __builtin_ctz(geaendert), 31 - __builtin_clz(geaendert)).Nummer =
                Versuche + 1;
        schrittGetan(geaendert);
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
        gesehen(summe);
        if (summe >= ziel || schrittAnhalten())
            return;
        if (++schritt > 10) {
            feld.reset();
            schritt = 0;
            gesehen();
            if (zuschauend())
                beschreiben(TSchritt::TArt::Neubeginn).Nummer = Versuche + 1;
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
        gesehen();
        if (zuschauend())
            beschreiben(TSchritt::TArt::Getauscht, c, b).Nummer = Versuche;
        if (schrittGetan(1u << c | 1u << b))
            continue;
        if (Optionen.Drehstrategie == 1)
            autoturn();
        else
            bruteturn();
    }
}
