// Handlers that run nested inside a drawing and replace or move the cards
// under an outer operation. Under AddressSanitizer these tests prove that no
// card is freed while an outer call may still use it.
#include "hilfen.h"
#include "mOplin.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A click that waits in the event queue until the next message processing.
void klickEinreihen(QWidget* ziel)
{
    const QPointF mitte = QRectF(ziel->rect()).center();
    for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons gedrueckt = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            ziel, new QMouseEvent(typ, mitte, ziel->mapToGlobal(mitte), Qt::LeftButton, gedrueckt, Qt::NoModifier));
    }
}

bool istStartanordnung(const TSpielfeld& feld)
{
    for (int p = 0; p < 9; ++p)
        if (feld.getKarte(p)->getNummer() != p || feld.getKarte(p)->getDrehung() != 0)
            return false;
    return true;
}

TEST(Verschachtelt, ZuruecksetzenWaehrendDesZeichnens)
{
    TOplin o;
    o.imRandomizeClick();
    ASSERT_FALSE(istStartanordnung(*o.Spielfeld));
    klickEinreihen(o.imReset);
    o.Spielfeld->drawfield();  // the first card drawing lets the click through
    EXPECT_TRUE(istStartanordnung(*o.Spielfeld));
    EXPECT_EQ(o.laTablepoints->text(), "16");
}

TEST(Verschachtelt, MischenWaehrendEinesMausdrucks)
{
    TOplin o;
    const QImage vorher = o.Spielfeld->bild();
    klickEinreihen(o.imRandomize);
    QTest::mousePress(o.Spielfeld, Qt::LeftButton, {}, QPoint(83, 83));  // turns the selected card
    QTest::mouseRelease(o.Spielfeld, Qt::LeftButton, {}, QPoint(83, 83));
    EXPECT_NE(o.Spielfeld->bild(), vorher);
    int summe = 0;
    for (int p = 0; p < 9; ++p)
        summe += o.Spielfeld->getKarte(p)->getPasszahl();
    EXPECT_EQ(o.laTablepoints->text().toInt(), summe);
}

TEST(Verschachtelt, EineGehalteneKarteUeberlebtDasZuruecksetzen)
{
    TOplin o;
    o.imRandomizeClick();
    o.Spielfeld->setAktualisieren(true);
    TKarte* gehalten = o.Spielfeld->getKarte(4);
    const int nummer = gehalten->getNummer();
    klickEinreihen(o.imReset);
    o.Spielfeld->drehen(4);  // draws the card, and the reset runs inside that drawing
    EXPECT_TRUE(istStartanordnung(*o.Spielfeld));
    // The outer caller may still read the card it held.
    EXPECT_EQ(gehalten->getNummer(), nummer);
    o.Spielfeld->setAktualisieren(false);
    o.Spielfeld->reset();  // back outside any message processing: old cards may go now
    EXPECT_TRUE(istStartanordnung(*o.Spielfeld));
}

TEST(Verschachtelt, KartenEinerVerschachteltenSucheHaeufenSichNichtAn)
{
    TOplin o;
    bool gelaufen = false;
    // Lays out arrangements from inside a card drawing, as a search started
    // by a click handled there would.
    QMetaObject::invokeMethod(
        &o,
        [&] {
            o.Spielfeld->reset();  // replaces cards an outer drawing may hold
            const std::size_t gehalten = o.Spielfeld->abgelegteKarten();
            EXPECT_EQ(gehalten, 9u);
            for (int runde = 0; runde < 1000; ++runde)
                for (int p = 0; p < 9; ++p)
                    o.Spielfeld->setKarte(p, (p + runde) % 9);
            EXPECT_EQ(o.Spielfeld->abgelegteKarten(), gehalten);
            gelaufen = true;
        },
        Qt::QueuedConnection);
    o.Spielfeld->drawkarte(0);
    EXPECT_TRUE(gelaufen);
    o.Spielfeld->reset();
    EXPECT_EQ(o.Spielfeld->abgelegteKarten(), 0u);
}

TEST(Verschachtelt, ZuruecksetzenUndMischenWaehrendDerLiveAnzeige)
{
    TOplin o;
    o.cbAnzeigen->setChecked(true);
    for (int i = 0; i < 5; ++i) {
        klickEinreihen(i % 2 ? o.imReset : o.imRandomize);
        QTest::mouseClick(o.Spielfeld, Qt::LeftButton, {}, QPoint(83 + 166 * (i % 3), 83));
    }
    o.cbAnzeigen->setChecked(false);
    o.Spielfeld->drawfield();
    int summe = 0;
    for (int p = 0; p < 9; ++p)
        summe += o.Spielfeld->getKarte(p)->getPasszahl();
    EXPECT_EQ(o.laTablepoints->text().toInt(), summe);
}

}  // namespace
