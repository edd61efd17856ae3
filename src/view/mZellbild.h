// One cell of the field's picture as the field draws a card in it: outline,
// diagonals, shaded sides, the orientation mark, the halves in their
// figures' colours (and, where asked for, their symbols), fit count and number. The card editor draws its cards
// with it too, and printing and large pictures draw the same cell as vectors.
#pragma once

#include "mFeldmodell.h"
#include "mKartensatz.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>

class QPainter;

// A cell of the field's picture and the whole picture, in pixels.
inline constexpr int Zellgroesse = 166;
inline constexpr int Bildgroesse = 500;

struct TZellbild {
    std::array<TKantenbild, 4> Kanten;  // as they lie on sides 0..3
    std::array<bool, 4> Schattiert{};   // sides shaded, on the field those that fit
    bool Gewaehlt = false;              // the lighter blue background of the selection
    int32_t Marke = -1;                 // side of the orientation mark; -1: none
    int32_t Passzahl = -1;              // -1: not written
    int32_t Nummer = -1;                // -1: not written
    uint32_t Rahmen = 0;                // a frame inside the cell in this colour (0xBBGGRR); 0: none
    bool Festgehalten = false;          // the card is pinned: a mark near the top-right corner
    bool Symbole = false;               // each half with its figure's symbol and letter
    bool Farbfehlsichtig = false;       // the figures in the colours for colour-blind players
    // As the printed pages draw a card: the number small in the top
    // triangle, clear of the diagonal and the half's word (a cut card's);
    // the halves' words smaller, each clear of the orientation mark and of
    // the diagonals (the printed solution's). The screen draws neither.
    bool NummerKlein = false;
    bool Freigestellt = false;
    bool operator==(const TZellbild&) const = default;
};

// What a cell of the field shows of a card, as the view options say.
struct TAnsicht {
    bool Nummer = true;
    bool Passzahl = true;
    bool Seiten = true;            // shade the fitting sides
    bool Symbole = false;          // "Figurensymbole"
    bool Farbfehlsichtig = false;  // "Farben für Farbfehlsichtige"
};
TZellbild zellbild(const TKartenstand& karte, bool gewaehlt, const TAnsicht& ansicht);
// The figures of zelle drawn as ansicht says: symbols and colours.
void figurenWie(TZellbild& zelle, const TAnsicht& ansicht);

// The symbols of the four figures, told apart by their outline and their
// letter: 0 a circle "A", 1 a triangle "B", 2 a square "C", 3 a diamond "D".
// A head's symbol is filled black, a foot's is open; the letter stands
// beside it in black, so that both read on a grey page too.
inline constexpr char Figurenbuchstaben[4] = {'A', 'B', 'C', 'D'};
// Where the symbol of side s lies in the cell (its letter follows to the
// right); clear of the texts, the numbers, the marks and the diagonals.
QRect symbolfeld(int32_t seite);

// Draws the cell whose top-left corner is o into bild (166 x 166 pixels and
// the outline one pixel beyond).
void zelleZeichnen(QImage& bild, QPoint o, const TZellbild& zelle);

// The black frame round a whole field's picture of 500 x 500 pixels.
void feldrahmenZeichnen(QImage& bild);

// A whole field's picture as the field draws it, with its frame: the card at
// auswahl selected (none for a number outside 0..8), those at the positions
// in markiert (bit p for position p) framed as after a watched step, those in
// fest pinned.
QImage feldbild(const TFeldstand& feld, int32_t auswahl, uint32_t markiert, const TAnsicht& ansicht = {},
                uint32_t fest = 0);

// The same cell at any scale: p's coordinates are the cell's pixels above,
// (0, 0) to (166, 166), transformed as the caller set p up (printer, PDF, a
// larger picture). The shaded sides are filled triangles instead of the
// picture's flood fill; antialiasing is the caller's choice.
void zelleMalen(QPainter& p, const TZellbild& zelle);
