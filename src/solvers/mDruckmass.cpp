// The measures of the printed card page.
#include "mDruckmass.h"

#include <algorithm>
#include <cmath>

// Computes in millimetres how the nine cards and the title share a page's area. The block grows by
// three for each millimetre of card edge, so groessteKartenCm can take off the block of zero-size
// cards and divide by three. ersteSeiteAufteilen then says whether the title still fits, and an
// empty box makes the search try a smaller card.
QSizeF kartenblock(double karte)
{
    using namespace Druckmass;
    return {3 * karte + 2 * Spalt + 2 * Markenband, 3 * karte + 2 * Spalt + Markenband + Nummernband};
}

TErsteSeite ersteSeiteAufteilen(QSizeF flaeche, double karte)
{
    using namespace Druckmass;
    const QSizeF block = kartenblock(karte);
    const double frei = flaeche.height() - block.height();
    if (frei >= Titelhoehe + Titelabstand)
        return {QRectF(0, 0, flaeche.width(), Titelhoehe), true,
                QPointF((flaeche.width() - block.width()) / 2, Titelhoehe + Titelabstand + (frei - Titelhoehe - Titelabstand) / 2)};
    const QPointF anfang((flaeche.width() - block.width()) / 2, frei / 2);
    const double daneben = anfang.x() - Titelabstand;
    if (daneben < Titelbreite)
        return {QRectF(), false, anfang};
    return {QRectF(0, 0, daneben, flaeche.height()), false, anfang};
}

TDruckflaeche a4Flaeche()
{
    return {QSizeF(210 - 2 * Druckmass::Rand, 297 - 2 * Druckmass::Rand), QStringLiteral("A4")};
}

double groessteKartenCm(QSizeF flaecheMm)
{
    const QSizeF ohneKarten = kartenblock(0);
    // A4 leaves 200 by 287 mm: (200 - 17.5) / 3 = 60.8 against (287 - 18.25) / 3 = 89.6, so the
    // width decides and the result is 6.0 cm.
    const double mm = std::min(flaecheMm.width() - ohneKarten.width(), flaecheMm.height() - ohneKarten.height()) / 3;
    // In whole millimetres, with room for the title above or beside the cards.
    double groesste = std::floor(mm);
    while (groesste > 0 && ersteSeiteAufteilen(flaecheMm, groesste).Titel.isEmpty())
        groesste -= 1;
    return groesste / 10;
}
