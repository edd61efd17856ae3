// Tests of the mouse on the field: the cell of a point, and presses,
// releases and double clicks delivered through the field's window the way
// the window system delivers them (pointer grab after a press, double click
// after a press and release).
#include "hilfen.h"
#include "mFarbe.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <vector>

namespace {

constexpr int Z = Zellgroesse;

// The centre of a cell.
QPoint mitte(int pos) { return {(pos % 3) * Z + 83, (pos / 3) * Z + 83}; }

struct MausFixture : FeldFixture {
    MausFixture()
    {
        feld.show();
        fenster = feld.windowHandle();
    }
    void druecke(QPoint p) { QTest::mousePress(fenster, Qt::LeftButton, {}, p); }
    void lasseLos(QPoint p) { QTest::mouseRelease(fenster, Qt::LeftButton, {}, p); }
    void klicke(QPoint p) { QTest::mouseClick(fenster, Qt::LeftButton, {}, p); }
    void doppelklicke(QPoint p) { QTest::mouseDClick(fenster, Qt::LeftButton, {}, p); }

    std::array<int, 9> passzahlen() const
    {
        std::array<int, 9> z;
        for (int p = 0; p < 9; ++p)
            z[p] = feld.getKarte(p)->getPasszahl();
        return z;
    }
    // Cells drawn in the selected colours, judged at one point inside each
    // triangle, away from the texts.
    std::vector<int> gewaehlteZellen() const
    {
        const QPoint innen[4] = {{20, 50}, {50, 20}, {146, 50}, {50, 146}};
        std::vector<int> zellen;
        for (int pos = 0; pos < 9; ++pos)
            for (const QPoint& p : innen) {
                const QRgb c = feld.bild().pixel(QPoint((pos % 3) * Z, (pos / 3) * Z) + p);
                if (c == bgrZuRgb(0xFFF0F0) || c == bgrZuRgb(0xFFBFBF)) {
                    zellen.push_back(pos);
                    break;
                }
            }
        return zellen;
    }

    QWindow* fenster = nullptr;
};

}  // namespace

TEST(Maus, PositionEinesPunktes)
{
    struct Fall {
        int x, y, pos;
    };
    const Fall faelle[] = {
        {0, 0, 0}, {165, 165, 0}, {166, 0, 1}, {497, 0, 2}, {0, 166, 3}, {250, 250, 4}, {497, 497, 8},
        // the strips beyond the cells: column 3 wraps into the next row, row 3 lies beyond the grid
        {498, 0, 3}, {499, 200, 6}, {498, 400, 9}, {0, 498, 9}, {200, 499, 10}, {400, 498, 11}, {499, 499, 12},
        // truncation toward zero: up to 165 pixels before the picture still count as column or row 0
        {-1, 0, 0}, {-165, -165, 0}, {-166, 0, -1}, {0, -166, -3}, {-200, 200, 2},
        {700, 0, 4}, {700, 200, 7}, {700, 400, 10},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(positionVon(f.x, f.y), f.pos) << "(" << f.x << ", " << f.y << ")";
}

TEST(Maus, KlickAufAndereKarteWaehltNur)
{
    MausFixture f;
    const auto vorher = f.belegung();
    f.klicke(mitte(4));
    EXPECT_EQ(f.feld.getAuswahl(), 4);
    EXPECT_EQ(f.belegung(), vorher);
    EXPECT_EQ(f.gewaehlteZellen(), std::vector<int>{4});
    EXPECT_EQ(f.log.count(), 2);  // only the greeting
}

TEST(Maus, JederKlickAufDieGewaehlteKarteDrehtSie)
{
    MausFixture f;
    // Where the orientation mark runs on sides left, top, right, bottom of cell 0.
    const QPoint marke[4] = {{5, 83}, {83, 5}, {161, 83}, {83, 161}};
    for (int n = 1; n <= 4; ++n) {
        f.klicke(mitte(0));
        EXPECT_EQ(f.feld.getKarte(0)->getDrehung(), n % 4);
        EXPECT_EQ(f.feld.getAuswahl(), 0);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(f.feld.bild().pixel(marke[s]) == 0xFF000000u, s == n % 4) << "click " << n << ", side " << s;
    }
}

TEST(Maus, ZiehenVonEinerKarteAufEineAndereTauscht)
{
    MausFixture f;
    f.feld.orientieren(0, 2);
    f.feld.drawfield();
    const TKarte* karte0 = f.feld.getKarte(0);

    f.druecke(mitte(0));  // selected already: turns to 3
    f.lasseLos(mitte(8));
    EXPECT_EQ(f.feld.getKarte(8), karte0);
    EXPECT_EQ(karte0->getDrehung(), 3);
    EXPECT_EQ(f.feld.getKarte(0)->getNummer(), 8);
    EXPECT_EQ(f.feld.getAuswahl(), 8);
    EXPECT_EQ(f.gewaehlteZellen(), std::vector<int>{8});
    const auto gespeichert = f.passzahlen();
    f.exakteSumme();
    EXPECT_EQ(f.passzahlen(), gespeichert);  // the redraw refreshed all nine
    EXPECT_EQ(f.label.text(), QString::number(f.feld.tablepoints()));

    f.druecke(mitte(1));  // not selected: no turn
    f.lasseLos(mitte(8));
    EXPECT_EQ(f.feld.getKarte(1), karte0);
    EXPECT_EQ(karte0->getDrehung(), 3);
    EXPECT_EQ(f.feld.getAuswahl(), 8);
}

// Counts the events of one type that reach a widget.
class Ereigniszaehler : public QObject {
public:
    Ereigniszaehler(QObject* ziel, QEvent::Type typ) : Typ(typ) { ziel->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        anzahl += e->type() == Typ;
        return false;
    }

private:
    QEvent::Type Typ;
};

// The window system reports the second press of a double click as a double
// click; it acts like any other press.
TEST(Maus, DoppelklickDrehtEinmalOderZweimal)
{
    struct Fall {
        int pos;
        int drehung;
    };
    const Fall faelle[] = {{4, 1}, {0, 2}};  // 0 starts selected
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "cell " << fall.pos);
        MausFixture f;
        Ereigniszaehler doppelklicks(&f.feld, QEvent::MouseButtonDblClick);
        f.doppelklicke(mitte(fall.pos));
        EXPECT_EQ(doppelklicks.anzahl, 1);
        EXPECT_EQ(f.feld.getKarte(fall.pos)->getDrehung(), fall.drehung);
        EXPECT_EQ(f.feld.getAuswahl(), fall.pos);
    }
}

