// The texts of the hint and of the held cards.
#include "mTipptexte.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Tipp of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Tipp)
};

QString keineMitFesten() { return TText::tr("Mit den festgehaltenen Karten gibt es keine Lösung."); }

}  // namespace

QString tippText(const TTipp& tipp)
{
    switch (tipp.Ergebnis) {
    case TTipp::Setzen:
        return TText::tr("Tipp: Karte %1 gehört auf Platz %2, %3.")
            .arg(tipp.Karte)
            .arg(tipp.Platz)
            .arg(tipp.Drehung == 0 ? TText::tr("ungedreht")
                                   : TText::tr("um %1° gedreht").arg(90 * tipp.Drehung));
    case TTipp::Geloest:
        return TText::tr("Das Rätsel ist gelöst.");
    case TTipp::Unloesbar:
        return TText::tr("Dieses Rätsel hat keine Lösung.");
    case TTipp::KeineMitFesten:
        break;
    }
    return keineMitFesten();
}

QString tippZeile(const TTipp& tipp)
{
    if (tipp.Ergebnis != TTipp::Setzen)
        return tippText(tipp);
    return TText::tr("Karte %1 auf Platz %2, Lage %3").arg(tipp.Karte).arg(tipp.Platz).arg(tipp.Drehung);
}

QString festgehaltenText(int64_t loesungen)
{
    if (loesungen == 0)
        return keineMitFesten();
    if (loesungen == 1)
        return TText::tr("1 Lösung passt zu den festgehaltenen Karten.");
    return TText::tr("%1 Lösungen passen zu den festgehaltenen Karten.").arg(loesungen);
}
