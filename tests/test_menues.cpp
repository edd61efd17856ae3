// The view and option menus, the live display box and the developer panel.
#include "hilfen.h"
#include "mOplin.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so a test starts with its own window and
// cannot inherit flags, log lines or orientations from another.
class Menues : public testing::Test {
protected:
    TSpielfeld& feld() { return *o.Spielfeld; }
    int logzeilen() const { return o.lbLog->count(); }
    // Gives the last n lines, oldest first: with 5 lines and n = 3 it reads rows 2, 3 and 4. n
    // must not exceed logzeilen(), or the loop starts at a negative row.
    QStringList letzteLogzeilen(int n) const
    {
        QStringList zeilen;
        for (int i = logzeilen() - n; i < logzeilen(); ++i)
            zeilen << o.lbLog->item(i)->text();
        return zeilen;
    }
    // (orientation, stored count) of every card
    std::array<std::pair<int, int>, 9> karten()
    {
        std::array<std::pair<int, int>, 9> k;
        for (int p = 0; p < 9; ++p)
            k[p] = {feld().getKarte(p)->getDrehung(), feld().getKarte(p)->getPasszahl()};
        return k;
    }

    TOplin o;
};

// The picture of a field in its starting arrangement, drawn as the main
// window draws it at start, with the given view flags.
QImage startbild(bool nummer, bool passzahl, bool seiten)
{
    FeldFixture f;
    f.feld.setZeigeNummer(nummer);
    f.feld.setZeigePasszahl(passzahl);
    f.feld.setZeigeSeiten(seiten);
    f.feld.drawfield();
    f.feld.rahmenZeichnen();
    return f.feld.bild();
}

TEST_F(Menues, AnsichtspunkteSchaltenHakenUndFeldflagGemeinsamUndZeichnenNeu)
{
    const QImage anfang = feld().bild();
    // Stops the test if the reference picture already differs from the window at start, since the
    // comparisons below would then say nothing about the menu entries.
    ASSERT_EQ(anfang, startbild(true, true, true));
    struct {
        // Member pointers let one loop drive all three entries; they are resolved against this
        // test's window and field below.
        QAction* TOplin::*eintrag;
        bool TSpielfeld::*flag;
        QImage ohne;
    } const faelle[] = {
        {&TOplin::miNummer, &TSpielfeld::ZeigeNummer, startbild(false, true, true)},
        {&TOplin::miPasszahl, &TSpielfeld::ZeigePasszahl, startbild(true, false, true)},
        {&TOplin::miSeiten, &TSpielfeld::ZeigeSeiten, startbild(true, true, false)},
    };
    for (const auto& f : faelle) {
        QAction* eintrag = o.*f.eintrag;
        SCOPED_TRACE(eintrag->text().toStdString());
        eintrag->trigger();
        EXPECT_FALSE(eintrag->isChecked());
        EXPECT_FALSE(feld().*f.flag);
        EXPECT_EQ(feld().bild(), f.ohne);
        // Switching back also prepares the next round: its reference picture has a single flag
        // off, so the other two must be on again.
        eintrag->trigger();
        EXPECT_TRUE(eintrag->isChecked());
        EXPECT_TRUE(feld().*f.flag);
        EXPECT_EQ(feld().bild(), anfang);
    }
}

TEST_F(Menues, OhneNummerUndPasszahlBleibtDieSummeImLabel)
{
    o.miNummer->trigger();
    o.miPasszahl->trigger();
    EXPECT_EQ(feld().bild(), startbild(false, false, true));
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("16"));
}

TEST_F(Menues, EntwicklermodusZeigtUndVerstecktDasPanel)
{
    o.miEntwickler->trigger();
    EXPECT_TRUE(o.miEntwickler->isChecked());
    // isHidden tells whether the panel itself is hidden; isVisible would also depend on its parent
    // window being shown.
    EXPECT_FALSE(o.gbEntwickler->isHidden());
    o.miEntwickler->trigger();
    EXPECT_FALSE(o.miEntwickler->isChecked());
    EXPECT_TRUE(o.gbEntwickler->isHidden());
}

