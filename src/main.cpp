// Program start: the command line. Help, version, searches, hints, new
// puzzles and comparisons run here, on a core application (no display, no
// platform plugin, no fonts) in the language of --sprache; the window and
// --pdf need pictures and are handed to programs of their own (oplin-fenster,
// oplin-pdf) with every argument, so that this one maps no library for
// pictures or widgets.
#include "mKommandozeile.h"
#include "mLaufzeitordner.h"
#include "mOhneFenster.h"
#include "mProgrammstart.h"
#include "mSignale.h"
#include "mSprache.h"
#include "mStandardkanaele.h"

#include <QCoreApplication>

#include <memory>

#include <unistd.h>

int main(int argc, char** argv)
{
    signaleUebernehmen();
    const QStringList argumente = argumenteAus(argc, argv);
    TAufruf aufruf = auswerten(argumente);
    const bool suche = aufruf.Art == TAufruf::TArt::Loesen || aufruf.Art == TAufruf::TArt::Tipp
                       || aufruf.Art == TAufruf::TArt::Vergleichen || aufruf.Art == TAufruf::TArt::Erzeugen;
    if (!suche)
        signaleZurueckgeben();  // they end these calls as they end any program
    // Handed on before anything is opened: the program handed to finds the
    // standard descriptors as they were.
    if (aufruf.Art == TAufruf::TArt::Fenster)
        return teilprogrammAusfuehren(QStringLiteral("oplin-fenster"), argc, argv, aufruf);
    if (aufruf.Art == TAufruf::TArt::Pdf)
        return teilprogrammAusfuehren(QStringLiteral("oplin-pdf"), argc, argv, aufruf);
    standardkanaeleSichern();
    // The application object of the call. The help, the version and a fault
    // are only text: they stay without one (fast) unless a translation needs it.
    const bool nurText = aufruf.Art == TAufruf::TArt::Fehler || aufruf.Art == TAufruf::TArt::Hilfe
                         || aufruf.Art == TAufruf::TArt::HilfeMitQt || aufruf.Art == TAufruf::TArt::Version;
    std::unique_ptr<QCoreApplication> app;
    if (!nurText || aufruf.Sprache == TSprache::Englisch) {
        laufzeitordnerAnlegen();  // else Qt may warn on standard error without a desktop session
        app = std::make_unique<QCoreApplication>(argc, argv);
        spracheAnwenden(aufruf, argumente);
    }
    return mitStandardausgabe([&](QTextStream& aus, QTextStream& fehler) {
        switch (aufruf.Art) {
        case TAufruf::TArt::Fehler:
            return fehlerMelden(fehler, aufruf.Text);
        case TAufruf::TArt::Hilfe:
        case TAufruf::TArt::HilfeMitQt:
            aus << hilfeText(aufruf.Art == TAufruf::TArt::HilfeMitQt);
            return 0;
        case TAufruf::TArt::Version:
            aus << "oplin " << Programmversion << '\n';
            return 0;
        // The first signal stops the search only (signaleUebernehmen).
        case TAufruf::TArt::Loesen:
            return loesen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);  // progress only for a person watching
        case TAufruf::TArt::Tipp:
            return tippen(aufruf, aus, fehler);
        case TAufruf::TArt::Vergleichen:
            return vergleichen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);
        case TAufruf::TArt::Erzeugen:
            return raetselErzeugen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);
        case TAufruf::TArt::Code:
            return codeAusgeben(aufruf, aus, fehler);
        case TAufruf::TArt::Eindeutig:
            return eindeutigAusgeben(aufruf, aus, fehler);
        case TAufruf::TArt::Fenster:
        case TAufruf::TArt::Pdf:
            break;  // handed on above
        }
        return 2;
    });
}
