// "Neues Rätsel erzeugen …" in the menu "Optionen": the dialog, then the new
// set in the card editor as a change that can be undone there.
#include "mErzeugenDialog.h"
#include "mKartenEditor.h"
#include "mOplin.h"

void TOplin::miRaetselErzeugenClick()
{
    auto* dialog = new TErzeugenDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const TErzeugt& e = dialog->Ergebnis;
        logge(tr("Neues Rätsel erzeugt (%1, Seed %2): Schwierigkeit %3 von 10.")
                  .arg(dialog->cbSchwierigkeit->currentText(), dialog->edSeed->text())
                  .arg(e.Schwierigkeit.Grad));
        kartenEditor()->imKarten->aendern(e.Satz, tr("Neues Rätsel"));
    });
    dialog->open();
}
