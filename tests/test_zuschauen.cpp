// Tests of watch mode in the window, under the real event loop: the picture
// after every step, the stop click before the next step at every pace (also
// when the search's own message processing lets it in), switching watch mode
// off during a run, a pace changed during a run, the turn counter, the
// pace as an upper bound, and closing the window while watching.
#include "bildhilfen.h"
#include "hilfen.h"
#include "suchhilfen.h"

#include "mZufall.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Uhrzeit = std::chrono::steady_clock;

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

// The searches as the algorithm list and the turning strategy choose them.
struct Suchart {
    const char* name;
    int32_t suche;
    int32_t drehstrategie;
};
constexpr Suchart Sucharten[] = {
    {"Bruteforce", 0, 0},     {"Backtracking", 1, 0}, {"randomswitchsolve bruteturn", 2, 0},
    {"randomswitchsolve autoturn", 2, 1}, {"randomsolve", 3, 0}, {"alle Lösungen", 4, 0},
};

QString letzteZeile(const TOplin& o, int vonHinten = 1) { return o.lbLog->item(o.lbLog->count() - vonHinten)->text(); }

// A window watching search art at 1 000 steps a second with the search's own
// message processing on (and the live display, the backtracking's only
// processing); its shown steps are counted, and those after an action.
struct EigeneNachrichten {
    TOplin o;
    int schritte = 0;
    int nachAktion = -1;  // steps shown after the action; -1: it has not come
    // Steps that may come before the action can: the searches let messages
    // in at different moments.
    const int scharf;

    explicit EigeneNachrichten(const Suchart& art)
        : scharf(art.suche == 0 ? 0 : art.suche == 2 && art.drehstrategie == 0 ? 1 : 5)
    {
        Zufall::setSeed(6);  // after the window, which seeds from the clock
        o.miProcess->setChecked(true);
        if (art.suche == 1)
            o.cbAnzeigen->setChecked(true);
        o.rgDrehalgorithmus->setItemIndex(art.drehstrategie);
        o.zuschauen(true, 1000);
        o.Maschine.Zeigen = [this, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
            zeigen(positionen);
            ++schritte;
            if (nachAktion >= 0)
                ++nachAktion;
        };
    }
    // A message processing of the search itself, not of the wait between steps.
    bool inDerSuche() const { return schritte >= scharf && !o.Maschine.wartet(); }
};

// After every step a watcher sees, the picture is a fresh drawing of the
// field as it lies then, with the frame round the cards the step changed,
// and the label shows the stored total. A run before leaves a picture of its
// own behind, which no cell may keep. The stop click leaves the field as the
// last step showed it, and the final redraw shows it without frames.
TEST(Zuschauen, BildIstNachJedemSchrittDasFeld)
{
    for (const Suchart& art : Sucharten) {
        SCOPED_TRACE(art.name);
        TOplin o;
        Zufall::setSeed(4);  // after the window, which seeds from the clock
        o.rgDrehalgorithmus->setItemIndex(art.drehstrategie);
        o.laufen(1, 36);  // a solved field, drawn
        o.imRandomizeClick();
        o.zuschauen(true, 0);
        int schritte = 0, falscheBilder = 0, falscheSummen = 0;
        std::pair<Neun, Neun> gezeigt;  // cards and orientations at the last step shown
        o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
            zeigen(positionen);
            falscheBilder += o.Spielfeld->bild() != frischesBild(*o.Spielfeld, positionen);
            falscheSummen += o.laTablepoints->text() != QString::number(gespeicherteSumme(*o.Spielfeld));
            gezeigt = {karten(*o.Spielfeld), drehungen(*o.Spielfeld)};
            if (++schritte == 200)
                o.btStarten->click();
        };
        o.laufen(art.suche, 37);  // a target never reached
        EXPECT_EQ(schritte, 200);
        EXPECT_EQ(falscheBilder, 0);
        EXPECT_EQ(falscheSummen, 0);
        EXPECT_EQ(std::pair(karten(*o.Spielfeld), drehungen(*o.Spielfeld)), gezeigt);
        EXPECT_TRUE(o.Spielfeld->bild() == frischesBild(*o.Spielfeld));
        EXPECT_EQ(letzteZeile(o), QStringLiteral("Abgebrochen."));
    }
}

