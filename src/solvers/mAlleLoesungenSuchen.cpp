// The complete search as a search of the engine: progress, the stop request, the first solution laid.
#include "mSuchmaschine.h"

#include "mNachrichten.h"
#include "mSpielfeld.h"

void TSuchmaschine::alleLoesungenSuchen()
{
    Versuche = 0;
    // Every so many cards laid, as the brute force does once per arrangement:
    // pending messages when the option is set, the progress, the stop check.
    Loesungen = alleLoesungen(Feld->Kartensatz, [this](int64_t knoten, int64_t loesungen) {
        Versuche = knoten;
        notiere(loesungen > 0 ? 36 : -1);
        if (Optionen.Nachrichten)
            nachrichtenVerarbeiten();
        melden();
        return stoppAngefordert();
    });
    Versuche = Loesungen.Knoten;
    if (Loesungen.Gestoppt)
        angehalten();
    if (!Loesungen.Liste.empty()) {
        legen(Loesungen.Liste.front());
        notiere(36);
    }
}

void TSuchmaschine::legen(const TLoesung& loesung)
{
    for (int32_t p = 0; p < 9; ++p)
        Feld->setKarte(p, loesung[p].Karte);
    for (int32_t p = 0; p < 9; ++p)
        Feld->orientieren(p, loesung[p].Drehung);
    for (int32_t p = 0; p < 9; ++p)
        Feld->refreshPasszahl(p);
}
