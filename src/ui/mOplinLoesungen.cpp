// The results of "alle Lösungen": the counts and every kept solution in the log, and browsing them on the field.
#include "mOplin.h"

#include "mFormat.h"

void TOplin::loesungenMelden()
{
    const TAlleLoesungen& l = Maschine.Loesungen;
    LoesungNr = 0;
    cbAlgorithmusChange();  // shows or hides the browser
    if (l.Anzahl == 0)
        return;  // the run says "Keine Lösung gefunden."
    logge(QStringLiteral("%1 Lösungen gefunden (%2 bis auf Drehung des ganzen Feldes).").arg(l.Anzahl).arg(l.BisAufDrehung));
    for (std::size_t i = 0; i < l.Liste.size(); ++i)
        logge(QStringLiteral("Lösung %1: %2").arg(i + 1).arg(loesungText(l.Liste[i])));
    if (l.Mehr)
        logge(QStringLiteral("Nur die ersten %1 sind aufgeführt.").arg(l.Liste.size()));
    loesungZeigen(0);
}

void TOplin::loesungZeigen(int32_t nr)
{
    const TAlleLoesungen& l = Maschine.Loesungen;
    if (nr < 0 || nr >= static_cast<int32_t>(l.Liste.size()))
        return;
    LoesungNr = nr;
    Maschine.legen(l.Liste[nr]);
    Spielfeld->drawfield();
    laLoesung->setText(QStringLiteral("Lösung %1 von %2").arg(nr + 1).arg(l.BisAufDrehung));
    btVorige->setEnabled(nr > 0);
    btNaechste->setEnabled(nr + 1 < static_cast<int32_t>(l.Liste.size()));
}

void TOplin::btVorigeClick() { loesungZeigen(LoesungNr - 1); }

void TOplin::btNaechsteClick() { loesungZeigen(LoesungNr + 1); }
