// Program start: the application, its title, the main window, the event loop.
#include "mOplin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oplin Puzzle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Oplin Puzzle"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.0.1"));
    QApplication::setDesktopFileName(QStringLiteral("oplin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));

    TOplin oplin;
    oplin.show();
    return app.exec();
}
