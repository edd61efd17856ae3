// Closing the window while a search or an estimate runs ends the program
// quickly and cleanly. Each case runs in a process of its own, with the real
// event loop, as the program runs it.
#include "mOplin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>

namespace {

// What the window is doing when it is closed: one of the four searches or
// one of the two estimates, always with message processing on.
struct Fall {
    const char* name;
    int algorithmus;
    bool schaetzen;
    bool haeltDieSchleife;  // lets no message in (the brute-force estimate one, at its start)
};
constexpr Fall Faelle[] = {
    {"Bruteforce", 0, false, false},         {"Backtracking", 1, false, true},
    {"randomswitchsolve", 2, false, false},  {"randomsolve", 3, false, false},
    {"SchaetzenBruteforce", 0, true, true},  {"SchaetzenRandomsolve", 3, true, true},
};
const char* const Umgebung = "OPLIN_SCHLIESSEN";
const char* const Zeichen = "schliesse";  // printed when the user closes the window

// The program of one case, run by the test below in a process of its own:
// starts the work from the event loop and closes the window meanwhile.
TEST(DISABLED_Kind, SchliessenWaehrendDerArbeit)
{
    const QByteArray name = qgetenv(Umgebung);
    const auto f = std::find_if(std::begin(Faelle), std::end(Faelle), [&](const Fall& f) { return name == f.name; });
    ASSERT_NE(f, std::end(Faelle));
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(f->algorithmus);
    o.miProcess->setChecked(true);
    auto schliessen = [&o] {
        std::cout << Zeichen << std::endl;
        o.close();
    };
    QTimer::singleShot(0, &o, [&o, f, schliessen] {
        if (f->haeltDieSchleife) {
            // The work holds the loop until it is done: the close waits in
            // the queue meanwhile, from the moment the user asked for it.
            std::cout << Zeichen << std::endl;
            QMetaObject::invokeMethod(&o, &QWidget::close, Qt::QueuedConnection);
        } else {
            QTimer::singleShot(300, &o, schliessen);
        }
        (f->schaetzen ? o.btZeitschaetzen : o.btStarten)->click();
    });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Schliessen, BeendetDasProgrammSchnellUndSauber)
{
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        QProcess kind;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(Umgebung), QString::fromLatin1(f.name));
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_Kind.*"});
        ASSERT_TRUE(kind.waitForStarted());
        QByteArray ausgabe;
        QElapsedTimer seitStart;
        seitStart.start();
        while (!ausgabe.contains(Zeichen) && kind.state() == QProcess::Running && seitStart.elapsed() < 60000) {
            kind.waitForReadyRead(100);
            ausgabe += kind.readAllStandardOutput();
        }
        ASSERT_TRUE(ausgabe.contains(Zeichen)) << ausgabe.toStdString() << kind.readAllStandardError().toStdString();
        QElapsedTimer seitSchliessen;
        seitSchliessen.start();
        const bool beendet = kind.waitForFinished(10000);
        const qint64 dauer = seitSchliessen.elapsed();
        if (!beendet) {
            kind.kill();
            kind.waitForFinished();
        }
        const QByteArray fehler = kind.readAllStandardError();
        ausgabe += kind.readAllStandardOutput();
        EXPECT_TRUE(beendet);
        EXPECT_LE(dauer, 2000);
        EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString() << fehler.toStdString();
        EXPECT_FALSE(fehler.contains("Sanitizer") || fehler.contains("runtime error")) << fehler.toStdString();
    }
}

}  // namespace
