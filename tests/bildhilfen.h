// The picture a field must show: every card drawn afresh as it lies now,
// from its stored data, and the black frame round the whole picture.
#pragma once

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
        const TKarte& karte = *feld.getKarte(pos);
        TZellbild zelle;
        for (int s = 0; s < 4; ++s) {
            const TKante& kante = *karte.getKante(s);
            zelle.Kanten[s] = {kante.getFigur(), kante.getHaelfte()};
            zelle.Schattiert[s] = feld.ZeigeSeiten && kante.getPasst();
        }
        zelle.Gewaehlt = pos == feld.Auswahl;
        zelle.Marke = karte.getDrehung();
        zelle.Passzahl = feld.ZeigePasszahl ? karte.getPasszahl() : -1;
        zelle.Nummer = feld.ZeigeNummer ? karte.getNummer() : -1;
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
