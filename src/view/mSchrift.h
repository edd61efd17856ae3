// Fonts by pixel size, so that text does not depend on the screen's dpi
// (8 pt = 11 px, 12 pt = 16 px, 17 pt = 23 px, 18 pt = 24 px). Verdana and
// MS Sans Serif fall back to DejaVu Sans where they are not installed.
#pragma once

#include <QFont>
#include <QStringList>

inline QFont schrift(const QString& name, int pixel, bool fett = false)
{
    QFont f;
    f.setFamilies({name, QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

inline QFont verdana(int pixel, bool fett = false) { return schrift(QStringLiteral("Verdana"), pixel, fett); }
