// Tests of the command line: reading the options with every fault refused,
// the search, hint and generator runs without a window with their text,
// JSON and exit codes, and the program itself started without a display.
#include "kartenhilfen.h"
#include "loesungshilfen.h"
#include "mFeldtext.h"
#include "mFormat.h"
#include "mKommandozeile.h"
#include "mNamen.h"
#include "mOhneFenster.h"
#include "mTipp.h"
#include "mVergleich.h"
#include "mVergleichstext.h"
#include "referenz.h"
#include "sprachhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Art = TAufruf::TArt;

// The parser expects a list as the platform hands it over, with the program's own name first, so
// the helper puts "oplin" in front. The list comes in by value, which means the prepend changes a
// private copy and a table row can be used again. A test that called auswerten() with the bare
// options would lose its first one as the program name.
TAufruf lies(QStringList argumente)
{
    argumente.prepend(QStringLiteral("oplin"));
    return auswerten(argumente);
}

// One table drives the whole test: a row holds the options as typed, the kind of call they must
// give and the text that goes with it. Accepted calls carry an empty text, so the same two
// comparisons in the loop serve both halves of the table. A new option needs an accepted row, a
// row for a wrong value if it takes one, and a row for a call it does not belong to.
TEST(Kommandozeile, OptionenUndIhreFehler)
{
    // Path of a card file that ships with the program. Other rows name files such as "a.json" or
    // "k.pdf" that this test does not create and are accepted all the same: reading the command
    // line judges the options and leaves the files to the run itself.
    const QString zweiter = mitgeliefert("zweiter.json");
    // The seed rows follow one sum: a run with n repetitions uses the seeds from s to s + n - 1,
    // and the last may be at most 9007199254740991, which is 2^53 - 1. From 9007199254740990 three
    // repetitions reach 9007199254740992 and are refused. Without --wiederholungen the default of
    // 5 counts, so 9007199254740991 would reach 9007199254740995. The value 18446744073709551616
    // is 2^64, which must be refused rather than wrap round to 0 in a 64 bit number.
    const struct {
        // The options without the program name, which lies() adds. A value may stand as a word of
        // its own or after "=", and one dash or two are accepted, so the rows mix the spellings on
        // purpose.
        QStringList argumente;
        // A call without an option that names another task is Fenster, the window; Fehler stands
        // for a refused call.
        Art art;
        const char* fehler;  // for Fehler: the whole message
    } faelle[] = {
        {{}, Art::Fenster, ""},
        {{"--karten", "satz.json", "--zuschauen", "5"}, Art::Fenster, ""},
        {{"-platform", "offscreen", "--qwindowtitle", "T", "-reverse"}, Art::Fenster, ""},
        {{"--help"}, Art::Hilfe, ""},
        {{"-h"}, Art::Hilfe, ""},
        {{"--help-all"}, Art::HilfeMitQt, ""},
        {{"-v"}, Art::Version, ""},
        {{"--loesen", "bruteforce"}, Art::Loesen, ""},
        {{"-loesen", "alle", "-json"}, Art::Loesen, ""},
        {{"--loesen=randomsolve", "--ziel=12", "--seed", "0", "--zeitlimit", "2,5", "--schritte", "9"}, Art::Loesen, ""},
        {{"--loesen", "alle", "--fest", "4=1/0", "--nur-zaehlen", "--leise"}, Art::Loesen, ""},
        {{"--tipp", "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3", "--fest", "0=2/3", "--karten", zweiter}, Art::Tipp, ""},
        {{"--erzeugen", "--schwierigkeit", "schwer", "--seed", "7", "--ausgabe", "neu.json"}, Art::Erzeugen, ""},
        {{"--vergleichen", "--karten", "a.json", "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3", "--ziel", "30", "--seed", "4",
          "--zeitlimit", "1", "--wiederholungen", "3", "--csv", "--leise"}, Art::Vergleichen, ""},
        {{"--pdf", "k.pdf", "--karten", "a.json", "--kartengroesse", "5,5"}, Art::Pdf, ""},
        {{"--ohne-einstellungen", "--zuschauen", "3"}, Art::Fenster, ""},
        // unknown, malformed, repeated
        {{"--bogus"}, Art::Fehler, "Unbekannte Option „--bogus“."},
        {{"-bogus"}, Art::Fehler, "Unbekannte Option „-bogus“."},
        {{"-loesen"}, Art::Fehler, "Nach „-loesen“ fehlt ein Wert."},
        {{"--ziel"}, Art::Fehler, "Nach „--ziel“ fehlt ein Wert."},
        {{"-platform"}, Art::Fehler, "Nach „-platform“ fehlt ein Wert."},
        {{"--leise=ja"}, Art::Fehler, "Unerwarteter Wert nach „--leise=ja“: „--leise“ nimmt keinen Wert."},
        {{"datei.json"}, Art::Fehler, "Unerwartetes Argument „datei.json“."},
        {{"--", "--help"}, Art::Fehler, "Unerwartetes Argument „--help“."},
        {{"--version", "extra"}, Art::Fehler, "Unerwartetes Argument „extra“."},
        {{"--version", "--bogus"}, Art::Fehler, "Unbekannte Option „--bogus“."},
        {{"--version", "--json"}, Art::Fehler, "„--version“ steht allein, ohne „--json“."},
        {{"--help", "-platform", "xcb"}, Art::Fehler, "„--help“ steht allein, ohne „-platform“."},
        {{"--loesen", "bruteforce", "--loesen", "alle"}, Art::Fehler, "„--loesen“ ist mehrfach angegeben; jede Option gilt nur einmal."},
        {{"--karten", "A", "-karten", "B"}, Art::Fehler, "„-karten“ ist mehrfach angegeben; jede Option gilt nur einmal."},
        {{"--loesen", "alle", "--tipp"}, Art::Fehler, "„--loesen“ und „--tipp“ schließen einander aus."},
        {{"--erzeugen", "-v"}, Art::Fehler, "„-v“ und „--erzeugen“ schließen einander aus."},
        // where an option counts
        {{"--ziel", "30"}, Art::Fehler, "„--ziel“ gilt nur für --loesen randomswitchsolve, --loesen randomsolve und --vergleichen, nicht für das Fenster."},
        {{"--loesen", "bruteforce", "--ziel", "30"}, Art::Fehler,
         "„--ziel“ gilt nur für --loesen randomswitchsolve, --loesen randomsolve und --vergleichen, nicht für --loesen bruteforce."},
        {{"--loesen", "alle", "--drehen", "autoturn"}, Art::Fehler, "„--drehen“ gilt nur für --loesen randomswitchsolve, nicht für --loesen alle."},
        {{"--loesen", "backtracking", "--seed", "1"}, Art::Fehler,
         "„--seed“ gilt nur für --loesen randomswitchsolve, --loesen randomsolve, --erzeugen und --vergleichen, nicht für --loesen backtracking."},
        {{"--loesen", "randomsolve", "--fest", "4=1/0"}, Art::Fehler, "„--fest“ gilt nur für --loesen alle und --tipp, nicht für --loesen randomsolve."},
        {{"--loesen", "bruteforce", "--feld", "0/0"}, Art::Fehler,
         "„--feld“ gilt nur für --loesen randomswitchsolve, --loesen randomsolve, --tipp und --vergleichen, nicht für --loesen bruteforce."},
        {{"--loesen", "backtracking", "--nur-zaehlen"}, Art::Fehler, "„--nur-zaehlen“ gilt nur für --loesen alle, nicht für --loesen backtracking."},
        {{"--tipp", "--zeitlimit", "1"}, Art::Fehler, "„--zeitlimit“ gilt nur für --loesen, --erzeugen und --vergleichen, nicht für --tipp."},
        {{"--erzeugen", "--karten", "a.json"}, Art::Fehler, "„--karten“ gilt nur für das Fenster, --loesen, --tipp, --vergleichen, --pdf, --code und --eindeutig, nicht für --erzeugen."},
        {{"--erzeugen", "--json"}, Art::Fehler, "„--json“ gilt nur für --loesen, --tipp, --vergleichen und --eindeutig, nicht für --erzeugen."},
        {{"--seed", "3"}, Art::Fehler, "„--seed“ gilt nur für --loesen randomswitchsolve, --loesen randomsolve, --erzeugen und --vergleichen, nicht für das Fenster."},
        {{"--leise"}, Art::Fehler, "„--leise“ gilt nur für --loesen, --erzeugen und --vergleichen, nicht für das Fenster."},
        {{"--zuschauen", "5", "--loesen", "alle"}, Art::Fehler, "„--zuschauen“ gilt nur für das Fenster, nicht für --loesen alle."},
        {{"--loesen", "alle", "-platform", "offscreen"}, Art::Fehler, "„-platform“ gilt nur für das Fenster, nicht für --loesen alle."},
        // values
        {{"--loesen", "tiefensuche"}, Art::Fehler,
         "Unbekannte Suche „tiefensuche“ nach „--loesen“; möglich sind bruteforce, backtracking, randomswitchsolve, randomsolve und alle."},
        {{"--loesen", "randomswitchsolve", "--drehen", "zufall"}, Art::Fehler,
         "Unbekannter Drehalgorithmus „zufall“ nach „--drehen“; möglich sind bruteturn und autoturn."},
        {{"--karten", ""}, Art::Fehler, "Nach „--karten“ fehlt der Dateiname."},
        {{"--loesen", "alle", "--karten="}, Art::Fehler, "Nach „--karten“ fehlt der Dateiname."},
        {{"--erzeugen", "--ausgabe", ""}, Art::Fehler, "Nach „--ausgabe“ fehlt der Dateiname."},
        {{"--loesen", "randomsolve", "--ziel", "11"}, Art::Fehler, "„--ziel“ muss eine ganze Zahl von 12 bis 36 sein, nicht „11“."},
        {{"--loesen", "randomsolve", "--ziel", "37"}, Art::Fehler, "„--ziel“ muss eine ganze Zahl von 12 bis 36 sein, nicht „37“."},
        {{"--loesen", "randomsolve", "--ziel", "dreißig"}, Art::Fehler, "„--ziel“ muss eine ganze Zahl von 12 bis 36 sein, nicht „dreißig“."},
        {{"--zuschauen", "0"}, Art::Fehler, "„--zuschauen“ muss eine ganze Zahl von 1 bis 1000 sein, nicht „0“."},
        {{"--loesen", "randomsolve", "--seed", "-1"}, Art::Fehler,
         "„--seed“ muss eine ganze Zahl von 0 bis 9007199254740991 sein, nicht „-1“."},
        {{"--erzeugen", "--seed", "9007199254740992"}, Art::Fehler,
         "„--seed“ muss eine ganze Zahl von 0 bis 9007199254740991 sein, nicht „9007199254740992“."},
        {{"--erzeugen", "--seed", "18446744073709551616"}, Art::Fehler,
         "„--seed“ muss eine ganze Zahl von 0 bis 9007199254740991 sein, nicht „18446744073709551616“."},
        {{"--vergleichen", "--seed", "9007199254740990", "--wiederholungen", "3"}, Art::Fehler,
         "„--seed“ 9007199254740990 mit 3 Wiederholungen bräuchte die Seeds bis 9007199254740992; der größte ist 9007199254740991."},
        {{"--vergleichen", "-seed=9007199254740991"}, Art::Fehler,
         "„-seed“ 9007199254740991 mit 5 Wiederholungen bräuchte die Seeds bis 9007199254740995; der größte ist 9007199254740991."},
        {{"--loesen", "alle", "--schritte", "0"}, Art::Fehler, "„--schritte“ muss eine ganze Zahl von 1 bis 9223372036854775807 sein, nicht „0“."},
        {{"--loesen", "alle", "--zeitlimit", "0"}, Art::Fehler,
         "„--zeitlimit“ muss eine Zahl von Sekunden von 0,000001 bis 1000000000 sein (z. B. 2,5), nicht „0“."},
        {{"--loesen", "alle", "--zeitlimit", "inf"}, Art::Fehler,
         "„--zeitlimit“ muss eine Zahl von Sekunden von 0,000001 bis 1000000000 sein (z. B. 2,5), nicht „inf“."},
        {{"--tipp", "--feld", "1/2"}, Art::Fehler, "--feld braucht neun Paare Karte/Lage, eines je Platz, nicht 1."},
        {{"--loesen", "alle", "--fest", "4=9/0"}, Art::Fehler, "--fest: Karte 9 an Platz 4 gibt es nicht, die Karten sind 0 bis 8."},
        // the option named as typed
        {{"--tipp", "-feld", "1/2"}, Art::Fehler, "-feld braucht neun Paare Karte/Lage, eines je Platz, nicht 1."},
        {{"--tipp", "-fest=4=9/0"}, Art::Fehler, "-fest: Karte 9 an Platz 4 gibt es nicht, die Karten sind 0 bis 8."},
        // a held card that the field lays otherwise
        {{"--tipp", "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3", "-fest", "0=2/3,4=7/1"}, Art::Fehler,
         "„-fest“ hält auf Platz 4 Karte 7 in Lage 1 fest, aber „--feld“ legt dort Karte 1 in Lage 3."},
        {{"--tipp", "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3", "--fest", "4=1/0"}, Art::Fehler,
         "„--fest“ hält auf Platz 4 Karte 1 in Lage 0 fest, aber „--feld“ legt dort Karte 1 in Lage 3."},
        {{"--erzeugen", "--schwierigkeit", "hart"}, Art::Fehler,
         "Unbekannte Schwierigkeit „hart“ nach „--schwierigkeit“; möglich sind leicht, mittel, schwer und beliebig."},
        {{"--loesen", "alle", "--nur-zaehlen", "--alle-auflisten"}, Art::Fehler, "„--alle-auflisten“ und „--nur-zaehlen“ schließen einander aus."},
        // comparing, printing, the settings
        {{"--vergleichen", "--loesen", "alle"}, Art::Fehler, "„--loesen“ und „--vergleichen“ schließen einander aus."},
        {{"--vergleichen", "--json", "--csv"}, Art::Fehler, "„--json“ und „--csv“ schließen einander aus."},
        {{"--vergleichen", "--drehen", "autoturn"}, Art::Fehler, "„--drehen“ gilt nur für --loesen randomswitchsolve, nicht für --vergleichen."},
        {{"--vergleichen", "--schritte", "5"}, Art::Fehler, "„--schritte“ gilt nur für --loesen, nicht für --vergleichen."},
        {{"--vergleichen", "--wiederholungen", "0"}, Art::Fehler, "„--wiederholungen“ muss eine ganze Zahl von 1 bis 1000 sein, nicht „0“."},
        {{"--loesen", "randomsolve", "--wiederholungen", "2"}, Art::Fehler,
         "„--wiederholungen“ gilt nur für --vergleichen, nicht für --loesen randomsolve."},
        {{"--loesen", "alle", "--csv"}, Art::Fehler, "„--csv“ gilt nur für --vergleichen, nicht für --loesen alle."},
        {{"--pdf", ""}, Art::Fehler, "Nach „--pdf“ fehlt der Dateiname."},
        {{"--pdf", "k.pdf", "--kartengroesse", "fünf"}, Art::Fehler, "„--kartengroesse“ muss eine Zahl von Zentimetern sein (z. B. 5,5), nicht „fünf“."},
        {{"--pdf", "k.pdf", "--kartengroesse", "9"}, Art::Fehler,
         "„--kartengroesse“: Karten von 9 cm: auf einer Seite A4 sind 2,0 bis 6,0 cm möglich."},
        {{"--pdf", "k.pdf", "--kartengroesse", "1,5"}, Art::Fehler,
         "„--kartengroesse“: Karten von 1,5 cm: auf einer Seite A4 sind 2,0 bis 6,0 cm möglich."},
        {{"--kartengroesse", "5"}, Art::Fehler, "„--kartengroesse“ gilt nur für --pdf, nicht für das Fenster."},
        {{"--pdf", "k.pdf", "--json"}, Art::Fehler, "„--json“ gilt nur für --loesen, --tipp, --vergleichen und --eindeutig, nicht für --pdf."},
        {{"--loesen", "alle", "--ohne-einstellungen"}, Art::Fehler, "„--ohne-einstellungen“ gilt nur für das Fenster, nicht für --loesen alle."},
        // Sharing, batches, prescriptions and the steps towards a unique set.
        {{"--code", "--karten", "oplin:OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA", "--kanonisch"}, Art::Code, ""},
        {{"--eindeutig", "--karten", zweiter, "--json"}, Art::Eindeutig, ""},
        {{"--erzeugen", "--anzahl", "20", "--ausgabe", "heft", "--seed", "3", "--leise"}, Art::Erzeugen, ""},
        {{"--erzeugen", "--vorgabe", "v.json", "--zeitlimit", "2", "--schwierigkeit", "leicht"}, Art::Erzeugen, ""},
        {{"--kanonisch"}, Art::Fehler, "„--kanonisch“ gilt nur für --code, nicht für das Fenster."},
        {{"--code", "--eindeutig"}, Art::Fehler, "„--code“ und „--eindeutig“ schließen einander aus."},
        {{"--eindeutig", "--seed", "1"}, Art::Fehler,
         "„--seed“ gilt nur für --loesen randomswitchsolve, --loesen randomsolve, --erzeugen und --vergleichen, nicht für --eindeutig."},
        {{"--erzeugen", "--anzahl", "5"}, Art::Fehler, "„--anzahl“ braucht „--ausgabe ORDNER“: die Sätze kommen als Dateien in einen Ordner."},
        {{"--erzeugen", "--anzahl", "5", "--ausgabe", "-"}, Art::Fehler, "„--anzahl“ braucht „--ausgabe ORDNER“: die Sätze kommen als Dateien in einen Ordner."},
        {{"--erzeugen", "--anzahl", "0", "--ausgabe", "heft"}, Art::Fehler, "„--anzahl“ muss eine ganze Zahl von 1 bis 100000 sein, nicht „0“."},
        {{"--erzeugen", "--zeitlimit", "3"}, Art::Fehler,
         "„--zeitlimit“ gilt bei --erzeugen nur mit „--vorgabe“: ohne sie endet das Erzeugen von selbst."},
        {{"--erzeugen", "--vorgabe", ""}, Art::Fehler, "Nach „--vorgabe“ fehlt der Dateiname."},
        {{"--loesen", "alle", "--vorgabe", "v.json"}, Art::Fehler, "„--vorgabe“ gilt nur für --erzeugen, nicht für --loesen alle."},
        {{"--erzeugen", "--seed", "9007199254740991", "--anzahl", "2", "--ausgabe", "heft"}, Art::Fehler,
         "„--seed“ 9007199254740991 mit 2 Sätzen bräuchte die Seeds bis 9007199254740992; der größte ist 9007199254740991."},
    };
    // The loop judges the rows independently with EXPECT, so one wrong message does not hide the
    // others. The trace holds the options as one line, which is the sole way to tell from a
    // failure which row it came from, as the line number is the same for them all.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const TAufruf a = lies(f.argumente);
        // The text is printed with a wrong kind: if an accepted row is refused, the failure shows
        // the parser's reason at once.
        EXPECT_EQ(a.Art, f.art) << a.Text.toStdString();
        // The message is compared whole, not by a part, so a changed word, list of choices or
        // quotation mark shows up here. For accepted rows this demands that no text is left
        // behind.
        EXPECT_EQ(a.Text, QString::fromUtf8(f.fehler));
    }
}

