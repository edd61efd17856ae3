// Writing a file whole or not at all, through Qt's QSaveFile, and what
// is no regular file as a stream.
#include "mGanzSchreiben.h"

#include "mDateiname.h"
#include "mStandardkanaele.h"
#include "mSystemfehler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool gleicheDatei(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool istStandardausgabe(const struct stat& info)
{
    struct stat aus {};
    return !standardkanalGeschlossen(STDOUT_FILENO) && fstat(STDOUT_FILENO, &aus) == 0 && gleicheDatei(aus, info);
}

// A descriptor to write into a device or a named pipe (opened, never
// created or truncated) or a socket (connected); -1 with errno set.
int stromOeffnen(const QByteArray& name, bool socket)
{
    if (!socket)
        return ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    sockaddr_un adresse{};
    if (name.size() >= static_cast<qsizetype>(sizeof adresse.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s >= 0 && ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        const int fehler = errno;
        ::close(s);
        errno = fehler;
        return -1;
    }
    return s;
}

// Writes through schreiben into the open descriptor datei, which is closed
// afterwards unless it is standard output.
bool stromSchreiben(int datei, const std::function<bool(QIODevice&)>& schreiben, QString& grund)
{
    QFile f;
    errno = 0;
    const bool eigene = datei != STDOUT_FILENO;
    if (f.open(datei, QIODevice::WriteOnly, eigene ? QFileDevice::AutoCloseHandle : QFileDevice::DontCloseHandle)
        && schreiben(f) && f.flush())
        return true;
    grund = dateifehlerText(f, errno);
    if (!f.isOpen() && eigene)
        ::close(datei);
    return false;
}

// A regular file, or none yet, whole or not at all. QSaveFile writes the
// target of a link. Its commit misses a failure of the last flush (a full
// disk takes only part of the buffer), so the flush is checked first. The
// reason comes from errno as the failed call left it.
bool sicherSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString& grund)
{
    QSaveFile f(datei);
    errno = 0;
    if (f.open(QIODevice::WriteOnly) && schreiben(f) && f.flush() && f.commit())
        return true;
    grund = dateifehlerText(f, errno);
    return false;
}

// The same for a name whose bytes are no UTF-8, which QSaveFile cannot
// name: it writes a file of a name it can beside the target (reached
// through the folder's descriptor), which then takes the target's name.
bool nebenanSchreiben(const QByteArray& name, const std::function<bool(QIODevice&)>& schreiben, QString& grund)
{
    // The target of a link, as QSaveFile would take it.
    char echt[PATH_MAX];
    const QByteArray ziel = realpath(name.constData(), echt) ? QByteArray(echt) : name;
    const qsizetype schnitt = ziel.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
    const QByteArray basis = ziel.mid(schnitt + 1);
    const int verzeichnis = ::open(ordner.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (verzeichnis < 0) {
        grund = systemfehlerText(errno);
        return false;
    }
    const QByteArray neben = ".oplin-" + QByteArray::number(getpid()) + ".neu";
    struct stat alt {};
    const bool gab = fstatat(verzeichnis, basis.constData(), &alt, 0) == 0;
    bool geschrieben = sicherSchreiben(QStringLiteral("/proc/self/fd/%1/").arg(verzeichnis) + QString::fromLatin1(neben), schreiben, grund);
    // An old file keeps its permissions, as QSaveFile keeps them.
    if (geschrieben && gab)
        fchmodat(verzeichnis, neben.constData(), alt.st_mode & 07777, 0);
    if (geschrieben && renameat(verzeichnis, neben.constData(), verzeichnis, basis.constData()) != 0) {
        grund = systemfehlerText(errno);
        unlinkat(verzeichnis, neben.constData(), 0);
        geschrieben = false;
    }
    ::close(verzeichnis);
    return geschrieben;
}

}  // namespace

bool ganzSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString& grund)
{
    if (datei == QLatin1String("-")) {
        if (standardkanalGeschlossen(STDOUT_FILENO)) {
            grund = geschlossenText(STDOUT_FILENO);
            return false;
        }
        return stromSchreiben(STDOUT_FILENO, schreiben, grund);
    }
    // What the name leads to, through every symbolic link.
    const QByteArray name = dateinameBytes(datei);
    struct stat info {};
    if (stat(name.constData(), &info) != 0) {
        if (errno != ENOENT) {
            grund = systemfehlerText(errno);
            return false;
        }
    } else if (istStandardausgabe(info)) {
        return stromSchreiben(STDOUT_FILENO, schreiben, grund);
    } else if (S_ISDIR(info.st_mode)) {
        grund = systemfehlerText(EISDIR);
        return false;
    } else if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
        const int strom = stromOeffnen(name, S_ISSOCK(info.st_mode));
        if (strom < 0) {
            grund = systemfehlerText(errno);
            return false;
        }
        return stromSchreiben(strom, schreiben, grund);
    } else if (!S_ISREG(info.st_mode)) {
        grund = QCoreApplication::translate("Systemfehler", "das ist keine gewöhnliche Datei");
        return false;
    }
    // A regular file, or none yet.
    if (hatFremdeBytes(datei))
        return nebenanSchreiben(name, schreiben, grund);
    return sicherSchreiben(datei, schreiben, grund);
}

bool istStandardausgabe(const QString& datei)
{
    struct stat info {};
    return datei == QLatin1String("-") || (stat(dateinameBytes(datei).constData(), &info) == 0 && istStandardausgabe(info));
}

QString zielname(const QString& datei)
{
    return datei == QLatin1String("-") ? QCoreApplication::translate("Speichern", "Standardausgabe") : lesbar(datei);
}
