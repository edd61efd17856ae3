// Drawing one cell: the field's cards and the card editor's, in pixels or as
// vectors at any scale, from the same points, pens and fonts.
#include "mZellbild.h"

#include "mFarbe.h"
#include "mFuellen.h"
#include "mSchrift.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int Z = Zellgroesse;

// Per side: the corners its triangle shares with the outline, the seed of
// the picture's shading fill, the orientation mark, the half text.
struct Seitenpunkte {
    QPoint ecke1, ecke2;
    QPoint saat;
    QPoint markeVon, markeBis;
    QPoint text;
};
constexpr Seitenpunkte Seiten[4] = {
    {{0, 0}, {0, Z}, {10, 83}, {0, 83}, {20, 83}, {10, 70}},       // left
    {{0, 0}, {Z, 0}, {83, 20}, {83, 0}, {83, 20}, {58, 20}},       // top
    {{Z, 0}, {Z, Z}, {100, 83}, {146, 83}, {166, 83}, {100, 70}},  // right
    {{0, Z}, {Z, Z}, {83, 100}, {83, 146}, {83, 166}, {58, 130}},  // bottom
};

QColor hintergrund(const TZellbild& zelle) { return bgrFarbe(zelle.Gewaehlt ? 0xFFF0F0 : 0xFFFFFF); }
uint32_t schattierung(const TZellbild& zelle) { return zelle.Gewaehlt ? 0xFFBFBF : 0xCFCFCF; }

// A pinned card's mark: in the top triangle right of the half's text, its
// ring (one pixel beyond the radius) clear of the diagonal and of the frames.
constexpr QPoint Nadelmitte{141, 14};
constexpr int Nadelradius = 6;

// The printed layout: the words of the halves and the small number placed
// by the box their ink takes, unhinted, so that a printer or a PDF at any
// size lays them as the metrics say. A word keeps Abstand from the
// orientation mark's inner end and Freiraum from the middle of a diagonal
// (whose pen is 3 wide).
constexpr double Markenende = 20;  // how far the orientation mark reaches in from the border
constexpr double Abstand = 4;
constexpr double Freiraum = 1.5 + 2.5;

// The small number's ink: left in the top triangle, below the border, the
// diagonal well below it.
constexpr QPointF Kleinnummer{28, 6};

