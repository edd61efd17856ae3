// Printing a card set on two pages: the set's name and the nine cards at a
// real size with cut marks, to be cut out and played, and the set's name, its
// difficulty and its first solution. One drawing for the printer and for PDF files.
#pragma once

#include "mKartensatz.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

// The edge of a printed card in cm: the default and the least that stays
// readable; the most is what the page holds (groessteKartenCm).
constexpr double StandardKartenCm = 6.0;
constexpr double KleinsteKartenCm = 2.0;

// A4 portrait with margins of 5 mm: the PDF's page and the printer's
// default.
QPageLayout druckseite();

// The largest card edge, in whole millimetres, for which the first page fits
// into the page's printable area, its title included: 6,0 cm on druckseite().
double groessteKartenCm(const QPageLayout& seite);

// Empty when cards of kartenCm fit the page, else a German message that
// names the sizes that do. Sizes that do not fit are refused, never scaled
// down: the cards are printed to be played at that size.
QString kartengroesseFehler(double kartenCm, const QPageLayout& seite);

// The name the second page gives the set of a card file: the file's name;
// "Eingebaute Karten" for none (empty), "Standardeingabe" for "-".
QString satzname(const QString& datei);

// Draws both pages onto geraet (a QPrinter, a QPdfWriter) in the page layout
// it has. Page 1: the name as its title, above the cards or, where the page
// has no room there, beside them; card k in orientation 0 in row k / 3,
// column k % 3, at kartenCm, drawn as the field draws it without fit count
// and shading, its number small in its top triangle, with cut marks at its
// corners and "Karte k" below it. Page 2: name, the difficulty, and the
// first solution of the complete search as a field (cards with numbers, as
// they lie, their words clear of the orientation marks and the diagonals),
// or "Keine Lösung". False with a German message in fehler, drawing nothing,
// when the cards do not fit.
bool seitenMalen(QPagedPaintDevice& geraet, const TKartensatz& satz, const QString& name, double kartenCm,
                 QString& fehler);

// The two pages as a PDF file on druckseite(), written whole or not at all:
// a size that does not fit, a missing folder or a full disk leave an old
// file as it was, and fehler says why in German. What "Als PDF speichern …"
// and the command line write.
bool pdfSchreiben(const QString& datei, const TKartensatz& satz, const QString& name, double kartenCm,
                  QString& fehler);
