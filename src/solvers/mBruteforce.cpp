// The brute-force search: every arrangement of the nine cards, each with its best orientations.
#include "mSuchmaschine.h"

#include "mFeldmodell.h"

#include <array>

bool TSuchmaschine::bruteforce()
{
    // The state of one search, shared by all nested permutiere calls.
    struct TSuche {
        TSuchmaschine& m;
        std::array<int32_t, 9> werte{};  // number placed at each position, 1..8; 0: free (card 0 goes there)
        int32_t ebene = -1;              // the number placed last
        int64_t zaehler = 0;             // complete arrangements laid out before the current one
        bool geloest = false;            // an arrangement reached 36

        // Places the next number at position k and goes on from there.
        void permutiere(int32_t k)
        {
            werte[k] = ++ebene;
            if (ebene == 8) {
                if (m.NeueAufstellung)
                    m.NeueAufstellung(zaehler);
                m.Versuche = ++zaehler;
                if (zaehler % 64 == 0)
                    m.melden();  // the clock is read only now and then: an arrangement takes microseconds
                for (int32_t p = 0; p < 9; ++p)
                    m.Feld->setKarte(p, werte[p]);
                const int32_t best = m.bruteturn();
                if (best == 36) {
                    // When the cards solve the puzzle as they lie, bruteturn
                    // beats nothing, records no row and puts back a row of an
                    // earlier arrangement: lay them back as they solved it.
                    if (m.LetzteZeilen == 0) {
                        for (int32_t p = 0; p < 9; ++p)
                            m.Feld->orientieren(p, 0);
                        for (int32_t p = 0; p < 9; ++p)
                            m.Feld->refreshPasszahl(p);
                    }
                    geloest = true;  // the pending calls return without going deeper
                    return;
                }
            } else {
                // A stop click or the closed window, let in by bruteturn's
                // message processing; the request stays set for the start button.
                for (int32_t i = 0; i < 9; ++i)
                    if (werte[i] == 0 && !geloest && !m.stoppAngefordert())
                        permutiere(i);
            }
            --ebene;
            werte[k] = 0;
        }
    };

    TSuche suche{*this};
    Feld->reset();
    Versuche = 0;
    if (BruteforceBeginnt)
        BruteforceBeginnt();
    // A dummy level: it leaves position 0 free, and its loop places number 1.
    suche.permutiere(0);
    if (!suche.geloest && stoppAngefordert())
        angehalten();
    return suche.geloest;
}
