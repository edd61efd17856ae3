// The window's start: whether a display is there, what the program says when
// none is, and the net while the application object is made.
#include "mStart.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

namespace {

// Whether something listens on the Unix socket at pfad; with a leading
// zero byte, in the abstract namespace.
bool socketAntwortet(const QByteArray& pfad)
{
#ifdef Q_OS_UNIX
    sockaddr_un adresse{};
    if (pfad.size() >= static_cast<qsizetype>(sizeof adresse.sun_path))
        return false;
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, pfad.constData(), static_cast<std::size_t>(pfad.size()));
    // Without waiting: a server whose queue is full still counts as there.
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return false;
    const bool verbunden =
        ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + pfad.size())) == 0
        || errno == EAGAIN || errno == EINPROGRESS;
    close(s);
    return verbunden;
#else
    Q_UNUSED(pfad);
    return true;
#endif
}

// A display "[host]:N[.screen]": a local one (no host, or "unix") must answer
// on /tmp/.X11-unix/XN, in the file system or the abstract namespace; one on
// another host cannot be checked this cheaply and counts as there.
bool xServerDa(const QString& anzeige)
{
    const qsizetype doppelpunkt = anzeige.lastIndexOf(QLatin1Char(':'));
    if (doppelpunkt < 0)
        return false;
    const QString rechner = anzeige.left(doppelpunkt);
    if (!rechner.isEmpty() && rechner != QLatin1String("unix"))
        return true;
    bool zahl = false;
    const int nummer = anzeige.mid(doppelpunkt + 1).section(QLatin1Char('.'), 0, 0).toInt(&zahl);
    if (!zahl || nummer < 0)
        return false;
    const QByteArray pfad = "/tmp/.X11-unix/X" + QByteArray::number(nummer);
    return socketAntwortet(pfad) || socketAntwortet(QByteArray(1, '\0') + pfad);
}

}  // namespace

QString versuchtText(const QProcessEnvironment& umgebung, const QString& plattform, const QString& anzeige)
{
    QString liste = plattform.isEmpty() ? umgebung.value(QStringLiteral("QT_QPA_PLATFORM")) : plattform;
    if (liste.isEmpty())  // Qt's default, and Wayland where its variable is set
        liste = umgebung.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ? QStringLiteral("xcb") : QStringLiteral("xcb;wayland");
    QStringList teile;
    for (const QString& eintrag : liste.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = eintrag.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")) {
            const QString display = anzeige.isEmpty() ? umgebung.value(QStringLiteral("DISPLAY")) : anzeige;
            teile << (display.isEmpty() ? QCoreApplication::translate("Start", "xcb ohne Anzeige (DISPLAY ist leer)")
                                        : QCoreApplication::translate("Start", "xcb mit der Anzeige „%1“").arg(display));
        } else if (name.startsWith(QLatin1String("wayland"))) {
            QString socket = umgebung.value(QStringLiteral("WAYLAND_DISPLAY"));
            if (socket.isEmpty())
                socket = QStringLiteral("wayland-0");
            teile << QCoreApplication::translate("Start", "%1 mit dem Socket „%2“").arg(name, socket);
        } else {
            teile << QCoreApplication::translate("Start", "die Plattform „%1“").arg(name);
        }
    }
    return teile.join(QStringLiteral(", "));
}

QString ohneAnzeigeText(const QString& versucht)
{
    return QCoreApplication::translate(
               "Start", "Das Fenster braucht eine grafische Sitzung (X11 oder Wayland), und es ist keine erreichbar "
                        "(versucht: %1). Ohne Fenster sucht „oplin --loesen NAME“ eine Lösung, z. B. „oplin --loesen "
                        "alle“; „oplin --tipp“ nennt einen Zug.")
        .arg(versucht);
}

namespace {

QByteArray FensterMeldung;  // encoded before, for the handler
QList<QByteArray> Gehalten;
QtMessageHandler VorherigeAusgabe = nullptr;

void fensterstartMeldung(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art == QtFatalMsg) {
        // Qt is half built and would abort next: only the system's calls.
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, FensterMeldung.constData(), static_cast<size_t>(FensterMeldung.size()));
        _exit(2);
    }
    Gehalten.append(qFormatLogMessage(art, kontext, text).toLocal8Bit() + '\n');
}

}  // namespace

TFensterstart::TFensterstart(const QString& meldung)
{
    FensterMeldung = meldung.toLocal8Bit();
    VorherigeAusgabe = qInstallMessageHandler(fensterstartMeldung);
}

TFensterstart::~TFensterstart()
{
    qInstallMessageHandler(VorherigeAusgabe);
    for (const QByteArray& zeile : std::exchange(Gehalten, {}))
        std::fputs(zeile.constData(), stderr);
}

bool fensterMoeglich(const QProcessEnvironment& umgebung, const QString& plattform, const QString& anzeige)
{
    const auto x11 = [&] {
        const QString display = anzeige.isEmpty() ? umgebung.value(QStringLiteral("DISPLAY")) : anzeige;
        return !display.isEmpty() && xServerDa(display);
    };
    const auto wayland = [&] {
        const QString laufzeit = umgebung.value(QStringLiteral("XDG_RUNTIME_DIR"));
        return !umgebung.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
               || (!laufzeit.isEmpty() && QFileInfo::exists(laufzeit + QStringLiteral("/wayland-0")));
    };
    const QString liste = plattform.isEmpty() ? umgebung.value(QStringLiteral("QT_QPA_PLATFORM")) : plattform;
    if (liste.isEmpty())
        return x11() || wayland();
    for (const QString& eintrag : liste.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = eintrag.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb") ? x11() : name.startsWith(QLatin1String("wayland")) ? wayland() : true)
            return true;
    }
    return false;
}
