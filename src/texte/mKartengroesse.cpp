// The message for a printed card size that does not fit.
#include "mKartengroesse.h"

#include "mSprache.h"

#include <QCoreApplication>

namespace {

// The context of the printed texts.
struct Drucken {
    Q_DECLARE_TR_FUNCTIONS(Drucken)
};

}  // namespace

QString kartengroesseFehler(double kartenCm, const TDruckflaeche& flaeche)
{
    const double hoechstens = groessteKartenCm(flaeche.Mm);
    if (kartenCm >= KleinsteKartenCm && kartenCm <= hoechstens)
        return {};
    // The size as given, the bounds with one decimal: "7,25", "6,0" in German.
    const QLocale zahlen = sprachLocale();
    const QString kleinste = zahlen.toString(KleinsteKartenCm, 'f', 1);
    if (hoechstens < KleinsteKartenCm)
        return Drucken::tr("Auf einer Seite %1 haben neun Karten von mindestens %2 cm keinen Platz.")
            .arg(flaeche.Papier, kleinste);
    return Drucken::tr("Karten von %1 cm: auf einer Seite %2 sind %3 bis %4 cm möglich.")
        .arg(zahlen.toString(kartenCm, 'g', QLocale::FloatingPointShortest), flaeche.Papier, kleinste,
             zahlen.toString(hoechstens, 'f', 1));
}
