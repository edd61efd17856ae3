// Comparing the searches from the menu "Ansicht": the race of the searches.
#include "mOplin.h"

#include "mWettlauf.h"

void TOplin::miWettlaufClick()
{
    // One race window at a time; it does not block, and the main window stays usable.
    if (auto* offen = findChild<TWettlauf*>(); offen && offen->isVisible()) {
        offen->raise();
        offen->activateWindow();
        return;
    }
    auto* wettlauf = new TWettlauf(
        [this] {
            return TWettlauf::TStart{Spielfeld->Kartensatz, Spielfeld->Modell.lagen(), tbGenauigkeit->value() * 2 + 12};
        },
        Maschine.Optionen.Tempo, this);
    wettlauf->setAttribute(Qt::WA_DeleteOnClose);
    wettlauf->show();
}
