// The texts of the hint and of the held cards.
#include "mTipptexte.h"

namespace {

// Shared by tippText and festgehaltenText, so that both say it in the same words.
const QString KeineMitFesten = QStringLiteral("Mit den festgehaltenen Karten gibt es keine Lösung.");

}  // namespace

// The numbers are shown as stored: cards and positions count from 0, and Drehung 3 reads as 270°.
QString tippText(const TTipp& tipp)
{
    switch (tipp.Ergebnis) {
    case TTipp::Setzen:
        return QStringLiteral("Tipp: Karte %1 gehört auf Platz %2, %3.")
            .arg(tipp.Karte)
            .arg(tipp.Platz)
            .arg(tipp.Drehung == 0 ? QStringLiteral("ungedreht")
                                   : QStringLiteral("um %1° gedreht").arg(90 * tipp.Drehung));
    case TTipp::Geloest:
        return QStringLiteral("Das Rätsel ist gelöst.");
    case TTipp::Unloesbar:
        return QStringLiteral("Dieses Rätsel hat keine Lösung.");
    case TTipp::KeineMitFesten:
        break;
    }
    // KeineMitFesten leaves the switch by its break and ends here, so every path returns a text.
    return KeineMitFesten;
}

QString tippZeile(const TTipp& tipp)
{
    // Only a placement has a short form; the other outcomes borrow the full sentence.
    if (tipp.Ergebnis != TTipp::Setzen)
        return tippText(tipp);
    return QStringLiteral("Karte %1 auf Platz %2, Lage %3").arg(tipp.Karte).arg(tipp.Platz).arg(tipp.Drehung);
}

QString festgehaltenText(int64_t loesungen)
{
    if (loesungen == 0)
        return KeineMitFesten;
    // One solution needs the singular noun and verb.
    if (loesungen == 1)
        return QStringLiteral("1 Lösung passt zu den festgehaltenen Karten.");
    return QStringLiteral("%1 Lösungen passen zu den festgehaltenen Karten.").arg(loesungen);
}
