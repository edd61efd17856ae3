// Tests of reading a field ("--feld") and held cards ("--fest") from the
// command line's text: what is read, and the message naming each fault.
#include "mFeldtext.h"

#include <gtest/gtest.h>

namespace {

// The position of a pair in the text is the place it fills, and the pair itself is card/turn: in
// the first case place 0 gets card 2 in turn 3. The cases also fix that runs of spaces, tabs and
// line breaks separate pairs, also at either end, and that leading zeros are accepted, so "00/03"
// reads as card 0 in turn 3.
TEST(Feldtext, FeldGelesen)
{
    const struct {
        const char* text;
        TLoesung feld;
    } faelle[] = {
        {"2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3",
         {{{2, 3}, {3, 2}, {4, 3}, {7, 3}, {1, 3}, {0, 3}, {6, 3}, {5, 0}, {8, 3}}}},
        {"  0/0\t1/1  2/2\n3/3 4/0 5/1 6/2 7/3 8/0 ",
         {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 0}}}},
        {"8/0 7/0 6/0 5/0 4/0 3/0 2/0 1/0 00/03", {{{8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 3}}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        QString fehler;
        const std::optional<TLoesung> feld = feldAusText(QString::fromUtf8(f.text), fehler);
        // ASSERT rather than EXPECT, because the next line dereferences the optional; a failure
        // here ends the whole test, so later cases do not run.
        ASSERT_TRUE(feld) << fehler.toStdString();
        EXPECT_EQ(*feld, f.feld);
        EXPECT_TRUE(fehler.isEmpty());
    }
}

// The expected messages also fix the order of the checks. In "0/0,1/0 2/0 …" the comma does not
// separate, which leaves eight pieces, and the count is reported before the malformed first piece.
// "-1" and "99999999999" count as numbers out of range, not as malformed pairs, and the message
// repeats them unchanged. A card is a duplicate even in another turn: 5/0 and 5/2.
TEST(Feldtext, FeldFehler)
{
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"", "--feld braucht neun Paare Karte/Lage, eines je Platz, nicht 0."},
        {"0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0", "--feld braucht neun Paare Karte/Lage, eines je Platz, nicht 8."},
        {"0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 8/0 0/1", "--feld braucht neun Paare Karte/Lage, eines je Platz, nicht 10."},
        {"0/0,1/0 2/0 3/0 4/0 5/0 6/0 7/0 8/0", "--feld braucht neun Paare Karte/Lage, eines je Platz, nicht 8."},
        {"0/0 1/0 2-0 3/0 4/0 5/0 6/0 7/0 8/0", "--feld: „2-0“ an Platz 2 ist kein Paar Karte/Lage wie 2/3."},
        {"0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 8", "--feld: „8“ an Platz 8 ist kein Paar Karte/Lage wie 2/3."},
        {"0/0 1/0 2/0 3/0 a/0 5/0 6/0 7/0 8/0", "--feld: „a/0“ an Platz 4 ist kein Paar Karte/Lage wie 2/3."},
        {"0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 9/0", "--feld: Karte 9 an Platz 8 gibt es nicht, die Karten sind 0 bis 8."},
        {"-1/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 8/0", "--feld: Karte -1 an Platz 0 gibt es nicht, die Karten sind 0 bis 8."},
        {"0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 99999999999/0",
         "--feld: Karte 99999999999 an Platz 8 gibt es nicht, die Karten sind 0 bis 8."},
        {"0/0 1/4 2/0 3/0 4/0 5/0 6/0 7/0 8/0", "--feld: Lage 4 an Platz 1 gibt es nicht, die Lagen sind 0 bis 3."},
        {"0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 5/2", "--feld: Karte 5 liegt doppelt, an Platz 5 und an Platz 8."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        QString fehler;
        EXPECT_FALSE(feldAusText(QString::fromUtf8(f.text), fehler));
        // The messages hold quotation marks outside Latin-1, so both sides must be read as UTF-8.
        EXPECT_EQ(fehler, QString::fromUtf8(f.fehler));
    }
}

TEST(Feldtext, FestGelesen)
{
    TFestgehalten zwei;
    zwei[4] = TLage{1, 0};
    zwei[0] = TLage{2, 3};
    TFestgehalten alle;
    // Fills every place to match the third text: p = 5 gives card 3 in turn 1, written "5=3/1".
    for (int p = 0; p < 9; ++p)
        alle[p] = TLage{8 - p, p % 4};
    const struct {
        const char* text;
        TFestgehalten fest;
    } faelle[] = {
        {"4=1/0,0=2/3", zwei},
        {" 4 = 1/0 , 0=2/3 ", zwei},
        {"0=8/0,1=7/1,2=6/2,3=5/3,4=4/0,5=3/1,6=2/2,7=1/3,8=0/0", alle},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        QString fehler;
        const std::optional<TFestgehalten> fest = festAusText(QString::fromUtf8(f.text), fehler);
        ASSERT_TRUE(fest) << fehler.toStdString();
        // Compares all nine places, so a place the text does not name must stay as in a fresh
        // TFestgehalten.
        EXPECT_EQ(*fest, f.fest);
    }
}

// Only a comma separates entries: with a semicolon the whole text is quoted as one bad entry,
// while an empty text or a trailing comma yields an empty entry, which is a fault too. For a card
// held twice the places are named in the order typed, here 4 before 0.
TEST(Feldtext, FestFehler)
{
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"", "--fest: „“ ist keine Angabe Platz=Karte/Lage wie 4=2/3."},
        {"4=1/0,", "--fest: „“ ist keine Angabe Platz=Karte/Lage wie 4=2/3."},
        {"4=1/0;0=2/3", "--fest: „4=1/0;0=2/3“ ist keine Angabe Platz=Karte/Lage wie 4=2/3."},
        {"4:1/0", "--fest: „4:1/0“ ist keine Angabe Platz=Karte/Lage wie 4=2/3."},
        {"4=1", "--fest: „4=1“ ist keine Angabe Platz=Karte/Lage wie 4=2/3."},
        {"9=1/0", "--fest: Platz 9 gibt es nicht, die Plätze sind 0 bis 8."},
        {"-1=1/0", "--fest: Platz -1 gibt es nicht, die Plätze sind 0 bis 8."},
        {"4=9/0", "--fest: Karte 9 an Platz 4 gibt es nicht, die Karten sind 0 bis 8."},
        {"4=1/7", "--fest: Lage 7 an Platz 4 gibt es nicht, die Lagen sind 0 bis 3."},
        {"4=1/0,4=2/0", "--fest: Platz 4 ist zweimal angegeben."},
        {"4=1/0,0=1/2", "--fest: Karte 1 ist zweimal festgehalten, an Platz 4 und an Platz 0."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        QString fehler;
        EXPECT_FALSE(festAusText(QString::fromUtf8(f.text), fehler));
        EXPECT_EQ(fehler, QString::fromUtf8(f.fehler));
    }
}

}  // namespace
