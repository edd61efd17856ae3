// Tests of the race of the searches: every lane runs in its own thread from
// the main window's field and ends where the same search ends on the window's
// thread with the same seed; pause, a new pace, stop and closing; the main
// window's field and generator stay untouched.
#include "mWettlauf.h"
#include "suchhilfen.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A race window of a main window, its lanes' end states, and waiting for them.
struct Wettlauf {
    TOplin o;
    TWettlauf* w = nullptr;

    explicit Wettlauf(int32_t tempo = 0)
    {
        o.zuschauen(false, tempo);
        o.miWettlauf->trigger();
        w = o.findChild<TWettlauf*>();
    }
    int64_t schritte(int bahn) const { return w->Bahnen[bahn].Stand.Schritte; }
    bool alleHaben(int64_t n) const
    {
        return std::all_of(w->Bahnen.begin(), w->Bahnen.end(), [n](const TWettlauf::TBahn& b) { return b.Stand.Schritte >= n; });
    }
};

TEST(Wettlauf, JedeBahnEndetWieDieSucheImFensterMitDemselbenSeed)
{
    Wettlauf r;
    ASSERT_NE(r.w, nullptr);
    r.o.imRandomizeClick();
    const TLoesung start = r.o.Spielfeld->Modell.lagen();
    const int32_t programmweit = [] {
        Zufall::setSeed(5);
        return Zufall::Random(1 << 30);
    }();
    Zufall::setSeed(5);
    r.w->seZiel->setValue(22);
    r.w->edSeed->setText(QStringLiteral("41"));
    r.w->btStart->click();
    EXPECT_FALSE(r.w->btStart->isEnabled());
    // The brute force watched would turn for hours: the others end first.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(r.w->Bahnen.begin() + 1, r.w->Bahnen.end(), [](const TWettlauf::TBahn& b) { return !b.Laeuft; });
    }, 60000));
    r.w->btStopp->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.w->beendet(); }, 10000));
    EXPECT_EQ(r.w->Bahnen[0].Ende->text(), QStringLiteral("gestoppt"));
    EXPECT_EQ(r.w->Bahnen[1].Ende->text(), QStringLiteral("gelöst"));
    EXPECT_EQ(r.w->Bahnen[5].Ende->text(), QStringLiteral("gelöst"));
    EXPECT_TRUE(r.w->btStart->isEnabled());

    // The same searches on a field of this thread, unwatched, with the same seed.
    for (int bahn = 1; bahn < TWettlauf::Bahnenzahl; ++bahn) {
        SCOPED_TRACE(r.w->Bahnen[bahn].Name);
        TFeldmodell feld;
        TZufall zufall(41);
        TSuchmaschine m;
        m.Feld = &feld;
        m.Generator = &zufall;
        m.Optionen.Drehstrategie = bahn == 3;
        feld.legen(start);
        const int32_t suche[] = {0, 1, 2, 2, 3, 4};
        m.laufen(suche[bahn], 22);
        feld.exakteSumme();
        EXPECT_TRUE(r.w->Bahnen[bahn].Stand.Feld == feld.stand());
        EXPECT_GT(r.schritte(bahn), 0);
    }
    // The main window's field and its generator are untouched.
    EXPECT_EQ(r.o.Spielfeld->Modell.lagen(), start);
    EXPECT_EQ(Zufall::Random(1 << 30), programmweit);
}

TEST(Wettlauf, PauseNeuesTempoUndStopp)
{
    Wettlauf r(1);
    r.w->seZiel->setValue(36);
    r.w->btStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.alleHaben(1); }, 10000));
    // At one step a second, 50 steps would take nearly a minute.
    r.w->cbTempo->setCurrentIndex(r.w->cbTempo->findData(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.alleHaben(50); }, 20000));
    r.w->btPause->click();
    QTest::qWait(100);
    std::array<int64_t, TWettlauf::Bahnenzahl> angehalten;
    for (int b = 0; b < TWettlauf::Bahnenzahl; ++b)
        angehalten[b] = r.schritte(b);
    QTest::qWait(200);
    for (int b = 0; b < TWettlauf::Bahnenzahl; ++b)
        EXPECT_EQ(r.schritte(b), angehalten[b]) << r.w->Bahnen[b].Name;
    r.w->btPause->click();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int b = 0; b < TWettlauf::Bahnenzahl; ++b)
            if (r.w->Bahnen[b].Laeuft && r.schritte(b) <= angehalten[b])
                return false;
        return true;
    }, 10000));
    r.w->btStopp->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.w->beendet(); }, 10000));
}

// "Einzelschritt" beside the pause: every running lane shows exactly one
// step more and holds again; from a running race it pauses first. The
// lanes end as they would have without the pause.
TEST(Wettlauf, EinzelschrittInJederBahn)
{
    Wettlauf r(0);
    r.w->seZiel->setValue(36);
    EXPECT_FALSE(r.w->btEinzelschritt->isEnabled());  // nothing runs yet
    r.w->btStart->click();
    EXPECT_TRUE(r.w->btEinzelschritt->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.alleHaben(20); }, 20000));
    // From a running race: paused, then one step in every lane.
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        if (runde == 0) {
            r.w->btPause->click();
        }
        QTest::qWait(100);
        std::array<int64_t, TWettlauf::Bahnenzahl> vorher;
        std::array<bool, TWettlauf::Bahnenzahl> laufend;
        for (int b = 0; b < TWettlauf::Bahnenzahl; ++b) {
            vorher[b] = r.schritte(b);
            laufend[b] = r.w->Bahnen[b].Laeuft;
        }
        r.w->btEinzelschritt->click();
        EXPECT_TRUE(r.w->btPause->isChecked());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int b = 0; b < TWettlauf::Bahnenzahl; ++b)
                if (laufend[b] && r.schritte(b) == vorher[b])
                    return false;
            return true;
        }, 10000));
        QTest::qWait(200);
        for (int b = 0; b < TWettlauf::Bahnenzahl; ++b)
            EXPECT_EQ(r.schritte(b), vorher[b] + (laufend[b] ? 1 : 0)) << r.w->Bahnen[b].Name;
    }
    r.w->btStopp->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.w->beendet(); }, 10000));
    EXPECT_FALSE(r.w->btEinzelschritt->isEnabled());
}

// Closing the window during a race stops every lane's search and ends its
// thread before the window is gone (how fast: bench_wettlauf).
TEST(Wettlauf, SchliessenBeendetAlleSuchen)
{
    Wettlauf r(1);
    r.w->btStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.alleHaben(1); }, 10000));
    r.w->close();
    for (TWettlauf::TBahn& b : r.w->Bahnen)
        EXPECT_TRUE(b.Faden.isFinished()) << b.Name;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.o.findChild<TWettlauf*>(), nullptr);
}

}  // namespace
