// The PDF of the command line.
#include "mPdfErstellen.h"

#include "mCodetext.h"
#include "mDateiname.h"
#include "mDrucken.h"
#include "mGanzSchreiben.h"
#include "mOhneFenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// The texts of this file, in the context OhneFenster of the translations, as the other runs without a window.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(OhneFenster)
};

// Names in the order people count: "raetsel-9" before "raetsel-10", the
// runs of digits compared as numbers, the rest character by character.
bool natuerlichVor(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype i0 = i, j0 = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            // Without leading zeros the longer number is the larger.
            QStringView x = QStringView(a).mid(i0, i - i0), y = QStringView(b).mid(j0, j - j0);
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j || (a.size() - i == b.size() - j && a < b);
}

}  // namespace

int pdfErstellen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler)
{
    std::vector<TDrucksatz> saetze;
    if (!aufruf.Karten.isEmpty() && !istCodeangabe(aufruf.Karten) && QFileInfo(aufruf.Karten).isDir()) {
        // Every set of the folder, in the order of their names, numbers as numbers.
        const QDir ordner(aufruf.Karten);
        QStringList namen = ordner.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable);
        std::sort(namen.begin(), namen.end(), natuerlichVor);
        if (namen.isEmpty())
            return fehlerMelden(fehler, TText::tr("Im Ordner „%1“ liegt kein Kartensatz (*.json).").arg(lesbar(aufruf.Karten)));
        for (const QString& name : namen) {
            QString meldung;
            const std::optional<TKartensatz> satz = TKartensatz::laden(ordner.filePath(name), meldung);
            if (!satz)
                return fehlerMelden(fehler, meldung);
            saetze.push_back({*satz, name});
        }
    } else {
        const std::optional<TQuelle> quelle = kartenLesen(aufruf, fehler);
        if (!quelle)
            return 2;
        saetze.push_back({quelle->Satz, satzname(aufruf.Karten)});
    }
    QString meldung;
    if (!pdfSchreiben(aufruf.Pdf, saetze, aufruf.KartenCm, meldung))
        return fehlerMelden(fehler, meldung);
    // The PDF itself may be on standard output: then the message goes with the others.
    (istStandardausgabe(aufruf.Pdf) ? fehler : aus) << TText::tr("PDF gespeichert in „%1“.").arg(zielname(aufruf.Pdf)) << '\n'
                                                  << Qt::flush;
    return 0;
}
