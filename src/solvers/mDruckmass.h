// The measures of the printed card page: the cards' default size, the
// least that stays readable, the most a page's printable area holds with the
// cards' cut marks, numbers and title. The command line checks a size with
// them before anything is drawn; the printed pages (mDrucken) are laid out
// with the same measures.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The edge of a printed card in cm.
constexpr double StandardKartenCm = 6.0;
constexpr double KleinsteKartenCm = 2.0;

// The card page's measures, in millimetres.
namespace Druckmass {
constexpr double Rand = 5;  // the margins of the PDF's page, as narrow as most printers print
// A cut mark continues an edge of the card beyond its corner, starting
// clear of the card's outline: its outer half lies beyond the edge, and the
// square ends of the diagonals reach 2.1 of the cell's 166 pixels beyond the
// corner (0.8 mm on a card of 6 cm).
constexpr double Markenabstand = 1.25;
constexpr double Markenlaenge = 1.5;
constexpr double Markenband = Markenabstand + Markenlaenge;
// Between two cards: the marks of both, and the number of the upper one.
constexpr double Spalt = 6;
constexpr double Nummernband = 3.5;  // below the last row, for its numbers
// The first page's title, the set's name: one line of 12 pt above the cards,
// cut short if need be, or beside them, wrapped in a column at least
// Titelbreite wide.
constexpr double Titelpunkt = 12;
constexpr double Titelhoehe = 6;
constexpr double Titelabstand = 3;
constexpr double Titelbreite = 25;
}  // namespace Druckmass

// The first page's nine cards of edge karte (mm) with their marks and numbers.
QSizeF kartenblock(double karte);

// Where the first page's title goes on an area of flaeche (mm): above the
// cards where there is room for it there, else beside them at the area's
// top-left corner; its box, and where the cards' block begins. An empty box:
// the area has no room for a title beside cards of that size.
struct TErsteSeite {
    QRectF Titel;
    bool Darueber;  // above the cards, else beside them
    QPointF Block;
};
TErsteSeite ersteSeiteAufteilen(QSizeF flaeche, double karte);

// A page's printable area in mm and the paper's name ("A4").
struct TDruckflaeche {
    QSizeF Mm;
    QString Papier;
};
// A4 portrait less the margins: the PDF's page and the printer's default.
TDruckflaeche a4Flaeche();

// The largest card edge, in whole millimetres, for which the first page fits
// into the area, its title included: 6,0 cm on A4.
double groessteKartenCm(QSizeF flaecheMm);
