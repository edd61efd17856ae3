// The results of "alle Lösungen": the counts and every kept solution in the
// log, and browsing them on the field while the field shows one of them.
#include "mOplin.h"

#include "mFormat.h"

void TOplin::loesungenMelden()
{
    const TAlleLoesungen& l = Maschine.Loesungen;
    LoesungNr = 0;
    if (l.Anzahl > 0) {
        logge(tr("%1 Lösungen gefunden (%2 bis auf Drehung des ganzen Feldes).").arg(l.Anzahl).arg(l.BisAufDrehung));
        for (std::size_t i = 0; i < l.Liste.size(); ++i)
            logge(tr("Lösung %1: %2").arg(i + 1).arg(loesungText(l.Liste[i])));
        if (l.Mehr)
            logge(tr("Nur die ersten %1 sind aufgeführt.").arg(l.Liste.size()));
    }
    // Without a solution the run says "Keine Lösung gefunden." and there is nothing to browse.
    loesungZeigen(0);
    browserZeigen();
}

void TOplin::loesungZeigen(int32_t nr)
{
    const TAlleLoesungen& l = Maschine.Loesungen;
    if (nr < 0 || nr >= static_cast<int32_t>(l.Liste.size()))
        return;
    LoesungNr = nr;
    Maschine.legen(l.Liste[nr]);
    Spielfeld->drawfield();
    loesungsnummerZeigen();
    btVorige->setEnabled(nr > 0);
    btNaechste->setEnabled(nr + 1 < static_cast<int32_t>(l.Liste.size()));
}

void TOplin::loesungsnummerZeigen()
{
    laLoesung->setText(tr("Lösung %1 von %2").arg(LoesungNr + 1).arg(Maschine.Loesungen.BisAufDrehung));
}

bool TOplin::zeigtLoesung() const
{
    // A stopped search has not reported its solutions.
    const std::vector<TLoesung>& liste = Maschine.Loesungen.Liste;
    if (Maschine.Loesungen.Gestoppt || LoesungNr < 0 || LoesungNr >= static_cast<int32_t>(liste.size()))
        return false;
    for (int32_t p = 0; p < 9; ++p) {
        const TKarte* karte = Spielfeld->getKarte(p);
        if (TLage{karte->getNummer(), karte->getDrehung()} != liste[LoesungNr][p])
            return false;
    }
    return true;
}

void TOplin::browserZeigen()
{
    const bool zeigen = cbAlgorithmus->currentIndex() == 4 && zeigtLoesung();
    laLoesung->setVisible(zeigen);
    btVorige->setVisible(zeigen);
    btNaechste->setVisible(zeigen);
}

void TOplin::btVorigeClick() { loesungZeigen(LoesungNr - 1); }

void TOplin::btNaechsteClick() { loesungZeigen(LoesungNr + 1); }