// Where the table above looks at acceptance and messages, this test looks at what an accepted call
// carries: converted units, indices in place of names, and the defaults of options that were not
// given. The runs rely on these values, so a changed default must be changed here as well.
TEST(Kommandozeile, WerteDerOptionen)
{
    // Names of searches and of the ways to turn are matched whatever their case, hence the odd
    // spellings. The seed is the largest one allowed and the step limit lies beyond 32 bits, so a
    // conversion through int would be noticed.
    TAufruf a = lies({"--loesen", "Randomswitchsolve", "--karten", "k.json", "--ziel", "30", "--drehen", "AUTOTURN",
                      "--seed", "9007199254740991", "--zeitlimit", "2,5", "--schritte", "1000000000000",
                      "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3"});
    // The search is kept as an index in the order in which the message for an unknown search lists
    // the names: bruteforce 0, backtracking 1, randomswitchsolve 2, randomsolve 3, alle 4.
    EXPECT_EQ(a.Suche, 2);
    EXPECT_EQ(a.Karten, QStringLiteral("k.json"));
    EXPECT_EQ(a.Ziel, 30);
    EXPECT_EQ(a.Drehstrategie, 1);
    EXPECT_EQ(a.Seed, std::optional<uint64_t>(9007199254740991ull));
    // Seconds become whole microseconds: "2,5" is 2 500 000. Comma and point both serve as the
    // decimal mark, as "0.000001" further down shows, which gives the smallest limit of 1
    // microsecond.
    EXPECT_EQ(a.Grenzen.Mikrosekunden, 2500000);
    EXPECT_EQ(a.Grenzen.Schritte, 1000000000000);
    // The field is optional, so the test must stop here if it is missing; the next two lines take
    // the value out without asking again.
    ASSERT_TRUE(a.Feld);
    // A pair "2/3" reads as card 2 in orientation 3, and the first pair belongs to position 0, the
    // ninth to position 8.
    EXPECT_EQ((*a.Feld)[0], (TLage{2, 3}));
    EXPECT_EQ((*a.Feld)[8], (TLage{8, 3}));

    // The full name of a search, with its space, is understood as well as the short script name
    // and gives the same index.
    a = lies({"--loesen", "rekursives Backtracking"});
    EXPECT_EQ(a.Suche, 1);
    EXPECT_EQ(a.Ziel, 36);
    // No time limit is stored as 0. That value cannot clash with one asked for, since the smallest
    // accepted limit is 1 microsecond.
    EXPECT_EQ(a.Grenzen.Mikrosekunden, 0);
    // A missing seed stays empty instead of becoming 0, because 0 is a seed one may ask for. The
    // run has to be able to tell the two apart to take one from the clock.
    EXPECT_FALSE(a.Seed);
    EXPECT_EQ(lies({"--loesen", "ALLE", "--zeitlimit", "0.000001"}).Grenzen.Mikrosekunden, 1);

    // Held cards are given as position=card/orientation, in whatever order one likes. Here
    // position 4 comes before position 0, and both land at their own index; a position that was
    // not named stays empty.
    a = lies({"--tipp", "--fest", "4=1/0,0=2/3"});
    EXPECT_EQ(a.Fest[4], (TLage{1, 0}));
    EXPECT_EQ(a.Fest[0], (TLage{2, 3}));
    EXPECT_FALSE(a.Fest[1]);
    a = lies({"--erzeugen", "--schwierigkeit", "leicht", "--ausgabe", "x.json"});
    EXPECT_EQ(a.Stufe, TStufe::Leicht);
    EXPECT_EQ(a.Ausgabe, QStringLiteral("x.json"));
    // The default grade depends on the call: a plain --erzeugen takes Mittel, while one with
    // --vorgabe takes Beliebig unless --schwierigkeit is given too, as the lines below check.
    EXPECT_EQ(lies({"--erzeugen"}).Stufe, TStufe::Mittel);
    a = lies({"--erzeugen", "--vorgabe", "v.json", "--anzahl", "7", "--ausgabe", "heft"});
    EXPECT_EQ(a.Vorgabe, QStringLiteral("v.json"));
    EXPECT_EQ(a.Anzahl, 7);
    EXPECT_EQ(a.Stufe, TStufe::Beliebig);  // a prescription takes any grade unless one is asked for
    EXPECT_EQ(lies({"--erzeugen", "--vorgabe", "v.json", "--schwierigkeit", "schwer"}).Stufe, TStufe::Schwer);
    // Zero stands for "no batch asked for", which --anzahl itself cannot give, as its range starts
    // at 1.
    EXPECT_EQ(lies({"--erzeugen"}).Anzahl, 0);
    EXPECT_TRUE(lies({"--code", "--kanonisch"}).Kanonisch);
    EXPECT_FALSE(lies({"--code"}).Kanonisch);
    // The levels in any case, as the searches.
    EXPECT_EQ(lies({"--erzeugen", "--schwierigkeit", "SCHWER"}).Stufe, TStufe::Schwer);
    // The English names of the grades are taken while the program speaks German, so a script works
    // in both languages.
    EXPECT_EQ(lies({"--erzeugen", "--schwierigkeit", "Hard"}).Stufe, TStufe::Schwer);
    // The largest start that still fits the default of 5 repetitions: 9007199254740987 + 4 is
    // 9007199254740991, the limit itself. One more would be refused.
    EXPECT_EQ(lies({"--vergleichen", "--seed", "9007199254740987"}).Seed, std::optional<uint64_t>(9007199254740987ull));
    // A held card may stand beside a field if the field lays the same card in the same orientation
    // at that position. The solved field has 1/3 at position 4, so "4=1/3" passes where "4=1/0" is
    // refused in the table above.
    EXPECT_EQ(lies({"--tipp", "--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3", "--fest", "4=1/3"}).Fest[4], (TLage{1, 3}));
    a = lies({"--vergleichen", "--wiederholungen", "12", "--zeitlimit", "0,5", "--csv"});
    EXPECT_EQ(a.Wiederholungen, 12);
    EXPECT_EQ(a.Grenzen.Mikrosekunden, 500000);
    EXPECT_TRUE(a.Csv);
    EXPECT_EQ(lies({"--vergleichen"}).Wiederholungen, 5);
    a = lies({"--pdf", "k.pdf", "--kartengroesse", "4.5"});
    EXPECT_EQ(a.Pdf, QStringLiteral("k.pdf"));
    // The exact comparison of doubles holds because 4.5 has an exact binary form; a size such as
    // 4.4 would ask for more care.
    EXPECT_EQ(a.KartenCm, 4.5);
    EXPECT_EQ(lies({"--pdf", "k.pdf"}).KartenCm, 6.0);
    EXPECT_TRUE(lies({"--ohne-einstellungen"}).OhneEinstellungen);
    EXPECT_FALSE(lies({}).OhneEinstellungen);
    // Qt's own options are read by this parser too, with one dash or two, and the platform and the
    // display are kept so that the start of the window can use them.
    a = lies({"-platform", "xcb", "--display", ":3", "--zuschauen", "7"});
    EXPECT_EQ(a.Plattform, QStringLiteral("xcb"));
    EXPECT_EQ(a.Anzeige, QStringLiteral(":3"));
    EXPECT_EQ(a.Zuschauen, 7);
}

// The help names every option of the program and, with --help-all, Qt's.
TEST(Kommandozeile, HilfeNenntJedeOption)
{
    // The short help is the measure for the long one further down: hilfeText(false) leaves out
    // Qt's options, hilfeText(true) adds them.
    const QString hilfe = hilfeText(false);
    EXPECT_TRUE(hilfe.startsWith(QStringLiteral("Aufruf: oplin [Optionen]\n")));
    // The options are looked for with the placeholder of their value, so a changed placeholder
    // fails as well as a missing option. The last two pieces start with a line break and two
    // blanks: they are rows of the table of exit codes, not numbers somewhere in a sentence.
    for (const char* teil : {"-h, --help", "--help-all", "-v, --version", "--karten <DATEI>", "--zuschauen <N>", "--loesen <NAME>",
                             "--feld <FELD>", "--ziel <N>", "--drehen <ART>", "--seed <N>", "--zeitlimit <S>", "--schritte <N>",
                             "--fest <FEST>", "--alle-auflisten", "--nur-zaehlen", "--leise", "--json", "--tipp", "--erzeugen",
                             "--schwierigkeit <STUFE>", "--ausgabe <DATEI>", "\n  3    ", "\n  130  "})
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(teil))) << teil;
    EXPECT_FALSE(hilfe.contains(QStringLiteral("-platform")));
    const QString alles = hilfeText(true);
    // The long help must begin with the short one up to its examples. If the heading "Beispiele:"
    // were missing, indexOf() would give -1 and left() the whole text, so the check would become
    // stricter, not empty.
    EXPECT_TRUE(alles.startsWith(hilfe.left(hilfe.indexOf(QStringLiteral("\nBeispiele:")))));
    for (const char* teil : {"-platform <NAME>", "-display <ANZEIGE>", "-qwindowgeometry <GEOMETRIE>", "-style <NAME>", "-reverse"})
        EXPECT_TRUE(alles.contains(QString::fromUtf8(teil))) << teil;
    // The limit of 79 keeps the lines whole on a terminal of 80 columns. size() counts UTF-16
    // units, which equals the characters shown for the German letters and quotation marks used
    // here.
    for (const QString& zeile : alles.split(QLatin1Char('\n')))
        EXPECT_LE(zeile.size(), 79) << zeile.toStdString();
}

// What one run leaves behind: its exit code, its standard output and its standard error. Runs
// inside the test process and runs of the real program both give this type, so the checks read
// alike for the two.
struct Lauf {
    int code;
    QString aus, fehler;
};

// Runs a command inside the test process, without starting the program: the arguments go through
// lies(), the result goes to the given function, and both of its streams end in strings. The
// function pointer fits functions of three parameters; those that need a fourth are wrapped in a
// lambda without captures by loese() and vergleiche().
Lauf fuehreAus(int (*lauf)(const TAufruf&, QTextStream&, QTextStream&), QStringList argumente)
{
    Lauf l;
    // The streams write into the strings of the result, so what is returned holds the whole output
    // without a copy step.
    QTextStream aus(&l.aus), fehler(&l.fehler);
    const TAufruf a = lies(std::move(argumente));
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that gives one back. A call the parser refuses shows its message here; tests of refused
    // calls use lies() or starte() instead.
    EXPECT_NE(a.Art, Art::Fehler) << a.Text.toStdString();
    l.code = lauf(a, aus, fehler);
    return l;
}

// Shortcut for --loesen runs. loesen() takes a fourth argument, fixed to false here, which the
// lambda supplies so that the call fits the pointer type of fuehreAus().
Lauf loese(QStringList argumente)
{
    return fuehreAus([](const TAufruf& a, QTextStream& aus, QTextStream& fehler) { return loesen(a, aus, fehler, false); },
                     std::move(argumente));
}

// Parses the output of a run and checks its form on the way: valid JSON and a line break at the
// end. Should the output be no object, an empty one comes back and the caller's checks fail on
// missing values, not on a crash.
QJsonObject json(const Lauf& l)
{
    QJsonParseError fehler;
    const QJsonDocument d = QJsonDocument::fromJson(l.aus.toUtf8(), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << l.aus.toStdString();
    EXPECT_TRUE(l.aus.endsWith(QLatin1Char('\n')));
    return d.object();
}

// The output without the lines that carry the elapsed time.
QString ohneZeit(const QString& ausgabe)
{
    // Two runs of the same search differ in their time alone, so exact comparisons go through this
    // filter. The prefix includes the colon and the blank, which leaves lines such as "Zeitlimit
    // je Lauf:" in place.
    QStringList zeilen = ausgabe.split(QLatin1Char('\n'));
    zeilen.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("Zeit: ")); });
    return zeilen.join(QLatin1Char('\n'));
}

// Reads a field from its JSON form, nine pairs [card, orientation] by position. A value that is no
// number becomes -1, which is no card and no orientation, so it cannot pass for a right one.
TLoesung feldAus(const QJsonValue& wert)
{
    TLoesung l{};
    const QJsonArray a = wert.toArray();
    EXPECT_EQ(a.size(), 9);
    // The second bound matters when the list is too short: the size check above reports it but
    // does not stop, and the positions that remain keep the 0/0 they were set to at the start.
    for (int p = 0; p < 9 && p < a.size(); ++p)
        l[p] = {a[p].toArray()[0].toInt(-1), a[p].toArray()[1].toInt(-1)};
    return l;
}

using Loesen = KartensatzTest;

// Ties the exit codes to what is printed: 0 when the target is reached, 1 when the search ends
// without it, 2 when the cards cannot be read. The rows with "--ziel 12" rest on the start field
// 0/0 to 8/0 already having 16 Tabelpoints in the standard set: 16 is at least 12, so the search
// ends with 0 steps.
TEST_F(Loesen, ExitcodesUndMeldungen)
{
    // This set has no solution, whichever search is used. The two rows with it show the difference
    // in wording: a complete search may say that there is none, while backtracking must add that
    // it can overlook solutions.
    const QString unloesbar = mitgeliefert("unloesbar.json");
    const struct {
        QStringList argumente;
        int code;
        const char* aus;     // a part of the output
        const char* fehler;  // a part of the fault
    } faelle[] = {
        {{"--loesen", "backtracking"}, 0, "Tabelpoints: 36 (Ziel 36)\n", ""},
        {{"--loesen", "rekursives Backtracking"}, 0, "Suche: rekursives Backtracking\n", ""},
        {{"--loesen", "BACKTRACKING", "--karten", unloesbar}, 1,
         "Keine Lösung gefunden.\nDas Backtracking übersieht manche Lösungen; ob es keine gibt, zeigen nur bruteforce und alle.\n"
         "Köpfe und Füße passen nicht zusammen: Figur 0 (gelb) hat 7 Köpfe, aber nur 2 Füße.",
         ""},
        {{"--loesen", "alle", "--karten", unloesbar}, 1, "Keine Lösung gefunden.\nEs gibt keine: die Suche hat jede Möglichkeit geprüft.\n", ""},
        {{"--loesen", "randomsolve", "--ziel", "12"}, 0, "Tabelpoints: 16 (Ziel 12)\nBeste Tabelpoints: 16 (0/0 1/0", ""},
        {{"--loesen", "randomsolve", "--ziel", "12", "--seed", "4"}, 0, "\nSeed: 4\n", ""},
        {{"--loesen", "randomsolve", "--ziel", "12"}, 0, "\nSchritte: 0\n", ""},
        {{"--loesen", "randomswitchsolve", "--ziel", "14", "--drehen", "Autoturn"}, 0, "\nSchritte: 0\n", ""},
        {{"--loesen", "bruteforce", "--karten", ordner.filePath(QStringLiteral("fehlt.json"))}, 2, "",
         "kann nicht gelesen werden (die Datei oder der Ordner existiert nicht).\n„oplin --help“ zeigt alle Optionen.\n"},
        {{"--loesen", "bruteforce", "--karten", ordner.path()}, 2, "", "kann nicht gelesen werden (das ist ein Ordner)."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf l = loese(f.argumente);
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        // An empty expectation matches whatever was printed, since contains() finds the empty
        // string everywhere. Rows that leave a column empty therefore make no claim about that
        // stream here; the next checks do.
        EXPECT_TRUE(l.aus.contains(QString::fromUtf8(f.aus))) << l.aus.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.fehler))) << l.fehler.toStdString();
        // Standard output is empty exactly when the run failed with 2. A script that reads the
        // output thus never takes a message for a result.
        EXPECT_EQ(l.aus.isEmpty(), f.code == 2);
        EXPECT_FALSE(l.aus.contains(QStringLiteral("Starte Algorithmus")));  // standard output holds the result alone
        // The time is named once in a result and not at all after a fault. The count works because
        // no row sets a time limit, whose wording holds the same syllables.
        EXPECT_EQ(l.aus.count(QStringLiteral("Zeit")), f.code == 2 ? 0 : 1);
    }
}

