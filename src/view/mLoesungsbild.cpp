// Drawing a solution small: the field's cells drawn full size, scaled down,
// the marks drawn after scaling so that they stay sharp.
#include "mLoesungsbild.h"

#include "mEindeutig.h"

#include <QPainter>

TZellbild loesungszelle(const TKartensatz& satz, TLage lage, const TAnsicht& ansicht)
{
    TZellbild zelle;
    for (int32_t s = 0; s < 4; ++s)
        zelle.Kanten[s] = satz.Karten[lage.Karte][kartenseite(lage, s)];
    zelle.Nummer = lage.Karte;
    zelle.Marke = lage.Drehung;
    figurenWie(zelle, ansicht);
    return zelle;
}

QImage loesungsbild(const TKartensatz& satz, const TLoesung& loesung, const std::array<bool, 12>& markiert,
                    int32_t groesse, const TAnsicht& ansicht)
{
    constexpr int Z = Zellgroesse;
    QImage bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int32_t p = 0; p < 9; ++p)
        zelleZeichnen(bild, QPoint((p % 3) * Z, (p / 3) * Z), loesungszelle(satz, loesung[p], ansicht));
    QImage klein = bild.scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&klein);
    p.setPen(QPen(Beruehrungsmarke, 4, Qt::SolidLine, Qt::FlatCap));
    // Along the middle of the edge the two cards share, short of the diagonals' ends.
    const double z = groesse / 3.0;
    for (int32_t i = 0; i < 12; ++i) {
        if (!markiert[i])
            continue;
        const TBeruehrung& b = Beruehrungen[i];
        const QPointF ecke((b.B % 3) * z, (b.B / 3) * z);  // top-left corner of the right or lower card
        const QPointF laengs = b.Waagrecht ? QPointF(0, z) : QPointF(z, 0);
        p.drawLine(ecke + 0.2 * laengs, ecke + 0.8 * laengs);
    }
    return klein;
}
