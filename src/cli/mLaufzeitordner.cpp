// The runtime folder of runs without a window.
#include "mLaufzeitordner.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

QString laufzeitordnerAnlegen(const QString& basis)
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return {};
    const uid_t benutzer = geteuid();
    const QByteArray ordner = QFile::encodeName(basis) + "/oplin-laufzeit-" + QByteArray::number(benutzer);
    // A folder of that name made by someone else, or open to others, is not
    // used: Qt would warn about it, and it would not be private.
    const auto privat = [&ordner, benutzer] {
        struct stat info{};
        return lstat(ordner.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == benutzer
               && (info.st_mode & 0777) == 0700;
    };
    if (mkdir(ordner.constData(), 0700) == 0)
        chmod(ordner.constData(), 0700);  // whatever the umask left
    else if (errno != EEXIST)
        return {};
    if (!privat())
        return {};
    qputenv("XDG_RUNTIME_DIR", ordner);
    return QFile::decodeName(ordner);
#else
    return {};
#endif
}