// What a card file can get wrong, each said with its reason.
TEST_F(Loesen, FehlerhafteKartendateien)
{
    // The bytes of a good card file, from which the faulty ones are made by replacing one piece.
    // The lambda lets the constant be filled in one go, and it checks with EXPECT because it
    // returns a value.
    const QByteArray gut = [] {
        QFile f(mitgeliefert("standard.json"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    // Columns count characters from 1, not bytes. In the second line of "umlaut.json" the blank is
    // column 1, the quoted letter fills 2 to 4, a blank is 5, and the quote of "x" is 6; counted
    // in UTF-8 bytes it would be 7, as the umlaut takes two.
    const struct {
        const char* name;
        QByteArray inhalt;
        const char* fehler;
    } faelle[] = {
        // The column of the character at fault: the "2", the "[", the last digit, the quote of "x", the "x".
        {"komma.json", "{\"karten\": [\n  [1 2]\n]}", "kein gültiges JSON: Zeile 2, Spalte 6, Komma fehlt."},
        {"doppelpunkt.json", "{\"karten\" [1]}", "kein gültiges JSON: Zeile 1, Spalte 11, Doppelpunkt fehlt."},
        {"offen.json", "{\"karten\": [1, 2", "kein gültiges JSON: Zeile 1, Spalte 16, der Text endet mitten in einer Zahl."},
        {"umlaut.json", "{\"k\u00e4rten\": [1,\n \"\u00e4\" \"x\"]}", "kein gültiges JSON: Zeile 2, Spalte 6, Komma fehlt."},
        {"x.json", "x", "kein gültiges JSON: Zeile 1, Spalte 1, ungültiger Wert."},
        // Valid JSON, but no object.
        {"null.json", "null", "erwartet wird ein Objekt {\"karten\": [ … ]} mit einer Liste von Karten."},
        {"zahl42.json", "42\n", "erwartet wird ein Objekt {\"karten\": [ … ]} mit einer Liste von Karten."},
        {"text.json", "\"abc\"", "erwartet wird ein Objekt {\"karten\": [ … ]} mit einer Liste von Karten."},
        {"leer.json", "\n \n", "die Datei ist leer."},
        {"bauch.json", QByteArray(gut).replace("[2, \"Kopf\"]]", "[2, \"Bauch\"]]"),
         "Karte 0, Seite 3 (unten): die Hälfte muss \"Kopf\" oder \"Fuss\" sein, nicht \"Bauch\"."},
        {"zahl.json", QByteArray(gut).replace("[2, \"Kopf\"]]", "[2, 1]]"),
         "Karte 0, Seite 3 (unten): die Hälfte muss \"Kopf\" oder \"Fuss\" sein, nicht 1."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The file is written into the test's own folder under the row's name, and its path goes
        // straight to the run.
        const Lauf l = loese({"--loesen", "alle", "--karten", datei(QLatin1String(f.name), f.inhalt)});
        EXPECT_EQ(l.code, 2);
        // Standard error is compared whole: the path as given, the reason, and the closing line
        // that points to the help. Each fault thus gives one message and nothing else.
        EXPECT_EQ(l.fehler, QStringLiteral("Kartendatei „%1“: %2\n%3\n")
                                .arg(ordner.filePath(QLatin1String(f.name)), QString::fromUtf8(f.fehler), hilfezeile()));
    }
    // "Fuß" is "Fuss", as the manual page spells it.
    const Lauf fuss = loese({"--loesen", "alle", "--nur-zaehlen", "--karten", datei("fuss.json", QByteArray(gut).replace("Fuss", "Fuß"))});
    EXPECT_EQ(fuss.code, 0) << fuss.fehler.toStdString();
    // Without a field or a time the counting run prints this line alone, which allows an exact
    // comparison. The two numbers belong together: a solution can be turned as a whole in four
    // ways, so 8 are 2 up to turning.
    EXPECT_EQ(fuss.aus, QStringLiteral("Lösungen: 8 (2 bis auf Drehung des ganzen Feldes)\n"));
}

// Compares a whole text result, drawing included, for a set whose solution is known. In the
// drawing, sides that meet show the same figure once as head and once as foot: card 1/0 has 0F on
// the right and its neighbour 2/0 has 0K on the left.
TEST_F(Loesen, BruteforceLoestDenZweitenSatz)
{
    const QString datei = mitgeliefert("zweiter.json");
    const Lauf l = loese({"--loesen", "bruteforce", "--karten", datei});
    EXPECT_EQ(l.code, 0);
    // The 35 at the end can be worked out with aufstellungenBis() below. Cards 1 to 4 take the
    // lowest free positions and add nothing; card 5 skips one free position, worth 4! = 24; card 6
    // skips one, worth 3! = 6; card 7 skips two, worth 2 * 2! = 4; card 8 skips none. That makes
    // 34 arrangements before this one, which is the 35th.
    EXPECT_EQ(ohneZeit(l.aus), QStringLiteral("Karten: %1\n"
                                              "Suche: Bruteforce\n"
                                              "Jedes Feld: Karte/Drehung, an den Seiten Figur und K (Kopf) oder F (Fuss)\n"
                                              "+-----------+-----------+-----------+\n"
                                              "|    3K     |    1K     |    3F     |\n"
                                              "| 0K 1/0 0F | 0K 2/0 3F | 3K 3/3 1F |\n"
                                              "|    2F     |    0F     |    3K     |\n"
                                              "+-----------+-----------+-----------+\n"
                                              "|    2K     |    0K     |    3F     |\n"
                                              "| 2F 4/1 0F | 0K 8/2 0F | 0K 5/2 1F |\n"
                                              "|    3K     |    2F     |    1K     |\n"
                                              "+-----------+-----------+-----------+\n"
                                              "|    3F     |    2K     |    1F     |\n"
                                              "| 1F 6/1 0K | 0F 0/1 0F | 0K 7/3 2K |\n"
                                              "|    0K     |    3K     |    1F     |\n"
                                              "+-----------+-----------+-----------+\n"
                                              "Tabelpoints: 36 (Ziel 36)\n"
                                              "Beste Tabelpoints: 36 (1/0 2/0 3/3 4/1 8/2 5/2 6/1 0/1 7/3)\n"
                                              "Aufstellungen: 35\n")
                                   .arg(datei));
}

// Without --seed every run takes a new seed from the clock and names it; with
// that seed the run comes again.
TEST_F(Loesen, SeedAusDerUhrUndWiederholt)
{
    // Both random searches must keep the promise, as they draw their numbers in different ways:
    // one also turns by a chosen method, the other takes no --drehen at all.
    for (const char* suche : {"randomsolve", "randomswitchsolve"}) {
        SCOPED_TRACE(suche);
        // The positions in this list matter below: "--drehen" and its value are the elements 4 and
        // 5. An option inserted before them would make the removal hit the wrong words.
        const QStringList argumente = {"--loesen", suche, "--ziel", "24", "--drehen", "autoturn", "--json"};
        QStringList ohneDrehen = argumente;
        if (QLatin1String(suche) == QLatin1String("randomsolve"))
            ohneDrehen.remove(4, 2);
        // Collects the seeds of the three runs. A set keeps equal values once, so three entries at
        // the end prove three different seeds.
        std::set<qint64> seeds;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject o = json(loese(ohneDrehen));
            const qint64 seed = o.value(QStringLiteral("seed")).toInteger(-1);
            // The default of -1 turns a missing or null seed into a failure. It stops the test,
            // because the next call would pass the value on as an option and be refused.
            ASSERT_GE(seed, 0);
            EXPECT_LT(seed, qint64{1} << 53);  // exact in every JSON reader
            seeds.insert(seed);
            // The same call with the seed it named. What must agree are the steps, the fields and
            // the points; the time is left out, as it is measured anew.
            const QJsonObject wieder = json(loese(ohneDrehen + QStringList{"--seed", QString::number(seed)}));
            for (const char* schluessel : {"schritte", "feld", "bestes_feld", "beste_tabelpoints", "seed"})
                EXPECT_EQ(wieder.value(QLatin1String(schluessel)), o.value(QLatin1String(schluessel))) << schluessel;
        }
        EXPECT_EQ(seeds.size(), 3u);
        // A seed names the same run in text and JSON.
        QStringList alsText = ohneDrehen + QStringList{"--seed", "42"};
        // The list was built from the JSON call, so dropping this one word gives the text form of
        // the very same run.
        alsText.removeAll(QStringLiteral("--json"));
        const Lauf text = loese(alsText);
        const QJsonObject o = json(loese(ohneDrehen + QStringList{"--seed", "42"}));
        EXPECT_TRUE(text.aus.contains(QStringLiteral("\nSeed: 42\n")));
        EXPECT_TRUE(text.aus.contains(QStringLiteral("\nSchritte: %1\n").arg(o.value(QStringLiteral("schritte")).toInteger())));
    }
}

// How many arrangements the brute force lays out up to this one: it places
// the numbers 1 to 8 in turn, each on the free positions in increasing
// order, and card 0 takes the last free one; every free position below the
// one that number L takes stands for (9 - L)! arrangements before it.
int64_t aufstellungenBis(const std::array<int, 9>& karten)
{
    // Marks the positions that are still free. The method expects the nine different cards 0 to 8:
    // a missing number would make the search below give position 9, one past the end of this
    // array.
    std::array<bool, 9> frei;
    frei.fill(true);
    int64_t vorher = 0;
    for (int L = 1; L <= 8; ++L) {
        // The array goes from position to card, while the count needs the way back, from the
        // number to its position.
        const int pos = static_cast<int>(std::find(karten.begin(), karten.end(), L) - karten.begin());
        int64_t fakultaet = 1;
        // Once number L is laid, 9 - L cards remain, and they can be laid in (9 - L)! ways. For L
        // = 1 that is 8! = 40320, for L = 8 it is 1, where the loop does not run.
        for (int f = 2; f <= 9 - L; ++f)
            fakultaet *= f;
        // Counts free positions strictly below the chosen one, since taken ones were no choice at
        // this depth. The position must be marked as taken after this line, so that the next
        // number does not count it.
        vorher += std::count(frei.begin(), frei.begin() + pos, true) * fakultaet;
        frei[pos] = false;
    }
    // The sum counts what comes before; the arrangement itself is one more, so the first in the
    // order gives 1 and not 0.
    return vorher + 1;
}

// The counts the runs print, each from an independent source: the visiting
// order of the brute force up to the first arrangement that has a solution,
// and the plain model's backtracking.
TEST_F(Loesen, ZaehltAufstellungenUndGepruefteLagen)
{
    // The cards of the standard set's first solved arrangement, by position, without their
    // orientations. Only which card lies where matters to the count, as one arrangement includes
    // the ways to turn its cards.
    const int64_t aufstellungen = aufstellungenBis({2, 3, 4, 7, 1, 0, 6, 5, 8});
    // Checks the helper against a sum by hand. Card 1 lies at position 4 and skips four free
    // positions, 4 * 8!. Card 5 at position 7 skips 3, 5 and 6, which is 3 * 4!. Card 6 at
    // position 6 skips 3 and 5, 2 * 3!. Card 8 skips position 5, worth 1, and the last 1 is the
    // arrangement itself: 161366 in all.
    EXPECT_EQ(aufstellungen, 4 * 40320 + 3 * 24 + 2 * 6 + 1 + 1);
    const Lauf brute = loese({"--loesen", "bruteforce"});
    EXPECT_EQ(brute.code, 0);
    EXPECT_TRUE(brute.aus.contains(QStringLiteral("Tabelpoints: 36 (Ziel 36)\n"))) << brute.aus.toStdString();
    EXPECT_TRUE(brute.aus.endsWith(QStringLiteral("Aufstellungen: %1\n").arg(aufstellungen))) << brute.aus.toStdString();

    // Three sets, so that the count is compared both where backtracking finds a solution and where
    // it goes through to its end. Points, exit code and number of tries all come from the model,
    // none from a constant.
    for (const char* satz : {"standard.json", "zweiter.json", "unloesbar.json"}) {
        SCOPED_TRACE(satz);
        referenz::Modell m(satzAus(satz));
        // The model must run before its figures are read: exakt() and versuche describe the state
        // that backtracking() leaves behind.
        const bool geloest = m.backtracking();
        const Lauf l = loese({"--loesen", "backtracking", "--karten", mitgeliefert(satz)});
        EXPECT_EQ(l.code, geloest ? 0 : 1);
        EXPECT_TRUE(l.aus.contains(QStringLiteral("Tabelpoints: %1 (Ziel 36)\n").arg(m.exakt()))) << l.aus.toStdString();
        EXPECT_TRUE(l.aus.contains(QStringLiteral("Geprüfte Lagen: %1\n").arg(m.versuche))) << l.aus.toStdString();
    }
}

// Goes through all 9! arrangements: that proves there is none.
TEST_F(Loesen, BruteforceOhneLoesung)
{
    // The number to expect is 9! = 362880, one for each order of the nine cards, with no short cut
    // for turned fields. Having seen them all, the search may call itself complete although it
    // solved nothing.
    const Lauf l = loese({"--loesen", "bruteforce", "--karten", mitgeliefert("unloesbar.json"), "--json"});
    EXPECT_EQ(l.code, 1);
    const QJsonObject o = json(l);
    EXPECT_EQ(o.value(QStringLiteral("aufstellungen")).toInteger(), 362880);
    EXPECT_TRUE(o.value(QStringLiteral("vollstaendig")).toBool());
    EXPECT_FALSE(o.value(QStringLiteral("geloest")).toBool());
    // Why, as numbers: figure 0 has 7 heads but 2 feet.
    EXPECT_EQ(o.value(QStringLiteral("kopf_fuss")).toObject(),
              (QJsonObject{{QStringLiteral("figur"), 0}, {QStringLiteral("koepfe"), 7}, {QStringLiteral("fuesse"), 2},
                           {QStringLiteral("paare"), o.value(QStringLiteral("kopf_fuss"))[QStringLiteral("paare")]}}));
    // The number of pairs is taken from the result itself in the comparison above, so that the
    // object can be compared as a whole and an extra key is noticed. Its value is judged here: a
    // field has 12 inner edges, and fewer than 12 possible pairs prove that no solution exists.
    EXPECT_LT(o.value(QStringLiteral("kopf_fuss"))[QStringLiteral("paare")].toInt(), 12);
}

// Every key of the JSON of every search, parsed back and checked one by one
// against what the run must have: the exact totals against a plain count.
TEST_F(Loesen, JsonJederSuche)
{
    // The set serves as the independent source: the points of the fields in the JSON are counted
    // again with exakt() instead of being believed.
    const TKartensatz satz = satzAus("zweiter.json");
    const QString datei = mitgeliefert("zweiter.json");
    // One row for each search. The options of the random searches start with "--ziel" and its
    // number, and the loop below relies on that order.
    const struct {
        const char* suche;
        QStringList weitere;
        // Each search has its own name for what it counts; the key must hold the same number as
        // the general "schritte".
        const char* zaehlung;
        // True for "alle" alone: the others end at the first field that reaches the target, so
        // they have not seen every possibility.
        bool vollstaendig;
    } faelle[] = {
        {"bruteforce", {}, "aufstellungen", false},
        {"backtracking", {}, "orientierungen", false},
        {"randomswitchsolve", {"--ziel", "24", "--seed", "3"}, "schritte", false},
        {"randomsolve", {"--ziel", "22", "--seed", "3"}, "schritte", false},
        {"alle", {}, "knoten", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.suche);
        const Lauf l = loese(QStringList{"--loesen", f.suche, "--karten", datei, "--json"} + f.weitere);
        const QJsonObject o = json(l);
        // Rows with further options are the random searches, which saves a column. For them the
        // target is the second word of those options; the others aim at the full 36.
        const bool zufaellig = !f.weitere.isEmpty();
        const int ziel = zufaellig ? f.weitere[1].toInt() : 36;
        const TLoesung feld = feldAus(o.value(QStringLiteral("feld")));
        const int summe = exakt(satz, feld);
        EXPECT_EQ(o.value(QStringLiteral("karten")).toObject(),
                  (QJsonObject{{QStringLiteral("art"), QStringLiteral("datei")}, {QStringLiteral("datei"), datei}}));
        // The cards in the result must be usable as a card file. They are written to a file,
        // loaded again and compared with the set the run started from.
        const QJsonDocument kartensatz(o.value(QStringLiteral("kartensatz")).toObject());
        QString meldung;
        EXPECT_EQ(TKartensatz::laden(this->datei("wieder.json", kartensatz.toJson()), meldung), std::optional<TKartensatz>(satz));
        EXPECT_EQ(o.value(QStringLiteral("suche")).toString(), QLatin1String(f.suche));
        // Seed and method of turning are null where a search has none, and the keys stay in place.
        // A reader can thus ask for them without knowing the search.
        EXPECT_EQ(o.value(QStringLiteral("seed")), zufaellig ? QJsonValue(3) : QJsonValue(QJsonValue::Null));
        EXPECT_EQ(o.value(QStringLiteral("drehen")),
                  QLatin1String(f.suche) == QLatin1String("randomswitchsolve") ? QJsonValue(QStringLiteral("bruteturn")) : QJsonValue(QJsonValue::Null));
        EXPECT_EQ(o.value(QStringLiteral("format")).toString(), QStringLiteral("oplin-loesen/1"));
        // Without --feld a search starts from the cards in order, card p at position p in
        // orientation 0.
        EXPECT_EQ(loesungText(feldAus(o.value(QStringLiteral("startfeld")))), QStringLiteral("0/0 1/0 2/0 3/0 4/0 5/0 6/0 7/0 8/0"));
        EXPECT_EQ(o.value(QStringLiteral("tabelpoints")).toInt(), summe);
        EXPECT_EQ(o.value(QStringLiteral("ziel")).toInt(), ziel);
        // Solved and target reached are two questions: with a target of 24 a field of 25 points
        // reaches it but solves nothing. The exit code further down follows the target.
        EXPECT_EQ(o.value(QStringLiteral("geloest")).toBool(), summe == 36);
        EXPECT_EQ(o.value(QStringLiteral("ziel_erreicht")).toBool(), summe >= ziel);
        EXPECT_EQ(o.value(QStringLiteral("vollstaendig")).toBool(), f.vollstaendig);
        EXPECT_FALSE(o.value(QStringLiteral("abgebrochen")).toBool());
        EXPECT_TRUE(o.value(QStringLiteral("abbruch")).isNull());
        EXPECT_TRUE(o.value(QStringLiteral("zeit_s")).isDouble());
        EXPECT_GT(o.value(QStringLiteral("zeit_s")).toDouble(), 0);  // microseconds, never rounded to 0
        const int beste = o.value(QStringLiteral("beste_tabelpoints")).toInt();
        // The best field may come from earlier in the run than the last one, so its points are
        // counted from its own cards and must be at least those of the end.
        EXPECT_EQ(beste, exakt(satz, feldAus(o.value(QStringLiteral("bestes_feld")))));
        EXPECT_GE(beste, summe);
        EXPECT_TRUE(o.value(QStringLiteral("kopf_fuss")).isNull());
        EXPECT_GT(o.value(QStringLiteral("schritte")).toInteger(), 0);
        EXPECT_EQ(o.value(QLatin1String(f.zaehlung)), o.value(QStringLiteral("schritte")));
        EXPECT_EQ(l.code, summe >= ziel ? 0 : 1);
        const bool alle = QLatin1String(f.suche) == QLatin1String("alle");
        // Keys that make sense for a complete search alone. They must be absent elsewhere, not
        // null, and so differ from the seed and the method of turning above.
        for (const char* nurAlle : {"loesungen", "loesungen_bis_auf_drehung", "loesungen_untergrenze", "liste", "liste_vollstaendig", "schwierigkeit",
                                    "suchbaum", "beinahe_loesungen"})
            EXPECT_EQ(o.contains(QLatin1String(nurAlle)), alle) << nurAlle;
        if (alle) {
            const TSchwierigkeit s = schwierigkeit(satz);
            // The second set has one solution up to turning and so 4 in all. Its list has one
            // entry, which must be the very field the result shows.
            EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(), 4);
            EXPECT_EQ(o.value(QStringLiteral("loesungen_bis_auf_drehung")).toInteger(), 1);
            EXPECT_EQ(o.value(QStringLiteral("liste")).toArray(), QJsonArray{o.value(QStringLiteral("feld"))});
            EXPECT_TRUE(o.value(QStringLiteral("liste_vollstaendig")).toBool());
            EXPECT_EQ(o.value(QStringLiteral("schwierigkeit")).toInt(), s.Grad);
            EXPECT_EQ(o.value(QStringLiteral("suchbaum")).toInteger(), s.Suchbaum);
            EXPECT_EQ(o.value(QStringLiteral("beinahe_loesungen")).toInteger(), s.Beinahe);
        }
        // The search tree by depth, for the searches that lay place by place: its nodes add up to their count.
        const bool baum = alle || QLatin1String(f.suche) == QLatin1String("backtracking");
        for (const char* tiefen : {"knoten_je_tiefe", "passend_je_tiefe"}) {
            EXPECT_EQ(o.contains(QLatin1String(tiefen)), baum) << tiefen;
            if (baum) {
                EXPECT_EQ(o.value(QLatin1String(tiefen)).toArray().size(), 9) << tiefen;
            }
        }
        if (baum) {
            // Adding up the nodes of the nine depths must give the total number of steps, so no
            // depth counts twice and none is left out.
            qint64 knoten = 0;
            for (const QJsonValue& n : o.value(QStringLiteral("knoten_je_tiefe")).toArray())
                knoten += n.toInteger();
            EXPECT_EQ(knoten, o.value(QStringLiteral("schritte")).toInteger());
            // Index 8 is the ninth and last position. A card that fits there completes the field,
            // so the number is above 0 exactly when the search found a solution.
            EXPECT_EQ(o.value(QStringLiteral("passend_je_tiefe")).toArray().at(8).toInteger() > 0, summe == 36);
        }
        // Guards against keys that no check above knows. Common to all searches are 20; bruteforce
        // adds its own count, 21; backtracking adds its count and the two lists by depth, 23;
        // "alle" adds those three and the eight keys of the complete search, 31. A new key has to
        // be counted here.
        EXPECT_EQ(o.size(), alle ? 31 : baum ? 23 : (QLatin1String(f.zaehlung) == QLatin1String("schritte") ? 20 : 21));
    }
}

// `--loesen alle` gives a grade only to a set with exactly one solution up
// to turning: the JSON's schwierigkeit is null otherwise and its counts
// stay, the text says that there is none or how many, in both languages.
TEST(Kommandozeile, SchwierigkeitNurBeiEinerLoesung)
{
    // The sets come with the number of their solutions, turned fields included, so 4 means exactly
    // one solution up to turning.
    for (const TSatzfall& f : saetzeMitAnzahl()) {
        SCOPED_TRACE(f.name);
        // This test does without the fixture and needs a folder of its own, made anew for each set
        // and removed with it.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("satz.json"));
        QString fehler;
        ASSERT_TRUE(f.satz.speichern(datei, fehler)) << fehler.toStdString();
        const TSchwierigkeit s = schwierigkeit(f.satz);
        const QJsonObject o = json(loese({"--loesen", "alle", "--karten", datei, "--nur-zaehlen", "--json"}));
        // The grade is missing exactly when the set does not have one single solution. The counts
        // two checks below must be there in both cases, since they are measured and not judged.
        EXPECT_EQ(o.value(QStringLiteral("schwierigkeit")).isNull(), f.alle != 4);
        if (f.alle == 4) {
            EXPECT_EQ(o.value(QStringLiteral("schwierigkeit")).toInt(), s.Grad);
        }
        EXPECT_EQ(o.value(QStringLiteral("suchbaum")).toInteger(), s.Suchbaum);
        EXPECT_EQ(o.value(QStringLiteral("beinahe_loesungen")).toInteger(), s.Beinahe);
        for (const TSprache sprache : {TSprache::Deutsch, TSprache::Englisch}) {
            // Lives for one round of the loop, which ties the language to this round. The run is
            // made inside the test process and so follows it.
            const TSpracheImTest imTest(sprache);
            const bool englisch = sprache == TSprache::Englisch;
            const QStringList zeilen = loese({"--loesen", "alle", "--karten", datei}).aus.split(QLatin1Char('\n'));
            // Gives the text with which the line on the grade must begin, for this language and
            // this number of solutions.
            const QString grad = gradErwartet(englisch, f.alle, s.Grad);
            const auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [&grad](const QString& z) { return z.startsWith(grad); });
            // Stops if no line fits, because the checks below look into the line found. The whole
            // output goes into the message, as the expected beginning alone would not show what
            // was printed instead.
            ASSERT_NE(zeile, zeilen.end()) << grad.toStdString() << " in\n" << zeilen.join(u'\n').toStdString();
            // The size of the search tree is written with the thousands mark of the language, so
            // the expected number is made with the same locale and not by plain conversion.
            EXPECT_TRUE(zeile->contains(sprachLocale().toString(static_cast<qlonglong>(s.Suchbaum)))) << zeile->toStdString();
            // A scale of 10 is named only together with a grade; a set with no or several
            // solutions must not seem to have one.
            EXPECT_EQ(zeile->contains(englisch ? QStringLiteral(" of 10") : QStringLiteral(" von 10")), f.alle == 4)
                << zeile->toStdString();
        }
    }
}

// The limits end every search as Ctrl+C does, with exit 3: the step limit
// exactly at its step, also beyond the fast paths' checks every 65 536 steps.
TEST_F(Loesen, GrenzenBeendenDieSuche)
{
    // Most rows use the set without a solution: a search that could succeed might end by itself
    // before its limit and give 0 in place of 3.
    const QString unloesbar = mitgeliefert("unloesbar.json");
    // The two larger limits for randomsolve lie on different sides of the checks every 65 536
    // steps: 1000 comes before the first, while 200003 lies 3395 steps after the third at 196608.
    // Both must stop at the exact step.
    const struct {
        QStringList argumente;
        const char* abbruch;
        qint64 schritte;  // -1: not known beforehand
    } faelle[] = {
        {{"--loesen", "bruteforce", "--schritte", "100"}, "schritte", 100},
        {{"--loesen", "backtracking", "--schritte", "77", "--karten", unloesbar}, "schritte", 77},
        {{"--loesen", "alle", "--schritte", "500", "--karten", unloesbar}, "schritte", 500},
        {{"--loesen", "randomswitchsolve", "--schritte", "30", "--karten", unloesbar}, "schritte", 30},
        {{"--loesen", "randomsolve", "--schritte", "1000", "--karten", unloesbar}, "schritte", 1000},
        {{"--loesen", "randomsolve", "--schritte", "200003", "--karten", unloesbar}, "schritte", 200003},
        {{"--loesen", "randomsolve", "--zeitlimit", "0,05", "--karten", unloesbar}, "zeitlimit", -1},
        {{"--loesen", "randomswitchsolve", "--zeitlimit", "0.05", "--karten", unloesbar}, "zeitlimit", -1},
        {{"--loesen", "bruteforce", "--zeitlimit", "0.05", "--karten", unloesbar}, "zeitlimit", -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf l = loese(f.argumente + QStringList{"--json"});
        EXPECT_EQ(l.code, 3);
        const QJsonObject o = json(l);
        EXPECT_TRUE(o.value(QStringLiteral("abgebrochen")).toBool());
        EXPECT_EQ(o.value(QStringLiteral("abbruch")).toString(), QLatin1String(f.abbruch));
        // A search cut short may not claim to be complete, whatever it has seen so far.
        EXPECT_FALSE(o.value(QStringLiteral("vollstaendig")).toBool());
        if (f.schritte >= 0) {
            EXPECT_EQ(o.value(QStringLiteral("schritte")).toInteger(), f.schritte);
        } else {
            // With a time limit the number of steps depends on the machine, so the lower bound of
            // the time is all that can be asked. An upper bound would fail on a busy machine.
            EXPECT_GE(o.value(QStringLiteral("zeit_s")).toDouble(), 0.05);
        }
        // The same call once more without --json, as the text has to name the reason for the stop
        // too.
        const Lauf text = loese(f.argumente);
        EXPECT_EQ(text.code, 3);
        // The pattern takes either the time limit or the number of steps with its unit. The number
        // is written as the German text has it, 200003 as "200.003". For a row with -1 no such
        // number appears, and the first choice has to match.
        EXPECT_TRUE(text.aus.contains(QRegularExpression(QStringLiteral("\nSuche: [^\n]* – abgebrochen \\((Zeitlimit 0,05 s|%1 [a-zA-Zü ]+)\\)\n")
                                                              .arg(QLocale(QLocale::German).toString(f.schritte)))))
            << text.aus.toStdString();
    }
}

// A complete search stopped by a limit reports what it found so far, one
// way: the list holds exactly the solutions counted (each with its turns),
// the field is the first of them, and the counts are a lower bound.
TEST_F(Loesen, GestoppteVollstaendigeSucheStimmtMitSichUeberein)
{
    // The exact number for the standard set, from the complete search itself when nothing stops
    // it. It is the upper bound for what the stopped runs may report.
    const int64_t alle = alleLoesungen(TKartensatz::standard()).Anzahl;
    // Several limits, so that a stop falls before, between or after solutions found. The checks
    // are written to hold with an empty list as well as with a filled one.
    for (const char* schritte : {"300", "800", "1200", "2000"}) {
        SCOPED_TRACE(schritte);
        const Lauf l = loese({"--loesen", "alle", "--schritte", schritte, "--json"});
        EXPECT_EQ(l.code, 3);
        const QJsonObject o = json(l);
        const QJsonArray liste = o.value(QStringLiteral("liste")).toArray();
        EXPECT_EQ(o.value(QStringLiteral("loesungen_bis_auf_drehung")).toInteger(), liste.size());
        // The search finds one of four turned fields and counts the other three with it. The total
        // is therefore four times the list even when the search stops early.
        EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(), 4 * liste.size());
        EXPECT_LE(o.value(QStringLiteral("loesungen")).toInteger(), alle);
        EXPECT_TRUE(o.value(QStringLiteral("loesungen_untergrenze")).toBool());
        EXPECT_FALSE(o.value(QStringLiteral("vollstaendig")).toBool());
        EXPECT_FALSE(o.value(QStringLiteral("liste_vollstaendig")).toBool());
        EXPECT_EQ(o.value(QStringLiteral("geloest")).toBool(), !liste.isEmpty());
        // With nothing found there is no best field, and its points are null instead of 0, which
        // could be read as a result.
        EXPECT_EQ(o.value(QStringLiteral("beste_tabelpoints")).isNull(), liste.isEmpty());
        if (!liste.isEmpty()) {
            EXPECT_EQ(o.value(QStringLiteral("feld")), liste[0]);
        }
        // The step limit is a fixed number, so this second run stops at the same place as the
        // first and its text can be checked against the list of the JSON.
        const Lauf text = loese({"--loesen", "alle", "--schritte", schritte});
        EXPECT_TRUE(text.aus.contains(QStringLiteral("Lösungen: mindestens %1 (%2 bis auf Drehung des ganzen Feldes), bis zum Abbruch gefunden\n")
                                          .arg(4 * liste.size())
                                          .arg(liste.size())))
            << text.aus.toStdString();
    }
    // Not stopped, the counts are exact.
    const QJsonObject ganz = json(loese({"--loesen", "alle", "--json"}));
    // The counterpart without a limit: the mark for a lower bound must be gone, otherwise the
    // checks above would also pass if it were set in every run.
    EXPECT_EQ(ganz.value(QStringLiteral("loesungen")).toInteger(), alle);
    EXPECT_FALSE(ganz.value(QStringLiteral("loesungen_untergrenze")).toBool());
    EXPECT_TRUE(ganz.value(QStringLiteral("vollstaendig")).toBool());
}

// More than 1 000 solutions up to turning: the first 1 000 listed, all of
// them with --alle-auflisten, only the counts with --nur-zaehlen.
TEST_F(Loesen, AlleAuflistenUndNurZaehlen)
{
    const TKartensatz satz = dreiArten();  // 4320 solutions, 1080 up to turning
    const QString datei = this->datei("drei.json", satz.json());
    std::vector<TLoesung> vertreter;  // the plain enumeration's, centre card at 0
    // Turning the whole field turns the card in the centre with it and leaves it in place. Of the
    // four turned forms exactly one has the centre card at orientation 0, so this filter keeps
    // 4320 / 4 = 1080.
    for (const TLoesung& l : alleSchlicht(satz))
        if (l[4].Drehung == 0)
            vertreter.push_back(l);
    // The size is made sure of before the loop below uses it as its bound to index both lists.
    ASSERT_EQ(vertreter.size(), 1080u);

    // Without further options the list stops at 1000 entries and says so through
    // "liste_vollstaendig"; the counts go on to the end.
    const QJsonObject erste = json(loese({"--loesen", "alle", "--karten", datei, "--json"}));
    EXPECT_EQ(erste.value(QStringLiteral("liste")).toArray().size(), 1000);
    EXPECT_FALSE(erste.value(QStringLiteral("liste_vollstaendig")).toBool());
    const QJsonObject alle = json(loese({"--loesen", "alle", "--karten", datei, "--json", "--alle-auflisten"}));
    const QJsonArray liste = alle.value(QStringLiteral("liste")).toArray();
    ASSERT_EQ(liste.size(), 1080);
    // Compared entry by entry, so the order matters too: the search must list its solutions in the
    // order of the plain enumeration.
    for (int i = 0; i < 1080; ++i)
        EXPECT_EQ(feldAus(liste[i]), vertreter[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(alle.value(QStringLiteral("liste_vollstaendig")).toBool());
    EXPECT_EQ(alle.value(QStringLiteral("loesungen")).toInteger(), 4320);
    EXPECT_FALSE(alle.value(QStringLiteral("abgebrochen")).toBool());

    const Lauf text = loese({"--loesen", "alle", "--karten", datei});
    EXPECT_TRUE(text.aus.endsWith(QStringLiteral("Nur die ersten 1000 sind aufgeführt; --alle-auflisten führt alle auf.\n")));
    const Lauf ganz = loese({"--loesen", "alle", "--karten", datei, "--alle-auflisten"});
    // Counts the headings of the solutions. The blank after the word keeps out the line with the
    // totals, which begins with "Lösungen".
    EXPECT_EQ(ganz.aus.count(QStringLiteral("Lösung ")), 1080);
    EXPECT_TRUE(ganz.aus.contains(QStringLiteral("Lösung 1080:\n")));
    const QString kurz = ohneZeit(text.aus), lang = ohneZeit(ganz.aus);
    // The shorter output must be the beginning of the longer one. Both are cut where they part, at
    // the note about the first 1000 and at the heading of number 1001, after the line with the
    // time has been taken out.
    EXPECT_EQ(lang.left(lang.indexOf(QStringLiteral("Lösung 1001:\n"))), kurz.left(kurz.indexOf(QStringLiteral("Nur die ersten"))));

    const Lauf zaehlen = loese({"--loesen", "alle", "--karten", datei, "--nur-zaehlen"});
    EXPECT_EQ(zaehlen.code, 0);
    EXPECT_EQ(zaehlen.aus, QStringLiteral("Lösungen: 4320 (1080 bis auf Drehung des ganzen Feldes)\n"));
    const QJsonObject gezaehlt = json(loese({"--loesen", "alle", "--karten", datei, "--nur-zaehlen", "--json"}));
    // A count without a list must leave the key out: an empty list would say that there are no
    // solutions.
    EXPECT_FALSE(gezaehlt.contains(QStringLiteral("liste")));
    EXPECT_EQ(gezaehlt.value(QStringLiteral("loesungen")).toInteger(), 4320);
}

// --fest narrows the complete search, --feld is where the random searches start.
TEST_F(Loesen, FestUndFeld)
{
    // A set with many solutions, so that held cards narrow the number down without reaching zero.
    const TKartensatz satz = zweiFiguren();
    const QString datei = this->datei("zwei.json", satz.json());
    const std::vector<TLoesung> alle = alleSchlicht(satz);
    // A fixed seed makes the choice of held cards the same in each run of the test, so a failure
    // can be repeated.
    std::mt19937 zufall(5);
    for (int anzahl : {1, 2, 3}) {
        SCOPED_TRACE(anzahl);
        // The held cards are taken from a solution of the set. At least that solution survives,
        // which the check of the field at the end of the loop needs.
        const TFestgehalten fest = festAus(alle[zufall() % alle.size()], anzahl, zufall);
        QStringList text;
        // Writes the held cards in the form the option reads, for example "0=2/3,4=1/3" once
        // joined, and leaves out the free positions.
        for (int p = 0; p < 9; ++p)
            if (fest[p])
                text << QStringLiteral("%1=%2/%3").arg(p).arg(fest[p]->Karte).arg(fest[p]->Drehung);
        // The expected number comes from filtering the plain list of all solutions, not from a
        // second search with held cards.
        const auto passend = std::count_if(alle.begin(), alle.end(), [&](const TLoesung& l) { return haeltFest(l, fest); });
        const QJsonObject o = json(loese({"--loesen", "alle", "--karten", datei, "--fest", text.join(QLatin1Char(',')), "--json"}));
        EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(), passend);
        EXPECT_TRUE(haeltFest(feldAus(o.value(QStringLiteral("feld"))), fest));
    }
    // A field that already has at least 12 Tabelpoints. With that target the searches make no step
    // and must give the start back unchanged, which shows that --feld was really used and not the
    // cards in order.
    const QString feld = QStringLiteral("2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/1 8/0");
    for (const char* suche : {"randomsolve", "randomswitchsolve"}) {
        const QJsonObject o = json(loese({"--loesen", suche, "--feld", feld, "--ziel", "12", "--json"}));
        EXPECT_EQ(o.value(QStringLiteral("schritte")).toInteger(), 0);
        EXPECT_EQ(loesungText(feldAus(o.value(QStringLiteral("feld")))), feld);
    }
}

// tippen() has just the three parameters the pointer type asks for, so it goes in directly.
Lauf tippe(QStringList argumente) { return fuehreAus(tippen, std::move(argumente)); }

// Checks a hint three ways: the sentence against the table, the JSON against tipp(), and the parts
// that can be counted against a plain enumeration of the solutions. The sentence alone would not
// show whether the solution aimed at is really the nearest.
TEST_F(Loesen, TippAlsZeileUndJson)
{
    const QString unloesbar = mitgeliefert("unloesbar.json");
    QString meldung;
    // The solved field in memory, to decide for each row whether the key "geloest" must be true.
    const TLoesung geloest = *feldAusText(QStringLiteral("2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3"), meldung);
    // A worked row: in the second one card 3 lies at position 5 in orientation 2, and the goal is
    // position 1 in the same orientation. The turns are (2 - 2 + 4) % 4 = 0, and the sentence says
    // that it lies the right way already. In the third, card 5 goes from orientation 2 to 0, which
    // is (0 - 2 + 4) % 4 = 2.
    const struct {
        QStringList argumente;
        int code;
        const char* zeile;
        const char* ergebnis;  // in the JSON
    } faelle[] = {
        {{}, 0, "Lege Karte 3 auf Platz 0 und drehe sie dreimal nach rechts.", "setzen"},
        {{"--feld", "2/3 0/3 4/3 7/3 1/3 3/2 6/3 5/1 8/3"}, 0, "Lege Karte 3 auf Platz 1, sie liegt schon richtig gedreht.",
         "setzen"},
        {{"--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/2 8/3", "--fest", "4=1/3"}, 0,
         "Karte 5 liegt schon auf Platz 7, drehe sie zweimal nach rechts.", "setzen"},
        {{"--feld", "2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3"}, 0, "Das Rätsel ist gelöst.", "geloest"},
        {{"--karten", unloesbar}, 1, "Dieses Rätsel hat keine Lösung.", "keine_loesung"},
        {{"--fest", "4=1/0,0=0/0"}, 1, "Mit den festgehaltenen Karten gibt es keine Lösung.", "keine_mit_festen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf l = tippe(QStringList{"--tipp"} + f.argumente);
        EXPECT_EQ(l.code, f.code);
        EXPECT_EQ(l.aus, QString::fromUtf8(f.zeile) + QLatin1Char('\n'));
        // The same hint as JSON, against the computation and a plain count.
        const TAufruf a = lies(QStringList{"--tipp"} + f.argumente);
        // The table names one card file alone, the set without a solution, so a given path can
        // stand for it. A row with another file would need a change here.
        const TKartensatz satz = a.Karten.isEmpty() ? TKartensatz::standard() : satzAus("unloesbar.json");
        TLoesung feld;
        for (int p = 0; p < 9; ++p)
            feld[p] = {p, 0};
        // The same inputs as the run has: the field of the row or, without one, the cards in
        // order, together with the held cards.
        const TTipp t = tipp(satz, a.Feld.value_or(feld), a.Fest);
        const std::vector<TLoesung> alle = alleSchlicht(satz);
        const Lauf j = tippe(QStringList{"--tipp", "--json"} + f.argumente);
        EXPECT_EQ(j.code, f.code);
        const QJsonObject o = json(j);
        // Only a hint that moves or turns a card has a card, a position and an orientation to
        // name; in the other results the keys are there and null.
        const bool setzen = t.Ergebnis == TTipp::Setzen;
        EXPECT_EQ(o.value(QStringLiteral("karte")), setzen ? QJsonValue(t.Karte) : QJsonValue(QJsonValue::Null));
        EXPECT_EQ(o.value(QStringLiteral("platz")), setzen ? QJsonValue(t.Platz) : QJsonValue(QJsonValue::Null));
        EXPECT_EQ(o.value(QStringLiteral("lage")), setzen ? QJsonValue(t.Drehung) : QJsonValue(QJsonValue::Null));
        // The turns to make from where the card lies, and the wrong places against a plain enumeration.
        const TLoesung& vorher = a.Feld ? *a.Feld : feld;
        // Turns count from the orientation the card has now, at the position t.Von where it lies,
        // not at the one it goes to. The 4 is added before the remainder because the difference
        // can be negative, which in C++ would give a negative remainder: from 3 to 0 it is (0 - 3
        // + 4) % 4 = 1.
        EXPECT_EQ(o.value(QStringLiteral("drehungen")),
                  setzen ? QJsonValue((t.Drehung - vorher[t.Von].Drehung + 4) % 4) : QJsonValue(QJsonValue::Null));
        // Picks the solution nearest to the field among those that respect the held cards. It is
        // empty if there is none.
        const std::optional<TLoesung> ziel = naechsteSchlicht(alle, vorher, a.Fest);
        QJsonValue falsch(QJsonValue::Null);
        // Null and an empty list mean different things here. Null says that there is no solution
        // to compare with; an empty list says that the field is the solution and no position is
        // wrong.
        if (ziel) {
            QJsonArray plaetze;
            for (int p = 0; p < 9; ++p)
                if (vorher[p] != (*ziel)[p])
                    plaetze.append(p);
            falsch = plaetze;
        }
        EXPECT_EQ(o.value(QStringLiteral("falsch")), falsch);
        EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(),
                  std::count_if(alle.begin(), alle.end(), [&](const TLoesung& l) { return haeltFest(l, a.Fest); }));
        // The field of the call is optional, and an empty one is unequal to every field, so a row
        // without --feld expects false.
        EXPECT_EQ(o.value(QStringLiteral("geloest")).toBool(), a.Feld == geloest);
        EXPECT_EQ(o.value(QStringLiteral("ergebnis")).toString(), QLatin1String(f.ergebnis));
        // Nine keys whatever the result, so readers find the same shape for a solved puzzle and
        // for one without a solution.
        EXPECT_EQ(o.size(), 9);
    }
}

// raetselErzeugen() fits the pointer type as it stands, as tippen() does.
Lauf erzeuge(QStringList argumente) { return fuehreAus(raetselErzeugen, std::move(argumente)); }

// The same seed gives the same set with exactly one solution up to turning,
// of the difficulty asked for; on standard output or written to a file.
TEST_F(Loesen, ErzeugenMitSeedUndAusgabe)
{
    for (const char* stufe : {"leicht", "schwer"}) {
        SCOPED_TRACE(stufe);
        // Without --ausgabe the set itself is the standard output, while the message about it goes
        // to standard error. That keeps the output usable as a card file.
        const Lauf l = erzeuge({"--erzeugen", "--schwierigkeit", stufe, "--seed", "11"});
        EXPECT_EQ(l.code, 0);
        const QString datei = ordner.filePath(QStringLiteral("neu.json"));
        // The second run has the same grade and seed and must produce the same set, this time in
        // the file. Both rounds of the loop use one name, so in the second the file is already
        // there and has to be replaced.
        const Lauf geschrieben = erzeuge({"--erzeugen", "--schwierigkeit", stufe, "--seed", "11", "--ausgabe", datei});
        EXPECT_TRUE(geschrieben.aus.isEmpty());
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()), l.aus);
        QString meldung;
        const std::optional<TKartensatz> satz = TKartensatz::laden(datei, meldung);
        ASSERT_TRUE(satz) << meldung.toStdString();
        // Counted by the plain enumeration: four solutions are one field in its four turned forms.
        EXPECT_EQ(alleSchlicht(*satz).size(), 4u);
        const TSchwierigkeit s = schwierigkeit(*satz);
        // The grade is measured anew from the file that was read back and must lie within the
        // range of the level asked for.
        EXPECT_TRUE(gradbereich(*stufeAusName(QLatin1String(stufe))).enthaelt(s.Grad));
        EXPECT_EQ(l.fehler, QStringLiteral("Neues Rätsel erzeugt (%1, Seed 11): Schwierigkeit %2 von 10.\n").arg(QLatin1String(stufe)).arg(s.Grad));
    }
    // Without a seed: one from the clock, named, and with it the same set again.
    const Lauf uhr = erzeuge({"--erzeugen"});
    // Takes the seed out of the message for people, as this output has no other place that names
    // it. The closing bracket in the pattern makes sure that the whole number was read.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Seed (\\d+)\\)")).match(uhr.fehler);
    ASSERT_TRUE(m.hasMatch()) << uhr.fehler.toStdString();
    // Repeating with the seed must give the same cards, although the first run had its seed from
    // the clock.
    EXPECT_EQ(erzeuge({"--erzeugen", "--seed", m.captured(1)}).aus, uhr.aus);
    // The folder is missing, not just the file, so the file cannot be created. The run must end
    // with 2 and name the reason.
    const Lauf fehlt = erzeuge({"--erzeugen", "--seed", "1", "--ausgabe", ordner.filePath(QStringLiteral("fehlt/neu.json"))});
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_TRUE(fehlt.fehler.contains(QStringLiteral("(die Datei oder der Ordner existiert nicht)"))) << fehlt.fehler.toStdString();
    EXPECT_TRUE(fehlt.fehler.endsWith(hilfezeile() + QLatin1Char('\n')));
    // --leise: the same set, nothing on standard error.
    const Lauf leise = erzeuge({"--erzeugen", "--seed", "11", "--leise"});
    EXPECT_EQ(leise.code, 0);
    // Silence must not change the result, so the output is compared with that of the same call
    // without --leise.
    EXPECT_EQ(leise.aus, erzeuge({"--erzeugen", "--seed", "11"}).aus);
    EXPECT_TRUE(leise.fehler.isEmpty()) << leise.fehler.toStdString();
}

