// A QR code of a short text, made by libqrencode, and drawn as the window
// shows it and the printed card page carries it: black modules on white
// with the quiet zone of four modules around them.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;
class QRectF;

struct TQrcode {
    int32_t Breite = 0;          // modules a side; 0: no code could be made
    std::vector<bool> Schwarz;   // row by row
    bool schwarz(int32_t x, int32_t y) const { return Schwarz[static_cast<std::size_t>(y * Breite + x)]; }
};

// Modules of the quiet zone on each side, as the standard asks.
inline constexpr int32_t QrRand = 4;

// At the error correction level M (15 % of the code may be lost); a text of
// digits, capital letters and "-" goes in the compact alphanumeric mode.
TQrcode qrcode(const QString& text);

// Into the square rahmen, quiet zone included, on a white ground; nothing
// for an empty code.
void qrMalen(QPainter& p, const QRectF& rahmen, const TQrcode& qr);

// A picture of modul pixels a module, quiet zone included.
QImage qrBild(const TQrcode& qr, int32_t modul);
