// Writing standard output with the system's write, a failure remembered.
#include "mAusgabe.h"

#include "mSystemfehler.h"

#include <QCoreApplication>

#include <cerrno>
#include <unistd.h>

// Hands each write straight to a file descriptor, without a buffer, and keeps the first error:
// later writes are then refused and fehlerText words it.
TAusgabe::TAusgabe(int datei) : Datei(datei) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

QString TAusgabe::fehlerText() const
{
    return QCoreApplication::translate("Kommandozeile", "Die Ausgabe ließ sich nicht schreiben (%1).").arg(systemfehlerText(Fehler));
}

qint64 TAusgabe::writeData(const char* daten, qint64 laenge)
{
    if (Fehler != 0)
        return -1;
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
        // The system may take only part of the data, so the loop goes on with the rest.
        const ssize_t n = ::write(Datei, daten + geschrieben, static_cast<size_t>(laenge - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; EIO keeps Fehler from staying 0.
            Fehler = n < 0 ? errno : EIO;
            return -1;
        }
        geschrieben += n;
    }
    return geschrieben;
}
