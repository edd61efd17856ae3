// Tests of playing by hand in the window: the menu "Spiel" and its keys, the
// hint with its frames and the move it names, executing it, the check,
// what goes from the status bar when the field changes, the score, pinned
// cards with their counts and the searches that release or keep them, the
// undo stack over random hand moves, runs as single steps, and the count of
// moves and hints to a solved field, said on the field too.
#include "bildhilfen.h"
#include "hilfen.h"
#include "loesungshilfen.h"
#include "sprachhilfen.h"
#include "suchhilfen.h"

#include "mFarbe.h"
#include "mKartenEditor.h"
#include "mFormat.h"
#include "mTipp.h"
#include "mTipptexte.h"
#include "mUhr.h"
#include "mZufall.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

void PrintTo(const TSpielstand& s, std::ostream* os)
{
    *os << loesungText(s.Lagen).toStdString() << ", pinned " << s.Fest << ", selection " << s.Auswahl << ", moves "
        << s.Zuege << " since " << s.Seit;
}

namespace {

constexpr int Z = Zellgroesse;

// The field total of 36, counted afresh.
bool geloest(TOplin& o) { return exakteSumme(*o.Spielfeld) == 36; }

QString letzteZeile(const TOplin& o) { return o.lbLog->item(o.lbLog->count() - 1)->text(); }

// The solutions of the window's set that keep its pinned cards, counted plainly.
int64_t passendeSchlicht(const TOplin& o)
{
    const TFestgehalten fest = o.festgehalten();
    int64_t n = 0;
    for (const TLoesung& l : alleSchlicht(o.Spielfeld->Kartensatz))
        n += haeltFest(l, fest);
    return n;
}

// Shown and active, so that its shortcuts work.
void zeigen(TOplin& o)
{
    o.show();
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
}

// The set whose start order is solved, loaded from a file.
void geloestLaden(TOplin& o, const QTemporaryDir& ordner)
{
    const QString datei = ordner.filePath(QStringLiteral("geloest.json"));
    QString fehler;
    ASSERT_TRUE(satzGeloestIn({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3).speichern(datei, fehler)) << fehler.toStdString();
    ASSERT_TRUE(o.kartenLaden(datei));
}

TEST(Spielen, MenueNachOptionenMitTasten)
{
    TOplin o;
    QStringList titel;
    for (const QAction* a : o.menuBar()->actions())
        titel << angezeigt(a->text());
    EXPECT_EQ(titel, QStringList({"Ansicht", "Optionen", "Spiel", "Info"}));
    const struct {
        QAction* a;
        const char* text;
        QList<QKeySequence> tasten;
    } eintraege[] = {
        {o.miTipp, "Tipp", {QKeySequence(Qt::Key_H)}},
        {o.miTippAusfuehren, "Tipp ausführen", {QKeySequence(Qt::SHIFT | Qt::Key_H)}},
        {o.miPruefen, "Prüfen", {QKeySequence(Qt::Key_C)}},
        {o.miFesthalten, "Festhalten", {QKeySequence(Qt::Key_P)}},
        {o.miRueckgaengig, "Rückgängig", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {o.miWiederherstellen, "Wiederherstellen",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {o.miPlatzVorlesen, "Platz vorlesen", {QKeySequence(Qt::Key_O)}},
        {o.miFeldVorlesen, "Feld vorlesen", {QKeySequence(Qt::Key_L)}},
        {o.miBeruehrungenVorlesen, "Berührungen vorlesen", {QKeySequence(Qt::Key_K)}},
    };
    constexpr int Eintragszahl = std::size(eintraege);
    QList<QAction*> imMenue;
    for (QAction* a : o.miSpiel->actions())
        if (!a->isSeparator())
            imMenue << a;
    ASSERT_EQ(imMenue.size(), Eintragszahl);
    for (int i = 0; i < Eintragszahl; ++i) {
        SCOPED_TRACE(eintraege[i].text);
        EXPECT_EQ(imMenue[i], eintraege[i].a);
        EXPECT_EQ(angezeigt(eintraege[i].a->text()), QString::fromUtf8(eintraege[i].text));
        EXPECT_EQ(eintraege[i].a->shortcuts(), eintraege[i].tasten);
    }
    EXPECT_TRUE(o.miTipp->isEnabled());
    EXPECT_FALSE(o.miRueckgaengig->isEnabled());
    EXPECT_FALSE(o.miWiederherstellen->isEnabled());
}

// Every key of the menu through the window's shortcuts; the arrows and
// Space reach the field once a click gave it the focus, and Tab reaches it
// after the stated controls.
TEST(Spielen, TastenImFenster)
{
    TOplin o;
    Zufall::setSeed(21);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    zeigen(o);
    const TSpielstand start = o.spielstand();

    QTest::keyClick(&o, Qt::Key_H);
    const TTipp t = tipp(o.Spielfeld->Kartensatz, start.Lagen);
    ASSERT_EQ(t.Ergebnis, TTipp::Setzen);
    EXPECT_EQ(o.laStatus->text(), tippText(t));
    EXPECT_EQ(o.Spielfeld->Modell.lagen(), start.Lagen);

    QTest::keyClick(&o, Qt::Key_H, Qt::ShiftModifier);
    const TSpielstand getippt = o.spielstand();
    EXPECT_EQ(getippt.Lagen, tippAusfuehren(start.Lagen, t));
    QTest::keyClick(&o, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(o.spielstand(), start);
    QTest::keyClick(&o, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(o.spielstand(), getippt);
    QTest::keyClick(&o, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&o, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(o.spielstand(), getippt);

    o.Spielfeld->setAuswahl(4);
    QTest::keyClick(&o, Qt::Key_P);
    EXPECT_EQ(o.Spielfeld->FestePlaetze, 1u << 4);

    QTest::mouseClick(o.Spielfeld, Qt::LeftButton, {}, zellmitte(7));
    ASSERT_EQ(QApplication::focusWidget(), o.Spielfeld);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(o.Spielfeld->getAuswahl(), 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(o.Spielfeld->getAuswahl(), 4);  // pinned: neither swapped nor followed

    // Tab: the stated stops keep their order, the field comes after them.
    QList<QWidget*> kette;
    for (QWidget* w = o.cbAnzeigen; kette.size() < 100 && !kette.contains(w); w = w->nextInFocusChain())
        kette << w;
    ASSERT_TRUE(kette.contains(o.Spielfeld));
    EXPECT_LT(kette.indexOf(o.cbAlgorithmus), kette.indexOf(o.btStarten));
    EXPECT_LT(kette.indexOf(o.bt_dev_autoturn), kette.indexOf(o.Spielfeld));
    EXPECT_TRUE(o.Spielfeld->focusPolicy() & Qt::TabFocus);
}

// The hint names a placement and frames its card and target, only those,
// until the next move; it moves nothing itself.
TEST(Spielen, TippTextUndRahmen)
{
    for (const uint32_t saat : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(testing::Message() << "seed " << saat);
        TOplin o;
        Zufall::setSeed(saat);  // after the window, which seeds from the clock
        o.imRandomizeClick();
        const TSpielstand vorher = o.spielstand();
        const int schritte = o.Spielzuege.count();
        o.miTipp->trigger();
        const TTipp t = tipp(o.Spielfeld->Kartensatz, vorher.Lagen);
        ASSERT_EQ(t.Ergebnis, TTipp::Setzen);
        EXPECT_EQ(o.laStatus->text(), tippText(t));
        EXPECT_EQ(letzteZeile(o), tippText(t));
        EXPECT_EQ(o.spielstand(), vorher);
        EXPECT_EQ(o.Spielzuege.count(), schritte);
        const uint32_t gerahmt = 1u << t.Von | 1u << t.Platz;
        const QImage& bild = o.Spielfeld->bild();
        EXPECT_EQ(zellenMitFarbe(bild, Tippfarbe), gerahmt);
        for (int pos = 0; pos < 9; ++pos)
            EXPECT_EQ(bild.pixel((pos % 3) * Z + 4, (pos / 3) * Z + 40) == bgrZuRgb(Tippfarbe), (gerahmt >> pos & 1) != 0)
                << "cell " << pos;

        // A click that only selects keeps the frames, a turn removes them.
        int anders = 0;
        while (anders == t.Von || anders == t.Platz || anders == vorher.Auswahl)
            ++anders;
        QTest::mouseClick(o.Spielfeld, Qt::LeftButton, {}, zellmitte(anders));
        EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), gerahmt);
        QTest::mouseClick(o.Spielfeld, Qt::LeftButton, {}, zellmitte(anders));
        EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), 0u);
        EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    }
}

TEST(Spielen, TippOhnePlatzierung)
{
    const QString loesbar = QStringLiteral("Das Rätsel ist gelöst.");
    struct Fall {
        const char* name;
        const char* satz;  // a shipped set, nullptr: the built-in one
        bool loesen;       // lay the first solution first
        int festhalten;    // a position to pin first, -1: none
        QString text;
    };
    const Fall faelle[] = {
        {"solved", nullptr, true, -1, loesbar},
        {"no solution at all", "unloesbar.json", false, -1, QStringLiteral("Dieses Rätsel hat keine Lösung.")},
        {"none with the pinned card", nullptr, false, 4, QStringLiteral("Mit den festgehaltenen Karten gibt es keine Lösung.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TOplin o;
        if (fall.satz) {
            ASSERT_TRUE(o.kartenLaden(mitgeliefert(fall.satz)));
        }
        if (fall.loesen)
            o.laufen(1, 36);
        if (fall.festhalten >= 0)
            o.festhalten(fall.festhalten);  // card 4 in the centre, orientation 0: in no solution
        const TSpielstand vorher = o.spielstand();
        for (QAction* a : {o.miTipp, o.miTippAusfuehren}) {
            a->trigger();
            EXPECT_EQ(o.laStatus->text(), fall.text);
            EXPECT_EQ(letzteZeile(o), fall.text);
            EXPECT_EQ(o.spielstand(), vorher);
            EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), 0u);
        }
    }
}

// Executed hints from shuffled fields with pinned cards: each one step of
// the undo stack, the placement the hint names, no pinned card moved, the
// field solved in at most nine; undo and redo walk the same fields.
TEST(Spielen, TippAusfuehrenIstEinSchrittUndLaesstFesteStehen)
{
    struct Fall {
        const char* name;
        TKartensatz satz;
    };
    const Fall faelle[] = {{"Standard", TKartensatz::standard()}, {"zweiter", satzAus("zweiter.json")},
                           {"drei Arten", dreiArten()}};
    std::mt19937 zufall(5);
    for (const Fall& fall : faelle) {
        const std::vector<TLoesung> alle = alleSchlicht(fall.satz);
        for (const int anzahl : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << fall.name << ", " << anzahl << " pinned");
            TOplin o;
            o.Spielfeld->setKartensatz(fall.satz);
            const TFestgehalten fest = festAus(alle[zufall() % alle.size()], anzahl, zufall);
            o.Spielfeld->Modell.legen(mitFesten(gemischt(zufall), fest));
            o.Spielfeld->drawfield();
            for (int p = 0; p < 9; ++p)
                if (fest[p])
                    o.festhalten(p);
            ASSERT_EQ(o.festgehalten(), fest);

            std::vector<TSpielstand> staende{o.spielstand()};
            for (int n = 0; n < 9 && !geloest(o); ++n) {
                const TTipp t = tipp(fall.satz, staende.back().Lagen, fest);
                ASSERT_EQ(t.Ergebnis, TTipp::Setzen);
                const int schritte = o.Spielzuege.count();
                o.miTippAusfuehren->trigger();
                EXPECT_EQ(o.Spielzuege.count(), schritte + 1);
                EXPECT_EQ(o.Spielfeld->Modell.lagen(), tippAusfuehren(staende.back().Lagen, t));
                EXPECT_EQ(o.festgehalten(), fest);
                EXPECT_EQ(o.Spielfeld->getAuswahl(), t.Platz);
                staende.push_back(o.spielstand());
            }
            EXPECT_TRUE(geloest(o));
            for (std::size_t i = staende.size() - 1; i > 0; --i) {
                o.miRueckgaengig->trigger();
                EXPECT_EQ(o.spielstand(), staende[i - 1]) << "undo to " << i - 1;
            }
            for (std::size_t i = 1; i < staende.size(); ++i) {
                o.miWiederherstellen->trigger();
                EXPECT_EQ(o.spielstand(), staende[i]) << "redo to " << i;
            }
            EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
        }
    }
}

// Pinning and releasing by key, menu and context menu: the item's text
// follows the selected card, the status bar counts the solutions that keep
// the pinned cards, against a plain enumeration.
TEST(Spielen, FesthaltenMeldetDieLoesungen)
{
    TOplin o;
    o.laufen(1, 36);  // a solved field: pins from it keep solutions
    const struct {
        int pos;
        uint32_t danach;
    } schritte[] = {{4, 1u << 4}, {0, 1u << 4 | 1u << 0}, {8, 1u << 4 | 1u << 0 | 1u << 8}, {4, 1u << 0 | 1u << 8}, {0, 1u << 8}, {8, 0}};
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << "position " << s.pos);
        o.Spielfeld->setAuswahl(s.pos);
        emit o.miSpiel->aboutToShow();
        EXPECT_EQ(angezeigt(o.miFesthalten->text()), o.Spielfeld->istFest(s.pos) ? "Loslassen" : "Festhalten");
        o.miFesthalten->trigger();
        EXPECT_EQ(o.Spielfeld->FestePlaetze, s.danach);
        EXPECT_EQ(o.laStatus->text(), festgehaltenText(passendeSchlicht(o)));
        EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    }
    EXPECT_EQ(o.laStatus->text(), QStringLiteral("8 Lösungen passen zu den festgehaltenen Karten."));
    o.festhalten(4);
    EXPECT_EQ(o.laStatus->text().toStdString(), "2 Lösungen passen zu den festgehaltenen Karten.");
    o.festhalten(2);
    EXPECT_EQ(o.laStatus->text().toStdString(), "1 Lösung passt zu den festgehaltenen Karten.");

    // The context menu of a card, by its own action and by the right button.
    std::unique_ptr<QMenu> menue(o.kartenmenue(2));
    ASSERT_EQ(menue->actions().size(), 1);
    EXPECT_EQ(menue->actions()[0]->text(), "Loslassen");
    menue->actions()[0]->trigger();
    EXPECT_EQ(o.Spielfeld->FestePlaetze, 1u << 4);

    zeigen(o);
    QTest::mouseClick(o.windowHandle(), Qt::RightButton, {}, o.Spielfeld->mapTo(&o, zellmitte(7)));
    auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(offen);
    ASSERT_EQ(offen->actions().size(), 1);
    EXPECT_EQ(offen->actions()[0]->text(), "Festhalten");
    offen->actions()[0]->trigger();
    offen->close();
    EXPECT_EQ(o.Spielfeld->FestePlaetze, 1u << 4 | 1u << 7);
    EXPECT_EQ(o.Spielfeld->getAuswahl(), 8);  // the right button is no gesture
}

// The stated searches, reset and shuffle release every pin; "alle Lösungen"
// keeps them and finds only the solutions that keep them.
TEST(Spielen, SuchenLassenLosAlleLoesungenBehaeltSie)
{
    struct Fall {
        const char* name;
        std::function<void(TOplin&)> tun;
        bool behaelt;
    };
    const Fall faelle[] = {
        {"Bruteforce", [](TOplin& o) { o.laufen(0, 36); }, false},
        {"Backtracking", [](TOplin& o) { o.laufen(1, 36); }, false},
        {"randomswitchsolve", [](TOplin& o) { o.laufen(2, 20); }, false},
        {"randomsolve", [](TOplin& o) { o.laufen(3, 20); }, false},
        {"reset", [](TOplin& o) { o.imResetClick(); }, false},
        {"shuffle", [](TOplin& o) { o.imRandomizeClick(); }, false},
        {"alle Lösungen", [](TOplin& o) { o.laufen(4, 36); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TOplin o;
        Zufall::setSeed(8);  // after the window, which seeds from the clock
        o.laufen(1, 36);
        o.Spielfeld->setAuswahl(2);
        o.Spielfeld->drawfield();
        o.festhalten(2);
        o.festhalten(6);
        const TFestgehalten fest = o.festgehalten();
        fall.tun(o);
        EXPECT_EQ(o.Spielfeld->FestePlaetze, fall.behaelt ? (1u << 2 | 1u << 6) : 0u);
        EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
        if (!fall.behaelt)
            continue;
        const TAlleLoesungen& l = o.Maschine.Loesungen;
        EXPECT_EQ(l.Anzahl, passendeSchlicht(o));
        EXPECT_EQ(l.Anzahl, alleLoesungen(o.Spielfeld->Kartensatz, fest).Anzahl);
        EXPECT_EQ(l.BisAufDrehung, l.Anzahl);
        ASSERT_FALSE(l.Liste.empty());
        for (const TLoesung& loesung : l.Liste)
            EXPECT_TRUE(haeltFest(loesung, fest));
        EXPECT_EQ(o.Spielfeld->Modell.lagen(), l.Liste.front());
        EXPECT_EQ(o.festgehalten(), fest);
    }
}

// Random hand moves of every kind, through the mouse, the keys and the menu;
// undoing them all walks back through the field before each step to the
// first, redoing them walks forward again, each field drawn as it lies.
TEST(Spielen, RueckgaengigUndWiederherstellenZufaelligerZuege)
{
    for (uint32_t saat = 1; saat <= 24; ++saat) {
        SCOPED_TRACE(testing::Message() << "seed " << saat);
        std::mt19937 zufall(saat);
        TOplin o;
        Zufall::setSeed(saat);  // after the window, which seeds from the clock
        o.show();
        const TSpielstand start = o.spielstand();
        const auto wurf = [&zufall](int n) { return static_cast<int>(zufall() % static_cast<uint32_t>(n)); };
        const std::function<void()> aktionen[] = {
            [&] {
                QTest::mousePress(o.Spielfeld, Qt::LeftButton, {}, zellmitte(wurf(9)));
                QTest::mouseRelease(o.Spielfeld, Qt::LeftButton, {}, zellmitte(wurf(9)));
            },
            [&] {
                const Qt::Key tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space};
                QTest::keyClick(o.Spielfeld, tasten[wurf(5)], wurf(2) ? Qt::ShiftModifier : Qt::NoModifier);
            },
            [&] { o.miTippAusfuehren->trigger(); },
            [&] { o.festhalten(wurf(9)); },
            [&] { o.miTipp->trigger(); },
            [&] { wurf(2) ? o.imResetClick() : o.imRandomizeClick(); },
            // press and release queued: the release comes in nested in the press's drawing
            [&] {
                for (const auto& [typ, knoepfe] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                                   std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
                    const QPointF punkt = zellmitte(wurf(9));
                    QCoreApplication::postEvent(o.Spielfeld, new QMouseEvent(typ, punkt, o.Spielfeld->mapToGlobal(punkt),
                                                                             Qt::LeftButton, knoepfe, Qt::NoModifier));
                }
                QCoreApplication::sendPostedEvents(o.Spielfeld);
            },
        };
        std::vector<std::pair<TSpielstand, TSpielstand>> schritte;  // before and after each step
        for (int i = 0; i < 40; ++i) {
            const TSpielstand vorher = o.spielstand();
            const int anzahl = o.Spielzuege.count();
            const int welche = wurf(static_cast<int>(std::size(aktionen)));
            if (i == 0)
                o.imRandomizeClick();
            else
                aktionen[welche]();
            ASSERT_LE(o.Spielzuege.count(), anzahl + 1) << "action " << welche;
            if (o.Spielzuege.count() == anzahl + 1)
                schritte.emplace_back(vorher, o.spielstand());
            else
                EXPECT_EQ(o.spielstand().Lagen, vorher.Lagen) << "action " << welche;
        }
        ASSERT_EQ(o.Spielzuege.count(), static_cast<int>(schritte.size()));
        for (std::size_t i = schritte.size(); i-- > 0;) {
            ASSERT_TRUE(o.miRueckgaengig->isEnabled());
            o.miRueckgaengig->trigger();
            EXPECT_EQ(o.spielstand(), schritte[i].first) << "undo of step " << i;
            EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld)) << "undo of step " << i;
        }
        EXPECT_FALSE(o.miRueckgaengig->isEnabled());
        EXPECT_EQ(o.spielstand(), start);
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            o.miWiederherstellen->trigger();
            EXPECT_EQ(o.spielstand(), schritte[i].second) << "redo of step " << i;
        }
        EXPECT_FALSE(o.miWiederherstellen->isEnabled());
        EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    }
}

