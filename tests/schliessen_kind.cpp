// The program of one closing case, started by the closing test and its
// benchmark in a process of its own: starts the work from the event loop as
// a click would, closes the window meanwhile and ends as the program does.
#include "mOplin.h"
#include "schliessen_faelle.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const schliessen::Fall* f = argc == 2 ? schliessen::finde(argv[1]) : nullptr;
    if (!f) {
        std::cerr << "Aufruf: schliessen_kind FALL" << std::endl;
        return 2;
    }
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(f->algorithmus);
    o.miProcess->setChecked(true);
    if (f->tempo)
        o.zuschauen(true, f->tempo);
    QTimer::singleShot(0, &o, [&o, f] {
        if (f->haeltDieSchleife) {
            // The work holds the loop until it is done: the close waits in
            // the queue meanwhile, from the moment the user asked for it.
            std::cout << schliessen::Zeichen << std::endl;
            QMetaObject::invokeMethod(&o, &QWidget::close, Qt::QueuedConnection);
        } else {
            QTimer::singleShot(300, &o, [&o] {
                std::cout << schliessen::Zeichen << std::endl;
                o.close();
            });
        }
        (f->schaetzen ? o.btZeitschaetzen : o.btStarten)->click();
    });
    return QApplication::exec();
}