// As loese(), for the comparison: the lambda supplies the fixed fourth argument.
Lauf vergleiche(QStringList argumente)
{
    return fuehreAus([](const TAufruf& a, QTextStream& aus, QTextStream& fehler) { return vergleichen(a, aus, fehler, false); },
                     std::move(argumente));
}

// --vergleichen prints the runs the comparison makes: as CSV every run with
// the figures of that run made alone, as JSON the same with the cards and
// the field, as text the table.
TEST_F(Loesen, VergleichenWieEinzelneLaeufe)
{
    const QString feld = QStringLiteral("2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3");
    // The time limit of an hour is there to be printed in the table; the runs end long before it.
    // A short limit could stop a run on a slow machine and make its figures differ from the ones
    // computed below.
    const QStringList argumente{"--vergleichen", "--karten", mitgeliefert("zweiter.json"), "--feld", feld, "--ziel", "26",
                                "--seed", "3", "--wiederholungen", "2", "--zeitlimit", "3600"};
    const Lauf csv = vergleiche(argumente + QStringList{"--csv"});
    EXPECT_EQ(csv.code, 0) << csv.fehler.toStdString();
    // The same order built by hand, to be carried out without the command line. Each field must
    // match its option above, or the figures will not agree.
    TVergleichsauftrag auftrag;
    QString meldung;
    auftrag.Satz = *TKartensatz::laden(mitgeliefert("zweiter.json"), meldung);
    auftrag.Start = *feldAusText(feld, meldung);
    auftrag.Ziel = 26;
    auftrag.Seed = 3;
    auftrag.Wiederholungen = 2;
    auftrag.Zeitlimit = 0;  // every run here ends by itself, long before the hour, however busy the machine
    // Gives the list of runs to make, with search and seed filled in; laufen() then carries one
    // out and writes the result into its entry.
    std::vector<TVergleichslauf> einzeln = vergleichslaeufe(auftrag);
    const QStringList zeilen = csv.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line of headings and one for each run. This has to stop on a mismatch, because the loop
    // indexes the lines by the number of runs.
    ASSERT_EQ(zeilen.size(), 1 + static_cast<int>(einzeln.size())) << csv.aus.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("suche,lauf,seed,ergebnis,schritte,zeit_s,schritte_je_s,beste_tabelpoints"));
    for (std::size_t i = 0; i < einzeln.size(); ++i) {
        // Must come before the comparisons, as the entry holds its steps, outcome and best points
        // only after the run.
        laufen(auftrag, einzeln[i]);
        const QStringList f = zeilen[static_cast<int>(i) + 1].split(QLatin1Char(','));
        SCOPED_TRACE(zeilen[static_cast<int>(i) + 1].toStdString());
        EXPECT_EQ(f[0], QLatin1String(Sucharten[einzeln[i].Art].Kurzname));
        EXPECT_EQ(f[2].toULongLong(), einzeln[i].Seed);
        // The columns follow the heading line: 2 is the seed, 3 the outcome, 4 the steps, 7 the
        // best points. The time in 5 and the speed in 6 are skipped, since they are measured and
        // differ from run to run.
        EXPECT_EQ(f[3], ausgangText(einzeln[i].Ausgang));
        EXPECT_EQ(f[4].toLongLong(), einzeln[i].Schritte);
        EXPECT_EQ(f[7].toInt(), einzeln[i].Beste);
    }

    // A second run of the same comparison in the other form. The entries computed above still
    // serve as the measure, because the seeds are fixed.
    const QJsonObject o = json(vergleiche(argumente + QStringList{"--json"}));
    EXPECT_EQ(o.value(QStringLiteral("seed")).toInteger(), 3);
    EXPECT_EQ(o.value(QStringLiteral("laeufe")).toArray().size(), static_cast<int>(einzeln.size()));
    EXPECT_EQ(o.value(QStringLiteral("karten")).toObject().value(QStringLiteral("art")).toString(), QStringLiteral("datei"));
    EXPECT_EQ(feldAus(o.value(QStringLiteral("startfeld"))), auftrag.Start);
    EXPECT_EQ(o.value(QStringLiteral("format")).toString(), QStringLiteral("oplin-vergleichen/1"));
    EXPECT_EQ(o.value(QStringLiteral("kartensatz")).toObject(), QJsonDocument::fromJson(auftrag.Satz.json()).object());
    // Each run with the keys of --loesen and the same figures.
    const QJsonArray laeufe = o.value(QStringLiteral("laeufe")).toArray();
    for (std::size_t i = 0; i < einzeln.size(); ++i) {
        const QJsonObject l = laeufe[static_cast<int>(i)].toObject();
        // The kinds of run in the comparison are finer than the searches: each names a search and,
        // for randomswitchsolve, a method of turning. Hence the two steps from the kind to the
        // search's name.
        const TSuchart& art = Sucharten[einzeln[i].Art];
        EXPECT_EQ(l.value(QStringLiteral("suche")).toString(), QLatin1String(Kurznamen[art.Suche]));
        EXPECT_EQ(l.value(QStringLiteral("drehen")),
                  art.Suche == 2 ? QJsonValue(QLatin1String(Drehnamen[art.Drehstrategie])) : QJsonValue(QJsonValue::Null));
        EXPECT_EQ(l.value(QStringLiteral("seed")),
                  art.zufaellig() ? QJsonValue(static_cast<qint64>(einzeln[i].Seed)) : QJsonValue(QJsonValue::Null));
        EXPECT_EQ(l.value(QStringLiteral("schritte")).toInteger(), einzeln[i].Schritte);
        EXPECT_EQ(feldAus(l.value(QStringLiteral("feld"))), einzeln[i].Feld);
        EXPECT_EQ(feldAus(l.value(QStringLiteral("startfeld"))), auftrag.Start);
        EXPECT_TRUE(l.value(QStringLiteral("abbruch")).isNull());
        // The random searches alone take --feld: their runs as --loesen makes them, key by key.
        if (art.zufaellig()) {
            QStringList argumente{"--loesen", QLatin1String(Kurznamen[art.Suche]), "--karten", mitgeliefert("zweiter.json"), "--json",
                                  "--feld", feld, "--ziel", "26", "--seed", QString::number(einzeln[i].Seed)};
            // Search 2 is randomswitchsolve, the one that takes --drehen; for randomsolve the
            // option would be refused.
            if (art.Suche == 2)
                argumente << "--drehen" << QLatin1String(Drehnamen[art.Drehstrategie]);
            const QJsonObject allein = json(loese(argumente));
            // Goes over the keys of the run in the comparison and asks for the same value in the
            // run made alone. The time is excepted because it is measured, the number of the run
            // and the course of the best points are not compared.
            for (auto it = l.constBegin(); it != l.constEnd(); ++it) {
                if (it.key() != QLatin1String("lauf") && it.key() != QLatin1String("bestverlauf") && it.key() != QLatin1String("zeit_s")) {
                    EXPECT_EQ(allein.value(it.key()), it.value()) << it.key().toStdString();
                }
            }
        }
    }
    EXPECT_FALSE(o.value(QStringLiteral("abgebrochen")).toBool());

    // With seed 3 and two repetitions the last seed is 3 + 2 - 1 = 4. The limit of 3600 appears as
    // "3.600", the German way to group thousands.
    const Lauf text = vergleiche(argumente);
    EXPECT_TRUE(text.aus.contains(QStringLiteral("Ziel der Zufallssuchen: 26 Tabelpoints, je 2 Läufe mit den Seeds 3 bis 4\n"
                                                 "Zeitlimit je Lauf: 3.600 s\n\nSuche ")))
        << text.aus.toStdString();
    // Each kind of run must have its row in the table. The line break before and the blank after
    // the name tie the match to the start of a row.
    for (const char* name : Suchartnamen)
        EXPECT_TRUE(text.aus.contains(QLatin1Char('\n') + QString::fromUtf8(name) + QLatin1Char(' '))) << name;
}