TEST_F(Menues, DerZuletztBenutzteOptionspunktBestimmtDieDoppelpufferung)
{
    o.miDoublebuffered->trigger();
    EXPECT_TRUE(o.DoubleBuffered);
    o.miProcess->trigger();
    o.miProcess->trigger();

    // DoubleBuffered follows the entry used last, here miProcess going off, while the tick of
    // miDoublebuffered stays. Flag and tick may therefore disagree.
    EXPECT_FALSE(o.DoubleBuffered);
    EXPECT_TRUE(o.miDoublebuffered->isChecked());
    EXPECT_FALSE(o.miProcess->isChecked());
    EXPECT_EQ(letzteLogzeilen(3), QStringList({QStringLiteral("Aktiviere Doublebuffered."),
                                               QStringLiteral("Aktiviere application.processmessages."),
                                               QStringLiteral("Deaktiviere application.processmessages.")}));
    // The tick was still set, so this trigger removes it and logs a deactivation although
    // DoubleBuffered was already false.
    o.miDoublebuffered->trigger();
    EXPECT_EQ(letzteLogzeilen(1), QStringList(QStringLiteral("Deaktiviere Doublebuffered.")));
}

TEST_F(Menues, AnzeigeAktualisierenSperrtDieNachrichtenoptionUndStelltSieWiederHer)
{
    for (const bool vorher : {false, true}) {
        SCOPED_TRACE(vorher);
        if (o.miProcess->isChecked() != vorher)
            o.miProcess->trigger();
        // Both values are read after the possible trigger above, which itself logs and sets
        // DoubleBuffered. What is compared at the end of the round is thus the effect of the two
        // clicks alone.
        const bool doppelpuffer = o.DoubleBuffered;
        const int zeilen = logzeilen();

        o.cbAnzeigen->click();
        EXPECT_TRUE(feld().Aktualisieren);
        EXPECT_TRUE(o.miProcess->isChecked());
        EXPECT_FALSE(o.miProcess->isEnabled());
        o.miProcess->trigger();  // locked: nothing happens
        EXPECT_TRUE(o.miProcess->isChecked());

        o.cbAnzeigen->click();
        EXPECT_FALSE(feld().Aktualisieren);
        EXPECT_EQ(o.miProcess->isChecked(), vorher);
        EXPECT_TRUE(o.miProcess->isEnabled());

        EXPECT_EQ(logzeilen(), zeilen);
        EXPECT_EQ(o.DoubleBuffered, doppelpuffer);
    }
}

TEST_F(Menues, EntwicklerknoepfeOhneAuswahlTunNichts)
{
    feld().drehen(4);  // a stale count that a refresh would correct
    // Positions run from 0 to 8, so 9 stands for no selection.
    feld().setAuswahl(9);
    const auto vorher = karten();
    const QImage bild = feld().bild();

    o.bt_dev_drehen->click();
    o.bt_dev_orientieren->click();
    o.bt_dev_refreshPasszahl->click();

    EXPECT_EQ(karten(), vorher);
    EXPECT_EQ(feld().bild(), bild);
}

TEST_F(Menues, DrehenZeigtSichErstNachDrawfield)
{
    const QImage vorher = feld().bild();

    o.bt_dev_drehen->click();  // the selected card 0
    EXPECT_EQ(feld().getKarte(0)->getDrehung(), 1);
    EXPECT_EQ(feld().bild(), vorher);

    o.bt_dev_Tablepoints->click();
    // The turn recounts card 0 alone, which gains one fitting edge: 16 + 1 = 17. The card on the
    // other side of that contact still holds its old count.
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("17"));  // the neighbours' counts are stale
    EXPECT_EQ(feld().bild(), vorher);

    o.bt_dev_drawfield->click();
    // drawfield brings the stored counts up to date before the total is shown, so the neighbour's
    // side of the new contact is added: 17 + 1 = 18.
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("18"));
    EXPECT_NE(feld().bild(), vorher);
}

TEST_F(Menues, RefreshPasszahlUndOrientierenWirkenAufDieAuswahl)
{
    o.bt_dev_drehen->click();
    // Positions 1 and 3 are the two neighbours of corner 0. Recounting both makes the total exact
    // without a redraw.
    for (const int nachbar : {1, 3}) {
        feld().setAuswahl(nachbar);
        o.bt_dev_refreshPasszahl->click();
    }
    o.bt_dev_Tablepoints->click();
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("18"));

    // The loop left the selection on 3; card 0 must be selected again, and its orientation of 1
    // must go back to 0.
    feld().setAuswahl(0);
    o.bt_dev_orientieren->click();
    EXPECT_EQ(feld().getKarte(0)->getDrehung(), 0);
}

TEST_F(Menues, AutoturnKnopfDrehtDieKartenNachDerStrategie)
{
    o.bt_dev_autoturn->click();
    std::array<int, 9> drehungen;
    for (int p = 0; p < 9; ++p)
        drehungen[p] = feld().getKarte(p)->getDrehung();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(drehungen, (std::array<int, 9>{1, 0, 0, 0, 3, 1, 0, 0, 0}));
    EXPECT_TRUE(o.Verlauf.empty());
}

}  // namespace
