// Writing standard output with the system's write, a failure remembered;
// the progress line on standard error.
#include "mAusgabe.h"

#include "mStandardkanaele.h"
#include "mSystemfehler.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

// Writes results straight to a file descriptor and redraws a single progress line on a text
// stream. In TAusgabe the first error stays in Fehler, which makes writeData refuse later writes
// and gives fehlerText its reason. In TFortschrittszeile zeigen leaves the length of its text in
// Laenge, from which the next zeigen or loeschen knows how many blanks cover it.
TAusgabe::TAusgabe(int datei) : Datei(datei), Geschlossen(standardkanalGeschlossen(datei))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString TAusgabe::fehlerText() const
{
    return QCoreApplication::translate("Kommandozeile", "Die Ausgabe ließ sich nicht schreiben (%1).")
        .arg(Geschlossen ? geschlossenText(Datei) : systemfehlerText(Fehler));
}

qint64 TAusgabe::writeData(const char* daten, qint64 laenge)
{
    if (Geschlossen)
        Fehler = EBADF;
    if (Fehler != 0)
        return -1;
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
        // The system may take fewer bytes than offered, so the loop goes on at the first unwritten
        // one; a call interrupted by a signal is repeated.
        const ssize_t n = ::write(Datei, daten + geschrieben, static_cast<size_t>(laenge - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; EIO keeps Fehler from staying 0 after a failure.
            Fehler = n < 0 ? errno : EIO;
            return -1;
        }
        geschrieben += n;
    }
    return geschrieben;
}

namespace {

// The columns of the terminal on standard error; 80 when it says none.
qsizetype terminalbreite()
{
    winsize w{};
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 ? w.ws_col : 80;
}

}  // namespace

TFortschrittszeile::TFortschrittszeile(QTextStream& fehler)
    : Fehler(fehler), Steuerzeichen(qgetenv("TERM") != "dumb")
{
}

void TFortschrittszeile::zeigen(const QString& text)
{
    const QString zeile = text.left(terminalbreite() - 1);
    Fehler << '\r' << zeile;
    if (Steuerzeichen)
        Fehler << "\x1b[K";
    else if (zeile.size() < Laenge)
        Fehler << QString(Laenge - zeile.size(), QLatin1Char(' ')) << '\r' << zeile;
    Fehler << Qt::flush;
    Laenge = zeile.size();
}

void TFortschrittszeile::loeschen()
{
    if (Steuerzeichen)
        Fehler << "\r\x1b[K";
    else
        Fehler << '\r' << QString(Laenge, QLatin1Char(' ')) << '\r';
    Fehler << Qt::flush;
    Laenge = 0;
}
