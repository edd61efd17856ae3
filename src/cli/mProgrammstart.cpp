// The program's starts: arguments, language, standard output, and the call handed on.
#include "mProgrammstart.h"

#include "mAusgabe.h"
#include "mDateiname.h"
#include "mSystemfehler.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <climits>

#include <unistd.h>

// The folder of the programs a call is handed to, as seen from the
// program's folder; set by the build from the installation's folders.
#ifndef OPLIN_TEILE_VOM_PROGRAMM
#define OPLIN_TEILE_VOM_PROGRAMM "../libexec/oplin"
#endif

namespace {

// The texts of this file, in the context Start of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Start)
};

// This program's folder, from the system: no application object needed.
QString programmordner()
{
    char pfad[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof pfad))
        return {};
    return QFileInfo(ausBytes(QByteArray(pfad, static_cast<qsizetype>(n)))).absolutePath();
}

}  // namespace

QStringList argumenteAus(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << ausBytes(argv[i]);
    return argumente;
}

void spracheAnwenden(TAufruf& aufruf, const QStringList& argumente)
{
    if (!aufruf.Sprache)
        return;
    spracheSetzen(*aufruf.Sprache);
    if (aufruf.Art == TAufruf::TArt::Fehler)
        aufruf = auswerten(argumente);
}

int mitStandardausgabe(const std::function<int(QTextStream& aus, QTextStream& fehler)>& aufruf)
{
    QTextStream fehler(stderr);
    TAusgabe ausgabe(STDOUT_FILENO);
    QTextStream aus(&ausgabe);
    const int code = aufruf(aus, fehler);
    aus.flush();
    if (ausgabe.fehler() != 0) {
        // The call was right, only its output failed: no advice on the options.
        fehler << ausgabe.fehlerText() << Qt::endl;
        return 2;
    }
    return code;
}

QString teilprogramm(const QString& name)
{
    const QString ordner = programmordner();
    const QString installiert = QFileInfo(ordner + QStringLiteral("/" OPLIN_TEILE_VOM_PROGRAMM "/") + name).absoluteFilePath();
    return QFileInfo(installiert).isExecutable() ? installiert : ordner + QLatin1Char('/') + name;
}

int teilprogrammAusfuehren(const QString& name, int argc, char** argv, TAufruf& aufruf)
{
    const QString programm = teilprogramm(name);
    execv(dateinameBytes(programm).constData(), argv);
    const int grund = errno;
    // The message in the call's language, which needs an application object.
    const QCoreApplication app(argc, argv);
    spracheAnwenden(aufruf, argumenteAus(argc, argv));
    QTextStream(stderr) << TText::tr("„%1“ kann nicht gestartet werden (%2).").arg(programm, systemfehlerText(grund))
                        << Qt::endl;
    return 2;
}