// The program itself, as a script starts it: by default without a display and
// without a platform chosen.
Lauf starte(const QStringList& argumente, const QByteArray& eingabe = {}, const QStringList& setzen = {},
            const QString& ausgabeDatei = {})
{
    // Starts the built program as a process of its own. Where fuehreAus() tests the functions,
    // this also covers the start, the exit code and the real channels.
    QProcess p;
    // The three variables are taken out so that the result does not depend on the desktop the
    // tests run in. The caller's settings come after that and can put one of them back.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(QString::fromLatin1(name));
    // Splits "NAME=value" at the first equals sign; the rest belongs to the value even if it has
    // another one in it.
    for (const QString& wert : setzen)
        umgebung.insert(wert.section(QLatin1Char('='), 0, 0), wert.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(umgebung);
    // With a file given, standard output goes there and the text returned for it stays empty.
    if (!ausgabeDatei.isEmpty())
        p.setStandardOutputFile(ausgabeDatei);
    p.start(QStringLiteral(OPLIN_PROGRAMM), argumente);
    p.write(eingabe);
    // Closing the channel lets a program that reads standard input see its end. Left open, a run
    // with "--karten -" would wait for more until the deadline.
    p.closeWriteChannel();
    // Only a hang misses this deadline (it is no measure of speed).
    if (!p.waitForFinished(120000)) {
        // The process is ended and waited for, so none is left behind by a failed test. The exit
        // status is then no normal one either, and the next check reports that too.
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "hangs";
    }
    // A program ended by a signal has no exit code worth reading, so a crash is reported here for
    // all tests that use this helper.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A few calls from start to end through the real program. The details are tested above; here it
// matters that text, channel and exit code arrive as they should.
TEST(Programm, VersionHilfeFehlerUndLoesen)
{
    const Lauf version = starte({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.aus, QStringLiteral("oplin 1.0.0\n"));

    const Lauf hilfe = starte({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    // The text must equal that of the function inside the test process, which also shows that the
    // program starts in German.
    EXPECT_EQ(hilfe.aus, hilfeText(false));

    const Lauf fehler = starte({"--ziel"});
    EXPECT_EQ(fehler.code, 2);
    EXPECT_TRUE(fehler.aus.isEmpty());
    EXPECT_EQ(fehler.fehler, QStringLiteral("Nach „--ziel“ fehlt ein Wert.\n„oplin --help“ zeigt alle Optionen.\n"));

    const Lauf loesen = starte({"--loesen", "backtracking"});
    EXPECT_EQ(loesen.code, 0) << loesen.fehler.toStdString();
    EXPECT_TRUE(loesen.aus.contains(QStringLiteral("| 2K 4/1 0F | 0K 3/0 1F | 1K 2/1 1F |\n"))) << loesen.aus.toStdString();
    EXPECT_TRUE(loesen.fehler.isEmpty());  // no terminal: no progress, nothing at all
}

// What needs no window needs no display and no platform plugin, whatever
// QT_QPA_PLATFORM says; the window without a display says so in German.
TEST(Programm, OhneBildschirm)
{
    const QString ohneAnzeige = QStringLiteral("Das Fenster braucht eine grafische Sitzung");
    // Two rows show who wins when the platform is named twice: "-platform" on the command line
    // counts over QT_QPA_PLATFORM. With "xcb;wayland" as the option and "offscreen" in the
    // environment the start must fail, while offscreen would have opened a window without a
    // display.
    const struct {
        QStringList argumente;
        QStringList umgebung;
        int code;
        const char* aus;     // the start of standard output
        const char* fehler;  // a part of standard error
    } faelle[] = {
        {{"--help-all"}, {}, 0, "Aufruf: oplin [Optionen]\n", ""},
        {{"--help-all"}, {"QT_QPA_PLATFORM=offscreen"}, 0, "Aufruf: oplin [Optionen]\n", ""},
        {{"--version"}, {"QT_QPA_PLATFORM=xcb"}, 0, "oplin 1.0.0\n", ""},
        {{"--help"}, {"QT_QPA_PLATFORM=wayland"}, 0, "Aufruf: oplin [Optionen]\n", ""},
        {{"--loesen", "alle", "--nur-zaehlen"}, {"QT_QPA_PLATFORM=xcb"}, 0, "Lösungen: 8", ""},
        {{"--tipp"}, {"QT_QPA_PLATFORM=xcb"}, 0, "Lege Karte 3 auf Platz 0 und drehe sie dreimal nach rechts.\n", ""},
        {{}, {}, 2, "", "Das Fenster braucht eine grafische Sitzung"},
        {{"--zuschauen", "5"}, {}, 2, "", "Das Fenster braucht eine grafische Sitzung"},
        {{}, {"QT_QPA_PLATFORM=xcb"}, 2, "", "Das Fenster braucht eine grafische Sitzung"},
        {{}, {"DISPLAY=:4711"}, 2, "", "Das Fenster braucht eine grafische Sitzung"},
        {{"-display", ":4711"}, {"QT_QPA_PLATFORM=xcb"}, 2, "", "Das Fenster braucht eine grafische Sitzung"},
        {{"-platform", "xcb;wayland"}, {"QT_QPA_PLATFORM=offscreen"}, 2, "", "Das Fenster braucht eine grafische Sitzung"},
        {{"--karten", "/nonexistent"}, {}, 2, "",
         "Kartendatei „/nonexistent“: kann nicht gelesen werden (die Datei oder der Ordner existiert nicht).\n"
         "Das Fenster braucht eine grafische Sitzung"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE((f.argumente + f.umgebung).join(QLatin1Char(' ')).toStdString());
        // The second argument is the empty input; the settings of the row come third and are
        // applied after the display variables have been taken out.
        const Lauf l = starte(f.argumente, {}, f.umgebung);
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        EXPECT_EQ(l.aus.left(QString::fromUtf8(f.aus).size()), QString::fromUtf8(f.aus)) << l.aus.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.fehler))) << l.fehler.toStdString();
        // Messages from Qt's platform layer carry this mark. Its absence shows that the program
        // found the missing display itself, before Qt could complain.
        EXPECT_FALSE(l.fehler.contains(QStringLiteral("qt.qpa"))) << l.fehler.toStdString();
        // In this table 2 stands for the window that could not open. Its message has to point to a
        // way that works without one and end with the line about the help.
        if (f.code == 2) {
            EXPECT_TRUE(l.fehler.contains(QStringLiteral("„oplin --loesen NAME“")));
            EXPECT_TRUE(l.fehler.endsWith(hilfezeile() + QLatin1Char('\n')));
        }
    }
}

// A result that cannot be written is an error, not exit 0.
TEST(Programm, VolleAusgabeIstEinFehler)
{
    // On Linux each write to this device fails because no space is left, which gives a full disk
    // without filling one. Where it is missing the test is skipped, not failed.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    for (const QStringList& argumente : {QStringList{"--loesen", "bruteforce"}, QStringList{"--loesen", "bruteforce", "--json"},
                                         QStringList{"--loesen", "alle", "--alle-auflisten"}, QStringList{"--version"},
                                         QStringList{"--help"}, QStringList{"--tipp"}, QStringList{"--erzeugen", "--seed", "1"}}) {
        SCOPED_TRACE(argumente.join(QLatin1Char(' ')).toStdString());
        // The device becomes the program's standard output itself, so the failure may show as late
        // as when the last buffer is written out. A program that looked at its stream only before
        // that would end with 0.
        const Lauf l = starte(argumente, {}, {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(l.code, 2);
        EXPECT_TRUE(l.fehler.endsWith(QStringLiteral("Die Ausgabe ließ sich nicht schreiben (auf dem Datenträger ist kein Platz mehr).\n")))
            << l.fehler.toStdString();
        EXPECT_FALSE(l.fehler.contains(hilfezeile())) << l.fehler.toStdString();  // the call itself was right
    }
}

// --pdf writes the two pages without a display; a folder that does not
// exist is an error.
TEST(Programm, PdfOhneBildschirm)
{
    // The program writes into a folder of the test's own, which disappears with its contents at
    // the end.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("karten.pdf"));
    const Lauf l = starte({"--pdf", datei, "--karten", mitgeliefert("zweiter.json"), "--kartengroesse", "5"});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    // The message goes to standard output here, because the PDF itself goes to a file.
    EXPECT_EQ(l.aus, QStringLiteral("PDF gespeichert in „%1“.\n").arg(datei));
    EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.toStdString();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF-"));
    // Counts the page objects in the raw file. The line end in the pattern keeps out "/Type
    // /Pages", the object for the list of pages, which would otherwise be counted as a third.
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"), 2) << "two pages";
    const Lauf fehlt = starte({"--pdf", ordner.filePath(QStringLiteral("fehlt/k.pdf"))});
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_TRUE(fehlt.fehler.contains(QStringLiteral("existiert nicht"))) << fehlt.fehler.toStdString();
}

// The libraries a call maps into its processes, as the dynamic loader names
// them (LD_DEBUG=files), without their folders.
std::set<QString> geladeneBibliotheken(const QStringList& argumente)
{
    // Serves as an empty home folder, so that settings or files of the user's cannot bring further
    // libraries into the run.
    QTemporaryDir ordner;
    // LD_DEBUG=files makes the loader of glibc write what it maps to standard error, which is
    // therefore read as a list and not as messages. Processes the program starts inherit the
    // variable and add to the same list.
    const Lauf l = starte(argumente, {}, {QStringLiteral("LD_DEBUG=files"), QStringLiteral("HOME=") + ordner.path()});
    std::set<QString> namen;
    static const QRegularExpression datei(QStringLiteral("file=(\\S+)"));
    // Keeps the part after the last slash, since the folders differ between systems. The set drops
    // repeated names, as a library is mentioned several times.
    for (auto treffer = datei.globalMatch(l.fehler); treffer.hasNext();)
        namen.insert(treffer.next().captured(1).section(QLatin1Char('/'), -1));
    return namen;
}

// The command line starts like a command-line program: no call but the
// window's maps a library for widgets, charts, printing or Qt's OpenGL, and
// only --pdf, which draws, maps Qt Gui (and what Qt Gui itself needs: D-Bus,
// the GL dispatch). The window's call does map the widgets, through its own
// program: so the loader's list is read right.
TEST(Programm, KommandozeileLaedtKeineFensterbibliothek)
{
    // The calls that write get their paths in this folder, so that the current folder stays as it
    // was.
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("k.pdf"));
    const QString ausgabe = ordner.filePath(QStringLiteral("k.json"));
    const struct {
        QStringList argumente;
        // True if the call draws and may therefore map Qt Gui; it then must do so, as the last
        // check in the loop demands.
        bool zeichnet;
    } faelle[] = {
        {{"--help"}, false},
        {{"--help-all"}, false},
        {{"--version"}, false},
        {{"--sprache", "en", "--version"}, false},
        {{"--unbekannt"}, false},
        {{"--loesen", "alle"}, false},
        {{"--loesen", "randomsolve", "--seed", "1", "--schritte", "1000"}, false},
        {{"--tipp", "--json"}, false},
        {{"--erzeugen", "--seed", "1", "--ausgabe", ausgabe}, false},
        {{"--vergleichen", "--wiederholungen", "1", "--zeitlimit", "0,01", "--seed", "1"}, false},
        {{"--code", "--kanonisch"}, false},
        {{"--eindeutig", "--json"}, false},
        {{"--erzeugen", "--seed", "1", "--anzahl", "2", "--ausgabe", ordner.filePath(QStringLiteral("stapel"))}, false},
        {{"--pdf", pdf}, true},
    };
    // The names are tied to the start and closed with the dot before the version, so that a
    // library with a longer name is not taken for one of these.
    const QRegularExpression fenster(QStringLiteral("^libQt6(Widgets|Charts|PrintSupport|OpenGL|OpenGLWidgets|Svg)\\."));
    const QRegularExpression bild(QStringLiteral("^(libQt6(Gui|DBus)|libGL|libEGL|libOpenGL)"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const std::set<QString> namen = geladeneBibliotheken(f.argumente);
        // Without this check an empty list would pass the tests for absent libraries. Qt Core is
        // mapped by the calls in the table, so its name proves that the list was read.
        EXPECT_TRUE(namen.count(QStringLiteral("libQt6Core.so.6"))) << "the loader's list is empty";
        for (const QString& name : namen) {
            EXPECT_FALSE(fenster.match(name).hasMatch()) << name.toStdString();
            // The libraries for drawing are refused unless the row draws. Those for windows are
            // refused by the line before, for --pdf as well.
            EXPECT_FALSE(!f.zeichnet && bild.match(name).hasMatch()) << name.toStdString();
        }
        EXPECT_EQ(namen.count(QStringLiteral("libQt6Gui.so.6")), f.zeichnet ? 1u : 0u);
    }
    // Without a display the window only says so, from its own program.
    EXPECT_TRUE(geladeneBibliotheken({}).count(QStringLiteral("libQt6Widgets.so.6")));
}

// The window reads and writes its settings file unless --ohne-einstellungen
// says otherwise: then the folder of settings stays empty.
TEST(Programm, OhneEinstellungenSchreibtNichts)
{
    // The round without the option comes first and is the control: if the file did not appear
    // there, its absence in the other round would prove nothing.
    for (const bool ohne : {false, true}) {
        SCOPED_TRACE(ohne);
        QTemporaryDir einstellungen;
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the real window start without a display, so the code that
        // keeps the settings runs as it does on a desktop.
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Sends the settings into an empty folder, which also keeps the user's own file out of the
        // test.
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen.path());
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(OPLIN_PROGRAMM), ohne ? QStringList{"--ohne-einstellungen"} : QStringList{});
        ASSERT_TRUE(p.waitForStarted());
        // The window keeps its place as soon as it is shown; give it time to.
        const bool datei = QTest::qWaitFor([&] { return QFileInfo::exists(einstellungen.filePath(QStringLiteral("oplin/oplin.ini"))); }, 3000);
        // The window does not end by itself, so the process is stopped once the waiting is over.
        // The folder is looked at after that, when nothing can write to it any more.
        p.kill();
        p.waitForFinished();
        // The wait ends as soon as the file is there, or after 3 seconds. With
        // --ohne-einstellungen the full time has to pass, as only then does its absence count.
        EXPECT_EQ(datei, !ohne);
        // Stricter than the line before: with the option not even a folder or another file may be
        // left behind.
        EXPECT_EQ(QDir(einstellungen.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty(), ohne);
    }
}

// "--karten -" reads the set from a pipe and solves it as from the file.
TEST(Programm, KartenAusDerStandardeingabe)
{
    const QString datei = mitgeliefert("zweiter.json");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The run from the file is the measure for the one from the pipe.
    const Lauf ausDatei = starte({"--loesen", "bruteforce", "--karten", datei});
    const Lauf ausRohr = starte({"--loesen", "bruteforce", "--karten", "-"}, f.readAll());
    EXPECT_EQ(ausRohr.code, 0) << ausRohr.fehler.toStdString();
    EXPECT_TRUE(ausRohr.aus.contains(QStringLiteral("Tabelpoints: 36 (Ziel 36)\n"))) << ausRohr.aus.toStdString();
    // The outputs differ in the line that names the source. It is rewritten to the file's path in
    // one of them, and the rest has to be equal, apart from the time.
    EXPECT_EQ(ohneZeit(ausRohr.aus).replace(QStringLiteral("Karten: Standardeingabe\n"), QStringLiteral("Karten: %1\n").arg(datei)),
              ohneZeit(ausDatei.aus));

    // Valid JSON that is a list and no object. The message names standard input where a path would
    // otherwise stand.
    const Lauf leer = starte({"--loesen", "bruteforce", "--karten", "-"}, "[]");
    EXPECT_EQ(leer.code, 2);
    EXPECT_TRUE(leer.fehler.contains(QStringLiteral("Kartendatei „Standardeingabe“: erwartet wird ein Objekt")))
        << leer.fehler.toStdString();
}

}  // namespace

// English for the time of a test; German again after it, as the program starts.
struct Englisch {
    // Ties the language to a scope, so that a test which ends early leaves German behind for the
    // next one. The destructor sets German outright and does not bring back an earlier language,
    // so these objects are not meant to be nested.
    Englisch() { spracheSetzen(TSprache::Englisch); }
    ~Englisch() { spracheSetzen(TSprache::Deutsch); }
    // A copy would set German as soon as it is destroyed, in the middle of the scope of the first
    // object.
    Englisch(const Englisch&) = delete;
    Englisch& operator=(const Englisch&) = delete;
};

// What German text leaves behind: its letters and words that English never
// writes. Option names and the searches' script names ("--ziel", "alle") are
// lower case and so not among them; "Tabelpoints" and "Bruteforce" are the
// same in both languages.
QString deutschesWort(const QString& text)
{
    // Static, so that the pattern is compiled once for the many texts checked. Word boundaries
    // keep "die" or "ist" from being found inside longer English words such as "list".
    static const QRegularExpression deutsch(QStringLiteral(
        "[äöüÄÖÜß„“]|\\b(Lösung|Karte|Karten|nicht|Ziel|Suche|Zeit|Fenster|Platz|Lage|Schritte|Tipp|und|oder|der|die|das|ist)\\b"));
    const QRegularExpressionMatch m = deutsch.match(text);
    // Gives back the word found and not just a yes or no; compared with an empty string, a failure
    // then prints the German word itself.
    return m.hasMatch() ? m.captured() : QString();
}

// Every output of the command line in English: the help, faults, results,
// the generator's message and the comparison's table, with German in none.
TEST(Sprache, KommandozeileAufEnglisch)
{
    const QString zweiter = mitgeliefert("zweiter.json"), unloesbar = mitgeliefert("unloesbar.json");
    // The rows go through the exit codes 0, 1, 2 and 3, because each has texts of its own that
    // need a translation. The part to look for is a check that the right text came at all; the
    // absence of German is tested apart from it.
    const struct {
        QStringList argumente;
        int code;
        const char* teil;  // a part of standard output or standard error
    } faelle[] = {
        {{"--help"}, 0, "Usage: oplin [options]\n"},
        {{"--help-all"}, 0, "\nQt's options for the window:\n"},
        {{"--version"}, 0, "oplin 1.0.0\n"},
        {{"--ziel", "99", "--loesen", "randomsolve"}, 2, "\"--ziel\" must be a whole number from 12 to 36, not \"99\".\n"},
        {{"--ziel", "30"}, 2, "counts only for --loesen randomswitchsolve, --loesen randomsolve and --vergleichen, not for the window"},
        {{"--loesen", "randomsolve", "--feld", "1/1"}, 2, "--feld needs nine card/orientation pairs"},
        {{"--loesen", "bruteforce", "--karten", "/nonexistent"}, 2, "(the file or folder does not exist)"},
        {{}, 2, "The window needs a graphical session"},
        {{"--loesen", "bruteforce", "--karten", zweiter}, 0, "\nTabelpoints: 36 (target 36)\n"},
        {{"--loesen", "backtracking", "--karten", unloesbar}, 1, "\nNo solution found.\n"},
        {{"--loesen", "bruteforce", "--karten", unloesbar, "--schritte", "5"}, 3, "Search: Bruteforce – stopped (5 arrangements)\n"},
        {{"--loesen", "alle", "--fest", "4=1/0"}, 0, "fit the pinned cards.\n"},
        {{"--tipp"}, 0, "Put card 3 at position 0 and turn it three times to the right.\n"},
        {{"--erzeugen", "--schwierigkeit", "schwer", "--seed", "1"}, 0, "New puzzle made (hard, seed 1): difficulty "},
        {{"--vergleichen", "--wiederholungen", "1", "--zeitlimit", "0,25", "--seed", "3"}, 0, "\nTime limit per run: 0.25 s\n"},
    };
    for (const auto& f : faelle) {
        // The language stands last here. Faults of values and of options in the wrong call still
        // come in English, unlike an unknown option that stands before --sprache, which is refused
        // in German as WahlUndAblehnungen shows.
        const QStringList argumente = f.argumente + QStringList{"--sprache", "en"};
        SCOPED_TRACE(argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf l = starte(argumente);
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        // Both channels are joined, since a result goes to one and a fault or the generator's
        // message to the other, and the table does not say which.
        EXPECT_TRUE((l.aus + l.fehler).contains(QString::fromUtf8(f.teil))) << (l.aus + l.fehler).toStdString();
        // The card files' own words ("Kopf", "Fuss") are not the program's texts.
        EXPECT_EQ(deutschesWort(l.aus), QString()) << l.aus.toStdString();
        // Standard error is searched as well, so that a message or a hint that stayed German is
        // found even when the result itself is in English.
        EXPECT_EQ(deutschesWort(l.fehler), QString()) << l.fehler.toStdString();
    }
}

// In English every fault quotes what it names with one kind of quotation
// marks: options, values, searches and the files that cannot be read or
// written.
TEST(Sprache, EnglischeFehlerZitierenMitEinerArtAnfuehrungszeichen)
{
    QTemporaryDir ordner;
    // One file with broken content and one name that is not created. The second also serves as a
    // missing folder in the rows that write.
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.json")), fehlt = ordner.filePath(QStringLiteral("fehlt"));
    QFile datei(kaputt);
    // The text ends inside a string. It has 15 characters, and the expected column 16 is the place
    // after the last one, where the closing mark is missing.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write("{\"karten\": [\"ab") > 0);
    // Closing writes the buffered bytes out; the program started below would otherwise find an
    // empty file.
    datei.close();
    const QString geloest = QStringLiteral("2/3 3/2 4/3 7/3 1/3 0/3 6/3 5/0 8/3");
    const struct {
        QStringList argumente;
        QString teil;  // a part of the message, with its quotes
    } faelle[] = {
        {{"--bogus"}, "Unknown option \"--bogus\"."},
        {{"--loesen", "keine"}, "Unknown search \"keine\""},
        {{"--loesen", "randomsolve", "--feld", "2/3 3/2 4/3 7/3 1/x 0/3 6/3 5/0 8/3"}, "\"1/x\" at position 4"},
        {{"--loesen", "alle", "--fest", "4=x"}, "\"4=x\""},
        {{"--loesen", "randomsolve", "--seed", "9007199254740992"}, "\"9007199254740992\""},
        {{"--vergleichen", "--seed", "9007199254740991", "--wiederholungen", "2"}, "\"--seed\" 9007199254740991 with 2 repetitions"},
        {{"--erzeugen", "--schwierigkeit", "leichter"}, "Unknown difficulty \"leichter\""},
        {{"--tipp", "--feld", geloest, "--fest", "4=7/1"}, "\"--fest\" holds card 7 in orientation 1 at position 4"},
        {{"--loesen", "alle", "--karten", kaputt}, "\": not valid JSON: line 1, column 16, a string is not closed with a quotation mark."},
        {{"--loesen", "alle", "--karten", fehlt}, "Card file \"" + fehlt + "\": "},
        {{"--pdf", fehlt + "/k.pdf"}, "PDF file \"" + fehlt + "/k.pdf\" cannot be written"},
        {{"--erzeugen", "--ausgabe", fehlt + "/neu.json"}, "Card file \"" + fehlt + "/neu.json\" cannot be written"},
    };
    for (const auto& f : faelle) {
        // The language first: a fault before it is still German.
        const QStringList argumente = QStringList{"--sprache", "en"} + f.argumente;
        SCOPED_TRACE(argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf l = starte(argumente);
        EXPECT_EQ(l.code, 2);
        // The expected part holds its quotation marks, so the right kind must stand around the
        // right word. The next check looks at the rest of the message for marks of another kind.
        EXPECT_TRUE(l.fehler.contains(f.teil)) << l.fehler.toStdString();
        EXPECT_EQ(fremdeAnfuehrung(l.fehler).toStdString(), "") << l.fehler.toStdString();
    }
}

// --sprache: any call takes it, the help and the version too; a wrong value
// is refused in German, and a fault after it comes in its language.
TEST(Sprache, WahlUndAblehnungen)
{
    // The language goes with the calls that otherwise stand alone, before or after them, and does
    // not change what kind of call it is.
    EXPECT_EQ(lies({"--help", "--sprache", "en"}).Art, Art::Hilfe);
    EXPECT_EQ(lies({"-sprache=de", "--version"}).Art, Art::Version);
    EXPECT_EQ(lies({"--loesen", "alle", "--sprache", "en"}).Sprache, TSprache::Englisch);
    EXPECT_EQ(lies({"--pdf", "k.pdf", "--sprache", "de"}).Sprache, TSprache::Deutsch);
    // Not given, the language stays empty and is not set to German, so the program can tell a
    // choice from a default.
    EXPECT_FALSE(lies({"--tipp"}).Sprache);
    EXPECT_EQ(lies({"--erzeugen", "--schwierigkeit", "hard"}).Stufe, TStufe::Schwer);
    EXPECT_EQ(lies({"--erzeugen", "--schwierigkeit", "any"}).Stufe, TStufe::Beliebig);

    // The messages are whole, the line about the help included, because that line has to be in the
    // same language as the fault. In the row with "en" and then "de" the first one already counts,
    // so the refusal of the second comes in English. "EN" is refused: this value must be in lower
    // case, unlike the names of searches and grades.
    const struct {
        QStringList argumente;
        const char* fehler;  // the whole message
    } faelle[] = {
        {{"--sprache", "fr"}, "Unbekannte Sprache „fr“ nach „--sprache“; möglich sind de und en.\n„oplin --help“ zeigt alle Optionen.\n"},
        {{"--sprache", "EN"}, "Unbekannte Sprache „EN“ nach „--sprache“; möglich sind de und en.\n„oplin --help“ zeigt alle Optionen.\n"},
        {{"--sprache"}, "Nach „--sprache“ fehlt ein Wert.\n„oplin --help“ zeigt alle Optionen.\n"},
        {{"--bogus", "--sprache", "en"}, "Unbekannte Option „--bogus“.\n„oplin --help“ zeigt alle Optionen.\n"},
        {{"--sprache", "en", "--bogus"}, "Unknown option \"--bogus\".\n\"oplin --help\" shows every option.\n"},
        {{"--sprache", "en", "--sprache", "de"}, "\"--sprache\" is given more than once; each option counts only once.\n"
                                                 "\"oplin --help\" shows every option.\n"},
        {{"--sprache", "en", "--help", "--json"}, "\"--help\" stands alone, without \"--json\".\n\"oplin --help\" shows every option.\n"},
        {{"--help", "--sprache", "de", "--karten", "a.json"}, "„--help“ steht allein, ohne „--karten“.\n„oplin --help“ zeigt alle Optionen.\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        // Run as the real program, since the language chosen by one row must not be left standing
        // in the test process for the next.
        const Lauf l = starte(f.argumente);
        EXPECT_EQ(l.code, 2);
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_EQ(l.fehler, QString::fromUtf8(f.fehler));
    }

    // German on request is German as without the option.
    EXPECT_EQ(starte({"--help", "--sprache", "de"}).aus, hilfeText(false));
    // The same for a result and not just for the help: asking for the default language changes
    // nothing in the output.
    EXPECT_EQ(starte({"--tipp", "--sprache", "de"}).aus, starte({"--tipp"}).aus);
}

// The English help has every option, fits 79 columns, and its numbers and
// those of the progress line and the comparison's table have a decimal point.
TEST(Sprache, EnglischeHilfeUndZahlen)
{
    // Taken before the language is switched on the next line. After that the same call gives the
    // English text, and there would be nothing to compare with.
    const QString deutsch = hilfeText(true);
    const Englisch englisch;
    const QString hilfe = hilfeText(true);
    EXPECT_TRUE(hilfe.startsWith(QStringLiteral("Usage: oplin [options]\n")));
    // Matches the start of a line in the list of options, with or without a short form in front,
    // as in "  -h, --help". The second group is the long name, or Qt's name with its single dash.
    const QRegularExpression option(QStringLiteral("^  (-[a-z], )?(--?[a-z-]+)"), QRegularExpression::MultilineOption);
    QStringList deutscheOptionen, englischeOptionen;
    for (auto it = option.globalMatch(deutsch); it.hasNext();)
        deutscheOptionen << it.next().captured(2);
    for (auto it = option.globalMatch(hilfe); it.hasNext();)
        englischeOptionen << it.next().captured(2);
    // Compares the lists with their order, so the English help cannot leave out an option, add one
    // or put it in another place.
    EXPECT_EQ(englischeOptionen, deutscheOptionen);
    EXPECT_TRUE(deutscheOptionen.contains(QStringLiteral("--sprache")));
    EXPECT_TRUE(hilfe.contains(QStringLiteral("--sprache <LANG>")));
    for (const QString& zeile : hilfe.split(QLatin1Char('\n')))
        EXPECT_LE(zeile.size(), 79) << zeile.toStdString();
    EXPECT_EQ(deutschesWort(hilfe), QString());

    // A state of progress made by hand, so that the numbers in the line are known. Index 3 is
    // randomsolve, and 1 500 000 microseconds must be shown as 1.5 s.
    TSuchmaschine::TFortschritt f{};
    f.Suche = 3;
    f.Schritte = 12345678;
    f.ProSekunde = 24690000;
    f.Beste = 30;
    f.Mikrosekunden = 1500000;
    EXPECT_EQ(fortschrittText(f), QStringLiteral("randomsolve: 12,345,678 steps, 24,690,000/s, best Tabelpoints 30, 1.5 s"));

    // A finished run made by hand with numbers that need both marks, the comma for thousands and
    // the point for decimals. The speed is worked out from it: 1234567 steps in 12300 microseconds
    // are 1234567 / 0.0123, which rounds to 100 371 301 steps per second.
    TVergleichslauf lauf;
    lauf.Art = 0;
    lauf.Nummer = 1;
    lauf.Ausgang = TAusgang::Geloest;
    lauf.Schritte = 1234567;
    lauf.Mikrosekunden = 12300;
    lauf.Beste = 36;
    const std::vector<QStringList> tabelle = vergleichTabelle({lauf});
    // The headings are made when the function is called, so they follow the language set above.
    EXPECT_EQ(vergleichSpalten(), (QStringList{"Search", "Outcome", "Steps", "Time", "Steps/s", "best Tabelpoints"}));
    EXPECT_EQ(tabelle.front(), (QStringList{"Bruteforce", "solved", "1,234,567", "12.3 ms", "100,371,301", "36"}));
    // The files keep their German words whatever the language.
    EXPECT_TRUE(vergleichCsv({lauf}).contains(QStringLiteral(",gelöst,")));
}

namespace {

// Where no platform plugin can start, Qt would print its own English text
// and abort with a core dump: every such start ends with 2 and the
// program's message in the language chosen, naming what was tried.
TEST(Programm, JederStartEndetMitEinemWort)
{
    // Stands in for the folder in which a Wayland socket would lie. It is empty, so the socket
    // named in the row cannot be reached, whatever runs on the machine.
    QTemporaryDir laufzeit;  // no Wayland socket in it
    const struct {
        QStringList argumente;
        QStringList umgebung;
        // What the program says it tried: a platform with its display or socket, or the name of a
        // platform it cannot start. It helps to tell a wrong setting from a missing session.
        const char* versucht;  // in German
        const char* name;      // what English names too
    } faelle[] = {
        {{}, {"DISPLAY=127.0.0.1:57"}, "xcb mit der Anzeige „127.0.0.1:57“", "127.0.0.1:57"},
        {{}, {"DISPLAY=localhost:10.0"}, "xcb mit der Anzeige „localhost:10.0“", "localhost:10.0"},  // a dead ssh -X
        {{}, {"WAYLAND_DISPLAY=wayland-9", "XDG_RUNTIME_DIR=" + laufzeit.path()}, "wayland mit dem Socket „wayland-9“", "wayland-9"},
        {{}, {"QT_QPA_PLATFORM=bogus"}, "die Plattform „bogus“", "bogus"},
        {{"-platform", "bogus"}, {}, "die Plattform „bogus“", "bogus"},
        {{}, {"QT_QPA_PLATFORM=eglfs"}, "die Plattform „eglfs“", "eglfs"},
    };
    for (const auto& f : faelle)
        for (const bool englisch : {false, true}) {
            // The option is added for the second round alone; in the first the program must speak
            // German without being asked.
            const QStringList argumente = f.argumente + (englisch ? QStringList{"--sprache", "en"} : QStringList{});
            SCOPED_TRACE((argumente + f.umgebung).join(QLatin1Char(' ')).toStdString());
            const Lauf l = starte(argumente, {}, f.umgebung);  // a crash fails there
            EXPECT_EQ(l.code, 2);
            EXPECT_TRUE(l.aus.isEmpty());
            if (englisch) {
                EXPECT_TRUE(l.fehler.startsWith(QStringLiteral("The window needs a graphical session"))) << l.fehler.toStdString();
                // The English message is checked for the name alone, as the words around it differ
                // from the German ones in the table.
                EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.name))) << l.fehler.toStdString();
                EXPECT_EQ(deutschesWort(l.fehler), QString()) << l.fehler.toStdString();
            } else {
                EXPECT_TRUE(l.fehler.startsWith(QStringLiteral("Das Fenster braucht eine grafische Sitzung"))) << l.fehler.toStdString();
                EXPECT_TRUE(l.fehler.contains(QStringLiteral("(versucht: "))) << l.fehler.toStdString();
                EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.versucht))) << l.fehler.toStdString();
                EXPECT_TRUE(l.fehler.endsWith(hilfezeile() + QLatin1Char('\n')));
            }
        }
}

