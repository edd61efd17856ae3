// The field for assistive technology, read in the program itself: the table
// of nine cells and their words after every kind of move, the one-key
// questions, the announcements, the controls' names, the pictures as buttons
// and the menus' letters. tests/e2e_zugang.sh reads the same over AT-SPI.
#include "hilfen.h"
#include "mErzeugenDialog.h"
#include "mOplin.h"
#include "mVorlesen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace {

// Assistive technology listens while a test runs, so the field tells its changes.
struct Zugang : testing::Test {
    void SetUp() override { QAccessible::setActive(true); }
    void TearDown() override { QAccessible::setActive(false); }
};

// Shown and active, so that its shortcuts work and the field can have the keys.
void zeigen(TOplin& o)
{
    o.show();
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
}

QAccessibleInterface* zelle(TSpielfeld& feld, int pos)
{
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(&feld);
    return tabelle ? tabelle->child(pos) : nullptr;
}

// The words of a place, checked against the card set the test knows: the
// built-in set in its starting order (card n at position n, unturned).
TEST(Vorlesen, PlatzFeldUndBeruehrungen)
{
    FeldFixture f;
    const TFeldstand stand = f.feld.Modell.stand();
    EXPECT_EQ(platzText(stand, 4, false, false),
              QStringLiteral("Platz 4: Karte 4, ungedreht; links Kopf Grün, passt nicht; oben Fuß Gelb, passt nicht; "
                             "rechts Fuß Rot, passt nicht; unten Kopf Blau, passt nicht; 0 von 4 Seiten passen"));
    EXPECT_EQ(platzText(stand, 0, true, true),
              QStringLiteral("Platz 0: Karte 0, ungedreht; links Kopf Gelb, am Rand; oben Fuß Rot, am Rand; rechts Fuß "
                             "Grün, passt nicht; unten Kopf Blau, passt nicht; 2 von 4 Seiten passen; festgehalten; vom "
                             "Tipp markiert"));
    f.feld.drehen(4);
    f.feld.drawfield();
    EXPECT_TRUE(platzText(f.feld.Modell.stand(), 4, false, false).startsWith(QStringLiteral("Platz 4: Karte 4, um 90° gedreht; links Kopf Blau")));
    // The counts agree with the field's exact fit counts after a redraw.
    for (int pos = 0; pos < 9; ++pos)
        EXPECT_TRUE(platzText(f.feld.Modell.stand(), pos, false, false)
                        .endsWith(QStringLiteral("%1 von 4 Seiten passen").arg(f.feld.getKarte(pos)->getPasszahl())));
    const QString feld = feldText(stand, 1u << 4);
    EXPECT_TRUE(feld.startsWith(QStringLiteral("Reihe 1: Platz 0 Karte 0, ungedreht, 2 von 4 Seiten passen; Platz 1 ")));
    EXPECT_TRUE(feld.contains(QStringLiteral("Reihe 2: ")) && feld.contains(QStringLiteral("Reihe 3: ")));
    EXPECT_TRUE(feld.contains(QStringLiteral("Platz 4 Karte 4, ungedreht, 0 von 4 Seiten passen, festgehalten")));
    const QString beruehrungen = beruehrungenText(stand);
    EXPECT_TRUE(beruehrungen.startsWith(QStringLiteral("Platz 0 und 1: passt nicht; Platz 1 und 2: passt; ")));
    const int passend = (exakteSumme(f.feld) - 12) / 2;
    EXPECT_TRUE(feld.endsWith(QStringLiteral("%1 von 12 Berührungen passen.").arg(passend)));
    EXPECT_TRUE(beruehrungen.endsWith(QStringLiteral("%1 von 12 Berührungen passen.").arg(passend)));
}

