// The program writes its colours as 0xBBGGRR (blue in the high byte, red in
// the low byte); this is the one place that turns them into Qt colours.
#pragma once

#include <QColor>
#include <cstdint>

constexpr QRgb bgrZuRgb(uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

inline QColor bgrFarbe(uint32_t bgr) { return QColor::fromRgb(bgrZuRgb(bgr)); }
