// Printing a card set on two pages: the set's name and the nine cards at a
// real size with cut marks, to be cut out and played, and the set's name, its
// difficulty and its first solution. One drawing for the printer and for PDF files.
#pragma once

#include "mKartengroesse.h"
#include "mKartensatz.h"
#include "mZellbild.h"

#include <QPageLayout>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// A4 portrait with margins of 5 mm (a4Flaeche): the PDF's page and the
// printer's default.
QPageLayout druckseite();

// The card sizes of a page, as mKartengroesse.h says for its printable area.
double groessteKartenCm(const QPageLayout& seite);
QString kartengroesseFehler(double kartenCm, const QPageLayout& seite);

// The name the second page gives the set of a card file: the file's name;
// "Eingebaute Karten" for none (empty), "Standardeingabe" for "-", the code
// for "oplin:" and a code.
QString satzname(const QString& datei);

// Draws both pages onto geraet (a QPrinter, a QPdfWriter) in the page layout
// it has. Page 1: the name as its title, above the cards or, where the page
// has no room there, beside them; card k in orientation 0 in row k / 3,
// column k % 3, at kartenCm, drawn as the field draws it without fit count
// and shading, its number small in its top triangle, with cut marks at its
// corners and "Karte k" below it, and the set's code with its QR code below
// the cards or beside them. Page 2: name, the difficulty, and the first
// solution of the complete search as a field (cards with numbers, as they
// lie, their words clear of the orientation marks and the diagonals), or
// "Keine Lösung". Every half carries its figure's symbol, so that a page
// printed in grey still tells the figures apart; the colours are those
// ansicht chooses. False with a German message in fehler, drawing nothing,
// when the cards do not fit.
bool seitenMalen(QPagedPaintDevice& geraet, const TKartensatz& satz, const QString& name, double kartenCm,
                 QString& fehler, const TAnsicht& ansicht = {});

// A set with the name its solution page gives it.
struct TDrucksatz {
    TKartensatz Satz;
    QString Name;
};

// Many sets as a puzzle book prints them: the card page of each in turn,
// then their solution pages in the same order.
bool seitenMalen(QPagedPaintDevice& geraet, const std::vector<TDrucksatz>& saetze, double kartenCm, QString& fehler,
                 const TAnsicht& ansicht = {});

// The two pages as a PDF file on druckseite(), written whole or not at all:
// a size that does not fit, a missing folder or a full disk leave an old
// file as it was, and fehler says why in German. What "Als PDF speichern …"
// and the command line write.
bool pdfSchreiben(const QString& datei, const TKartensatz& satz, const QString& name, double kartenCm,
                  QString& fehler, const TAnsicht& ansicht = {});
bool pdfSchreiben(const QString& datei, const std::vector<TDrucksatz>& saetze, double kartenCm, QString& fehler,
                  const TAnsicht& ansicht = {});
