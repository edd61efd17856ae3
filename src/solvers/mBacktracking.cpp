// The recursive backtracking search: fills positions 0 to 8 with cards whose left and top sides fit.
#include "mSuchmaschine.h"

#include "mFeldabbild.h"
#include "mFeldmodell.h"

#include <array>
#include <type_traits>

namespace {

// The orientation of the card at d, and whether its left and top sides fit
// by its fits flags, on the field and on its compact copy.
int32_t drehung(const TFeldmodell& f, int32_t d) { return f.getKarte(d)->getDrehung(); }
int32_t drehung(const TFeldabbild& f, int32_t d) { return f.Drehung[d]; }
bool passtLinksUndOben(const TFeldmodell& f, int32_t d)
{
    const TKarte* karte = f.getKarte(d);
    return karte->getKante(0)->getPasst() && karte->getKante(1)->getPasst();
}
bool passtLinksUndOben(const TFeldabbild& f, int32_t d) { return (f.Passt[d] & 0b0011) == 0b0011; }

template <class TFeld>
struct TSuche {
    using TArt = TSuchmaschine::TSchritt::TArt;
    static constexpr bool AufDemFeld = std::is_same_v<TFeld, TFeldmodell>;

    TSuchmaschine& m;
    TFeld& feld;
    bool abbruch = false;  // stopped: every pending call returns at once
    bool zurueck = false;  // came back from a deeper place since the last step
    std::array<int64_t, 10> aufrufe{};  // calls of rekursiv by depth
    std::array<int64_t, 9> darunter{};  // tests made by the calls at a depth, theirs and those below them

    // A watched step on the field is described for the one who shows it.
    void beschreiben(TArt art, int32_t platz, int32_t platz2 = -1)
    {
        if constexpr (AufDemFeld) {
            if (m.zuschauend()) {
                TSuchmaschine::TSchritt& s = m.beschreiben(art, platz, platz2);
                s.Passt = art == TArt::Geprueft && passtLinksUndOben(feld, platz);
                s.Zurueck = zurueck;
            }
        }
    }

    // After a test or a swap. On the field each is a step that a watched run
    // shows and a stop ends; the copy only reports now and then, and checks
    // the step limit at its step. Ctrl+C and the limits end either; a stop
    // click ends only a watched run.
    bool schritt(uint32_t positionen)
    {
        if constexpr (AufDemFeld) {
            m.gesehen();
            abbruch = m.schrittGetan(positionen) || m.endeErzwungen();
            zurueck = false;
        } else {
            m.gesehen(feld);
            if (m.Versuche % 1024 == 0 || m.Versuche == m.Grenzen.Schritte) {
                m.melden();
                abbruch = m.endeErzwungen();
            }
        }
        return abbruch;
    }

    // Fills positions d..8 behind the placed positions 0..d-1; true once
    // position 9 is reached. Candidates are the card at d and, brought
    // forward by swaps, the cards behind it.
    bool rekursiv(int32_t d)
    {
        // The tree's profile, counted per call rather than per test: a call
        // at d+1 follows a fitting test at d, and the tests a call at d makes
        // itself or below it add up as it returns (see profil).
        ++aufrufe[d];
        feld.setAuswahl(d);
        if (d >= 9)
            return true;
        struct TZaehlung {
            TSuche& s;
            const int32_t d;
            const int64_t vorher;
            ~TZaehlung() { s.darunter[d] += s.m.Versuche - vorher; }
        } zaehlung{*this, d, m.Versuche};
        int32_t i = 1;  // the candidate attempt; positions 7 and 8 get exactly one
        do {
            const int32_t a = drehung(feld, d);
            do {
                // test: only the sides towards placed cards matter; borders always fit
                feld.refreshPasszahl(d);
                ++m.Versuche;
                beschreiben(TArt::Geprueft, d);
                if (schritt(1u << d))
                    return false;
                // go deeper; on success everything stays as it is
                const bool passt = passtLinksUndOben(feld, d);
                if (passt && rekursiv(d + 1))
                    return true;
                if (abbruch)
                    return false;
                if constexpr (AufDemFeld)
                    zurueck = zurueck || passt;
                // turn: after four turns the card is back where the attempt began
                feld.drehen(d);
            } while (drehung(feld, d) != a);
            // swap: from the second attempt on, bring in the next card from behind
            if (i > 1) {
                feld.tauschen(d, d + i);
                beschreiben(TArt::Hergeholt, d, d + i);
                if (schritt(1u << d | 1u << (d + i)))
                    return false;
            }
            ++i;
        } while (d + i < 9);
        return false;
    }

    // Tests at d: those made at d or below less those below d; fitting
    // tests at d: the calls at d + 1 they led to.
    TSuchbaum profil() const
    {
        TSuchbaum b;
        for (int32_t d = 0; d < 9; ++d) {
            b.Knoten[d] = darunter[d] - (d < 8 ? darunter[d + 1] : 0);
            b.Passend[d] = aufrufe[d + 1];
        }
        return b;
    }

    bool suche()
    {
        const bool gefunden = rekursiv(0);
        m.Suchbaum = profil();
        if (abbruch)
            m.angehalten();
        return gefunden;
    }
};

}  // namespace

bool TSuchmaschine::backtrackingSchrittweise()
{
    Feld->reset();
    Versuche = 0;
    Suchbaum = {};
    return TSuche<TFeldmodell>{*this, *Feld}.suche();
}

bool TSuchmaschine::backtracking()
{
    if (!ungestoert())
        return backtrackingSchrittweise();
    Feld->reset();
    Versuche = 0;
    Suchbaum = {};
    // Nothing comes in between the turns: the same search runs on a compact
    // copy, which then goes back onto the field.
    TFeldabbild kopie = TFeldabbild::lesen(*Feld);
    const bool gefunden = TSuche<TFeldabbild>{*this, kopie}.suche();
    kopie.schreiben(*Feld);
    return gefunden;
}