// A whole run is one step: undo puts back the field before it, pinned
// cards included, redo the field it left.
TEST(Spielen, EinLaufIstEinSchritt)
{
    TOplin o;
    Zufall::setSeed(6);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    QTest::keyClick(o.Spielfeld, Qt::Key_Space);
    o.festhalten(0);
    const TSpielstand vorher = o.spielstand();
    const int schritte = o.Spielzuege.count();
    o.laufen(1, 36);
    const TSpielstand nachher = o.spielstand();
    EXPECT_EQ(o.Spielzuege.count(), schritte + 1);
    EXPECT_TRUE(geloest(o));
    EXPECT_EQ(nachher.Fest, 0u);
    EXPECT_EQ(nachher.Zuege, vorher.Zuege);  // a search moves nothing by hand
    o.miRueckgaengig->trigger();
    EXPECT_EQ(o.spielstand(), vorher);
    EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    o.miWiederherstellen->trigger();
    EXPECT_EQ(o.spielstand(), nachher);
    o.miRueckgaengig->trigger();
    o.miRueckgaengig->trigger();  // the pin
    EXPECT_EQ(o.Spielfeld->FestePlaetze, 0u);
    EXPECT_EQ(o.spielstand().Lagen, vorher.Lagen);
}

// Whatever moves the cards while the mouse button is down on the field
// belongs to the gesture's one step; undo waits for the release.
TEST(Spielen, WasWaehrendEinerGesteGeschiehtGehoertZuIhr)
{
    TOplin o;
    Zufall::setSeed(9);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    const TSpielstand vorher = o.spielstand();
    const int schritte = o.Spielzuege.count();
    QTest::mousePress(o.Spielfeld, Qt::LeftButton, {}, zellmitte(4));
    o.miTippAusfuehren->trigger();
    QTest::keyClick(o.Spielfeld, Qt::Key_Space);
    o.miRueckgaengig->trigger();
    EXPECT_NE(o.spielstand().Lagen, vorher.Lagen);
    QTest::mouseRelease(o.Spielfeld, Qt::LeftButton, {}, zellmitte(o.Spielfeld->getAuswahl()));
    EXPECT_EQ(o.Spielzuege.count(), schritte + 1);
    EXPECT_EQ(o.Zugzahl, vorher.Zuege + 1);
    o.miRueckgaengig->trigger();
    EXPECT_EQ(o.spielstand(), vorher);
}

