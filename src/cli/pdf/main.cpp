// The start of oplin-pdf, to which oplin hands a --pdf call: the call read
// again, then the PDF drawn on a GUI application that shows nothing, in the
// language of --sprache.
#include "mKommandozeile.h"
#include "mLaufzeitordner.h"
#include "mPdfErstellen.h"
#include "mProgrammstart.h"
#include "mStandardkanaele.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    standardkanaeleSichern();
    const QStringList argumente = argumenteAus(argc, argv);
    TAufruf aufruf = auswerten(argumente);
    // Text needs fonts, and fonts a GUI application: one that shows nothing needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    laufzeitordnerAnlegen();
    const QGuiApplication app(argc, argv);
    spracheAnwenden(aufruf, argumente);
    return mitStandardausgabe([&](QTextStream& aus, QTextStream& fehler) {
        if (aufruf.Art == TAufruf::TArt::Fehler)
            return fehlerMelden(fehler, aufruf.Text);
        if (aufruf.Art != TAufruf::TArt::Pdf)
            return fehlerMelden(fehler, QCoreApplication::translate("Start", "„oplin-pdf“ schreibt nur PDF-Dateien (--pdf); alles andere kann „oplin“."));
        return pdfErstellen(aufruf, aus, fehler);
    });
}
