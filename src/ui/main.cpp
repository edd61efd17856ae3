// Program start: the command line, the application, its title, then either
// the main window with its event loop or one search without a window.
#include "mKommandozeile.h"
#include "mOplin.h"
#include "mStart.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    // Everything but the window runs without a display, unless the user
    // chose a platform himself.
    if (auswerten(argumente).Art != TAufruf::TArt::Fenster && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (auswerten(argumente).Art != TAufruf::TArt::Fenster)
        laufzeitordnerAnlegen();  // else Qt warns on standard error without a desktop session

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oplin Puzzle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Oplin Puzzle"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.0.1"));
    QApplication::setDesktopFileName(QStringLiteral("oplin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));
    qtAufDeutsch();  // Qt's dialogs; TDeutsch, installed later, is asked first
    TDeutsch deutsch;
    QApplication::installTranslator(&deutsch);

    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    const TAufruf aufruf = auswerten(QApplication::arguments());
    switch (aufruf.Art) {
    case TAufruf::TArt::Fehler:
        fehler << aufruf.Text << Qt::endl << QStringLiteral("„oplin --help“ zeigt alle Optionen.") << Qt::endl;
        return 2;
    case TAufruf::TArt::Hilfe:
        aus << aufruf.Text;
        return 0;
    case TAufruf::TArt::Version:
        aus << QApplication::applicationName() << ' ' << QApplication::applicationVersion() << Qt::endl;
        return 0;
    case TAufruf::TArt::Loesen:
        // Progress only for a person watching the terminal.
        return loesen(aufruf, aus, fehler, isatty(STDERR_FILENO) && !aufruf.Leise);
    case TAufruf::TArt::Fenster:
        break;
    }

    TOplin oplin;
    if (aufruf.Zuschauen > 0)
        oplin.zuschauen(true, aufruf.Zuschauen);
    oplin.show();
    if (!aufruf.Karten.isEmpty())
        oplin.kartenLaden(aufruf.Karten);  // a bad file: the message, and the built-in cards stay
    return app.exec();
}