// Under the live display putting a field back lets messages in: an undo,
// a redo or a hand move that comes in then changes nothing on the stack.
TEST(Spielen, RueckgaengigLaesstDieLiveAnzeigeNichtAnDenStapel)
{
    TOplin o;
    Zufall::setSeed(4);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    o.imRandomizeClick();
    o.imRandomizeClick();
    o.cbAnzeigen->click();
    const int index = o.Spielzuege.index();
    int verschachtelt = 0;
    inNachricht(o, 1, [&] {
        ++verschachtelt;
        o.miRueckgaengigClick();
        o.miWiederherstellenClick();
        o.imResetClick();
    });
    o.miRueckgaengigClick();
    EXPECT_EQ(verschachtelt, 1);
    EXPECT_EQ(o.Spielzuege.index(), index - 1);
    EXPECT_EQ(o.Spielzuege.count(), index);
}

// While a search or an estimate runs, the menu is greyed and undo and redo
// refused even when called; afterwards they come back.
TEST(Spielen, WaehrendEinesLaufsGesperrt)
{
    TOplin o;
    Zufall::setSeed(2);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    o.imRandomizeClick();
    o.miRueckgaengig->trigger();  // something to undo and to redo
    int geprueft = 0;
    const auto pruefen = [&] {
        ++geprueft;
        for (QAction* a : {o.miTipp, o.miTippAusfuehren, o.miPruefen, o.miFesthalten, o.miRueckgaengig, o.miWiederherstellen})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        const TLoesung lagen = o.Spielfeld->Modell.lagen();
        const int index = o.Spielzuege.index();
        o.miRueckgaengigClick();
        o.miWiederherstellenClick();
        o.miTippAusfuehrenClick();
        o.miPruefenClick();
        o.festhalten(3);
        EXPECT_EQ(o.Spielzuege.index(), index);
        EXPECT_EQ(o.Spielfeld->Modell.lagen(), lagen);
        EXPECT_EQ(o.Spielfeld->FestePlaetze, 0u);
    };

    o.zuschauen(true, 0);
    o.Maschine.Zeigen = [&, zeigen = o.Maschine.Zeigen](uint32_t positionen) {
        zeigen(positionen);
        if (geprueft == 0) {
            pruefen();
            o.btStarten->click();
        }
    };
    o.laufen(3, 36);
    EXPECT_EQ(geprueft, 1);

    o.zuschauen(false, 10);
    o.miProcess->trigger();  // the estimate's bruteturn lets messages in
    o.cbAlgorithmus->setCurrentIndex(0);
    inNachricht(o, 1, pruefen);
    o.btZeitschaetzenClick();
    EXPECT_EQ(geprueft, 2);

    EXPECT_TRUE(o.miTipp->isEnabled());
    EXPECT_TRUE(o.miFesthalten->isEnabled());
    EXPECT_TRUE(o.miRueckgaengig->isEnabled());
    EXPECT_EQ(o.miWiederherstellen->isEnabled(), o.Spielzuege.canRedo());
}