// A closed standard output or input is named as such, with exit 2; nothing
// the program opens takes its place.
TEST(Programm, GeschlosseneStandardkanaele)
{
    // The reason must be the closed channel and not a full disk, so the text differs from the one
    // in VolleAusgabeIstEinFehler.
    const QString ausgabe = QStringLiteral("Die Ausgabe ließ sich nicht schreiben (die Standardausgabe ist geschlossen).\n");
    const struct {
        QStringList argumente;
        // The descriptor that the child closes before the program starts. POSIX gives a newly
        // opened file the lowest free number, so without care the next file the program opens
        // would become its standard output or input.
        int kanal;
        QString fehler;
    } faelle[] = {
        {{"--loesen", "alle"}, STDOUT_FILENO, ausgabe},
        {{"--help"}, STDOUT_FILENO, ausgabe},
        {{"--tipp", "--json"}, STDOUT_FILENO, ausgabe},
        {{"--erzeugen", "--seed", "1", "--ausgabe", "-"}, STDOUT_FILENO,
         QStringLiteral("Kartendatei „Standardausgabe“ kann nicht geschrieben werden (die Standardausgabe ist geschlossen).")},
        {{"--loesen", "bruteforce", "--karten", "-"}, STDIN_FILENO,
         QStringLiteral("Kartendatei „Standardeingabe“: kann nicht gelesen werden (die Standardeingabe ist geschlossen).\n")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        QProcess p;
        const int kanal = f.kanal;
        // The modifier runs in the child after Qt has connected its channels and before the
        // program is loaded. The close therefore hits the child's own descriptor, and the test
        // keeps its channels. The number is captured by value, as a copy of the row's field.
        p.setChildProcessModifier([kanal] { close(kanal); });
        p.start(QStringLiteral(OPLIN_PROGRAMM), f.argumente);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        // Standard error stays open in all rows, so the message can still be read there.
        EXPECT_TRUE(fehler.contains(f.fehler)) << fehler.toStdString();
    }
}

// What a save may replace, from the command line: "-" and /dev/stdout are
// standard output, a named pipe gets the set as its reader reads, a folder
// is refused, /dev/full says why; none of them becomes a file.
TEST(Programm, SpeichernErsetztNurDateien)
{
    // Tells the type of a path, or 0 if there is nothing. lstat() does not follow a symbolic link,
    // so a link put in place of a pipe or a device would be noticed as a change.
    const auto art = [](const QString& pfad) -> mode_t {
        struct stat info {};
        return lstat(QFile::encodeName(pfad).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    };
    for (const char* ziel : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(ziel);
        // The document itself goes to standard output here, so the message about it has to move to
        // standard error. Mixed into the output it would spoil the PDF.
        const Lauf pdf = starte({"--pdf", ziel});
        EXPECT_EQ(pdf.code, 0) << pdf.fehler.toStdString();
        EXPECT_TRUE(pdf.aus.startsWith(QStringLiteral("%PDF-")));
        // "-" is named in words as the standard output, while a path is quoted as it was typed.
        EXPECT_EQ(pdf.fehler, QStringLiteral("PDF gespeichert in „%1“.\n")
                                  .arg(*ziel == '-' ? QStringLiteral("Standardausgabe") : QString::fromLatin1(ziel)));
    }
    const Lauf satz = starte({"--erzeugen", "--seed", "1", "--leise"});
    const Lauf strich = starte({"--erzeugen", "--seed", "1", "--leise", "--ausgabe", "-"});
    EXPECT_EQ(strich.code, 0);
    // "-" must give the same bytes as leaving --ausgabe out.
    EXPECT_EQ(strich.aus, satz.aus);

    QTemporaryDir ordner;
    const QString rohr = ordner.filePath(QStringLiteral("rohr"));
    // The pipe has to be still a pipe after the save. A program that writes a new file and renames
    // it over the target would replace it, and the reader would wait in vain.
    ASSERT_EQ(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    // Without O_NONBLOCK this call would wait for a writer, which is started by this same test and
    // so would never come. With a reader in place the program can open the pipe and write at once.
    const int leser = open(QFile::encodeName(rohr).constData(), O_RDONLY | O_NONBLOCK);  // there before the writer
    ASSERT_GE(leser, 0);
    const Lauf insRohr = starte({"--erzeugen", "--seed", "1", "--leise", "--ausgabe", rohr});
    EXPECT_EQ(insRohr.code, 0) << insRohr.fehler.toStdString();
    char puffer[4096];
    // The program has ended by now, and what it wrote waits in the pipe because the reader was
    // open the whole time. One read fetches the set, provided it fits into the 4096 bytes.
    const ssize_t gelesen = read(leser, puffer, sizeof puffer);
    close(leser);
    // An error or an empty pipe gives -1 or 0 and is turned into an empty text, which then fails
    // the comparison instead of reading with a negative length.
    EXPECT_EQ(QString::fromUtf8(puffer, gelesen > 0 ? gelesen : 0), satz.aus);
    EXPECT_EQ(art(rohr), static_cast<mode_t>(S_IFIFO));

    const Lauf insOrdner = starte({"--erzeugen", "--seed", "1", "--ausgabe", ordner.path()});
    EXPECT_EQ(insOrdner.code, 2);
    EXPECT_TRUE(insOrdner.fehler.contains(QStringLiteral("(das ist ein Ordner)"))) << insOrdner.fehler.toStdString();
    // The refusal must leave the folder a folder, with nothing put in its place.
    EXPECT_EQ(art(ordner.path()), static_cast<mode_t>(S_IFDIR));
    // Asks for the type and not just for a name, so that a plain file called like the device does
    // not lead to the check.
    if (art(QStringLiteral("/dev/full")) == S_IFCHR) {
        const Lauf voll = starte({"--pdf", "/dev/full"});
        EXPECT_EQ(voll.code, 2);
        EXPECT_TRUE(voll.fehler.contains(QStringLiteral("(auf dem Datenträger ist kein Platz mehr)"))) << voll.fehler.toStdString();
        EXPECT_FALSE(voll.aus.contains(QStringLiteral("gespeichert")));
        // The device has to be there after the failed save as well; the attempt must not have
        // replaced or removed it.
        EXPECT_EQ(art(QStringLiteral("/dev/full")), static_cast<mode_t>(S_IFCHR));
    }
}

// File names are bytes: a name that is no UTF-8 is opened and created
// exactly as given, and messages write its odd bytes readably as \xNN.
TEST(Programm, NamenSindBytes)
{
    QTemporaryDir ordner;
    // The folder as bytes, to which names that are no UTF-8 can be joined. Taken through QString,
    // such a name would not come back unchanged.
    const QByteArray ort = QFile::encodeName(ordner.path()) + '/';
    QFile quelle(mitgeliefert("zweiter.json"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray satz = quelle.readAll();
    // The byte 0xE4 is an umlaut in Latin-1, but followed by a plain letter it is no valid UTF-8.
    // The file is made with the system call, which takes the bytes as they are. O_EXCL makes sure
    // that it is new.
    const int karten = open((ort + "k\xe4rten.json").constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(karten, 0);
    ASSERT_EQ(write(karten, satz.constData(), static_cast<size_t>(satz.size())), satz.size());
    close(karten);
    // Through the shell, which hands the program the bytes of printf; QProcess would pass UTF-8.
    const auto shell = [&](const QString& befehl) {
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        // In "sh -c" the word after the command becomes $0, so the program's path needs no quoting
        // inside the command. exec puts the program in the place of the shell, and the exit code
        // read afterwards is its own.
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + befehl, QStringLiteral(OPLIN_PROGRAMM)});
        EXPECT_TRUE(p.waitForFinished(120000));
        return Lauf{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    // printf turns \344, octal for 228 or 0xE4, into the single byte that the file name above
    // holds.
    const Lauf gelesen = shell(QStringLiteral("--loesen bruteforce --karten \"$(printf 'k\\344rten.json')\""));
    EXPECT_EQ(gelesen.code, 0) << gelesen.fehler.toStdString();
    // The odd byte is shown as the four characters \xe4, so the output itself stays valid UTF-8
    // and the name can still be recognised.
    EXPECT_TRUE(gelesen.aus.startsWith(QStringLiteral("Karten: k\\xe4rten.json\n"))) << gelesen.aus.toStdString();
    // A name with such a byte that does not exist: the fault must quote it in the same readable
    // form.
    const Lauf fehlt = shell(QStringLiteral("--loesen bruteforce --karten \"$(printf 'f\\344hlt.json')\""));
    EXPECT_EQ(fehlt.code, 2);
    EXPECT_TRUE(fehlt.fehler.startsWith(QStringLiteral("Kartendatei „f\\xe4hlt.json“: kann nicht gelesen werden (die Datei oder der Ordner existiert nicht).")))
        << fehlt.fehler.toStdString();

    // Written twice: created, then replaced, always under its own name.
    const Lauf erzeugt = starte({"--erzeugen", "--seed", "1", "--leise"});
    // The first round creates the file, the second has to replace it. If the name were changed on
    // the way, a further entry would appear in the folder and fail the comparison below.
    for (int mal = 0; mal < 2; ++mal) {
        const Lauf geschrieben = shell(QStringLiteral("--erzeugen --seed 1 --leise --ausgabe \"$(printf '\\344.json')\""));
        EXPECT_EQ(geschrieben.code, 0) << geschrieben.fehler.toStdString();
    }
    std::set<QByteArray> namen;
    DIR* d = opendir(ort.constData());
    ASSERT_NE(d, nullptr);
    // The folder is read with the system's functions, which give the names as bytes. The set also
    // shows that no temporary file was left behind, since it must hold exactly these four entries.
    while (const dirent* e = readdir(d))
        namen.insert(QByteArray(e->d_name));
    closedir(d);
    EXPECT_EQ(namen, (std::set<QByteArray>{".", "..", "k\xe4rten.json", "\xe4.json"}));
    const int lesen = open((ort + "\xe4.json").constData(), O_RDONLY);
    ASSERT_GE(lesen, 0);
    char puffer[4096];
    const ssize_t n = read(lesen, puffer, sizeof puffer);
    close(lesen);
    // The file must hold what the same seed gives on standard output, so the odd name has not cost
    // any content.
    EXPECT_EQ(QString::fromUtf8(puffer, n > 0 ? n : 0), erzeugt.aus);
}

// The manual pages, in the source tree.
QString handbuch(const char* name)
{
    // Reads a file of the package folder beside the assets, the changelog and the AppStream file
    // included, not just the manual pages. The path is fixed when the tests are built.
    QFile f(QStringLiteral(OPLIN_ASSETS "/../paket/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// The options a text names, "\-\-karten" of a manual page as "--karten";
// --sprache goes with every call and is left out.
QString optionenIn(QString text)
{
    // A manual page writes a dash as "\-"; with the backslash gone, pages and help can be searched
    // with one pattern.
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    std::set<QString> namen;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const QRegularExpressionMatch& m : option.globalMatch(text))
        namen.insert(m.captured());
    // The help says once that this option goes with every call, while a page may list it
    // differently, so it would make equal calls look different.
    namen.erase(QStringLiteral("--sprache"));
    // The set has sorted the names and dropped the repeated ones. Two calls with the same options
    // in another order thus give the same string and can be compared as a whole.
    return QStringList(namen.begin(), namen.end()).join(QLatin1Char(' '));
}

// Each call with its options: in the help the lines of "Aufrufe:", made from
// the table the command line checks the options with; in the manual pages
// the calls of the synopsis.
TEST(Handbuch, AufrufeWieInDerHilfe)
{
    const QString hilfe = hilfeText(false);
    // The two headings enclose the part to read; outside it the help names the options again in
    // their list, which does not belong to a single call.
    const qsizetype anfang = hilfe.indexOf(QStringLiteral("\nAufrufe:\n")), ende = hilfe.indexOf(QStringLiteral("\nOptionen:\n"));
    ASSERT_GE(anfang, 0);
    ASSERT_GT(ende, anfang);
    QStringList ausDerHilfe;
    // Splitting at the start of a call leaves the heading as the first piece, which mid(1) drops.
    // The last piece runs on into the sentence "Jeder Aufruf", which is cut off so that options
    // named there are not counted with the last call.
    for (const QString& aufruf : hilfe.mid(anfang, ende - anfang).split(QStringLiteral("\n  oplin")).mid(1))
        ausDerHilfe << optionenIn(aufruf.section(QStringLiteral("\nJeder Aufruf"), 0, 0));
    // The pages may list the calls in an order of their own, so both lists are sorted before they
    // are compared.
    ausDerHilfe.sort();
    // Guards against a changed layout: if the splitting found nothing, two empty lists would
    // agree. A new call has to be counted here.
    EXPECT_EQ(ausDerHilfe.size(), 9);
    for (const char* seite : {"oplin.1", "oplin.en.1"}) {
        SCOPED_TRACE(seite);
        const QString text = handbuch(seite);
        // In the page a call starts with the macro .SY, and the synopsis ends at the next section
        // heading after the first one.
        const qsizetype von = text.indexOf(QStringLiteral("\n.SY oplin")), bis = text.indexOf(QStringLiteral("\n.SH "), von);
        ASSERT_GE(von, 0);
        QStringList ausDemHandbuch;
        for (const QString& aufruf : text.mid(von, bis - von).split(QStringLiteral("\n.SY oplin")).mid(1))
            ausDemHandbuch << optionenIn(aufruf);
        ausDemHandbuch.sort();
        // Joined with line breaks, a failure shows the two lists as blocks in which the call that
        // differs can be seen.
        EXPECT_EQ(ausDemHandbuch.join(QLatin1Char('\n')).toStdString(), ausDerHilfe.join(QLatin1Char('\n')).toStdString());
    }
}

// Every option of Qt that --help-all lists is named in both manual pages.
TEST(Handbuch, JedeQtOptionBeimNamen)
{
    const QString alles = hilfeText(true);
    // Cuts off the program's own options, so that the pattern below meets Qt's part alone.
    const QString qt = alles.mid(alles.indexOf(QStringLiteral("Optionen von Qt für das Fenster:")));
    // One dash and then a letter: the second dash of an option such as "--karten" does not fit the
    // pattern.
    static const QRegularExpression option(QStringLiteral("\n  -([a-z]+)"));
    int zahl = 0;
    for (const char* seite : {"oplin.1", "oplin.en.1"}) {
        const QString text = handbuch(seite);
        for (const QRegularExpressionMatch& m : option.globalMatch(qt)) {
            ++zahl;
            // Looked for with the backslash before the dash, as the pages write it.
            EXPECT_TRUE(text.contains(QStringLiteral("\\-") + m.captured(1))) << seite << ": -" << m.captured(1).toStdString();
        }
    }
    // The 14 options are counted once for each of the two pages. Without this sum the test would
    // pass if the heading or the pattern no longer fitted and the loop had nothing to check.
    EXPECT_EQ(zahl, 2 * 14);
}

// One version: the program's, in the manual pages, AppStream and the changelog.
TEST(Handbuch, EineVersionUeberall)
{
    const QString version = QLatin1String(Programmversion);
    // Fixed here on purpose beside the constant: a new version has to be entered in this line, in
    // the two outputs of --version above and in the files checked below.
    EXPECT_EQ(version, QStringLiteral("1.0.0"));
    for (const char* seite : {"oplin.1", "oplin.en.1"})
        EXPECT_TRUE(handbuch(seite).contains(QStringLiteral("\" \"oplin %1\" \"").arg(version))) << seite;
    // The pattern starts at the opening of the list of releases, so the version has to be that of
    // its first entry and not of an older one.
    const QString appstream = handbuch("oplin.metainfo.xml");
    EXPECT_TRUE(appstream.contains(QStringLiteral("<releases>\n    <release version=\"%1\" ").arg(version)));  // the newest first
    // In the changelog the newest entry stands at the very top, so the file must begin with the
    // name and this version.
    EXPECT_TRUE(handbuch("changelog").startsWith(QStringLiteral("oplin (%1) ").arg(version)));
}

}  // namespace
