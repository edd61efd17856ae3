// Watching step by step: holding a watched run before its next step, single
// steps, going back through the last steps shown, and each step's line in
// the status bar and the panel "Schritte".
#include "mOplin.h"

#include "mSchrittzeilen.h"

bool TOplin::gehalten() const { return GeschauteLaeufe > 0 && miAnhalten->isChecked(); }

void TOplin::miAnhaltenClick()
{
    if (miAnhalten->isChecked()) {
        Maschine.halten(true);
    } else {
        // Going on from the newest step, whichever the field shows.
        Zurueck = 0;
        zeitpunktZeigen();
        Maschine.halten(false);
    }
    haltenAktualisieren();
}

void TOplin::miEinzelschrittClick()
{
    if (gehalten() && Zurueck > 0) {
        // Forward through the steps already made.
        --Zurueck;
        zeitpunktZeigen();
    } else {
        miAnhalten->setChecked(true);
        Maschine.einzelschritt();
    }
    haltenAktualisieren();
}

void TOplin::miSchrittZurueckClick()
{
    if (!gehalten() || Zurueck + 1 >= static_cast<int32_t>(Zeitleiste.size()))
        return;
    ++Zurueck;
    zeitpunktZeigen();
    haltenAktualisieren();
}

void TOplin::miSchritteClick()
{
    if (miSchritte->isChecked()) {
        // Folded away, the list was left as it was: it gets the lines now.
        lbSchritte->clear();
        for (const QString& zeile : Zeilen)
            lbSchritte->addItem(zeile);
        lbSchritte->scrollToBottom();
    }
    dkSchritte->setVisible(miSchritte->isChecked());
}

void TOplin::schrittMerken()
{
    // Only a watched step comes here: an unwatched run makes no line at all.
    TGezeigterSchritt schritt{Spielfeld->gezeigt(), laTablepoints->text(),
                              schrittZeile(Maschine.Schritt, Spielfeld->Modell)};
    laSchritt->setText(schritt.Zeile);
    if (!schritt.Zeile.isEmpty()) {
        if (static_cast<int32_t>(Zeilen.size()) >= Schrittzeilen)
            Zeilen.pop_front();
        Zeilen.push_back(schritt.Zeile);
        if (!dkSchritte->isHidden()) {
            if (lbSchritte->count() >= Schrittzeilen)
                delete lbSchritte->takeItem(0);
            lbSchritte->addItem(schritt.Zeile);
            lbSchritte->scrollToBottom();
        }
    }
    if (static_cast<int32_t>(Zeitleiste.size()) >= Schrittzeilen)
        Zeitleiste.pop_front();
    Zeitleiste.push_back(std::move(schritt));
    Zurueck = 0;
    haltenAktualisieren();
}

void TOplin::zeitpunktZeigen()
{
    if (Zeitleiste.empty())
        return;
    const int32_t index = static_cast<int32_t>(Zeitleiste.size()) - 1 - Zurueck;
    const TGezeigterSchritt& schritt = Zeitleiste[static_cast<std::size_t>(index)];
    Spielfeld->zellenZeigen(schritt.Zellen, schritt.Summe);
    laSchritt->setText(schritt.Zeile);
    // The panel marks the line of the step shown, while it holds it.
    const int32_t zeile = lbSchritte->count() - 1 - Zurueck;
    if (Zurueck > 0 && zeile >= 0 && lbSchritte->item(zeile)->text() == schritt.Zeile) {
        lbSchritte->setCurrentRow(zeile);
        lbSchritte->scrollToItem(lbSchritte->item(zeile));
    } else {
        lbSchritte->setCurrentRow(-1);
    }
}

void TOplin::haltenAktualisieren()
{
    const bool zuschauen = Maschine.Optionen.Zuschauen;
    if (!zuschauen)
        miAnhalten->setChecked(false);
    miAnhalten->setEnabled(zuschauen);
    miEinzelschritt->setEnabled(zuschauen && GeschauteLaeufe > 0);
    miSchrittZurueck->setEnabled(gehalten() && Zurueck + 1 < static_cast<int32_t>(Zeitleiste.size()));
    laAngehalten->setVisible(miAnhalten->isChecked());
}