// Hand moves that solve the field log the moves since the last new
// beginning, the hints used and the time; undo takes a move back, redo gives
// it again, a search that solves logs nothing. Without a hint the whole
// seconds, as ever.
TEST(Spielen, GeloestInNZuegen)
{
    int64_t jetzt = 1000000;  // microseconds
    Uhr::setzeTestuhr([&jetzt] { return jetzt; });
    TOplin o;
    Zufall::setSeed(12);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    int hinweise = 0;
    while (!geloest(o)) {
        jetzt += 2'400'000;
        o.miTippAusfuehren->trigger();
        ++hinweise;
        ASSERT_LE(hinweise, 9);
    }
    ASSERT_GE(hinweise, 2);
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Gelöst in %1 Zügen mit %1 Tipps (0:%2)")
                                  .arg(hinweise)
                                  .arg(hinweise * 24 / 10, 2, 10, QLatin1Char('0')));
    const int zeilen = o.lbLog->count();
    o.miRueckgaengig->trigger();
    o.miWiederherstellen->trigger();
    EXPECT_EQ(o.lbLog->count(), zeilen);
    o.miRueckgaengig->trigger();
    EXPECT_EQ(o.Zugzahl, hinweise - 1);
    QTest::keyClick(o.Spielfeld, Qt::Key_Space);  // a move of a card in place
    int weitere = 0;
    while (!geloest(o) && weitere < 9) {
        o.miTippAusfuehren->trigger();
        ++weitere;
    }
    EXPECT_EQ(o.Zugzahl, hinweise + weitere);
    // Undo took no hint back.
    EXPECT_TRUE(letzteZeile(o).startsWith(QStringLiteral("Gelöst in %1 Zügen mit %2 Tipps (").arg(o.Zugzahl).arg(hinweise + weitere)))
        << letzteZeile(o).toStdString();

    // A search that solves the field is no hand move.
    o.imRandomizeClick();
    o.laufen(1, 36);
    EXPECT_FALSE(letzteZeile(o).startsWith(QStringLiteral("Gelöst")));

    // One move from a field the developer turned: the counting began at the card set.
    QTemporaryDir ordner;
    jetzt += 5'000'000;
    o.festhalten(4);
    geloestLaden(o, ordner);
    EXPECT_EQ(o.Spielzuege.count(), 0);  // a new set begins a new game
    EXPECT_FALSE(o.miRueckgaengig->isEnabled());
    EXPECT_EQ(o.Spielfeld->FestePlaetze, 0u);
    EXPECT_EQ(o.Zugzahl, 0);
    jetzt += 1'999'000;
    o.Spielfeld->setAuswahl(0);
    for (int i = 0; i < 3; ++i)
        o.bt_dev_drehenClick();  // no hand move
    o.Spielfeld->drawfield();
    QTest::keyClick(o.Spielfeld, Qt::Key_Space);
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Gelöst in 1 Zug (1 s)."));
    Uhr::setzeTestuhr({});
}

