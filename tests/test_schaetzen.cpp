// The time estimate on the main window: its log lines, its units, and its
// changes to the field, which the picture shows only at the next redraw.
#include "mOplin.h"
#include "mUhr.h"
#include "mZufall.h"

#include <gtest/gtest.h>

namespace {

class Schaetzen : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Zufall::setSeed(4711);
    }
    void TearDown() override
    {
        Uhr::setzeTestuhr({});
        QLocale::setDefault(QLocale::c());
    }
    // Each reading of the clock lies schritt microseconds after the one before.
    static void uhrMitSchritt(int64_t schritt)
    {
        Uhr::setzeTestuhr([schritt, t = int64_t{0}]() mutable { return t += schritt; });
    }
    QStringList letzteLogzeilen(int n) const
    {
        QStringList zeilen;
        for (int i = o.lbLog->count() - n; i < o.lbLog->count(); ++i)
            zeilen << o.lbLog->item(i)->text();
        return zeilen;
    }

    TOplin o;
};

TEST_F(Schaetzen, RandomsolveLoggtZeitUndEinheitOhneLeerzeichen)
{
    o.cbAlgorithmus->setCurrentIndex(3);
    EXPECT_EQ(o.laEinheit1->text(), QStringLiteral("s"));
    uhrMitSchritt(5000000);

    o.btZeitschaetzen->click();

    EXPECT_EQ(o.edGeschaetzte->text(), QStringLiteral("33,00"));
    EXPECT_EQ(o.laEinheit1->text(), QStringLiteral("h"));
    EXPECT_EQ(letzteLogzeilen(2), QStringList({QStringLiteral("Schätze Zeit..."),
                                               QStringLiteral("Die Geschätze Zeit beträgt: 33,00h")}));
}

TEST_F(Schaetzen, RandomsolveZeigtDasGemischteFeldErstBeimNeuzeichnen)
{
    o.cbAlgorithmus->setCurrentIndex(3);
    const QImage vorher = o.Spielfeld->bild();
    const auto verlauf = o.Verlauf;

    o.btZeitschaetzen->click();

    EXPECT_EQ(o.Spielfeld->bild(), vorher);
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("16"));  // the random steps take no total
    EXPECT_EQ(o.Verlauf, verlauf);
    o.Spielfeld->drawfield();
    EXPECT_NE(o.Spielfeld->bild(), vorher);
}

// A bruteturn takes microseconds; the estimate measures them, and a whole
// search below a minute is shown in seconds.
TEST_F(Schaetzen, BruteforceMisstMikrosekundenUndZeigtSekunden)
{
    uhrMitSchritt(3);
    o.Stopp = true;

    o.btZeitschaetzen->click();

    EXPECT_EQ(o.edGeschaetzte->text(), QStringLiteral("0,14"));  // 3 us x 362880 / 8 = 0.136 s
    EXPECT_EQ(o.laEinheit1->text(), QStringLiteral("s"));
    EXPECT_EQ(letzteLogzeilen(1), QStringList(QStringLiteral("Die Geschätze Zeit beträgt: 0,14s")));
    EXPECT_FALSE(o.Stopp);
    // The rows of the one bruteturn on the starting arrangement stay.
    EXPECT_EQ(o.Verlauf.size(), 6u);
}

}  // namespace
