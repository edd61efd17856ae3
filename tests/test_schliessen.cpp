// Closing the window while a search or an estimate runs ends the program
// cleanly. Each case runs in a process of its own (schliessen_kind), with the
// real event loop, as the program runs it. How quickly it ends is a figure
// of the benchmarks (bench_schliessen); here a deadline only catches a hang.
#include "schliessen_faelle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr int Frist = 120000;  // ms; far beyond any clean end, even in the sanitizer build

TEST(Schliessen, BeendetDasProgrammSauber)
{
    for (const schliessen::Fall& f : schliessen::Faelle) {
        SCOPED_TRACE(f.name);
        QProcess kind;
        kind.start(QStringLiteral(OPLIN_SCHLIESSEN_KIND), {QString::fromLatin1(f.name)});
        ASSERT_TRUE(kind.waitForStarted());
        QByteArray ausgabe;
        QElapsedTimer seitStart;
        seitStart.start();
        while (!ausgabe.contains(schliessen::Zeichen) && kind.state() == QProcess::Running && seitStart.elapsed() < Frist) {
            kind.waitForReadyRead(100);
            ausgabe += kind.readAllStandardOutput();
        }
        ASSERT_TRUE(ausgabe.contains(schliessen::Zeichen)) << ausgabe.toStdString() << kind.readAllStandardError().toStdString();
        const bool beendet = kind.waitForFinished(Frist);
        if (!beendet) {
            kind.kill();
            kind.waitForFinished();
        }
        const QByteArray fehler = kind.readAllStandardError();
        ausgabe += kind.readAllStandardOutput();
        EXPECT_TRUE(beendet) << "still running " << Frist / 1000 << " s after the close";
        EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString() << fehler.toStdString();
        EXPECT_FALSE(fehler.contains("Sanitizer") || fehler.contains("runtime error")) << fehler.toStdString();
    }
}

}  // namespace