// The field is a table of 3 x 3 cells with rows and columns; each cell is
// named by its place's words, selected when the selection is on it, and
// every move, pin and hint tells the changed cells at once.
TEST_F(Zugang, TabelleUndZellen)
{
    TOplin o;
    zeigen(o);
    TSpielfeld& feld = *o.Spielfeld;
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(&feld);
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(tabelle->role(), QAccessible::Table);
    EXPECT_EQ(tabelle->text(QAccessible::Name), QStringLiteral("Spielfeld"));
    QAccessibleTableInterface* t = tabelle->tableInterface();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->columnCount(), 3);
    ASSERT_EQ(tabelle->childCount(), 9);
    for (int pos = 0; pos < 9; ++pos) {
        QAccessibleInterface* z = zelle(feld, pos);
        ASSERT_TRUE(z && z->isValid());
        EXPECT_EQ(z->role(), QAccessible::Cell);
        EXPECT_EQ(t->cellAt(pos / 3, pos % 3), z);
        EXPECT_EQ(tabelle->indexOfChild(z), pos);
        EXPECT_EQ(z->tableCellInterface()->rowIndex(), pos / 3);
        EXPECT_EQ(z->tableCellInterface()->columnIndex(), pos % 3);
        EXPECT_EQ(z->text(QAccessible::Name), platzText(feld.Modell.stand(), pos, false, false));
        EXPECT_TRUE(z->text(QAccessible::Description).contains(reiheUndSpalte(pos)));
        EXPECT_EQ(z->state().selected, pos == 0);
    }

    // Each kind of change shows in the cells' words at once.
    const auto namen = [&] {
        std::array<QString, 9> n;
        for (int pos = 0; pos < 9; ++pos)
            n[pos] = zelle(feld, pos)->text(QAccessible::Name);
        return n;
    };
    struct Fall {
        const char* name;
        std::function<void()> tun;
        std::function<bool(const std::array<QString, 9>&)> sieht;
    };
    const Fall faelle[] = {
        {"turn by Space", [&] { QTest::keyClick(&feld, Qt::Key_Space); },
         [](const auto& n) { return n[0].startsWith(QStringLiteral("Platz 0: Karte 0, um 90° gedreht")); }},
        {"swap by Shift+Right", [&] { QTest::keyClick(&feld, Qt::Key_Right, Qt::ShiftModifier); },
         [](const auto& n) { return n[1].startsWith(QStringLiteral("Platz 1: Karte 0,")); }},
        {"pin", [&] { o.festhalten(1); }, [](const auto& n) { return n[1].contains(QStringLiteral("; festgehalten")); }},
        {"hint", [&] { o.festhalten(1); o.miTippClick(); },
         [&](const auto& n) {
             return std::count_if(n.begin(), n.end(), [](const QString& s) { return s.endsWith(QStringLiteral("vom Tipp markiert")); })
                    == std::popcount(feld.tippmarken());
         }},
        {"its execution", [&] { o.miTippAusfuehrenClick(); },
         [&](const auto& n) { return n == std::array<QString, 9>{} || n[feld.getAuswahl()] == feld.platzName(feld.getAuswahl()); }},
    };
    feld.setFocus();  // the field has the keys, position 0 selected
    ASSERT_TRUE(QTest::qWaitFor([&] { return feld.hasFocus(); }));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::array<QString, 9> vorher = namen();
        f.tun();
        const std::array<QString, 9> nachher = namen();
        EXPECT_NE(nachher, vorher);
        EXPECT_TRUE(f.sieht(nachher));
        for (int pos = 0; pos < 9; ++pos)
            EXPECT_TRUE(zelle(feld, pos)->text(QAccessible::Description).startsWith(nachher[pos]));
    }
    // The selection is the focus.
    QTest::keyClick(&feld, Qt::Key_Down);
    const int a = feld.getAuswahl();
    EXPECT_EQ(tabelle->focusChild(), zelle(feld, a));
    EXPECT_TRUE(zelle(feld, a)->state().selected && zelle(feld, a)->state().focused);
    EXPECT_EQ(t->selectedCells(), QList<QAccessibleInterface*>{zelle(feld, a)});
}

// O, L and K answer in the status bar and as the field's description; a
// hint and a solved field are announced without changing what the screen shows.
TEST_F(Zugang, FragenUndAnsagen)
{
    TOplin o;
    zeigen(o);
    const struct {
        int taste;
        std::function<QString()> antwort;
    } fragen[] = {
        {Qt::Key_O, [&] { return o.Spielfeld->platzName(o.Spielfeld->getAuswahl()); }},
        {Qt::Key_L, [&] { return feldText(o.Spielfeld->Modell.stand(), 0); }},
        {Qt::Key_K, [&] { return beruehrungenText(o.Spielfeld->Modell.stand()); }},
    };
    for (const auto& f : fragen) {
        QTest::keyClick(&o, static_cast<Qt::Key>(f.taste));
        EXPECT_EQ(o.laStatus->text(), f.antwort());
        EXPECT_EQ(o.Spielfeld->accessibleDescription(), f.antwort());
    }

    // Hints and their execution to the solved field: the solved line of the
    // log is announced as it stands there.
    for (int i = 0; i < 10 && o.Spielfeld->tablepoints() < 36; ++i)
        QTest::keyClick(&o, Qt::Key_H, Qt::ShiftModifier);
    ASSERT_EQ(o.Spielfeld->tablepoints(), 36);
    const QString geloest = o.lbLog->item(o.lbLog->count() - 1)->text();
    EXPECT_TRUE(geloest.startsWith(QStringLiteral("Gelöst in "))) << geloest.toStdString();
    EXPECT_EQ(o.Spielfeld->accessibleDescription(), geloest);
    EXPECT_EQ(o.statusBar()->accessibleDescription(), geloest);

    // A hint, twice the same: told each time.
    QSignalSpy nie(o.lbLog->model(), &QAbstractItemModel::rowsRemoved);
    QTest::keyClick(&o, Qt::Key_H);
    EXPECT_EQ(o.Spielfeld->accessibleDescription(), QStringLiteral("Das Rätsel ist gelöst."));
    EXPECT_EQ(o.laStatus->text(), QStringLiteral("Das Rätsel ist gelöst."));

    // The end of a run and its outcome.
    o.cbAlgorithmus->setCurrentIndex(1);
    o.btStartenClick();
    EXPECT_TRUE(o.Spielfeld->accessibleDescription().startsWith(QStringLiteral("...Fertig. Zeit betrug: ")));
    EXPECT_TRUE(o.Spielfeld->accessibleDescription().endsWith(QStringLiteral("Tabelpoints 36.")));
    EXPECT_EQ(nie.count(), 0);
}

