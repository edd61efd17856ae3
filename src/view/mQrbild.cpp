// The QR code through libqrencode.
#include "mQrbild.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <memory>

// Encodes a text once into a grid of dark and light modules, which the two drawing functions
// render, one as vectors through a painter, the other as whole pixels in an image. Both shift the
// modules by QrRand to leave the quiet zone. A width of 0 marks failure and leaves nothing dark to
// draw.
TQrcode qrcode(const QString& text)
{
    TQrcode qr;
    // Version 0 lets the library pick the smallest symbol that holds the text; the unique_ptr
    // frees it on return.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> gemacht(
        QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!gemacht)
        return qr;
    qr.Breite = gemacht->width;
    qr.Schwarz.resize(static_cast<std::size_t>(qr.Breite * qr.Breite));
    for (std::size_t i = 0; i < qr.Schwarz.size(); ++i)
        qr.Schwarz[i] = gemacht->data[i] & 1;  // bit 0 is the module's colour
    return qr;
}

void qrMalen(QPainter& p, const QRectF& rahmen, const TQrcode& qr)
{
    if (qr.Breite == 0)
        return;
    // 21 modules plus both quiet zones make 29, so a frame 58 wide gives 2 per module; the height
    // is not consulted.
    const double modul = rahmen.width() / (qr.Breite + 2 * QrRand);
    p.save();
    p.fillRect(rahmen, Qt::white);
    // One path of all dark modules: no seams between neighbours, on paper or on screen.
    QPainterPath dunkel;
    dunkel.setFillRule(Qt::WindingFill);
    for (int32_t y = 0; y < qr.Breite; ++y)
        for (int32_t x = 0; x < qr.Breite; ++x)
            if (qr.schwarz(x, y))
                dunkel.addRect(QRectF(rahmen.left() + (x + QrRand) * modul, rahmen.top() + (y + QrRand) * modul, modul, modul));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(dunkel.simplified());
    p.restore();
}

QImage qrBild(const TQrcode& qr, int32_t modul)
{
    // An empty code still yields a white square, 8 * modul pixels a side.
    const int32_t seite = (qr.Breite + 2 * QrRand) * modul;
    QImage bild(std::max(seite, 1), std::max(seite, 1), QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int32_t y = 0; y < qr.Breite; ++y)
        for (int32_t x = 0; x < qr.Breite; ++x)
            if (qr.schwarz(x, y))
                for (int32_t dy = 0; dy < modul; ++dy)
                    for (int32_t dx = 0; dx < modul; ++dx)
                        bild.setPixel((x + QrRand) * modul + dx, (y + QrRand) * modul + dy, 0xFF000000u);
    return bild;
}
