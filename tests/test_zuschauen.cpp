// Tests of watch mode in the window, under the real event loop: the stop
// click before the next step at every pace, a pace changed during a run, the
// processor left idle between steps, and closing the window while watching.
#include "suchhilfen.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

using Uhrzeit = std::chrono::steady_clock;

double prozessorSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A window watching at a pace, whose shown steps are counted; aktion runs
// once, from the event queue, after the step with that number.
struct Zuschauen {
    TOplin o;
    int schritte = 0;
    int nachAktion = -1;  // steps shown after aktion ran; -1: it has not run

    Zuschauen(int32_t suche, int32_t tempo, int nach, std::function<void(Zuschauen&)> aktion)
    {
        o.cbAlgorithmus->setCurrentIndex(suche);
        o.tbGenauigkeit->setValue(12);
        o.zuschauen(true, tempo);
        o.Maschine.Zeigen = [this, zeigen = o.Maschine.Zeigen, nach, aktion](uint32_t positionen) {
            zeigen(positionen);
            if (nachAktion >= 0)
                ++nachAktion;
            if (++schritte == nach)
                QTimer::singleShot(0, &o, [this, aktion] {
                    aktion(*this);
                    nachAktion = 0;
                });
        };
    }
};

TEST(Zuschauen, StoppKlickHaeltVorDemNaechstenSchrittBeiJedemTempo)
{
    ASSERT_FALSE(TOplin().miZuschauen->isChecked());  // off by default
    for (int32_t suche = 0; suche < 4; ++suche) {
        for (int32_t tempo : {1, 10, 1000, 0}) {
            SCOPED_TRACE(testing::Message() << "search " << suche << ", pace " << tempo);
            QString beschriftungBeimKlick, beschriftungDanach;
            Zuschauen z(suche, tempo, 2, [&](Zuschauen& z) {
                beschriftungBeimKlick = z.o.btStarten->text();
                z.o.btStarten->click();
                beschriftungDanach = z.o.btStarten->text();
            });
            ASSERT_FALSE(z.o.miProcess->isChecked());
            const auto beginn = Uhrzeit::now();
            z.o.btStarten->click();
            // The caption says "Stoppen" whatever the option, until the search has ended.
            EXPECT_EQ(beschriftungBeimKlick, QStringLiteral("Stoppen"));
            EXPECT_EQ(beschriftungDanach, QStringLiteral("Stoppen"));
            EXPECT_EQ(z.nachAktion, 0);  // no step after the click
            EXPECT_EQ(z.o.btStarten->text(), QStringLiteral("Starten"));
            EXPECT_TRUE(z.o.lbLog->item(z.o.lbLog->count() - 2)->text().startsWith(QStringLiteral("...Fertig.")));
            EXPECT_EQ(z.o.lbLog->item(z.o.lbLog->count() - 1)->text(), QStringLiteral("Abgebrochen."));
            EXPECT_LT(Uhrzeit::now() - beginn, std::chrono::seconds(20));  // only a hang misses this
        }
    }
}

TEST(Zuschauen, NeuesTempoGiltSofort)
{
    // At one step a second, 300 steps would take five minutes; the pace is
    // raised at the first step, and a click after 300 ends the run.
    Zuschauen z(3, 1, 1, [](Zuschauen& z) {
        for (QAction* a : z.o.agTempo->actions())
            if (a->data().toInt() == 0)
                a->trigger();
    });
    z.o.Maschine.Zeigen = [&z, zeigen = z.o.Maschine.Zeigen](uint32_t positionen) {
        zeigen(positionen);
        if (z.schritte == 300)
            z.o.btStarten->click();
    };
    const auto beginn = Uhrzeit::now();
    z.o.btStarten->click();
    EXPECT_GE(z.schritte, 300);
    EXPECT_LT(Uhrzeit::now() - beginn, std::chrono::seconds(60));
    EXPECT_EQ(z.o.Maschine.Optionen.Tempo, 0);
}

TEST(Zuschauen, ZehnSchritteJeSekundeLassenDenProzessorRuhen)
{
    // randomsolve never reaches 37: it runs until the stop three seconds in.
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(3);
    o.zuschauen(true, 10);
    int schritte = 0;
    o.Maschine.Zeigen = [&schritte, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
        zeigen(positionen);
        ++schritte;
    };
    o.Maschine.Optionen.Nachrichten = false;
    QTimer::singleShot(3000, &o, [&o] { o.btStarten->click(); });
    o.tbGenauigkeit->setValue(12);
    const auto beginn = Uhrzeit::now();
    const double prozessor = prozessorSekunden();
    o.laufen(3, 37);
    const double verbraucht = prozessorSekunden() - prozessor;
    const double dauer = std::chrono::duration<double>(Uhrzeit::now() - beginn).count();
    EXPECT_GT(schritte, 10);
    EXPECT_LT(verbraucht, 0.05 * dauer) << verbraucht << " s of " << dauer << " s";
}

TEST(Zuschauen, SchliessenWaehrendEinesGeschautenLaufs)
{
    for (int32_t suche = 0; suche < 4; ++suche) {
        SCOPED_TRACE(suche);
        Zuschauen z(suche, 1, 1, [](Zuschauen& z) { z.o.close(); });
        z.o.show();
        const auto beginn = Uhrzeit::now();
        z.o.btStarten->click();
        EXPECT_TRUE(z.o.Beenden);
        EXPECT_EQ(z.nachAktion, 0);
        EXPECT_FALSE(z.o.isVisible());
        EXPECT_LT(Uhrzeit::now() - beginn, std::chrono::seconds(20));
    }
}

}  // namespace
