// Scanline flood fill: fills whole horizontal runs and pushes the rows
// above and below, so each pixel is visited a small constant number of times.
#include "mFuellen.h"

#include <vector>

namespace {
constexpr QRgb Schwarz = 0xFF000000u;
}

void fuellen(QImage& bild, int x, int y, QRgb farbe)
{
    Q_ASSERT(bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32);
    const int breite = bild.width();
    const int hoehe = bild.height();
    auto frei = [&](const QRgb* zeile, int px) { return zeile[px] != Schwarz && zeile[px] != farbe; };
    if (x < 0 || y < 0 || x >= breite || y >= hoehe)
        return;
    if (!frei(reinterpret_cast<const QRgb*>(bild.constScanLine(y)), x))
        return;

    struct Punkt { int x, y; };
    std::vector<Punkt> stapel{{x, y}};
    while (!stapel.empty()) {
        const Punkt p = stapel.back();
        stapel.pop_back();
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(p.y));
        if (!frei(zeile, p.x))
            continue;
        int links = p.x;
        while (links > 0 && frei(zeile, links - 1))
            --links;
        int rechts = p.x;
        while (rechts + 1 < breite && frei(zeile, rechts + 1))
            ++rechts;
        for (int px = links; px <= rechts; ++px)
            zeile[px] = farbe;
        // Push one seed per free run in the rows above and below.
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= hoehe)
                continue;
            const QRgb* nachbar = reinterpret_cast<const QRgb*>(bild.constScanLine(ny));
            bool imLauf = false;
            for (int px = links; px <= rechts; ++px) {
                if (frei(nachbar, px)) {
                    if (!imLauf)
                        stapel.push_back({px, ny});
                    imLauf = true;
                } else {
                    imLauf = false;
                }
            }
        }
    }
}
