// The card sets of the menu "Optionen": the card editor, loading a set from
// a file or a code and going back to the built-in one, and passing the set
// on as a code.
#include "mCode.h"
#include "mCodetext.h"
#include "mKartenEditor.h"
#include "mOplin.h"
#include "mTeilen.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

bool TOplin::kartenGesperrt()
{
    // A search or an estimate at work may lie beneath this handler; it must
    // not find other cards when it goes on.
    if (!laeuft())
        return false;
    const QString text = tr("Während eine Suche läuft, können keine anderen Karten geladen werden.");
    logge(text);
    melden(text);
    return true;
}

void TOplin::kartensatzSetzen(const TKartensatz& satz, const QString& logzeile)
{
    Spielfeld->setKartensatz(satz);
    Kartendatei.clear();  // kartenLaden names its file afterwards
    Spielfeld->reset();
    spielNeuBeginnen();
    Spielfeld->drawfield();
    Maschine.Loesungen = {};  // of the old set
    browserZeigen();
    logge(logzeile);
    einstellungenSichern();
}

bool TOplin::kartenLaden(const QString& datei)
{
    if (kartenGesperrt())
        return false;
    QString fehler;
    const std::optional<TKartensatz> satz = kartenangabeLaden(datei, fehler);
    if (!satz) {
        logge(fehler);
        melden(fehler);
        return false;
    }
    if (istCodeangabe(datei)) {
        kartensatzSetzen(*satz, tr("Karten aus dem Code „%1“ geladen.").arg(code(*satz)));
        Kartendatei = QLatin1String(Codeschema) + code(*satz);
        return true;
    }
    kartensatzSetzen(*satz, tr("Karten geladen aus „%1“.").arg(TKartensatz::anzeigename(datei)));
    Kartendatei = datei;
    if (datei != QLatin1String("-"))
        kartendateiBenutzt(QFileInfo(datei).absoluteFilePath());
    return true;
}

void TOplin::miKartenBearbeitenClick() { kartenEditor(); }

TKartenEditor* TOplin::kartenEditor()
{
    // One editor at a time; it does not block, like the other windows.
    if (auto* offen = findChild<TKartenEditor*>(); offen && offen->isVisible()) {
        offen->raise();
        offen->activateWindow();
        return offen;
    }
    auto* editor = new TKartenEditor(
        Spielfeld->Kartensatz,
        [this](const TKartensatz& satz) {
            if (kartenGesperrt())
                return false;
            kartensatzSetzen(satz, tr("Karten aus dem Karteneditor übernommen."));
            return true;
        },
        this);
    editor->LetzteDatei = &LetzteKartendatei;
    editor->setAnsicht(figurenansicht());
    connect(editor, &TKartenEditor::dateiBenutzt, this, &TOplin::kartendateiBenutzt);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    return editor;
}

void TOplin::miKartenLadenClick()
{
    if (kartenGesperrt())
        return;
    const QString datei = QFileDialog::getOpenFileName(this, tr("Karten laden"), LetzteKartendatei,
                                                       QCoreApplication::translate("Kartensatz", TKartensatz::Oeffnenfilter));
    if (!datei.isEmpty())
        kartenLaden(datei);
}

void TOplin::miStandardkartenClick()
{
    if (!kartenGesperrt())
        kartensatzSetzen(TKartensatz::standard(), tr("Standardkarten geladen."));
}

void TOplin::kartendateiBenutzt(const QString& datei)
{
    LetzteKartendatei = datei;
    Zuletzt.removeAll(datei);
    Zuletzt.prepend(datei);
    while (Zuletzt.size() > ZuletztHoechstens)
        Zuletzt.removeLast();
    zuletztZeigen();
    einstellungenSichern();
}

void TOplin::miRaetselTeilenClick()
{
    auto* dialog = new TTeilenDialog(Spielfeld->Kartensatz, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TOplin::miRaetselAusCodeClick()
{
    if (kartenGesperrt())
        return;
    auto* dialog = new TCodeDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Later: drawing the field lets messages in, and the dialog, closing,
    // must not be deleted among them while it still reports.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (const std::optional<TKartensatz> satz = dialog->Satz)
            QMetaObject::invokeMethod(
                this, [this, satz] { kartenLaden(QLatin1String(Codeschema) + code(*satz)); }, Qt::QueuedConnection);
    });
    dialog->open();
}