QFont druckwort(int pixel)
{
    QFont f = verdana(pixel, true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The ink of the word in font f, its baseline's start at (0, 0).
QRectF tinte(const QFont& f, const QString& wort) { return QFontMetricsF(f).tightBoundingRect(wort); }

// Where the ink box of a word of that size lies on side s: at the middle of
// the side, beyond the orientation mark (whether or not it is drawn there).
QRectF wortplatz(int s, QSizeF groesse)
{
    const double mitte = Z / 2.0;
    switch (s) {
    case 0: return {QPointF(Markenende + Abstand, mitte - groesse.height() / 2), groesse};
    case 1: return {QPointF(mitte - groesse.width() / 2, Markenende + Abstand), groesse};
    case 2: return {QPointF(Z - Markenende - Abstand - groesse.width(), mitte - groesse.height() / 2), groesse};
    default: return {QPointF(mitte - groesse.width() / 2, Z - Markenende - Abstand - groesse.height()), groesse};
    }
}

// The box lies in the triangle of side s, Freiraum from both diagonals.
bool imDreieck(int s, const QRectF& box)
{
    const double d = Freiraum * std::numbers::sqrt2;  // along an axis, from the diagonal's middle
    for (const QPointF ecke : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const double x = ecke.x(), y = ecke.y();
        const bool drin = s == 0 ? x + d <= y && x + d <= Z - y
                        : s == 1 ? y + d <= x && y + d <= Z - x
                        : s == 2 ? Z - x + d <= y && Z - x + d <= Z - y
                                 : Z - y + d <= x && Z - y + d <= Z - x;
        if (!drin)
            return false;
    }
    return true;
}

// The largest size at which both words fit every side, the same on all.
// Only the size is kept: a font must not outlive the application.
QFont freigestellteSchrift()
{
    static const int groesse = [] {
        for (int pixel = 24; pixel > 6; --pixel) {
            const QFont f = druckwort(pixel);
            bool passt = true;
            for (int h = 0; h < 2; ++h)
                for (int s = 0; s < 4; ++s)
                    passt = passt && imDreieck(s, wortplatz(s, tinte(f, QString::fromLatin1(kopfFuss(h))).size()));
            if (passt)
                return pixel;
        }
        return 6;
    }();
    return druckwort(groesse);
}

// Draws wort with its ink box at box's top-left corner.
void setze(QPainter& p, const QFont& f, const QRectF& box, const QString& wort)
{
    p.setFont(f);
    p.drawText(box.topLeft() - tinte(f, wort).topLeft(), wort);
}

// The outline and both diagonals, filled with the painter's brush.
void umriss(QPainter& p)
{
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRect(0, 0, Z, Z));
    p.drawLine(QPoint(0, 0), QPoint(Z, Z));
    p.drawLine(QPoint(Z, 0), QPoint(0, Z));
}

// The symbols: a square box of Symbolgroesse pixels per side, the letter
// beside it to the right.
constexpr int Symbolgroesse = 16;
constexpr QPoint Symbolecken[4] = {{6, 47}, {66, 49}, {128, 47}, {66, 114}};

// A head's symbol filled black, a foot's white inside a black outline: the
// pair reads on every shading, in every palette and on a grey page. The
// letter is drawn as an outline of its own, not as text, so that a PDF's text
// holds only the stated words.
void symbol(QPainter& p, const TKantenbild& kante, QRect feld)
{
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(kante.Haelfte == 1 ? Qt::black : Qt::white);
    // One pixel inside the box, so that the pen stays within it.
    const QRectF r = QRectF(feld).adjusted(1, 1, -1, -1);
    const QPointF m = r.center();
    switch (kante.Figur) {
    case 1: p.drawPolygon(QPolygonF({QPointF(m.x(), r.top()), r.bottomRight(), r.bottomLeft()})); break;
    case 2: p.drawRect(r.adjusted(1, 1, -1, -1)); break;
    case 3:
        p.drawPolygon(QPolygonF({QPointF(m.x(), r.top()), QPointF(r.right(), m.y()), QPointF(m.x(), r.bottom()),
                                 QPointF(r.left(), m.y())}));
        break;
    default: p.drawEllipse(r); break;
    }
    QPainterPath buchstabe;
    buchstabe.addText(QPointF(feld.right() + 4, feld.bottom() - 2), verdana(14, true),
                      QString(QLatin1Char(Figurenbuchstaben[kante.Figur & 3])));
    p.fillPath(buchstabe, Qt::black);
}

// Where a symbol goes beside the words laid clear: as on the field, but the
// bottom one above its word, which lies higher than the field's, Abstand
// from the taller of the two words and clear of the diagonals.
QRect freigestelltesSymbolfeld(int32_t seite)
{
    if ((seite & 3) != 3)
        return symbolfeld(seite);
    const QFont f = freigestellteSchrift();
    double oben = Z;
    for (int h = 0; h < 2; ++h)
        oben = std::min(oben, wortplatz(3, tinte(f, QString::fromLatin1(kopfFuss(h))).size()).top());
    const int unten = static_cast<int>(std::floor(oben - Abstand));
    return QRect(QPoint(Symbolecken[3].x() + 1, unten - Symbolgroesse), QSize(Symbolgroesse, Symbolgroesse));
}

// Texts are placed by their top-left corner.
void schreibe(QPainter& p, QPoint oben_links, const QString& text)
{
    p.drawText(QRect(oben_links, QSize(Z, Z)), Qt::AlignLeft | Qt::AlignTop, text);
}

// What lies above the outline and the shading: the frame of a watched step
// or a hint, the orientation mark, the halves, fit count and number, and
// the mark of a pinned card.
void aufschrift(QPainter& p, const TZellbild& zelle)
{
    if (zelle.Rahmen) {
        // Inside the black outline, so the outline stays closed; under the
        // mark and the texts, which stay readable.
        p.setPen(QPen(bgrFarbe(zelle.Rahmen), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(4, 4, Z - 8, Z - 8));
    }
    if (zelle.Marke >= 0) {
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
        const Seitenpunkte& marke = Seiten[zelle.Marke];
        p.drawLine(marke.markeVon, marke.markeBis);
    }

    p.setFont(verdana(24, true));
    for (int s = 0; s < 4; ++s) {
        const TKantenbild& kante = zelle.Kanten[s];
        p.setPen(bgrFarbe(farbe(kante.Figur, zelle.Farbfehlsichtig)));
        const QString wort = QString::fromLatin1(kopfFuss(kante.Haelfte));
        if (zelle.Freigestellt) {
            const QFont frei = freigestellteSchrift();
            setze(p, frei, wortplatz(s, tinte(frei, wort).size()), wort);
        } else {
            schreibe(p, Seiten[s].text, wort);
        }
    }
    if (zelle.Symbole) {
        for (int s = 0; s < 4; ++s)
            symbol(p, zelle.Kanten[s], zelle.Freigestellt ? freigestelltesSymbolfeld(s) : symbolfeld(s));
        p.setBrush(Qt::NoBrush);
    }
    p.setFont(verdana(23, true));
    p.setPen(Qt::black);
    if (zelle.Passzahl >= 0)
        schreibe(p, QPoint(76, 88), QString::number(zelle.Passzahl));
    if (zelle.Nummer >= 0 && zelle.NummerKlein) {
        const QFont klein = druckwort(13);
        const QString nummer = QString::number(zelle.Nummer);
        const QRectF box = tinte(klein, nummer);
        setze(p, klein, QRectF(Kleinnummer, box.size()), nummer);
    } else if (zelle.Nummer >= 0) {
        schreibe(p, QPoint(5, 0), QString::number(zelle.Nummer));
    }
    if (zelle.Festgehalten) {
        // Over everything else; the ring keeps it visible on any shading.
        p.setPen(QPen(bgrFarbe(Nadelring), 2));
        p.setBrush(bgrFarbe(Nadelfarbe));
        p.drawEllipse(Nadelmitte, Nadelradius, Nadelradius);
    }
}

}  // namespace

QRect symbolfeld(int32_t seite) { return QRect(Symbolecken[seite & 3], QSize(Symbolgroesse, Symbolgroesse)); }


void figurenWie(TZellbild& zelle, const TAnsicht& ansicht)
{
    zelle.Symbole = ansicht.Symbole;
    zelle.Farbfehlsichtig = ansicht.Farbfehlsichtig;
}

void feldrahmenZeichnen(QImage& bild)
{
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Qt strokes the right and bottom sides on x = width and y = height;
    // one pixel further in, the 3-pixel pen covers the last two pixel
    // columns and rows, which belong to no cell.
    p.drawRect(QRect(0, 0, bild.width() - 1, bild.height() - 1));
}

QImage feldbild(const TFeldstand& feld, int32_t auswahl, uint32_t markiert, const TAnsicht& ansicht, uint32_t fest)
{
    QImage bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int32_t pos = 0; pos < 9; ++pos) {
        TZellbild zelle = zellbild(feld[pos], pos == auswahl, ansicht);
        zelle.Rahmen = markiert >> pos & 1 ? Markierungsfarbe : 0;
        zelle.Festgehalten = fest >> pos & 1;
        zelleZeichnen(bild, {(pos % 3) * Z, (pos / 3) * Z}, zelle);
    }
    feldrahmenZeichnen(bild);
    return bild;
}

