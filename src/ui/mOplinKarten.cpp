// The card sets of the menu "Optionen": loading a set from a file and going
// back to the built-in one.
#include "mOplin.h"

#include <QFileDialog>

bool TOplin::kartenGesperrt()
{
    // A search or an estimate at work may lie beneath this handler; it must
    // not find other cards when it goes on.
    if (Beschaeftigt == 0 && btStarten->text() == QStringLiteral("Starten"))
        return false;
    const QString text = QStringLiteral("Während eine Suche läuft, können keine anderen Karten geladen werden.");
    logge(text);
    melden(text);
    return true;
}

void TOplin::kartensatzSetzen(const TKartensatz& satz, const QString& logzeile)
{
    setzeKartensatz(satz);
    Spielfeld->reset();
    Spielfeld->drawfield();
    logge(logzeile);
}

bool TOplin::kartenLaden(const QString& datei)
{
    if (kartenGesperrt())
        return false;
    QString fehler;
    const std::optional<TKartensatz> satz = TKartensatz::laden(datei, fehler);
    if (!satz) {
        logge(fehler);
        melden(fehler);
        return false;
    }
    kartensatzSetzen(*satz, QStringLiteral("Karten geladen aus „%1“.").arg(TKartensatz::anzeigename(datei)));
    return true;
}

void TOplin::miKartenLadenClick()
{
    if (kartenGesperrt())
        return;
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Karten laden"), QString(),
                                                       QStringLiteral("Kartensätze (*.json);;Alle Dateien (*)"));
    if (!datei.isEmpty())
        kartenLaden(datei);
}

void TOplin::miStandardkartenClick()
{
    if (!kartenGesperrt())
        kartensatzSetzen(TKartensatz::standard(), QStringLiteral("Standardkarten geladen."));
}
