// The brute-force search: every arrangement of the nine cards, each with its best orientations.
#include "mOplin.h"

#include <array>

void TOplin::bruteforce()
{
    // The state of one search, shared by all nested permutiere calls.
    struct TSuche {
        TOplin& o;
        std::array<int32_t, 9> werte{};  // number placed at each position, 1..8; 0: free (card 0 goes there)
        int32_t ebene = -1;              // the number placed last
        int32_t zaehler = 0;             // complete arrangements laid out before the current one
        bool geloest = false;            // an arrangement reached 36

        // A stop click or the closed window, let in by bruteturn's message
        // processing; the request stays set for the start button to see.
        bool angehalten() const { return o.Stopp || o.Beenden; }

        // Places the next number at position k and goes on from there.
        void permutiere(int32_t k)
        {
            werte[k] = ++ebene;
            if (ebene == 8) {
                o.laFortschritt->setText(QStringLiteral("Permutationen: ") + QString::number(zaehler));
                ++zaehler;
                for (int32_t p = 0; p < 9; ++p)
                    o.Spielfeld->setKarte(p, werte[p]);
                if (o.bruteturn() == 36) {
                    geloest = true;  // the pending calls return without going deeper
                    return;
                }
            } else {
                for (int32_t i = 0; i < 9; ++i)
                    if (werte[i] == 0 && !geloest && !angehalten())
                        permutiere(i);
            }
            --ebene;
            werte[k] = 0;
        }
    };

    TSuche suche{*this};
    Spielfeld->reset();
    laFortschritt->setVisible(true);
    // A dummy level: it leaves position 0 free, and its loop places number 1.
    suche.permutiere(0);
    Versuche = suche.zaehler;
}