// The field of a solution with the card of one position laid elsewhere, or
// on its place, turned so that so many quarter turns to the right bring it
// back.
struct TZugfall {
    int platz;
    int von;        // where the card lies, not before platz; platz: on its place
    int drehungen;  // 0 to 3; at least 1 on its place
};

TLoesung feldVor(const TLoesung& loesung, const TZugfall& f)
{
    TLoesung feld = loesung;
    std::swap(feld[f.platz], feld[f.von]);
    feld[f.von].Drehung = (loesung[f.platz].Drehung + 4 - f.drehungen) % 4;
    return feld;
}

// The hint says what to do from where the card lies, in both languages; the
// solution it aims at comes from a plain enumeration. Executed, the card
// ends in the orientation of that solution, whatever it lay in before.
TEST(Spielen, TippSagtDenZugVonDerLageAus)
{
    const TKartensatz satz = TKartensatz::standard();
    const std::vector<TLoesung> alle = alleSchlicht(satz);
    const char* const mal[] = {"", "einmal", "zweimal", "dreimal"};
    const char* const times[] = {"", "once", "twice", "three times"};
    const TZugfall faelle[] = {{0, 5, 0}, {0, 5, 1}, {0, 5, 2}, {0, 5, 3}, {4, 8, 2}, {0, 0, 1},
                               {0, 0, 2}, {0, 0, 3}, {7, 7, 1}, {2, 8, 3}};
    for (const bool englisch : {false, true}) {
        const TSpracheImTest sprache(englisch ? TSprache::Englisch : TSprache::Deutsch);
        for (const TZugfall& f : faelle) {
            SCOPED_TRACE(testing::Message() << "card of " << f.platz << " at " << f.von << ", " << f.drehungen
                                            << " turns" << (englisch ? ", English" : ""));
            TOplin o;
            const TLoesung feld = feldVor(alle[0], f);
            o.Spielfeld->Modell.legen(feld);
            o.Spielfeld->drawfield();
            const std::optional<TLoesung> ziel = naechsteSchlicht(alle, feld, {});
            ASSERT_TRUE(ziel);
            ASSERT_EQ((*ziel)[f.platz], alle[0][f.platz]);
            const int karte = alle[0][f.platz].Karte;
            QString text;
            if (f.von != f.platz)
                text = englisch ? f.drehungen ? QStringLiteral("Hint: Put card %1 at position %2 and turn it %3 to the right.")
                                                    .arg(karte).arg(f.platz).arg(QLatin1String(times[f.drehungen]))
                                              : QStringLiteral("Hint: Put card %1 at position %2; it is already turned the right way.")
                                                    .arg(karte).arg(f.platz)
                       : f.drehungen ? QStringLiteral("Tipp: Lege Karte %1 auf Platz %2 und drehe sie %3 nach rechts.")
                                           .arg(karte).arg(f.platz).arg(QLatin1String(mal[f.drehungen]))
                                     : QStringLiteral("Tipp: Lege Karte %1 auf Platz %2, sie liegt schon richtig gedreht.")
                                           .arg(karte).arg(f.platz);
            else
                text = englisch ? QStringLiteral("Hint: Card %1 is already at position %2; turn it %3 to the right.")
                                      .arg(karte).arg(f.platz).arg(QLatin1String(times[f.drehungen]))
                                : QStringLiteral("Tipp: Karte %1 liegt schon auf Platz %2, drehe sie %3 nach rechts.")
                                      .arg(karte).arg(f.platz).arg(QLatin1String(mal[f.drehungen]));
            o.miTipp->trigger();
            EXPECT_EQ(o.laStatus->text().toStdString(), text.toStdString());
            EXPECT_EQ(letzteZeile(o), text);

            o.miTippAusfuehren->trigger();
            EXPECT_EQ(o.Spielfeld->getKarte(f.platz)->getNummer(), karte);
            EXPECT_EQ(o.Spielfeld->getKarte(f.platz)->getDrehung(), (*ziel)[f.platz].Drehung);
            EXPECT_EQ(o.Spielfeld->Modell.lagen(), *ziel);
        }
    }
}

