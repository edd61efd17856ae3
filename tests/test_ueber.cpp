// The about window: one at a time, both views, a new one after closing.
#include "mOplin.h"
#include "mUeber.h"

#include <QCoreApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Triggers the main window's menu actions and checks the window that the global Ueber then points
// to. The fixture builds a fresh TOplin for each test, and that object is the window's parent,
// while Ueber outlives the single test. TearDown therefore closes a window still open while o is
// alive, so that the next test starts with a null Ueber.
class UeberFenster : public testing::Test {
protected:
    void TearDown() override { schliessen(); }
    static void schliessen()
    {
        if (Ueber)
            Ueber->close();
        // Closing only posts the deletion, and no event loop runs here to carry it out; sending it
        // by hand destroys the window before the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TOplin o;
};

TEST_F(UeberFenster, ProgrammansichtZeigtTitelUndVersionOhnePortrait)
{
    EXPECT_TRUE(Ueber.isNull());
    o.miUeberprogramm->trigger();

    ASSERT_FALSE(Ueber.isNull());
    EXPECT_TRUE(Ueber->isVisible());
    EXPECT_FALSE(Ueber->isModal());
    EXPECT_TRUE(Ueber->isWindow());
    EXPECT_EQ(Ueber->parent(), &o);
    EXPECT_EQ(Ueber->windowTitle(), QStringLiteral("Über"));
    EXPECT_EQ(Ueber->size(), QSize(186, 232));
    EXPECT_EQ(Ueber->laTitle->text(), QStringLiteral("Oplin Puzzle Solver"));
    EXPECT_EQ(Ueber->laField1->text(), QStringLiteral("Version 1.0"));
    EXPECT_FALSE(Ueber->imPortrait->isVisible());
}

TEST_F(UeberFenster, AutorWaehrendProgrammansichtBleibtDasselbeFenster)
{
    o.miUeberprogramm->trigger();
    const TUeber* erstes = Ueber;

    o.miAutor->trigger();

    EXPECT_EQ(Ueber, erstes);
    // Counted among the children as well, since a second window could exist without Ueber pointing
    // to it.
    EXPECT_EQ(o.findChildren<TUeber*>().size(), 1);
    EXPECT_NE(Ueber->laTitle->text(), QStringLiteral("Oplin Puzzle Solver"));
    EXPECT_TRUE(Ueber->imPortrait->isVisible());
    EXPECT_FALSE(Ueber->imPortrait->pixmap().isNull());

    o.miUeberprogramm->trigger();  // and back, in place
    EXPECT_EQ(Ueber, erstes);
    EXPECT_EQ(Ueber->laTitle->text(), QStringLiteral("Oplin Puzzle Solver"));
    EXPECT_FALSE(Ueber->imPortrait->isVisible());
}

TEST_F(UeberFenster, NachDemSchliessenEntstehtEinNeuesFenster)
{
    o.miUeberprogramm->trigger();
    o.miUeberprogramm->trigger();
    EXPECT_EQ(o.findChildren<TUeber*>().size(), 1);

    schliessen();
    EXPECT_TRUE(Ueber.isNull());
    EXPECT_TRUE(o.findChildren<TUeber*>().isEmpty());

    o.miUeberprogramm->trigger();
    ASSERT_FALSE(Ueber.isNull());
    EXPECT_TRUE(Ueber->isVisible());
    EXPECT_EQ(o.findChildren<TUeber*>().size(), 1);
    // Centred on the screen, give or take the width of the window frame.
    const QPoint abstand = Ueber->frameGeometry().center() - Ueber->screen()->availableGeometry().center();
    // The length is |dx| + |dy|: offsets of 5 and 3 pass, 5 and 4 do not.
    EXPECT_LE(abstand.manhattanLength(), 8);
}

}  // namespace
