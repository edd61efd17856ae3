// Flood fill bounded by black, which QPainter does not offer.
#pragma once

#include <QImage>

// Fills every pixel reachable from (x, y) through 4-connected neighbours
// without crossing an exactly black pixel. Pixels that already carry the
// fill colour count as filled and stop the spread as well.
void fuellen(QImage& bild, int x, int y, QRgb farbe);
