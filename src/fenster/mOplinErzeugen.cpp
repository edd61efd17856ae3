// "Neues Rätsel erzeugen …" in the menu "Optionen": the dialog, from nothing
// or around the sides of the card editor's set, then the new set in the card
// editor as a change that can be undone there.
#include "mErzeugenDialog.h"
#include "mKartenEditor.h"
#include "mOplin.h"

void TOplin::miRaetselErzeugenClick()
{
    auto* dialog = new TErzeugenDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The sides to keep come from the editor's set, or the field's, which the editor would open with.
    const auto* editor = findChild<TKartenEditor*>();
    dialog->setVorlage(editor && editor->isVisible() ? editor->satz() : Spielfeld->Kartensatz);
    dialog->imSeiten->setAnsicht(figurenansicht());
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const TErzeugt& e = dialog->Ergebnis;
        logge((dialog->vorgabe() ? tr("Seiten ergänzt (%1, Seed %2): Schwierigkeit %3 von 10.")
                                 : tr("Neues Rätsel erzeugt (%1, Seed %2): Schwierigkeit %3 von 10."))
                  .arg(dialog->cbSchwierigkeit->currentText(), dialog->edSeed->text())
                  .arg(e.Schwierigkeit.Grad));
        kartenEditor()->imKarten->aendern(e.Satz, tr("Neues Rätsel"));
    });
    dialog->open();
}
