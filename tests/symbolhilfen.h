// Reading the figures' symbols back from a grey picture: the ink of a side's
// symbol and letter, sampled on the cell's own pixel grid wherever and at
// whatever size the cell is drawn, and the figure and half whose symbol it
// matches best. Nothing but the grey values of the symbol's box is looked at.
#pragma once

#include "mZellbild.h"

#include <QImage>
#include <QPointF>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The box of side s's symbol with its letter, in the cell's pixels.
inline QRect symbolUndBuchstabe(int32_t seite)
{
    const QRect feld = symbolfeld(seite);
    return {feld.topLeft(), QSize(feld.width() * 2, feld.height())};
}

// Dark or not, one sample per pixel of the cell's box: the grey value at the
// centre of that pixel, the cell's corner at ursprung, einheit picture pixels
// to one pixel of the cell.
inline std::vector<bool> tinte(const QImage& grau, QPointF ursprung, double einheit, int32_t seite)
{
    const QRect box = symbolUndBuchstabe(seite);
    std::vector<bool> dunkel;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPointF p = ursprung + QPointF(x + 0.5, y + 0.5) * einheit;
            dunkel.push_back(qGray(grau.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()))) < 128);
        }
    return dunkel;
}

inline int unterschied(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// The ink of each figure's and half's symbol alone, on a white cell of the
// field's size (index figure * 2 + half).
inline const std::array<std::vector<bool>, 8>& symbolmuster()
{
    static const std::array<std::vector<bool>, 8> muster = [] {
        std::array<std::vector<bool>, 8> m;
        for (int32_t i = 0; i < 8; ++i) {
            TZellbild zelle;
            zelle.Kanten.fill(TKantenbild{i / 2, i % 2});
            zelle.Symbole = true;
            QImage bild(Zellgroesse + 2, Zellgroesse + 2, QImage::Format_RGB32);
            bild.fill(Qt::white);
            zelleZeichnen(bild, {0, 0}, zelle);
            m[i] = tinte(bild.convertToFormat(QImage::Format_Grayscale8), {0, 0}, 1, 0);
        }
        return m;
    }();
    return muster;
}

struct TGelesen {
    TKantenbild Kante;
    int Abstand;        // samples that differ from its symbol
    int NaechsterAbstand;  // from the next best symbol
};

// The figure and half whose symbol the ink of side s is nearest to. The
// symbols of the left side stand for all: every side's box is drawn alike.
inline TGelesen symbolLesen(const QImage& grau, QPointF ursprung, double einheit, int32_t seite)
{
    const std::vector<bool> ist = tinte(grau, ursprung, einheit, seite);
    TGelesen g{{-1, -1}, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (int32_t i = 0; i < 8; ++i) {
        const int d = unterschied(ist, symbolmuster()[i]);
        if (d < g.Abstand) {
            g.NaechsterAbstand = g.Abstand;
            g.Abstand = d;
            g.Kante = {i / 2, i % 2};
        } else if (d < g.NaechsterAbstand) {
            g.NaechsterAbstand = d;
        }
    }
    return g;
}
