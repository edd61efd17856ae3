// The handlers of the menus "Ansicht", "Optionen" and "Info", of the live
// display box and of the developer panel.
#include "mOplin.h"

#include "mErzeugenDialog.h"
#include "mKartenEditor.h"
#include "mUeber.h"
#include "mWettlauf.h"

// Qt turns a checkable item's check mark over before it reports the click,
// so in these handlers the check mark already holds the new state.

namespace {

// The about window, brought to the front if it is open, else a new one
// owned by the main window.
TUeber* ueberFenster(QWidget* besitzer)
{
    if (Ueber) {
        Ueber->activateWindow();
        Ueber->raise();
    } else {
        Ueber = new TUeber(besitzer);
    }
    return Ueber;
}

bool imFeld(int32_t pos) { return pos >= 0 && pos <= 8; }

}  // namespace

void TOplin::miUeberprogrammClick() { ueberFenster(this)->zeigeProgramm(); }

void TOplin::miAutorClick() { ueberFenster(this)->zeigeAutor(); }

void TOplin::miNummerClick()
{
    Spielfeld->setZeigeNummer(miNummer->isChecked());
    Spielfeld->drawfield();
}

void TOplin::miPasszahlClick()
{
    Spielfeld->setZeigePasszahl(miPasszahl->isChecked());
    Spielfeld->drawfield();
}

void TOplin::miSeitenClick()
{
    Spielfeld->setZeigeSeiten(miSeiten->isChecked());
    Spielfeld->drawfield();
}

void TOplin::miSymboleClick()
{
    Spielfeld->setZeigeSymbole(miSymbole->isChecked());
    figurenZeigen();
}

void TOplin::miFarbfehlsichtigClick()
{
    Spielfeld->setFarbfehlsichtig(miFarbfehlsichtig->isChecked());
    figurenZeigen();
}

TAnsicht TOplin::figurenansicht() const
{
    TAnsicht a;
    a.Symbole = Spielfeld->ZeigeSymbole;
    a.Farbfehlsichtig = Spielfeld->Farbfehlsichtig;
    return a;
}

void TOplin::figurenZeigen()
{
    Spielfeld->drawfield();
    for (TWettlauf* w : findChildren<TWettlauf*>())
        w->setAnsicht(figurenansicht());
    for (TKartenEditor* e : findChildren<TKartenEditor*>())
        e->setAnsicht(figurenansicht());
    for (TErzeugenDialog* d : findChildren<TErzeugenDialog*>())
        d->imSeiten->setAnsicht(figurenansicht());
}

void TOplin::miEntwicklerClick() { gbEntwickler->setVisible(miEntwickler->isChecked()); }

void TOplin::miZuschauenClick() { zuschauen(miZuschauen->isChecked(), Maschine.Optionen.Tempo); }

void TOplin::miTempoClick(QAction* eintrag) { zuschauen(Maschine.Optionen.Zuschauen, eintrag->data().toInt()); }

// Qt paints every window through its backing store, so a window is always
// double-buffered; the flag records the setting and changes no painting.
void TOplin::miDoublebufferedClick()
{
    DoubleBuffered = miDoublebuffered->isChecked();
    logge(DoubleBuffered ? tr("Aktiviere Doublebuffered.") : tr("Deaktiviere Doublebuffered."));
}

// Besides switching the message-processing option, this item sets the
// double buffering to its own state too; whichever item was used last decides.
void TOplin::miProcessClick()
{
    DoubleBuffered = miProcess->isChecked();
    logge(DoubleBuffered ? tr("Aktiviere application.processmessages.") : tr("Deaktiviere application.processmessages."));
}

// The live display forces the message processing on and locks the item;
// its own check mark comes back afterwards. The check mark is set directly,
// so neither a log line nor a change of double buffering follows.
void TOplin::cbAnzeigenClick()
{
    if (cbAnzeigen->isChecked()) {
        Spielfeld->setAktualisieren(true);
        ProcessGemerkt = miProcess->isChecked();
        miProcess->setChecked(true);
        miProcess->setEnabled(false);
    } else {
        Spielfeld->setAktualisieren(false);
        miProcess->setChecked(ProcessGemerkt);
        miProcess->setEnabled(true);
    }
}

// The developer buttons: one field operation each, on the selected card
// where they need one, and no redraw except from "drawfield()".

void TOplin::bt_dev_orientierenClick()
{
    if (const int32_t pos = Spielfeld->getAuswahl(); imFeld(pos))
        Spielfeld->orientieren(pos, 0);
    browserZeigen();
}

void TOplin::bt_dev_refreshPasszahlClick()
{
    if (const int32_t pos = Spielfeld->getAuswahl(); imFeld(pos))
        Spielfeld->refreshPasszahl(pos);
}

void TOplin::bt_dev_autoturnClick()
{
    autoturn();
    browserZeigen();
}

void TOplin::bt_dev_TablepointsClick() { Spielfeld->tablepoints(); }

void TOplin::bt_dev_drehenClick()
{
    if (const int32_t pos = Spielfeld->getAuswahl(); imFeld(pos))
        Spielfeld->drehen(pos);
    browserZeigen();
}

void TOplin::bt_dev_drawfieldClick() { Spielfeld->drawfield(); }
