// The picture a field must show: every card drawn afresh as it lies now,
// from its stored data as the field's public accessors give it (feldzelle),
// and the black frame round the whole picture.
#pragma once

#include "mFeldbild.h"
#include "mSpielfeld.h"
#include "mZellbild.h"

#include <QPainter>

// The cards at the positions in markiert (bit p for position p) carry the
// frame of a watched step.
inline QImage frischesBild(const TSpielfeld& feld, uint32_t markiert = 0)
{
    QImage bild(TSpielfeld::Bildgroesse, TSpielfeld::Bildgroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int pos = 0; pos < 9; ++pos) {
        TZellbild zelle = feldzelle(feld, pos);
        zelle.Markiert = markiert >> pos & 1;
        zelleZeichnen(bild, {(pos % 3) * TSpielfeld::Zellgroesse, (pos / 3) * TSpielfeld::Zellgroesse}, zelle);
    }
    QPainter p(&bild);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRect(0, 0, TSpielfeld::Bildgroesse - 1, TSpielfeld::Bildgroesse - 1));
    return bild;
}

// The sum of the stored counts, as the label must show it.
inline int gespeicherteSumme(const TSpielfeld& feld)
{
    int summe = 0;
    for (int pos = 0; pos < 9; ++pos)
        summe += feld.getKarte(pos)->getPasszahl();
    return summe;
}
