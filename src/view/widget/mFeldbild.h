// The field's picture at any whole scale, and a picture as a PNG file: what
// "Bild speichern …" writes.
#pragma once

#include "mSpielfeld.h"
#include "mZellbild.h"

#include <QImage>
#include <QString>

#include <cstdint>

constexpr int32_t GroessterBildfaktor = 8;

// At faktor 1 exactly the field's picture (bild()); at 2 to
// GroessterBildfaktor the cards as they lie now and as the display flags
// say, drawn afresh at that size with their frame: faktor * 500 pixels wide
// and high, sharp.
QImage feldbild(const TSpielfeld& feld, int32_t faktor);

// Writes bild as a PNG file, whole or not at all; false with a German
// message naming the file in fehler.
bool bildSchreiben(const QString& datei, const QImage& bild, QString& fehler);
