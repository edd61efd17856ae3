// Writing a file whole or not at all, through Qt's QSaveFile.
#include "mGanzSchreiben.h"

#include "mSystemfehler.h"

#include <QSaveFile>

#include <cerrno>

bool ganzSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString& grund)
{
    // QSaveFile's commit misses a failure of the last flush (a full disk
    // takes only part of the buffer), so the flush is checked first. The
    // reason comes from errno as the failed call left it.
    QSaveFile f(datei);
    errno = 0;
    if (f.open(QIODevice::WriteOnly) && schreiben(f) && f.flush() && f.commit())
        return true;
    grund = dateifehlerText(f, errno);
    return false;
}