TEST(Zuschauen, StoppKlickHaeltVorDemNaechstenSchrittBeiJedemTempo)
{
    ASSERT_FALSE(TOplin().miZuschauen->isChecked());  // off by default
    for (int32_t suche = 0; suche < 5; ++suche) {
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

// The pace is an upper bound whatever the machine's load: a slow machine
// shows fewer steps, never more. (How idle the processor stays between the
// steps: bench_zuschauen.)
TEST(Zuschauen, ZehnSchritteJeSekundeHaltenDasTempo)
{
    // The steps are due on a schedule, and a late one is caught up: never
    // beyond the schedule, at 10 and at 1000 steps a second.
    for (const int32_t tempo : {10, 1000}) {
        SCOPED_TRACE(tempo);
        // randomsolve never reaches 37: it runs until the stop a second in.
        TOplin o;
        o.show();
        o.cbAlgorithmus->setCurrentIndex(3);
        o.zuschauen(true, tempo);
        int schritte = 0;
        o.Maschine.Zeigen = [&schritte, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
            zeigen(positionen);
            ++schritte;
        };
        QTimer::singleShot(1000, &o, [&o] { o.btStarten->click(); });
        o.tbGenauigkeit->setValue(12);
        const auto beginn = Uhrzeit::now();
        o.laufen(3, 37);
        const double dauer = std::chrono::duration<double>(Uhrzeit::now() - beginn).count();
        EXPECT_GE(schritte, 1);
        EXPECT_LE(schritte, static_cast<int>(dauer * tempo) + 1) << schritte << " steps in " << dauer << " s";
    }
}

TEST(Zuschauen, SchliessenWaehrendEinesGeschautenLaufs)
{
    for (int32_t suche = 0; suche < 5; ++suche) {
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

// With "application.processmessages" on, a stop can come in through the
// search's own message processing rather than the wait between two steps:
// at the start of a bruteturn, at a random step, at a card drawing of the
// live display (the backtracking's only processing), before a card laid by
// the complete search. It too keeps the next step from being shown. A
// bruteturn lets messages in only at its start: the brute force's first one
// comes before its first step, randomswitchsolve's right after its first
// swap (the next would come some 350 000 turns later).
TEST(Zuschauen, StoppAusDerEigenenNachrichtenverarbeitungDerSuche)
{
    for (const Suchart& art : Sucharten) {
        SCOPED_TRACE(art.name);
        EigeneNachrichten e(art);
        // Every message processing looks whether it is the search's own; the
        // wait's passes the question on.
        inJederNachricht(e.o, [&e] {
            if (!e.inDerSuche())
                return true;
            e.o.btStarten->click();
            e.nachAktion = 0;
            return false;
        });
        e.o.laufen(art.suche, 37);
        verwerfeWartende(e.o);
        EXPECT_EQ(e.nachAktion, 0);
        EXPECT_EQ(letzteZeile(e.o), QStringLiteral("Abgebrochen."));
        EXPECT_EQ(e.o.btStarten->text(), QStringLiteral("Starten"));
    }
}

// "Anhalten" let in by the search's own message processing, in the middle
// of a step: that step is held before it is shown, as a hold from the wait
// between two steps is.
TEST(Zuschauen, AnhaltenAusDerEigenenNachrichtenverarbeitungDerSuche)
{
    for (const Suchart& art : Sucharten) {
        SCOPED_TRACE(art.name);
        EigeneNachrichten e(art);
        inJederNachricht(e.o, [&e] {
            if (e.nachAktion < 0) {
                if (e.inDerSuche()) {
                    e.o.miAnhalten->trigger();  // F8, inside a step
                    e.nachAktion = 0;
                }
                return true;
            }
            if (!e.o.Maschine.haelt())
                return true;
            e.o.btStarten->click();
            return false;
        });
        e.o.laufen(art.suche, 37);
        verwerfeWartende(e.o);
        EXPECT_EQ(e.nachAktion, 0);
        EXPECT_EQ(letzteZeile(e.o), QStringLiteral("Abgebrochen."));
        e.o.miAnhalten->trigger();
    }
}

// Watch mode switched off in the middle of a watched run: the run goes on
// showing every step without a pause, the window keeps answering, the stop
// click still ends it; the next run is not watched.
TEST(Zuschauen, AusschaltenWaehrendDesLaufs)
{
    for (const Suchart& art : Sucharten) {
        SCOPED_TRACE(art.name);
        TOplin o;
        Zufall::setSeed(8);  // after the window, which seeds from the clock
        o.rgDrehalgorithmus->setItemIndex(art.drehstrategie);
        o.zuschauen(true, 1);  // a second a step: 50 steps would take nearly a minute
        int schritte = 0, nachDemAusschalten = -1;
        QString beschriftung;
        o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
            zeigen(positionen);
            if (++schritte == 2)
                QTimer::singleShot(0, o.miZuschauen, &QAction::trigger);
            if (nachDemAusschalten >= 0 && ++nachDemAusschalten == 50) {
                beschriftung = o.btStarten->text();
                QTimer::singleShot(0, o.btStarten, &QPushButton::click);  // through the event loop
            }
        };
        QObject::connect(o.miZuschauen, &QAction::triggered, [&] { nachDemAusschalten = 0; });
        const auto beginn = Uhrzeit::now();
        o.laufen(art.suche, 37);
        EXPECT_FALSE(o.miZuschauen->isChecked());
        EXPECT_EQ(nachDemAusschalten, 50);  // the click came before the next step
        EXPECT_EQ(beschriftung, QStringLiteral("Stoppen"));
        EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
        EXPECT_EQ(letzteZeile(o), QStringLiteral("Abgebrochen."));
        EXPECT_LT(Uhrzeit::now() - beginn, std::chrono::seconds(20));  // only the old pace misses this

        schritte = 0;
        o.laufen(1, 36);
        EXPECT_EQ(schritte, 0);
        EXPECT_FALSE(o.Maschine.zuschauend());
    }
}

// Watched, the brute force's status line names the arrangement and the turn
// of its bruteturn at work.
TEST(Zuschauen, StatuszeileZaehltDieDrehungen)
{
    TOplin o;
    o.zuschauen(true, 0);
    int schritte = 0;
    QString status;
    o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
        zeigen(positionen);
        ++schritte;
        if (schritte == 150)  // the report after this step is the first for a tenth of a second
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
        if (schritte == 151) {
            status = o.laStatus->text();
            o.btStarten->click();
        }
    };
    o.laufen(0, 36);
    // The first step shows the arrangement at orientation 0; each further one a turn.
    EXPECT_TRUE(status.startsWith(QStringLiteral("Bruteforce: Aufstellung 1 von 362.880, Drehung 149 von 349.524, ")))
        << status.toStdString();
}

// The items of holding and stepping, in the menu "Ansicht" after the pace,
// with their keys; enabled only where they can act.
TEST(Zuschauen, AnhaltenEinzelschrittUndSchrittZurueckImMenue)
{
    TOplin o;
    const QList<QAction*> punkte = o.miAnsicht->actions();
    const qsizetype tempo = punkte.indexOf(o.miTempo->menuAction());
    ASSERT_GE(tempo, 0);
    ASSERT_GT(punkte.size(), tempo + 4);
    const struct {
        QAction* a;
        const char* text;
        QKeySequence taste;
    } eintraege[] = {
        {o.miAnhalten, "Anhalten", QKeySequence(Qt::Key_F8)},
        {o.miEinzelschritt, "Einzelschritt", QKeySequence(Qt::Key_F10)},
        {o.miSchrittZurueck, "Schritt zurück", QKeySequence(Qt::SHIFT | Qt::Key_F10)},
        {o.miSchritte, "Schritte", QKeySequence()},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(eintraege[i].text);
        EXPECT_EQ(punkte[tempo + 1 + i], eintraege[i].a);
        EXPECT_EQ(angezeigt(eintraege[i].a->text()), QString::fromUtf8(eintraege[i].text));
        EXPECT_EQ(eintraege[i].a->shortcut(), eintraege[i].taste);
    }
    // Watch mode is off at start: nothing to hold or step.
    EXPECT_FALSE(o.miAnhalten->isEnabled());
    EXPECT_FALSE(o.miEinzelschritt->isEnabled());
    EXPECT_FALSE(o.miSchrittZurueck->isEnabled());
    EXPECT_TRUE(o.dkSchritte->isHidden());  // the panel is folded away at start
    EXPECT_FALSE(o.miSchritte->isChecked());
    o.zuschauen(true, 10);
    EXPECT_TRUE(o.miAnhalten->isEnabled());
    EXPECT_FALSE(o.miEinzelschritt->isEnabled());  // no run yet
    o.miSchritte->trigger();
    EXPECT_FALSE(o.dkSchritte->isHidden());
    EXPECT_EQ(o.dkSchritte->windowTitle(), QStringLiteral("Schritte"));
    o.miSchritte->trigger();
    EXPECT_TRUE(o.dkSchritte->isHidden());
}

// Held before it starts, every search shows no step, however many messages
// come in, until "Einzelschritt", which shows exactly one, with its line in
// the status bar and the panel; the status bar says "angehalten"; the stop
// click ends the held run.
TEST(Zuschauen, AngehaltenZeigtErstDerEinzelschrittEinenSchritt)
{
    for (const Suchart& art : Sucharten) {
        SCOPED_TRACE(art.name);
        TOplin o;
        Zufall::setSeed(12);  // after the window, which seeds from the clock
        o.rgDrehalgorithmus->setItemIndex(art.drehstrategie);
        o.cbAlgorithmus->setCurrentIndex(art.suche);
        o.zuschauen(true, 0);  // no pace: a run let go would rush on
        o.miSchritte->trigger();
        o.miAnhalten->trigger();
        EXPECT_TRUE(o.miAnhalten->isChecked());
        EXPECT_FALSE(o.laAngehalten->isHidden());
        EXPECT_EQ(o.laAngehalten->text(), QStringLiteral("angehalten"));
        int schritte = 0;
        o.Maschine.Zeigen = [&schritte, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
            zeigen(positionen);
            ++schritte;
        };
        std::vector<int> gesehen;  // steps shown, at each link
        std::vector<QString> zeilen, letzte;
        int verarbeitungen = 0;
        inJederNachricht(o, [&] {
            gesehen.push_back(schritte);
            zeilen.push_back(o.laSchritt->text());
            letzte.push_back(o.lbSchritte->count() ? o.lbSchritte->item(o.lbSchritte->count() - 1)->text() : QString());
            if (++verarbeitungen % 3 != 0)
                return true;
            if (schritte == 2) {
                o.btStarten->click();
                return false;
            }
            EXPECT_TRUE(o.miEinzelschritt->isEnabled());
            o.miEinzelschritt->trigger();
            return true;
        });
        o.btStarten->click();
        EXPECT_EQ(schritte, 2);
        EXPECT_EQ(gesehen, std::vector<int>({0, 0, 0, 1, 1, 1, 2, 2, 2}));
        EXPECT_TRUE(zeilen[0].isEmpty());
        for (std::size_t i = 3; i < zeilen.size(); ++i) {
            EXPECT_FALSE(zeilen[i].isEmpty()) << i;
            EXPECT_EQ(letzte[i], zeilen[i]) << i;
        }
        EXPECT_NE(zeilen[6], zeilen[3]);
        EXPECT_EQ(o.lbSchritte->count(), 2);
        EXPECT_EQ(letzteZeile(o), QStringLiteral("Abgebrochen."));
        EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
        // Held still: the next run starts held too.
        EXPECT_TRUE(o.miAnhalten->isChecked());
        EXPECT_FALSE(o.miEinzelschritt->isEnabled());
    }
}

// A stop click, closing the window and leaving watch mode all work while a
// run is held: the run ends at once, or goes on unwatched, every step
// shown without a pause, until the stop click.
TEST(Zuschauen, StoppSchliessenUndAusschaltenWaehrendAngehalten)
{
    enum Aktion { Stopp, Schliessen, Ausschalten };
    for (const Suchart& art : Sucharten) {
        for (const Aktion aktion : {Stopp, Schliessen, Ausschalten}) {
            SCOPED_TRACE(testing::Message() << art.name << ", action " << aktion);
            TOplin o;
            Zufall::setSeed(14);
            o.rgDrehalgorithmus->setItemIndex(art.drehstrategie);
            o.show();
            o.zuschauen(true, 1);
            int schritte = 0, danach = -1;
            o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
                zeigen(positionen);
                ++schritte;
                if (schritte == 1)
                    o.miAnhalten->trigger();  // held before the next step, at one step a second a second away
                if (danach >= 0 && ++danach == 30)
                    o.btStarten->click();
            };
            inJederNachricht(o, [&] {
                if (schritte < 1 || !o.Maschine.haelt())
                    return true;
                EXPECT_EQ(schritte, 1);
                danach = 0;
                if (aktion == Stopp)
                    o.btStarten->click();
                else if (aktion == Schliessen)
                    o.close();
                else
                    o.miZuschauen->trigger();
                return false;
            });
            const auto beginn = Uhrzeit::now();
            o.laufen(art.suche, 37);
            EXPECT_EQ(danach, aktion == Ausschalten ? 30 : 0);
            EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
            if (aktion == Schliessen) {
                EXPECT_TRUE(o.Beenden);
            } else {
                EXPECT_EQ(letzteZeile(o), QStringLiteral("Abgebrochen."));
            }
            if (aktion == Ausschalten) {
                EXPECT_FALSE(o.miAnhalten->isChecked());
                EXPECT_TRUE(o.laAngehalten->isHidden());
            }
            EXPECT_LT(Uhrzeit::now() - beginn, std::chrono::seconds(20));  // at one step a second, 30 would take longer
        }
    }
}

// Held, "Schritt zurück" goes back through the last 1 000 steps shown and
// "Einzelschritt" forward again: each shows the picture, the total and the
// step's line exactly as they were, and the search stands still. At the
// newest step "Einzelschritt" makes a new one; going on after going back
// goes on from the newest.
TEST(Zuschauen, SchrittZurueckDurchDieLetztenTausendSchritte)
{
    TOplin o;
    o.cbAlgorithmus->setCurrentIndex(1);
    o.zuschauen(true, 0);
    o.miSchritte->trigger();
    struct Gezeigt {
        std::size_t bild;
        QString summe, zeile;
        bool operator==(const Gezeigt&) const = default;
    };
    const auto jetzt = [&o] {
        const QImage& b = o.Spielfeld->bild();
        return Gezeigt{qHashBits(b.constBits(), static_cast<std::size_t>(b.sizeInBytes())), o.laTablepoints->text(),
                       o.laSchritt->text()};
    };
    std::vector<Gezeigt> schritte;
    constexpr int Anhalten = 1100;
    int nachDemWeitergehen = -1;
    bool neuGezeichnet = false;
    o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
        if (nachDemWeitergehen >= 0 && ++nachDemWeitergehen == 1)
            neuGezeichnet = jetzt() == schritte.back();  // going on from the newest step
        zeigen(positionen);
        schritte.push_back(jetzt());
        if (schritte.size() == Anhalten)
            o.miAnhalten->trigger();
        if (nachDemWeitergehen == 5)
            o.btStarten->click();
    };
    bool fertig = false;
    inJederNachricht(o, [&] {
        if (!o.Maschine.haelt())
            return true;
        const Neun karten0 = karten(*o.Spielfeld), drehungen0 = drehungen(*o.Spielfeld);
        // Back as far as the timeline reaches: 999 steps before the newest.
        int zurueck = 0;
        for (int i = 0; i < 1100; ++i) {
            if (!o.miSchrittZurueck->isEnabled())
                break;
            o.miSchrittZurueck->trigger();
            ++zurueck;
            EXPECT_EQ(jetzt(), schritte[Anhalten - 1 - zurueck]) << zurueck;
        }
        EXPECT_EQ(zurueck, 999);
        EXPECT_TRUE(o.lbSchritte->currentItem() && o.lbSchritte->currentItem()->text() == schritte[Anhalten - 1000].zeile);
        // Forward to the newest again.
        for (int i = 0; i < 999; ++i) {
            o.miEinzelschritt->trigger();
            EXPECT_EQ(jetzt(), schritte[Anhalten - 999 + i]) << i;
        }
        EXPECT_EQ(karten(*o.Spielfeld), karten0);  // the search stood still
        EXPECT_EQ(drehungen(*o.Spielfeld), drehungen0);
        EXPECT_EQ(schritte.size(), static_cast<std::size_t>(Anhalten));
        fertig = true;
        return false;
    });
    // Then a new step at the newest, back three, and going on.
    inJederNachricht(o, [&] {
        if (!fertig)
            return true;
        o.miEinzelschritt->trigger();
        inJederNachricht(o, [&] {
            EXPECT_EQ(schritte.size(), static_cast<std::size_t>(Anhalten + 1));
            for (int i = 0; i < 3; ++i)
                o.miSchrittZurueck->trigger();
            EXPECT_EQ(jetzt(), schritte[Anhalten - 3]);
            nachDemWeitergehen = 0;
            o.miAnhalten->trigger();
            return false;
        });
        return false;
    });
    o.laufen(1, 36);
    EXPECT_TRUE(neuGezeichnet);
    EXPECT_EQ(schritte.size(), static_cast<std::size_t>(Anhalten + 6));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Abgebrochen."));
}

}  // namespace