// A hint goes from the status bar and from the field as soon as the field
// changes: by hand, by undo, by a new set or a new game, and with the move
// that solves the puzzle, which says so instead.
TEST(Spielen, TippGehtWennSichDasFeldAendert)
{
    struct Fall {
        const char* name;
        std::function<void(TOplin&)> tun;
    };
    const Fall faelle[] = {
        {"a turn by key", [](TOplin& o) { QTest::keyClick(o.Spielfeld, Qt::Key_Space); }},
        {"a swap by the mouse",
         [](TOplin& o) {
             QTest::mousePress(o.Spielfeld, Qt::LeftButton, {}, zellmitte(1));
             QTest::mouseRelease(o.Spielfeld, Qt::LeftButton, {}, zellmitte(2));
         }},
        {"undo", [](TOplin& o) { o.miRueckgaengig->trigger(); }},
        {"Standardkarten", [](TOplin& o) { o.miStandardkarten->trigger(); }},
        {"the card editor's set",
         [](TOplin& o) {
             o.miKartenBearbeiten->trigger();
             auto* ed = o.findChild<TKartenEditor*>();
             ASSERT_TRUE(ed);
             ed->btUebernehmen->click();
             ed->close();
         }},
        {"shuffle", [](TOplin& o) { o.imRandomizeClick(); }},
        {"reset", [](TOplin& o) { o.imResetClick(); }},
        {"a search", [](TOplin& o) { o.laufen(1, 36); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TOplin o;
        Zufall::setSeed(3);  // after the window, which seeds from the clock
        o.imRandomizeClick();
        QTest::keyClick(o.Spielfeld, Qt::Key_Space);  // something to undo
        o.miTipp->trigger();
        const QString hinweis = o.laStatus->text();
        ASSERT_TRUE(hinweis.startsWith(QStringLiteral("Tipp: "))) << hinweis.toStdString();
        ASSERT_NE(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), 0u);
        fall.tun(o);
        EXPECT_NE(o.laStatus->text(), hinweis);
        EXPECT_FALSE(o.laStatus->text().startsWith(QStringLiteral("Tipp: "))) << o.laStatus->text().toStdString();
        EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), 0u);
        EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    }

    // The move that solves it: the hint gives way to the solved field.
    Uhr::setzeTestuhr([] { return int64_t{7'000'000}; });
    TOplin o;
    const TLoesung loesung = alleSchlicht(o.Spielfeld->Kartensatz).front();
    o.Spielfeld->Modell.legen(feldVor(loesung, {3, 3, 1}));
    o.Spielfeld->setAuswahl(3);
    o.Spielfeld->drawfield();
    o.miTipp->trigger();
    ASSERT_TRUE(o.laStatus->text().startsWith(QStringLiteral("Tipp: ")));
    QTest::keyClick(o.Spielfeld, Qt::Key_Space);
    EXPECT_TRUE(geloest(o));
    EXPECT_EQ(o.laStatus->text().toStdString(), "Gelöst in 1 Zug mit 1 Tipp (0:00)");
    EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), 0u);
    Uhr::setzeTestuhr({});
}

