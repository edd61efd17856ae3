// The complete search as a search of the engine: progress, the stop request,
// the first solution laid; watched, the same search laid out card by card.
#include "mSuchmaschine.h"

#include "mNachrichten.h"
#include "mFeldmodell.h"

#include <algorithm>
#include <climits>

void TSuchmaschine::alleLoesungenSuchen()
{
    Versuche = 0;
    if (zuschauend()) {
        alleLoesungenSchrittweise();
        return;
    }
    // Every so many cards laid, as the brute force does once per arrangement:
    // pending messages when the option is set, the progress, the stop check.
    // With a step limit below that, at the limit itself.
    constexpr int64_t Takt = 1 << 16;
    const int64_t takt = Grenzen.Schritte > 0 && Grenzen.Schritte < Takt ? Grenzen.Schritte : Takt;
    Loesungen = alleLoesungen(
        Feld->Kartensatz, Festgehalten,
        [this](int64_t knoten, int64_t) {
            Versuche = knoten;
            if (Optionen.Nachrichten)
                nachrichtenVerarbeiten();
            melden();
            return stoppAngefordert();
        },
        takt);
    Versuche = Loesungen.Knoten;
    Suchbaum = Loesungen.Baum;
    if (Loesungen.Gestoppt)
        angehalten();
    if (!Loesungen.Liste.empty()) {
        legen(Loesungen.Liste.front());
        gesehen();
    }
}

void TSuchmaschine::alleLoesungenSchrittweise()
{
    // The plain depth-first search over the positions in reading order: at
    // each position every free card, lowest number first, in every
    // orientation, deeper where its left and top sides fit; at a held
    // position only the held card as it is held, and a held card nowhere
    // else. It meets the solutions in the order the counting search lists
    // them, and shows each card it lays, turns and takes back.
    struct TSuche {
        TSuchmaschine& m;
        TFeldmodell& feld;
        TAlleLoesungen& e;
        const TFestgehalten& fest;
        const bool ohneFeste = keineFestgehalten(fest);
        std::array<bool, 9> gehalten{};  // by card number
        bool halt = false;
        bool zurueck = false;  // came back from a deeper place since the last step

        // A watched step is described for the one who shows it.
        void beschreiben(TSuchmaschine::TSchritt::TArt art, int32_t platz, int32_t platz2 = -1)
        {
            if (!m.zuschauend())
                return;
            TSuchmaschine::TSchritt& s = m.beschreiben(art, platz, platz2);
            s.Zurueck = zurueck;
            if (art == TSuchmaschine::TSchritt::TArt::Geprueft) {
                s.Passt = passt(platz);
                s.Beste = s.Passt && platz == 8 ? static_cast<int32_t>(std::min<int64_t>(e.Anzahl + 1, INT32_MAX)) : -1;
            }
        }
        bool passt(int32_t d) const
        {
            const TKarte* karte = feld.getKarte(d);
            return karte->getKante(0)->getPasst() && karte->getKante(1)->getPasst();
        }

        // Before a step: pending messages when the option is set, the stop check.
        bool anhalten()
        {
            if (m.Optionen.Nachrichten)
                nachrichtenVerarbeiten();
            halt = halt || m.stoppAngefordert();
            return halt;
        }
        bool gezeigt(uint32_t positionen)
        {
            m.gesehen();
            halt = m.schrittGetan(positionen) || halt;
            zurueck = false;
            return halt;
        }

        void loesungMerken()
        {
            TLoesung l;
            for (int32_t p = 0; p < 9; ++p)
                l[p] = {feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
            ++e.Anzahl;
            // The representatives have their centre card in orientation 0;
            // with cards held, every solution is one of its own.
            if ((!ohneFeste || l[4].Drehung == 0) && static_cast<int32_t>(e.Liste.size()) < TAlleLoesungen::Listengrenze)
                e.Liste.push_back(l);
        }

        void rekursiv(int32_t d)
        {
            if (d == 9) {
                loesungMerken();
                return;
            }
            for (int32_t k = 0; k < 9; ++k) {
                if (fest[d] ? k != fest[d]->Karte : gehalten[k])
                    continue;
                int32_t j = d;  // where card k lies, if it is still free
                while (j < 9 && feld.getKarte(j)->getNummer() != k)
                    ++j;
                if (j == 9)
                    continue;
                const int32_t alt = feld.getKarte(j)->getDrehung();
                // lay: bring the card to d
                if (j != d) {
                    if (anhalten())
                        return;
                    feld.tauschen(d, j);
                    beschreiben(TSuchmaschine::TSchritt::TArt::Hergeholt, d, j);
                    if (gezeigt(1u << d | 1u << j))
                        return;
                }
                for (int32_t r = 0; r < 4; ++r) {
                    if (fest[d] && r != fest[d]->Drehung)
                        continue;
                    // turn, test, go deeper where the sides towards laid cards fit
                    if (anhalten())
                        return;
                    feld.orientieren(d, r);
                    ++m.Versuche;
                    ++m.Suchbaum.Knoten[d];
                    beschreiben(TSuchmaschine::TSchritt::TArt::Geprueft, d);
                    if (gezeigt(1u << d))
                        return;
                    const bool weiter = passt(d);
                    m.Suchbaum.Passend[d] += weiter;
                    if (weiter)
                        rekursiv(d + 1);
                    if (halt)
                        return;
                    zurueck = zurueck || (weiter && d < 8);
                }
                // take back: the card in its old orientation to its old place
                if (anhalten())
                    return;
                feld.orientieren(d, alt);
                if (j != d)
                    feld.tauschen(d, j);
                beschreiben(TSuchmaschine::TSchritt::TArt::Zurueckgelegt, d, j);
                if (gezeigt(1u << d | 1u << j))
                    return;
            }
        }
    };

    Loesungen = {};
    Suchbaum = {};
    TSuche suche{*this, *Feld, Loesungen, Festgehalten};
    for (const std::optional<TLage>& f : Festgehalten)
        if (f)
            suche.gehalten[f->Karte] = true;
    suche.rekursiv(0);
    Loesungen.Knoten = Versuche;
    Loesungen.Baum = Suchbaum;
    Loesungen.Gestoppt = suche.halt;
    Loesungen.BisAufDrehung = suche.ohneFeste ? Loesungen.Anzahl / 4 : Loesungen.Anzahl;
    Loesungen.Mehr = suche.halt ? static_cast<int32_t>(Loesungen.Liste.size()) == TAlleLoesungen::Listengrenze
                                : Loesungen.BisAufDrehung > static_cast<int64_t>(Loesungen.Liste.size());
    if (suche.halt) {
        angehalten();
        return;  // the field stays as the last step showed it
    }
    if (!Loesungen.Liste.empty())
        legen(Loesungen.Liste.front());
}

void TSuchmaschine::legen(const TLoesung& loesung) { Feld->legen(loesung); }
