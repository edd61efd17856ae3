// Comparing the searches from the menu "Ansicht": the race of the searches
// and the comparison with its table and charts.
#include "mOplin.h"

#include "mVergleichsfenster.h"
#include "mWettlauf.h"

namespace {

// The open window of that kind brought to the front; none: nullptr.
template <class TFenster>
bool nachVorn(QObject* besitzer)
{
    auto* offen = besitzer->findChild<TFenster*>();
    if (!offen || !offen->isVisible())
        return false;
    offen->raise();
    offen->activateWindow();
    return true;
}

}  // namespace

void TOplin::miWettlaufClick()
{
    // One race window at a time; it does not block, and the main window stays usable.
    if (nachVorn<TWettlauf>(this))
        return;
    auto* wettlauf = new TWettlauf(
        [this] {
            return TWettlauf::TStart{Spielfeld->Kartensatz, Spielfeld->Modell.lagen(), tbGenauigkeit->value() * 2 + 12};
        },
        Maschine.Optionen.Tempo, this);
    wettlauf->setAnsicht(figurenansicht());
    wettlauf->setAttribute(Qt::WA_DeleteOnClose);
    wettlauf->show();
}

void TOplin::miVergleichenClick()
{
    if (nachVorn<TVergleichsfenster>(this))
        return;
    auto* vergleich = new TVergleichsfenster(
        [this] {
            TVergleichsauftrag a;
            a.Satz = Spielfeld->Kartensatz;
            a.Start = Spielfeld->Modell.lagen();
            a.Ziel = tbGenauigkeit->value() * 2 + 12;
            return a;
        },
        Startseed, this);
    vergleich->LetzterOrdner = &Vergleichsordner;
    vergleich->setAttribute(Qt::WA_DeleteOnClose);
    vergleich->show();
}
