// Tests of the race of the searches: every lane runs in its own thread from
// the main window's field and ends where the same search ends on the window's
// thread with the same seed; pause, a new pace, stop and closing; the main
// window's field and generator stay untouched.
#include "loesungshilfen.h"
#include "mWettlauf.h"
#include "suchhilfen.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The field a lane shows, card and orientation by position.
TLoesung lagen(const TFeldstand& stand)
{
    TLoesung l;
    for (int32_t p = 0; p < 9; ++p)
        l[p] = {stand[p].Nummer, stand[p].Drehung};
    return l;
}

// The best total a lane's label names; -1 when it names none.
int32_t besteImText(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("beste Tabelpoints (\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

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
    // A shuffled start below the target, so that every lane has steps to
    // take: about one shuffle in a hundred already reaches 22.
    Zufall::setSeed(1);
    r.o.imRandomizeClick();
    const TLoesung start = r.o.Spielfeld->Modell.lagen();
    TFeldmodell anfang;
    anfang.legen(start);
    ASSERT_LT(anfang.exakteSumme(), 22);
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
    // Read at once: no lane may show a step after the click has returned.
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

// Every state a runner publishes names a best total that includes the field
// it shows, step by step and at its end, for every kind of search, from the
// start field and from a shuffled one whose counts are stale.
TEST(Wettlauf, BesteSummeEnthaeltDasGezeigteFeld)
{
    const TKartensatz satz = TKartensatz::standard();
    TLoesung gemischt;
    for (int32_t p = 0; p < 9; ++p)
        gemischt[p] = {(p * 4) % 9, p % 4};
    TLoesung geordnet;
    for (int32_t p = 0; p < 9; ++p)
        geordnet[p] = {p, 0};
    for (const TLoesung& start : {geordnet, gemischt})
        for (int bahn = 0; bahn < TWettlauf::Bahnenzahl; ++bahn) {
            SCOPED_TRACE(testing::Message() << Sucharten[bahn].Kurzname << (start == gemischt ? ", shuffled" : ""));
            // On this thread: each state is checked as it is published, before the next step.
            TWettlaeufer laeufer(Sucharten[bahn]);
            int64_t gezeigt = 0;
            bool geendet = false;
            QObject::connect(&laeufer, &TWettlaeufer::neuerStand, [&] {
                const TWettlaeufer::TStand s = laeufer.stand();
                if (s.Schritte > 0 || s.Ende != TAusgang::Laeuft) {
                    EXPECT_GE(s.Beste, exakt(satz, lagen(s.Feld))) << "step " << s.Schritte;
                }
                gezeigt = s.Schritte;
                geendet = s.Ende != TAusgang::Laeuft;
                if (s.Schritte >= 300)
                    laeufer.stoppen();
            });
            laeufer.laufen(satz, start, 36, 7, 0);
            EXPECT_TRUE(geendet);
            EXPECT_GT(gezeigt, 0);
        }
}

// Paused after a few steps and after the stop, each lane's label names a
// best total no lower than the exact total of the field it shows.
TEST(Wettlauf, BesteImTextNachPauseUndStopp)
{
    Wettlauf r(10);
    const TKartensatz satz = r.o.Spielfeld->Kartensatz;
    r.w->btStart->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.schritte(1) >= 5; }, 20000));
    r.w->btPause->click();
    const auto pruefen = [&](const char* wann) {
        for (const TWettlauf::TBahn& b : r.w->Bahnen) {
            SCOPED_TRACE(testing::Message() << b.Name << ", " << wann << ": " << b.Zahlen->text().toStdString());
            const int32_t beste = besteImText(b.Zahlen->text());
            if (b.Stand.Schritte > 0) {
                EXPECT_GE(beste, exakt(satz, lagen(b.Stand.Feld)));
            }
        }
    };
    pruefen("paused");
    r.w->btStopp->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.w->beendet(); }, 10000));
    pruefen("stopped");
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
