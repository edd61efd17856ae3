// The field drawn large: every cell as vectors at the scale asked for.
#include "mFeldbild.h"

#include "mGanzSchreiben.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPainter>

QImage feldbild(const TSpielfeld& feld, int32_t faktor)
{
    if (faktor == 1)
        return feld.bild();
    constexpr int Z = Zellgroesse;
    QImage bild(Bildgroesse * faktor, Bildgroesse * faktor, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(faktor, faktor);
    for (int32_t pos = 0; pos < 9; ++pos) {
        p.save();
        p.translate((pos % 3) * Z, (pos / 3) * Z);
        zelleMalen(p, feld.zellbild(pos));
        p.restore();
    }
    // The frame the field draws round its picture: on the outermost pixels,
    // covering the two columns and rows beyond the cells.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, Bildgroesse - 1, Bildgroesse - 1));
    return bild;
}

bool bildSchreiben(const QString& datei, const QImage& bild, QString& fehler)
{
    QString grund;
    if (ganzSchreiben(datei, [&bild](QIODevice& d) { return bild.save(&d, "PNG"); }, grund))
        return true;
    fehler = QCoreApplication::translate("Feldbild", "Bild „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei "
                                                     "bleibt, wie sie war.")
                 .arg(zielname(datei), grund);
    return false;
}
