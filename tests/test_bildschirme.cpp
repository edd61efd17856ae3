// Tests of the windows on small and scaled screens. ctest runs them once on
// each offscreen screen of a bildschirm_<width>x<height>_x<scale>.json:
// 1280 x 1024 and 1366 x 768 device pixels at the scales 1, 1.5 and 2, so the
// desktop has 1280 x 1024 down to 683 x 384 pixels to lay out (the files give
// that size). The main window keeps its menu bar, its start button and its
// status bar on the screen, the log shows when it folds out, the card editor
// fits with nothing drawn over anything else and its list grows with the
// window, and it keeps the size the user gave it, as the comparison does
// after each run.
#include "kartenhilfen.h"
#include "mKartenEditor.h"
#include "mOplin.h"
#include "mVergleichsfenster.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

// Sizes in the failure messages as a person reads them.
void PrintTo(const QSize& s, std::ostream* aus) { *aus << s.width() << "x" << s.height(); }

namespace {

QScreen* bildschirm() { return QGuiApplication::primaryScreen(); }
QRect frei() { return bildschirm()->availableGeometry(); }

// Where w lies on the screen, in global coordinates.
QRect global(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The part of w that shows: its rectangle within every widget around it up
// to its window, and within the screen's free area.
QRect sichtbar(const QWidget* w)
{
    if (!w->isVisible())
        return {};
    QRect teil = global(w);
    for (const QWidget* um = w; !um->isWindow(); um = um->parentWidget())
        teil &= global(um->parentWidget());
    return teil & frei();
}

testing::AssertionResult ganzZuSehen(const QWidget* w)
{
    if (sichtbar(w) == global(w) && !global(w).isEmpty())
        return testing::AssertionSuccess();
    testing::AssertionResult nein = testing::AssertionFailure() << w->metaObject()->className() << " shows";
    const auto rechteck = [&nein](const QRect& r) {
        nein << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    };
    rechteck(sichtbar(w));
    nein << " of itself";
    for (const QWidget* um = w; um; um = um->isWindow() ? nullptr : um->parentWidget())
        rechteck(global(um));
    return nein;
}

testing::AssertionResult aufDemBildschirm(const QWidget& fenster)
{
    const QRect f = fenster.frameGeometry();
    if (frei().contains(f))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the frame at " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height()
                                       << " beyond the free area of " << frei().width() << "x" << frei().height();
}

struct Hauptfenster : testing::Test {
    TOplin o;
    // As the program shows it at start.
    void zeigen()
    {
        o.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    }
    // The frame's size with the client area whole, as on a large screen.
    QSize angegeben() const { return o.frameGeometry().size() - o.centralWidget()->size() + o.Client->size(); }
    void bedienbar()
    {
        EXPECT_TRUE(aufDemBildschirm(o));
        for (const QWidget* w : {static_cast<const QWidget*>(o.menuBar()), static_cast<const QWidget*>(o.btStarten),
                                 static_cast<const QWidget*>(o.statusBar())})
            EXPECT_TRUE(ganzZuSehen(w));
    }
};

// Where the stated size fits, the window has it and stands in the middle;
// where it does not, it stands at the free area's top-left corner, no larger
// than the area, and its client area scrolls, the column of controls in sight.
TEST_F(Hauptfenster, MenueStartknopfUndStatusleisteAufDemBildschirm)
{
    zeigen();
    bedienbar();
    const QSize stated = angegeben();
    if (stated.width() <= frei().width() && stated.height() <= frei().height()) {
        EXPECT_EQ(o.centralWidget()->size(), o.Client->size());
        const QPoint abstand = o.frameGeometry().center() - frei().center();
        EXPECT_LE(std::abs(abstand.x()), 2);
        EXPECT_LE(std::abs(abstand.y()), 2);
    } else {
        EXPECT_EQ(o.frameGeometry().topLeft(), frei().topLeft());
        for (const QWidget* w : {static_cast<const QWidget*>(o.cbAlgorithmus), static_cast<const QWidget*>(o.laAlgorithmus)})
            EXPECT_TRUE(ganzZuSehen(w));
    }
    // The status bar shows its text.
    o.laStatus->setText(QStringLiteral("Bruteforce: Aufstellung 1 von 362.880"));
    EXPECT_TRUE(ganzZuSehen(o.laStatus));
}

// The log folds out over the field where the screen has no room beside it:
// the window takes at most the free area and its view shows the log beside
// the column; folded in, the window is as before.
TEST_F(Hauptfenster, AusgeklapptesLogZuSehen)
{
    zeigen();
    const QRect vorher = o.frameGeometry();
    o.imPfeilClick();
    QCoreApplication::processEvents();  // the scroll bars follow the new size
    EXPECT_EQ(o.Client->width(), TOplin::BreiteAusgeklappt);
    bedienbar();
    const QSize stated = angegeben();
    if (stated.width() <= frei().width() && stated.height() <= frei().height()) {
        EXPECT_EQ(o.centralWidget()->size(), o.Client->size());
    }
    // Whole where the screen is high enough, else its whole width from its
    // top down to the view's lower edge.
    if (stated.height() <= frei().height()) {
        EXPECT_TRUE(ganzZuSehen(o.lbLog));
    } else {
        const QRect log = global(o.lbLog), teil = sichtbar(o.lbLog);
        EXPECT_EQ(teil.topLeft(), log.topLeft());
        EXPECT_EQ(teil.width(), log.width());
        EXPECT_EQ(teil.bottom(), global(o.Client->parentWidget()).bottom());
    }
    o.imPfeilClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(o.Client->width(), TOplin::BreiteEingeklappt);
    bedienbar();
    EXPECT_EQ(o.frameGeometry().size(), vorher.size());
}

// A window placed beyond the free area's right and lower edges, as the
// settings may remember it from a larger screen, comes back onto it when it
// shows.
TEST_F(Hauptfenster, ZurueckAufDenBildschirm)
{
    o.move(frei().bottomRight() - QPoint(200, 100));
    zeigen();
    bedienbar();
}

// --- The card editor.

struct Editor : testing::Test {
    TOplin o;
    TKartenEditor* ed = nullptr;
    void SetUp() override
    {
        o.show();
        o.miKartenBearbeiten->trigger();
        ed = o.findChild<TKartenEditor*>();
        ASSERT_NE(ed, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ed));
    }
    void TearDown() override
    {
        if (ed)
            ed->close();
    }
    // The parts that must never lie on each other.
    std::vector<const QWidget*> teile() const
    {
        std::vector<const QWidget*> liste = {ed->imKarten,     ed->laBedienung,   ed->laLoesungen,  ed->laSchwierigkeit,
                                             ed->laVergleich,  ed->laEindeutig,   ed->lbVorschlaege, ed->btOeffnen,
                                             ed->btSpeichern,  ed->btUebernehmen, ed->btAbbrechen};
        for (int i = 0; i < TKartenEditor::Bilderzahl; ++i) {
            liste.push_back(ed->imLoesungen[i]);
            liste.push_back(ed->laLoesungsnamen[i]);
        }
        return liste;
    }
    void nichtsUebereinander() const
    {
        const std::vector<const QWidget*> liste = teile();
        for (std::size_t i = 0; i < liste.size(); ++i)
            for (std::size_t j = i + 1; j < liste.size(); ++j) {
                const QRect a = sichtbar(liste[i]), b = sichtbar(liste[j]);
                EXPECT_FALSE(a.intersects(b)) << liste[i]->metaObject()->className() << " " << i << " and "
                                               << liste[j]->metaObject()->className() << " " << j;
            }
    }
    // Every line of the list within the list's width and as high as its
    // text wrapped there (less the margins the item's text keeps).
    void zeilenGanz() const
    {
        const QListWidget* l = ed->lbVorschlaege;
        ASSERT_GT(l->count(), 0);
        const int rand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
        for (int i = 0; i < l->count(); ++i) {
            const QRect zeile = l->visualItemRect(l->item(i));
            const QRect text = l->fontMetrics().boundingRect(QRect(0, 0, zeile.width() - rand, 10000), Qt::TextWordWrap,
                                                             l->item(i)->text());
            EXPECT_LE(zeile.right(), l->viewport()->width()) << i;
            EXPECT_GE(zeile.height(), text.height()) << i << ": " << l->item(i)->text().toStdString();
        }
    }
};

// The built-in set is ambiguous: the editor shows the cards, the counts, the
// solutions and "Eindeutig machen" beside each other, within the screen;
// where the screen is at least 1280 x 1024 at 1.5 (853 x 682), the cards,
// the counts, the buttons and eight lines of the list show whole.
TEST_F(Editor, PasstAufDenBildschirm)
{
    ASSERT_TRUE(ed->gbMehrdeutig->isVisible());
    EXPECT_TRUE(aufDemBildschirm(*ed));
    nichtsUebereinander();
    zeilenGanz();
    for (QPushButton* b : {ed->btOeffnen, ed->btSpeichern, ed->btUebernehmen, ed->btAbbrechen})
        EXPECT_TRUE(ganzZuSehen(b));
    if (frei().width() >= 853 && frei().height() >= 682) {
        for (const QWidget* w : {static_cast<const QWidget*>(ed->imKarten), static_cast<const QWidget*>(ed->laLoesungen),
                                 static_cast<const QWidget*>(ed->laSchwierigkeit), static_cast<const QWidget*>(ed->laEindeutig)})
            EXPECT_TRUE(ganzZuSehen(w));
        EXPECT_GE(sichtbar(ed->lbVorschlaege).height(), 8 * ed->lbVorschlaege->fontMetrics().height());
    }
}

// The list takes what the window gives: taller and wider with the window,
// its lines wrapped anew and whole.
TEST_F(Editor, ListeWaechstMitDemFenster)
{
    // Larger than the parts need, on any screen (offscreen windows may be
    // larger than their screen), then larger still.
    ed->resize(1200, 900);
    QCoreApplication::processEvents();
    const QSize liste = ed->lbVorschlaege->size();
    ed->resize(ed->size() + QSize(300, 200));
    QCoreApplication::processEvents();
    EXPECT_GE(ed->lbVorschlaege->height(), liste.height() + 150);
    EXPECT_GE(ed->lbVorschlaege->width(), liste.width() + 250);
    nichtsUebereinander();
    zeilenGanz();
    ed->resize(ed->minimumSize());
    QCoreApplication::processEvents();
    nichtsUebereinander();
    zeilenGanz();
}

// Whether the set has one solution or several, the window keeps its size:
// the one it opened with and the one the user gave it.
TEST_F(Editor, BehaeltSeineGroesse)
{
    const TKartensatz eindeutig = satzAus("zweiter.json");
    for (const QSize groesse : {ed->size(), ed->size() - QSize(60, 40)}) {
        ed->resize(groesse);
        QCoreApplication::processEvents();
        ed->imKarten->aendern(eindeutig, QStringLiteral("eindeutig"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(ed->gbMehrdeutig->isVisible());
        EXPECT_EQ(ed->width(), groesse.width());
        EXPECT_EQ(ed->height(), groesse.height());
        EXPECT_TRUE(ganzZuSehen(ed->btAbbrechen));
        ed->imKarten->aendern(TKartensatz::standard(), QStringLiteral("mehrdeutig"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(ed->gbMehrdeutig->isVisible());
        EXPECT_EQ(ed->width(), groesse.width());
        EXPECT_EQ(ed->height(), groesse.height());
        nichtsUebereinander();
    }
}

// --- The comparison keeps the width it opened with and the one the user
// gave it, whatever the figures of a run; a wider table scrolls.
TEST(Vergleichsfenster, BehaeltSeineBreite)
{
    TOplin o;
    o.show();
    o.miVergleichen->trigger();
    auto* f = o.findChild<TVergleichsfenster*>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // Spans of three runs in the cells; the random searches soon reach
    // their target, the brute force stops at the time limit.
    f->seWiederholungen->setValue(3);
    f->seZiel->setValue(24);
    f->seZeitlimit->setValue(1);
    for (const int breite : {f->width(), 926}) {
        f->resize(breite, f->height());
        QCoreApplication::processEvents();
        const QSize groesse = f->size();
        QSignalSpy fertig(&f->Vergleich, &TVergleich::fertig);
        f->btStart->click();
        ASSERT_TRUE(fertig.wait(120000));
        QCoreApplication::processEvents();
        EXPECT_EQ(f->width(), groesse.width());
        EXPECT_EQ(f->height(), groesse.height());
    }
    f->close();
}

}  // namespace