// "Prüfen" frames the cards that do not lie as in the nearest solution that
// keeps the pinned cards (a plain enumeration's), says how many, moves
// nothing and is no step; a click that only selects keeps the frames, the
// next move takes them and the text.
TEST(Spielen, PruefenMarkiertDieFalschenKarten)
{
    struct Fall {
        const char* name;
        TKartensatz satz;
        int festgehalten;
    };
    const Fall faelle[] = {{"Standard", TKartensatz::standard(), 0},
                           {"zweiter, zwei festgehalten", satzAus("zweiter.json"), 2},
                           {"drei Arten, einer festgehalten", dreiArten(), 1}};
    std::mt19937 zufall(17);
    for (const Fall& fall : faelle) {
        const std::vector<TLoesung> alle = alleSchlicht(fall.satz);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << fall.name << ", field " << i);
            TOplin o;
            o.Spielfeld->setKartensatz(fall.satz);
            const TLoesung& loesung = alle[zufall() % alle.size()];
            const TFestgehalten fest = festAus(loesung, fall.festgehalten, zufall);
            // Shuffled, a solution, and a solution with a few cards moved.
            TLoesung feld = i % 3 == 0 ? gemischt(zufall) : loesung;
            for (int n = i % 3 == 2 ? 1 + i / 3 : 0; n > 0; --n)
                std::swap(feld[zufall() % 9], feld[zufall() % 9]);
            feld = mitFesten(feld, fest);
            o.Spielfeld->Modell.legen(feld);
            o.Spielfeld->drawfield();
            for (int p = 0; p < 9; ++p)
                if (fest[p])
                    o.festhalten(p);
            const TSpielstand vorher = o.spielstand();
            const int schritte = o.Spielzuege.count();

            o.miPruefen->trigger();
            const uint32_t falsch = falschePlaetze(feld, *naechsteSchlicht(alle, feld, fest));
            const int n = std::popcount(falsch);
            const QString text = n == 0   ? QStringLiteral("Alle Karten liegen richtig.")
                                 : n == 1 ? QStringLiteral("1 Karte liegt falsch.")
                                          : QStringLiteral("%1 Karten liegen falsch.").arg(n);
            EXPECT_EQ(o.laStatus->text().toStdString(), text.toStdString());
            EXPECT_EQ(letzteZeile(o), text);
            EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Prueffarbe), falsch);
            EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Tippfarbe), 0u);
            EXPECT_EQ(o.spielstand(), vorher);
            EXPECT_EQ(o.Spielzuege.count(), schritte);
            EXPECT_EQ(o.tippsImSpiel(o.Spielnummer), 0);  // no hint

            int frei = 0;
            while (o.Spielfeld->istFest(frei) || frei == o.Spielfeld->getAuswahl())
                ++frei;
            QTest::mouseClick(o.Spielfeld, Qt::LeftButton, {}, zellmitte(frei));
            EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Prueffarbe), falsch);
            EXPECT_EQ(o.laStatus->text(), text);
            QTest::mouseClick(o.Spielfeld, Qt::LeftButton, {}, zellmitte(frei));
            EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Prueffarbe), 0u);
            EXPECT_NE(o.laStatus->text(), text);
            EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
        }
    }

    // By its key, and in English.
    const TSpracheImTest englisch(TSprache::Englisch);
    TOplin o;
    o.laufen(1, 36);
    zeigen(o);
    QTest::keyClick(&o, Qt::Key_C);
    EXPECT_EQ(o.laStatus->text().toStdString(), "All cards are placed correctly.");
    o.Spielfeld->Modell.legen(feldVor(o.Spielfeld->Modell.lagen(), {2, 6, 0}));
    o.Spielfeld->drawfield();
    QTest::keyClick(&o, Qt::Key_C);
    EXPECT_EQ(o.laStatus->text().toStdString(), "2 cards are placed incorrectly.");
    EXPECT_EQ(zellenMitFarbe(o.Spielfeld->bild(), Prueffarbe), 1u << 2 | 1u << 6);
}

