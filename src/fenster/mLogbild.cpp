// The pictures of the log toggle: where they are looked for and how a file
// is checked before its pixels are read.
#include "mLogbild.h"

#include "mSteuerelemente.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdlib>

// The data folder as seen from the program's folder; set by the build from
// the installation's folders.
#ifndef OPLIN_DATEN_VOM_PROGRAMM
#define OPLIN_DATEN_VOM_PROGRAMM "../../share/oplin"
#endif

namespace {

// Qt's bitmap reader fills the rows missing from a cut-off file without a
// complaint; an uncompressed bitmap must hold every row its header announces.
// Other files pass: their readers notice on their own.
bool vollstaendig(QFile& datei)
{
    const QByteArray kopf = datei.peek(34);
    if (kopf.size() < 34 || !kopf.startsWith("BM"))
        return true;
    auto zahl = [&kopf](int stelle, int bytes) {
        quint32 z = 0;
        for (int i = bytes - 1; i >= 0; --i)
            z = z << 8 | static_cast<quint8>(kopf[stelle + i]);
        return qint64{z};
    };
    const qint64 anfang = zahl(10, 4), kopfgroesse = zahl(14, 4), kompression = zahl(30, 4);
    if (kopfgroesse < 40 || (kompression != 0 && kompression != 3))
        return true;  // an old header, or run-length coded: no length known beforehand
    const qint64 breite = zahl(18, 4), hoehe = std::abs(static_cast<qint32>(zahl(22, 4))), bits = zahl(28, 2);
    const qint64 zeile = (breite * bits + 31) / 32 * 4;
    return datei.size() >= anfang + zeile * hoehe;
}

}  // namespace

QStringList logBildOrte(const QString& arbeitsordner, const QString& programmordner)
{
    QStringList orte{QDir::cleanPath(arbeitsordner),
                     QDir::cleanPath(programmordner + QStringLiteral("/" OPLIN_DATEN_VOM_PROGRAMM))};
    // Only a build tree has this folder beside the program.
    const QString bau = QDir::cleanPath(programmordner + QStringLiteral("/assets"));
    if (QFileInfo(bau).isDir())
        orte << bau;
    orte.removeDuplicates();
    return orte;
}

QStringList logBildOrte() { return logBildOrte(QDir::currentPath(), QCoreApplication::applicationDirPath()); }

// The size in the header is checked before any pixel is read, so a file that
// claims to be enormous costs no memory.
QImage logBild(const QString& pfad)
{
    constexpr int Groesste = 1024;  // the control shows 38 x 28 pixels
    if (!QFileInfo(pfad).isFile())
        return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly) || !vollstaendig(datei))
        return {};
    QImageReader leser(&datei);
    const QSize groesse = leser.size();
    if (!groesse.isValid() || groesse.width() > Groesste || groesse.height() > Groesste)
        return {};
    return leser.read();
}

QIcon sucheLogBild(const QString& name, const QStringList& orte)
{
    for (const QString& ort : orte)
        if (QIcon bild = TBild::mitVarianten(QDir(ort).filePath(name), logBild); !bild.isNull())
            return bild;
    return {};
}
