// The recursive backtracking search: fills positions 0 to 8 with cards whose left and top sides fit.
#include "mOplin.h"

bool TOplin::backtracking()
{
    struct TSuche {
        TSpielfeld& feld;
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
                const int32_t a = feld.getKarte(d)->getDrehung();
                do {
                    // test: only the sides towards placed cards matter; borders always fit
                    feld.refreshPasszahl(d);
                    ++versuche;
                    const TKarte* karte = feld.getKarte(d);
                    const bool passt = karte->getKante(0)->getPasst() && karte->getKante(1)->getPasst();
                    // go deeper; on success everything stays as it is
                    if (passt && rekursiv(d + 1))
                        return true;
                    // turn: after four turns the card is back where the attempt began
                    feld.drehen(d);
                } while (feld.getKarte(d)->getDrehung() != a);
                // swap: from the second attempt on, bring in the next card from behind
                if (i > 1)
                    feld.tauschen(d, d + i);
                ++i;
            } while (d + i < 9);
            return false;
        }
    };

    Spielfeld->reset();
    Versuche = 0;
    return TSuche{*Spielfeld, Versuche}.rekursiv(0);
}
