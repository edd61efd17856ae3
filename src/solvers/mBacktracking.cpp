// The recursive backtracking search: fills positions 0 to 8 with cards whose left and top sides fit.
#include "mOplin.h"

#include "mFeldabbild.h"

namespace {

// The orientation of the card at d, and whether its left and top sides fit
// by its fits flags, on the field and on its compact copy.
int32_t drehung(const TSpielfeld& f, int32_t d) { return f.getKarte(d)->getDrehung(); }
int32_t drehung(const TFeldabbild& f, int32_t d) { return f.Drehung[d]; }
bool passtLinksUndOben(const TSpielfeld& f, int32_t d)
{
    const TKarte* karte = f.getKarte(d);
    return karte->getKante(0)->getPasst() && karte->getKante(1)->getPasst();
}
bool passtLinksUndOben(const TFeldabbild& f, int32_t d) { return (f.Passt[d] & 0b0011) == 0b0011; }

template <class TFeld>
struct TSuche {
    TFeld& feld;
    int64_t& versuche;  // orientations tested

    // Fills positions d..8 behind the placed positions 0..d-1; true once
    // position 9 is reached. Candidates are the card at d and, brought
    // forward by swaps, the cards behind it.
    bool rekursiv(int32_t d)
    {
        feld.setAuswahl(d);
        if (d >= 9)
            return true;
        int32_t i = 1;  // the candidate attempt; positions 7 and 8 get exactly one
        do {
            const int32_t a = drehung(feld, d);
            do {
                // test: only the sides towards placed cards matter; borders always fit
                feld.refreshPasszahl(d);
                ++versuche;
                // go deeper; on success everything stays as it is
                if (passtLinksUndOben(feld, d) && rekursiv(d + 1))
                    return true;
                // turn: after four turns the card is back where the attempt began
                feld.drehen(d);
            } while (drehung(feld, d) != a);
            // swap: from the second attempt on, bring in the next card from behind
            if (i > 1)
                feld.tauschen(d, d + i);
            ++i;
        } while (d + i < 9);
        return false;
    }
};

}  // namespace

bool TOplin::backtrackingSchrittweise()
{
    Spielfeld->reset();
    Versuche = 0;
    return TSuche<TSpielfeld>{*Spielfeld, Versuche}.rekursiv(0);
}

bool TOplin::backtracking()
{
    TSpielfeld& feld = *Spielfeld;
    if (feld.Aktualisieren)
        return backtrackingSchrittweise();
    feld.reset();
    Versuche = 0;
    // Without the live display nothing comes in between the turns: the same
    // search runs on a compact copy, which then goes back onto the field.
    TFeldabbild kopie = TFeldabbild::lesen(feld);
    const bool gefunden = TSuche<TFeldabbild>{kopie, Versuche}.rekursiv(0);
    kopie.schreiben(feld);
    return gefunden;
}
