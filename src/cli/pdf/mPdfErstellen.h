// The call that draws without a window: the cards and their solution as a
// PDF (--pdf). It needs Qt Gui (fonts, painting) but no display, and lives
// in a program of its own, oplin-pdf, so that the command line maps no
// library for pictures.
#pragma once

#include "mKommandozeile.h"

#include <QTextStream>

// Writes the cards and their solution as a PDF, whole or not at all; with
// --karten naming a folder every set in it (*.json, in the order of their
// names), their card pages in turn and the solutions at the end. On a GUI
// application without a display (offscreen). Returns 0, or 2 on a faulty
// card file or a file that cannot be written.
int pdfErstellen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler);