TZellbild zellbild(const TKartenstand& karte, bool gewaehlt, const TAnsicht& ansicht)
{
    TZellbild zelle;
    for (int s = 0; s < 4; ++s) {
        zelle.Kanten[s] = karte.Kanten[s];
        zelle.Schattiert[s] = ansicht.Seiten && karte.Passt[s];
    }
    zelle.Gewaehlt = gewaehlt;
    zelle.Marke = karte.Drehung;
    zelle.Passzahl = ansicht.Passzahl ? karte.Passzahl : -1;
    zelle.Nummer = ansicht.Nummer ? karte.Nummer : -1;
    figurenWie(zelle, ansicht);
    return zelle;
}

void zelleZeichnen(QImage& bild, QPoint o, const TZellbild& zelle)
{
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(o);
        p.setBrush(hintergrund(zelle));
        umriss(p);
    }
    // The fill spreads up to the black of the outline and the diagonals.
    const QRgb farbe = bgrZuRgb(schattierung(zelle));
    for (int s = 0; s < 4; ++s)
        if (zelle.Schattiert[s])
            fuellen(bild, o.x() + Seiten[s].saat.x(), o.y() + Seiten[s].saat.y(), farbe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(o);
    aufschrift(p, zelle);
}

void zelleMalen(QPainter& p, const TZellbild& zelle)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(hintergrund(zelle));
    p.drawRect(QRect(0, 0, Z, Z));
    p.setBrush(bgrFarbe(schattierung(zelle)));
    for (int s = 0; s < 4; ++s)
        if (zelle.Schattiert[s])
            p.drawPolygon(QPolygon({Seiten[s].ecke1, Seiten[s].ecke2, QPoint(Z / 2, Z / 2)}));
    p.setBrush(Qt::NoBrush);
    umriss(p);
    aufschrift(p, zelle);
    p.restore();
}
