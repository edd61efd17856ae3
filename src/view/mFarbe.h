// The program's colours, written as 0xBBGGRR (blue in the high byte, red in
// the low byte), and the one place that turns them into Qt colours; the
// colour of a figure as the field draws it, in the stated colours or in those
// for colour-blind players.
#pragma once

#include <QColor>
#include <cstdint>

constexpr QRgb bgrZuRgb(uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

inline QColor bgrFarbe(uint32_t bgr) { return QColor::fromRgb(bgrZuRgb(bgr)); }

constexpr uint32_t farbe(int32_t figur)
{
    switch (figur) {
    case 1: return 0x0000FF;  // red
    case 2: return 0xFF0000;  // blue
    case 3: return 0x00FF00;  // bright green
    default: return 0x00DAFF; // golden yellow, also for figure 0
    }
}

// The colours for colour-blind players: blue and bluish green of Okabe and
// Ito's palette, a wine red and a dark yellow beside them. Each keeps its
// figure's hue, reaches a contrast of at least 3 : 1 on white, and the four
// stay apart for the eyes of deuteranopes and protanopes too
// (tests/test_figuren.cpp computes both).
constexpr uint32_t farbeFuerFarbfehlsichtige(int32_t figur)
{
    switch (figur) {
    case 1: return 0x552288;  // wine red
    case 2: return 0xB27200;  // blue
    case 3: return 0x739E00;  // bluish green
    default: return 0x007096; // dark yellow, also for figure 0
    }
}

constexpr uint32_t farbe(int32_t figur, bool farbfehlsichtig)
{
    return farbfehlsichtig ? farbeFuerFarbfehlsichtige(figur) : farbe(figur);
}

// The frame round the cards a watched search's last step changed: magenta,
// a colour no figure, shading or background has.
constexpr uint32_t Markierungsfarbe = 0xFF00FF;

// The frame round the card and the target of a hint: orange, distinct from
// the watched step's magenta and from every figure.
constexpr uint32_t Tippfarbe = 0x0080FF;

// The frame round the cards a check finds lying wrong: teal, distinct from
// the hint's orange, the watched step's magenta and from every figure.
constexpr uint32_t Prueffarbe = 0x909000;

// The mark of a pinned card: a dark disc in a light ring.
constexpr uint32_t Nadelfarbe = 0x303030;
constexpr uint32_t Nadelring = 0xF0F0F0;