// Every control has a name; the pictures are buttons that Tab reaches and
// Space presses; the menus' items each have a letter of their own.
TEST_F(Zugang, NamenTastenUndKuerzel)
{
    TOplin o;
    for (QWidget* w : o.findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w)
            && !qobject_cast<QSlider*>(w) && !qobject_cast<QListWidget*>(w) && !qobject_cast<QStatusBar*>(w)
            && w != o.Spielfeld)
            continue;
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;  // Qt's own parts, such as the menu bar's button for items that do not fit
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(i);
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
    for (TBild* bild : {o.imReset, o.imRandomize, o.imPfeil}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(bild)->role(), QAccessible::Button);
        EXPECT_FALSE(bild->accessibleDescription().isEmpty());
        EXPECT_TRUE(bild->focusPolicy() & Qt::TabFocus);
    }
    o.imRandomizeClick();
    const TLoesung gemischt = o.Spielfeld->Modell.lagen();
    o.imReset->setFocus();
    QTest::keyClick(o.imReset, Qt::Key_Space);
    EXPECT_NE(o.Spielfeld->Modell.lagen(), gemischt);
    for (int pos = 0; pos < 9; ++pos)
        EXPECT_EQ(o.Spielfeld->Modell.lagen()[pos].Karte, pos);

    // Letters: one per item within each menu, in both languages.
    std::function<void(const QList<QAction*>&)> pruefen = [&](const QList<QAction*>& eintraege) {
        QSet<QChar> gesehen;
        for (QAction* a : eintraege) {
            if (a->isSeparator() || !a->text().contains(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]"))))
                continue;
            const qsizetype i = a->text().indexOf(QLatin1Char('&'));
            ASSERT_GE(i, 0) << a->text().toStdString();
            const QChar k = a->text()[i + 1].toLower();
            EXPECT_FALSE(gesehen.contains(k)) << a->text().toStdString();
            gesehen.insert(k);
            if (a->menu())
                pruefen(a->menu()->actions());
        }
    };
    pruefen(o.menuBar()->actions());
    EXPECT_EQ(angezeigt(o.miAnsicht->title()), QStringLiteral("Ansicht"));
    o.spracheWaehlen(TSprache::Englisch);
    pruefen(o.menuBar()->actions());
    EXPECT_EQ(angezeigt(o.miAnsicht->title()), QStringLiteral("View"));
    o.spracheWaehlen(TSprache::Deutsch);
}

// The tool windows for assistive technology and the keyboard: Tab leads
// through their controls in the order a reader meets them (row by row, left
// to right; the card editor's two sides one after the other), and each
// control it reaches has a name. Qt's own parts of a control (a spin box's
// edit field, a tab widget's bar) count as the control.
TEST_F(Zugang, WerkzeugfensterNamenUndTabfolge)
{
    TOplin o;
    zeigen(o);
    o.miKartenBearbeiten->trigger();
    o.miWettlauf->trigger();
    o.miVergleichen->trigger();
    o.miRaetselErzeugen->trigger();
    o.miRaetselTeilen->trigger();
    o.miRaetselAusCode->trigger();
    auto* erzeugen = o.findChild<TErzeugenDialog*>();
    ASSERT_TRUE(erzeugen);
    erzeugen->cbVorlage->setChecked(true);  // the sides to keep shown too
    QSet<QString> gesehen;
    for (QWidget* f : QApplication::topLevelWidgets()) {
        if (f == &o || !f->isVisible() || f->inherits("QMenu"))
            continue;
        SCOPED_TRACE(f->metaObject()->className());
        gesehen << QLatin1String(f->metaObject()->className());
        QList<QWidget*> kette;
        for (QWidget* w = f->nextInFocusChain(); w != f; w = w->nextInFocusChain()) {
            const bool teil = std::any_of(kette.begin(), kette.end(), [w](QWidget* k) { return k->isAncestorOf(w); });
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(f) && w->isEnabled() && !teil)
                kette << w;
        }
        ASSERT_GE(kette.size(), 2);
        QPoint vorher(-1, -1);
        for (QWidget* w : kette) {
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className();
            const QPoint hier = w->mapTo(f, QPoint());
            // Another row further down, or the same row further right.
            EXPECT_TRUE(hier.y() > vorher.y() + 4 || (std::abs(hier.y() - vorher.y()) <= 4 && hier.x() > vorher.x()))
                << name.toStdString() << " at " << hier.x() << "," << hier.y() << " after " << vorher.x() << "," << vorher.y();
            vorher = hier;
        }
    }
    EXPECT_EQ(gesehen, QSet<QString>({"TKartenEditor", "TWettlauf", "TVergleichsfenster", "TErzeugenDialog",
                                      "TTeilenDialog", "TCodeDialog"}));
}

}  // namespace