// While playing by hand the status bar shows the exact score after every
// move of the cards, by the mouse, the keys, a hint or undo and redo,
// counted plainly; the total label stays as ever. Pinning keeps its count.
TEST(Spielen, StandNachJedemZug)
{
    for (const bool englisch : {false, true}) {
        const TSpracheImTest sprache(englisch ? TSprache::Englisch : TSprache::Deutsch);
        std::mt19937 zufall(englisch ? 2 : 1);
        TOplin o;
        o.show();
        Zufall::setSeed(englisch ? 2 : 1);  // after the window, which seeds from the clock
        o.imRandomizeClick();
        const auto wurf = [&zufall](int n) { return static_cast<int>(zufall() % static_cast<uint32_t>(n)); };
        const std::function<void()> zuege[] = {
            [&] {
                QTest::mousePress(o.Spielfeld, Qt::LeftButton, {}, zellmitte(wurf(9)));
                QTest::mouseRelease(o.Spielfeld, Qt::LeftButton, {}, zellmitte(wurf(9)));
            },
            [&] { QTest::keyClick(o.Spielfeld, wurf(2) ? Qt::Key_Space : Qt::Key_Left, Qt::ShiftModifier); },
            [&] { o.miTippAusfuehren->trigger(); },
            [&] { o.miRueckgaengig->trigger(); },
            [&] { o.miWiederherstellen->trigger(); },
        };
        int gesehen = 0;
        for (int i = 0; i < 60; ++i) {
            const TLoesung vorher = o.Spielfeld->Modell.lagen();
            const int welcher = wurf(static_cast<int>(std::size(zuege)));
            zuege[welcher]();
            const TLoesung lagen = o.Spielfeld->Modell.lagen();
            if (lagen == vorher || o.Spielfeld->meldung() != QString())
                continue;
            ++gesehen;
            const int passend = (exakt(o.Spielfeld->Kartensatz, lagen) - 12) / 2;
            const QString text = englisch ? QStringLiteral("%1 of 12 contacts %2").arg(passend).arg(passend == 1 ? "fits" : "fit")
                                          : QStringLiteral("%1 von 12 Berührungen %2").arg(passend).arg(passend == 1 ? "passt" : "passen");
            EXPECT_EQ(o.laStatus->text().toStdString(), text.toStdString()) << "move " << welcher;
            EXPECT_EQ(o.laTablepoints->text(), QString::number(exakt(o.Spielfeld->Kartensatz, lagen)));
        }
        EXPECT_GT(gesehen, 20);
        o.festhalten(4);
        EXPECT_EQ(o.laStatus->text(), festgehaltenText(passendeSchlicht(o)));
    }
}

// Solved by hand, the field says so in the log, the status bar and over its
// picture, with the hints used: a hint asked for and then made counts once,
// a check none, undo takes none back. The picture itself stays as stated;
// the next move takes the message from the field and the status bar.
TEST(Spielen, GeloestMitTippsAufDemFeld)
{
    int64_t jetzt = 1'000'000;  // microseconds
    Uhr::setzeTestuhr([&jetzt] { return jetzt; });
    TOplin o;
    o.show();
    Zufall::setSeed(12);  // after the window, which seeds from the clock
    o.imRandomizeClick();
    const int spiel = o.Spielnummer;
    int zuege = 0;
    while (!geloest(o)) {
        jetzt += 20'000'000;
        o.miTipp->trigger();
        o.miTipp->trigger();
        o.miPruefen->trigger();
        if (zuege == 0) {
            // One move by hand and its undo: no move, the hint stays counted.
            QTest::keyClick(o.Spielfeld, Qt::Key_Space);
            o.miRueckgaengig->trigger();
        }
        o.miTippAusfuehren->trigger();
        ++zuege;
        ASSERT_LE(zuege, 9);
        EXPECT_EQ(o.tippsImSpiel(spiel), zuege);
        if (!geloest(o)) {
            EXPECT_EQ(o.Spielfeld->meldung(), QString());
        }
        EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    }
    ASSERT_GE(zuege, 2);
    const int64_t sekunden = zuege * 20;
    const QString text = QStringLiteral("Gelöst in %1 Zügen mit %2 Tipps (%3:%4)")
                             .arg(zuege)
                             .arg(zuege)
                             .arg(sekunden / 60)
                             .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(letzteZeile(o).toStdString(), text.toStdString());
    EXPECT_EQ(o.laStatus->text(), text);
    EXPECT_EQ(o.Spielfeld->meldung(), text);
    EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));
    const QImage gezeigt = o.Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(gezeigt, o.Spielfeld->bild());

    QTest::keyClick(o.Spielfeld, Qt::Key_Space);
    EXPECT_EQ(o.Spielfeld->meldung(), QString());
    EXPECT_NE(o.laStatus->text(), text);
    EXPECT_EQ(o.Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32), o.Spielfeld->bild());
    EXPECT_EQ(o.Spielfeld->bild(), frischesBild(*o.Spielfeld));

    // A new game counts its own hints.
    o.imRandomizeClick();
    EXPECT_NE(o.Spielnummer, spiel);
    EXPECT_EQ(o.tippsImSpiel(o.Spielnummer), 0);
    o.miRueckgaengig->trigger();
    EXPECT_EQ(o.Spielnummer, spiel);
    EXPECT_EQ(o.tippsImSpiel(spiel), zuege);
    Uhr::setzeTestuhr({});
}

}  // namespace
