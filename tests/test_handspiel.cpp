// Tests of playing by hand on the field itself: the keys, pinned cards that
// neither the mouse nor the keys move, their mark and the hint's frames in
// the picture.
#include "bildhilfen.h"
#include "hilfen.h"
#include "mFarbe.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <optional>
#include <utility>

namespace {

constexpr int Z = Zellgroesse;
using Belegung = std::array<std::pair<int, int>, 9>;

struct HandFixture : FeldFixture {
    HandFixture() { feld.rahmenZeichnen(); }
    void taste(Qt::Key t, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&feld, t, m); }
};

TEST(Handspiel, Tasten)
{
    struct Fall {
        int auswahl;
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        int danach;               // the selection afterwards
        std::pair<int, int> tausch;  // the positions swapped, {-1, -1}: none
        int gedreht;              // the position turned a quarter, -1: none
    };
    const Qt::KeyboardModifiers ohne{}, shift = Qt::ShiftModifier;
    const Fall faelle[] = {
        {4, Qt::Key_Left, ohne, 3, {-1, -1}, -1},   {4, Qt::Key_Right, ohne, 5, {-1, -1}, -1},
        {4, Qt::Key_Up, ohne, 1, {-1, -1}, -1},     {4, Qt::Key_Down, ohne, 7, {-1, -1}, -1},
        // at the border nothing happens, and no row wraps into the next
        {0, Qt::Key_Left, ohne, 0, {-1, -1}, -1},   {0, Qt::Key_Up, ohne, 0, {-1, -1}, -1},
        {2, Qt::Key_Right, ohne, 2, {-1, -1}, -1},  {3, Qt::Key_Left, ohne, 3, {-1, -1}, -1},
        {8, Qt::Key_Down, ohne, 8, {-1, -1}, -1},
        {4, Qt::Key_Space, ohne, 4, {-1, -1}, 4},   {8, Qt::Key_Space, ohne, 8, {-1, -1}, 8},
        {4, Qt::Key_Left, shift, 3, {4, 3}, -1},    {6, Qt::Key_Up, shift, 3, {6, 3}, -1},
        {1, Qt::Key_Down, shift, 4, {1, 4}, -1},    {7, Qt::Key_Right, shift, 8, {7, 8}, -1},
        {2, Qt::Key_Right, shift, 2, {-1, -1}, -1}, {6, Qt::Key_Down, shift, 6, {-1, -1}, -1},
        // a selection outside the grid first goes to 0, whatever the key
        {9, Qt::Key_Right, ohne, 0, {-1, -1}, -1},  {-3, Qt::Key_Space, ohne, 0, {-1, -1}, -1},
        {12, Qt::Key_Up, shift, 0, {-1, -1}, -1},
        // other modifiers leave the keys to others
        {4, Qt::Key_Left, Qt::ControlModifier, 4, {-1, -1}, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "selection " << fall.auswahl << ", key " << fall.taste << ", modifiers "
                                        << fall.mod.toInt());
        HandFixture f;
        f.lege({{{3, 1}, {1, 0}, {5, 2}, {0, 3}, {4, 0}, {2, 1}, {8, 0}, {6, 2}, {7, 3}}});
        f.feld.setAuswahl(fall.auswahl);
        f.feld.drawfield();
        Belegung erwartet = f.belegung();
        if (fall.tausch.first >= 0)
            std::swap(erwartet[fall.tausch.first], erwartet[fall.tausch.second]);
        if (fall.gedreht >= 0)
            erwartet[fall.gedreht].second = (erwartet[fall.gedreht].second + 1) % 4;
        int bewegt = 0;
        QObject::connect(&f.feld, &TSpielfeld::vonHandBewegt, [&bewegt] { ++bewegt; });

        f.taste(fall.taste, fall.mod);
        EXPECT_EQ(f.feld.getAuswahl(), fall.danach);
        EXPECT_EQ(f.belegung(), erwartet);
        EXPECT_EQ(bewegt, fall.mod & Qt::ControlModifier ? 0 : 1);
        EXPECT_EQ(f.feld.bild(), frischesBild(f.feld));
        EXPECT_EQ(f.label.text(), QString::number(f.exakteSumme()));
    }
}

