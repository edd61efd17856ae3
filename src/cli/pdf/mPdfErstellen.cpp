// The PDF of the command line.
#include "mPdfErstellen.h"

#include "mDrucken.h"
#include "mGanzSchreiben.h"
#include "mOhneFenster.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context OhneFenster of the translations, as the other runs without a window.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(OhneFenster)
};

}  // namespace

int pdfErstellen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
{
    const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
    if (!quelle)
        return 2;
    QString meldung;
    if (!pdfSchreiben(aufruf.Pdf, quelle->Satz, satzname(aufruf.Karten), aufruf.KartenCm, meldung))
        return fehlerMelden(fehler, meldung);
    // The PDF itself may be on standard output: then the message goes with the others.
    (istStandardausgabe(aufruf.Pdf) ? fehler : aus) << TText::tr("PDF gespeichert in „%1“.").arg(zielname(aufruf.Pdf)) << '\n'
                                                  << Qt::flush;
    return 0;
}
