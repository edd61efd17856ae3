// The playing field's view side: drawing the cells into the field's picture
// and turning mouse presses and releases into selecting, turning, swapping.
#include "mSpielfeld.h"

#include "mFarbe.h"
#include "mFuellen.h"
#include "mNachrichten.h"
#include "mSchrift.h"

#include <QMouseEvent>
#include <QPainter>

uint32_t farbe(int32_t figur)
{
    switch (figur) {
    case 1: return 0x0000FF;  // red
    case 2: return 0xFF0000;  // blue
    case 3: return 0x00FF00;  // bright green
    default: return 0x00DAFF; // golden yellow, also for figure 0
    }
}

const char* kopfFuss(int32_t haelfte) { return haelfte == 1 ? "Kopf" : "Fuss"; }

namespace {

constexpr int Z = TSpielfeld::Zellgroesse;

// Per side: seed of the shading fill, the orientation mark, the half text.
struct Seitenpunkte {
    QPoint saat;
    QPoint markeVon, markeBis;
    QPoint text;
};
constexpr Seitenpunkte Seiten[4] = {
    {{10, 83}, {0, 83}, {20, 83}, {10, 70}},       // left
    {{83, 20}, {83, 0}, {83, 20}, {58, 20}},       // top
    {{100, 83}, {146, 83}, {166, 83}, {100, 70}},  // right
    {{83, 100}, {83, 146}, {83, 166}, {58, 130}},  // bottom
};

// Texts are placed by their top-left corner.
void schreibe(QPainter& p, QPoint oben_links, const QString& text)
{
    p.drawText(QRect(oben_links, QSize(Z, Z)), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

void TSpielfeld::drawkarte(int32_t pos)
{
    // Every card drawing lets waiting input through, also in the middle of a search.
    nachrichtenVerarbeiten();

    const TKarte& karte = *Karten[pos];
    const bool gewaehlt = pos == Auswahl;
    const QPoint o((pos % 3) * Z, (pos / 3) * Z);
    {
        QPainter p(&Bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(bgrFarbe(gewaehlt ? 0xFFF0F0 : 0xFFFFFF));
        p.drawRect(QRect(o, QSize(Z, Z)));
        p.drawLine(o, o + QPoint(Z, Z));
        p.drawLine(o + QPoint(Z, 0), o + QPoint(0, Z));
    }
    if (ZeigeSeiten) {
        const QRgb schattierung = bgrZuRgb(gewaehlt ? 0xFFBFBF : 0xCFCFCF);
        for (int s = 0; s < 4; ++s)
            if (karte.Kanten[s]->Passt)
                fuellen(Bild, o.x() + Seiten[s].saat.x(), o.y() + Seiten[s].saat.y(), schattierung);
    }
    QPainter p(&Bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    const Seitenpunkte& marke = Seiten[karte.Drehung];
    p.drawLine(o + marke.markeVon, o + marke.markeBis);

    p.setFont(verdana(24, true));
    for (int s = 0; s < 4; ++s) {
        const TKante& kante = *karte.Kanten[s];
        p.setPen(bgrFarbe(farbe(kante.Figur)));
        schreibe(p, o + Seiten[s].text, QString::fromLatin1(kopfFuss(kante.Haelfte)));
    }
    p.setFont(verdana(23, true));
    p.setPen(Qt::black);
    if (ZeigePasszahl)
        schreibe(p, o + QPoint(76, 88), QString::number(karte.Passzahl));
    if (ZeigeNummer)
        schreibe(p, o + QPoint(5, 0), QString::number(karte.Nummer));
    // The 3-pixel outline reaches one pixel beyond the cell on every side.
    update(QRect(o - QPoint(1, 1), QSize(Z + 3, Z + 3)));
}

void TSpielfeld::drawfield()
{
    for (int32_t pos = 0; pos < 9; ++pos) {
        refreshPasszahl(pos);
        drawkarte(pos);
    }
    tablepoints();
}

void TSpielfeld::rahmenZeichnen()
{
    QPainter p(&Bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Qt strokes the right and bottom sides on x = width and y = height;
    // one pixel further in, the 3-pixel pen covers the last two pixel
    // columns and rows, which belong to no cell.
    p.drawRect(QRect(0, 0, Bildgroesse - 1, Bildgroesse - 1));
    update();
}

void TSpielfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Bild);
}

void TSpielfeld::SpielfeldMouseDown(int32_t x, int32_t y)
{
    const int32_t p = positionVon(x, y);
    if (p == Auswahl && p >= 0 && p <= 8)
        drehen(p);
    Auswahl = p;
    drawfield();
}

void TSpielfeld::SpielfeldMouseUp(int32_t x, int32_t y)
{
    const int32_t p = positionVon(x, y);
    if (p != Auswahl)
        tauschen(Auswahl, p);
    Auswahl = p;
    drawfield();
}

// Qt keeps the pointer grabbed after a press, so the release arrives here
// wherever it happens, in this widget's coordinates.
void TSpielfeld::mousePressEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    SpielfeldMouseDown(punkt.x(), punkt.y());
}

void TSpielfeld::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    SpielfeldMouseUp(punkt.x(), punkt.y());
}