// Pinned cards at 0 and 5: every gesture and key that would move one is
// refused, the selection follows the gestures as ever, and the other cards
// still move.
TEST(Handspiel, FesteKartenBewegtNichts)
{
    struct Fall {
        const char* name;
        int auswahl;
        std::function<void(HandFixture&, QWindow*)> tun;
        int danach;
        std::pair<int, int> tausch;  // {-1, -1}: none
        int gedreht;
    };
    const auto ziehe = [](int von, int nach) {
        return [von, nach](HandFixture&, QWindow* w) {
            QTest::mousePress(w, Qt::LeftButton, {}, zellmitte(von));
            QTest::mouseRelease(w, Qt::LeftButton, {}, zellmitte(nach));
        };
    };
    const auto taste = [](Qt::Key t, Qt::KeyboardModifiers m = {}) {
        return [t, m](HandFixture& f, QWindow*) { f.taste(t, m); };
    };
    const Fall faelle[] = {
        {"click on the selected pinned card", 0, ziehe(0, 0), 0, {-1, -1}, -1},
        {"drag from a pinned card", 4, ziehe(0, 4), 4, {-1, -1}, -1},
        // The press turns the selected card, the release onto a pinned one takes that back.
        {"drag of the selected card onto a pinned card", 4, ziehe(4, 5), 5, {-1, -1}, -1},
        {"drag of the selected card onto the selected pinned card", 5, ziehe(4, 5), 5, {-1, -1}, -1},
        {"drag of another card onto a pinned card", 4, ziehe(7, 5), 5, {-1, -1}, -1},
        {"drag from the selected pinned card", 0, ziehe(0, 8), 8, {-1, -1}, -1},
        {"Space on a pinned card", 5, taste(Qt::Key_Space), 5, {-1, -1}, -1},
        {"Shift+arrow from a pinned card", 0, taste(Qt::Key_Right, Qt::ShiftModifier), 0, {-1, -1}, -1},
        {"Shift+arrow onto a pinned card", 4, taste(Qt::Key_Right, Qt::ShiftModifier), 4, {-1, -1}, -1},
        {"arrow onto a pinned card", 4, taste(Qt::Key_Right), 5, {-1, -1}, -1},
        {"drag between free cards", 4, ziehe(4, 7), 7, {4, 7}, 4},
        {"drag of another card between free cards", 4, ziehe(2, 7), 7, {2, 7}, -1},
        {"Shift+arrow between free cards", 4, taste(Qt::Key_Down, Qt::ShiftModifier), 7, {4, 7}, -1},
        {"Space on a free card", 1, taste(Qt::Key_Space), 1, {-1, -1}, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        HandFixture f;
        f.feld.show();
        f.feld.FestePlaetze = 1u << 0 | 1u << 5;
        f.feld.setAuswahl(fall.auswahl);
        f.feld.drawfield();
        Belegung erwartet = f.belegung();
        if (fall.gedreht >= 0)
            erwartet[fall.gedreht].second = (erwartet[fall.gedreht].second + 1) % 4;
        if (fall.tausch.first >= 0)
            std::swap(erwartet[fall.tausch.first], erwartet[fall.tausch.second]);

        fall.tun(f, f.feld.windowHandle());
        EXPECT_EQ(f.feld.getAuswahl(), fall.danach);
        EXPECT_EQ(f.belegung(), erwartet);
        EXPECT_EQ(f.log.count(), 2);  // no refusal is logged
        EXPECT_EQ(f.feld.FestePlaetze, 1u << 0 | 1u << 5);
        EXPECT_EQ(f.feld.bild(), frischesBild(f.feld));
    }
}

// The pin's mark is drawn over the stated picture of a pinned cell only, in
// a small patch; releasing the pin gives back the stated picture exactly.
TEST(Handspiel, MarkeDerFestenKarten)
{
    for (const uint32_t plaetze : {1u << 0, 1u << 4 | 1u << 8, 0x1FFu}) {
        SCOPED_TRACE(plaetze);
        HandFixture f;
        f.lege({{{3, 1}, {1, 0}, {5, 2}, {0, 3}, {4, 0}, {2, 1}, {8, 0}, {6, 2}, {7, 3}}});
        f.feld.drawfield();
        const QImage ohne = f.feld.bild();
        ASSERT_EQ(ohne, frischesBild(f.feld));
        f.feld.setFestePlaetze(plaetze);
        const QImage mit = f.feld.bild();
        EXPECT_EQ(mit, frischesBild(f.feld));
        uint32_t geaendert = 0;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x)
                if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                    const QPoint imFeld = QPoint(x, y) - QPoint((positionVon(x, y) % 3) * Z, (positionVon(x, y) / 3) * Z);
                    EXPECT_TRUE(QRect(133, 6, 17, 17).contains(imFeld)) << x << ", " << y;
                    geaendert |= 1u << positionVon(x, y);
                }
        EXPECT_EQ(geaendert, plaetze);
        for (int pos = 0; pos < 9; ++pos)
            EXPECT_EQ(mit.pixel((pos % 3) * Z + 141, (pos / 3) * Z + 14) == bgrZuRgb(Nadelfarbe), (plaetze >> pos & 1) != 0)
                << "cell " << pos;
        f.feld.setFestePlaetze(0);
        EXPECT_EQ(f.feld.bild(), ohne);
    }
}