// The pointer stays grabbed after a press, so a release anywhere reaches the
// field, and its position goes through the same formula unclamped.
TEST(Maus, LoslassenAusserhalbDesRasters)
{
    struct Fall {
        int druck;      // the cell pressed
        QPoint los;     // where the button is released
        int auswahl;    // the selection afterwards
        QString zeile;  // the log line, if any
    };
    const Fall faelle[] = {
        {1, {700, 83}, 4, {}},  // column 4 of the top row
        {4, {-200, 249}, 2, {}},  // column -1 of the middle row
        {3, {-100, 249}, 3, {}},  // still column 0
        {2, {415, -100}, 2, {}},  // still row 0
        {1, {249, -166}, -2, QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: 1 karte2: -2")},
        {8, {415, 700}, 14, QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: 8 karte2: 14")},
        {8, {499, 415}, 9, QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: 8 karte2: 9")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "press " << fall.druck << ", release (" << fall.los.x() << ", " << fall.los.y() << ")");
        MausFixture f;
        auto erwartet = f.belegung();
        if (fall.auswahl >= 0 && fall.auswahl <= 8)
            std::swap(erwartet[fall.druck], erwartet[fall.auswahl]);

        f.druecke(mitte(fall.druck));
        f.lasseLos(fall.los);
        EXPECT_EQ(f.feld.getAuswahl(), fall.auswahl);
        EXPECT_EQ(f.belegung(), erwartet);
        if (fall.zeile.isEmpty()) {
            EXPECT_EQ(f.log.count(), 2);
            EXPECT_EQ(f.gewaehlteZellen(), std::vector<int>{fall.auswahl});
        } else {
            EXPECT_EQ(f.log.count(), 3);
            EXPECT_EQ(f.letzteLogzeile(), fall.zeile);
            EXPECT_TRUE(f.gewaehlteZellen().empty());
        }
    }
}

// Presses in the strips right of and below the cells reach the cell that the
// formula names; one beyond the grid selects nothing.
TEST(Maus, DruckInDenRandstreifen)
{
    const std::pair<QPoint, int> faelle[] = {{{499, 83}, 3}, {{498, 249}, 6}, {{83, 499}, 9}, {{499, 499}, 12}};
    for (const auto& [punkt, pos] : faelle) {
        SCOPED_TRACE(testing::Message() << "(" << punkt.x() << ", " << punkt.y() << ")");
        MausFixture f;
        const auto vorher = f.belegung();
        f.klicke(punkt);
        EXPECT_EQ(f.feld.getAuswahl(), pos);
        EXPECT_EQ(f.belegung(), vorher);
        EXPECT_EQ(f.gewaehlteZellen(), pos <= 8 ? std::vector<int>{pos} : std::vector<int>{});
    }
}

TEST(Maus, DruckAufEineAuswahlAusserhalbDrehtNichts)
{
    MausFixture f;
    f.feld.setAuswahl(9);  // as a search may leave it
    const auto vorher = f.belegung();
    f.klicke(QPoint(83, 499));  // position 9
    EXPECT_EQ(f.belegung(), vorher);
    EXPECT_EQ(f.feld.getAuswahl(), 9);
    EXPECT_EQ(f.log.count(), 2);
    EXPECT_TRUE(f.gewaehlteZellen().empty());
}