// The hint's frames are orange, inside the cells given only, stay through a
// redraw of the same cards, and go with the next move.
TEST(Handspiel, TipprahmenBisZumNaechstenZug)
{
    HandFixture f;
    const QImage ohne = f.feld.bild();
    f.feld.tippZeigen(1u << 2 | 1u << 6);
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Tippfarbe), 1u << 2 | 1u << 6);
    EXPECT_EQ(f.feld.bild().pixel(2 * Z + 4, 40), bgrZuRgb(Tippfarbe));
    EXPECT_EQ(f.feld.bild().pixel(4, 2 * Z + 40), bgrZuRgb(Tippfarbe));
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Markierungsfarbe), 0u);
    f.feld.drawfield();
    f.taste(Qt::Key_Right);  // the selection alone moves no card
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Tippfarbe), 1u << 2 | 1u << 6);
    f.taste(Qt::Key_Space);
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Tippfarbe), 0u);
    f.taste(Qt::Key_Space);
    f.taste(Qt::Key_Space);
    f.taste(Qt::Key_Space);
    f.taste(Qt::Key_Left);
    EXPECT_EQ(f.feld.bild(), ohne);
}

// A hint's word holds for the cards as they lie: a check's frames in their
// own colour and a message over the picture, which itself stays as it is
// and takes the mouse as ever; a redraw of the same cards keeps them, the
// next move takes them, and the field says so once.
TEST(Handspiel, HinweisBisZumNaechstenZug)
{
    HandFixture f;
    f.feld.show();
    int vorbei = 0;
    QObject::connect(&f.feld, &TSpielfeld::hinweisVorbei, [&vorbei] { ++vorbei; });
    const QString text = QStringLiteral("Gelöst in 3 Zügen mit 1 Tipp (0:12)");
    f.feld.hinweisZeigen(1u << 1 | 1u << 8, Prueffarbe, text);
    EXPECT_TRUE(f.feld.hinweisGilt());
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Prueffarbe), 1u << 1 | 1u << 8);
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Tippfarbe), 0u);
    EXPECT_EQ(f.feld.meldung(), text);

    // Over the picture, in a small box near its bottom; the picture has the frames only.
    const QImage gezeigt = f.feld.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage mitRahmen = f.feld.bild();
    ASSERT_EQ(gezeigt.size(), mitRahmen.size());
    QRect anders;
    for (int y = 0; y < gezeigt.height(); ++y)
        for (int x = 0; x < gezeigt.width(); ++x)
            if (gezeigt.pixel(x, y) != mitRahmen.pixel(x, y))
                anders |= QRect(x, y, 1, 1);
    EXPECT_FALSE(anders.isEmpty());
    EXPECT_GT(anders.top(), Bildgroesse / 2);
    EXPECT_LT(anders.width(), Bildgroesse - 40);
    EXPECT_LT(anders.height(), 60);

    f.feld.drawfield();
    f.taste(Qt::Key_Right);  // the selection alone moves no card
    EXPECT_EQ(f.feld.meldung(), text);
    EXPECT_EQ(vorbei, 0);
    // A click on the box reaches the card beneath it: the selected card turns.
    const QPoint unterDemText = anders.center();
    f.feld.setAuswahl(positionVon(unterDemText.x(), unterDemText.y()));
    QTest::mouseClick(f.feld.windowHandle(), Qt::LeftButton, {}, unterDemText);
    EXPECT_EQ(f.feld.getKarte(positionVon(unterDemText.x(), unterDemText.y()))->getDrehung(), 1);
    EXPECT_EQ(vorbei, 1);
    EXPECT_FALSE(f.feld.hinweisGilt());
    EXPECT_EQ(f.feld.meldung(), QString());
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Prueffarbe), 0u);
    EXPECT_EQ(f.feld.bild(), frischesBild(f.feld));
    EXPECT_EQ(f.feld.grab().toImage().convertToFormat(QImage::Format_RGB32), f.feld.bild());

    // Ended by hand, and another card set on the same cards, end it too; once each.
    f.feld.hinweisZeigen(0, Tippfarbe, text);
    f.feld.hinweisBeenden();
    f.feld.hinweisBeenden();
    EXPECT_EQ(vorbei, 2);
    f.feld.reset();
    f.feld.drawfield();
    f.feld.hinweisZeigen(1u << 4);
    TKartensatz anderer = f.feld.Kartensatz;
    std::swap(anderer.Karten[0], anderer.Karten[1]);
    f.feld.setKartensatz(anderer);
    f.feld.reset();
    f.feld.drawfield();
    EXPECT_EQ(vorbei, 3);
    EXPECT_EQ(zellenMitFarbe(f.feld.bild(), Tippfarbe), 0u);
    EXPECT_EQ(f.feld.bild(), frischesBild(f.feld));
}

}  // namespace
