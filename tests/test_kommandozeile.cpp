// Tests of the command line: reading the options, the search run without a
// window with its output and exit codes, and the program itself started
// with --version, --help, a bad option and --loesen.
#include "kartenhilfen.h"
#include "mKommandozeile.h"
#include "referenz.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

using Art = TAufruf::TArt;

TAufruf lies(QStringList argumente)
{
    argumente.prepend(QStringLiteral("oplin"));
    return auswerten(argumente);
}

TEST(Kommandozeile, OptionenUndIhreFehler)
{
    const struct {
        QStringList argumente;
        Art art;
        const char* fehler;  // a part of the fault, for Fehler
    } faelle[] = {
        {{}, Art::Fenster, ""},
        {{"--karten", "satz.json"}, Art::Fenster, ""},
        {{"--help"}, Art::Hilfe, ""},
        {{"-v"}, Art::Version, ""},
        {{"--loesen", "bruteforce"}, Art::Loesen, ""},
        {{"--loesen", "randomsolve", "--ziel", "12", "--seed", "0"}, Art::Loesen, ""},
        {{"--ziel", "30"}, Art::Fehler, "--ziel gilt nur zusammen mit --loesen."},
        {{"--seed", "3"}, Art::Fehler, "--seed gilt nur zusammen mit --loesen."},
        {{"--loesen", "randomsolve", "--ziel", "11"}, Art::Fehler, "--ziel muss eine ganze Zahl von 12 bis 36 sein, nicht „11“."},
        {{"--loesen", "randomsolve", "--ziel", "37"}, Art::Fehler, "von 12 bis 36"},
        {{"--loesen", "randomsolve", "--ziel", "dreißig"}, Art::Fehler, "von 12 bis 36"},
        {{"--loesen", "randomsolve", "--seed", "-1"}, Art::Fehler, "--seed muss eine ganze Zahl ab 0 sein"},
        {{"--loesen"}, Art::Fehler, "--loesen"},
        {{"--gibtsnicht"}, Art::Fehler, "gibtsnicht"},
        {{"datei.json"}, Art::Fehler, "Unerwartetes Argument „datei.json“."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const TAufruf a = lies(f.argumente);
        EXPECT_EQ(a.Art, f.art);
        if (f.art == Art::Fehler) {
            EXPECT_TRUE(a.Text.contains(QString::fromUtf8(f.fehler))) << a.Text.toStdString();
        }
    }
    const TAufruf a = lies({"--loesen", "Randomswitchsolve", "--karten", "k.json", "--ziel", "30", "--drehen",
                            "autoturn", "--seed", "18446744073709551615"});
    EXPECT_EQ(a.Loesen, QStringLiteral("Randomswitchsolve"));
    EXPECT_EQ(a.Karten, QStringLiteral("k.json"));
    EXPECT_EQ(a.Ziel, 30);
    EXPECT_EQ(a.Drehen, QStringLiteral("autoturn"));
    EXPECT_EQ(a.Seed, std::optional<uint64_t>(18446744073709551615ull));
    EXPECT_EQ(lies({"--loesen", "bruteforce"}).Ziel, 36);
}

struct Lauf {
    int code;
    QString aus, fehler;
};

Lauf loese(QStringList argumente)
{
    Lauf l;
    QTextStream aus(&l.aus), fehler(&l.fehler);
    l.code = loesen(lies(argumente), aus, fehler, false);
    return l;
}

// The output without the lines that carry the elapsed time.
QString ohneZeit(const QString& ausgabe)
{
    QStringList zeilen = ausgabe.split(QLatin1Char('\n'));
    zeilen.removeIf([](const QString& z) { return z.contains(QStringLiteral("Zeit")); });
    return zeilen.join(QLatin1Char('\n'));
}

using Loesen = KartensatzTest;

TEST_F(Loesen, ExitcodesUndMeldungen)
{
    const QString unloesbar = mitgeliefert("unloesbar.json");
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.json"));
    const struct {
        QStringList argumente;
        int code;
        const char* aus;     // a part of the output
        const char* fehler;  // a part of the fault
    } faelle[] = {
        {{"--loesen", "backtracking"}, 0, "Tabelpoints: 36 (Ziel 36)\n", ""},
        {{"--loesen", "rekursives Backtracking"}, 0, "Suche: rekursives Backtracking\n", ""},
        {{"--loesen", "BACKTRACKING", "--karten", unloesbar}, 1, " s\nKeine Lösung gefunden.\n", ""},
        {{"--loesen", "randomsolve", "--ziel", "12"}, 0, "Tabelpoints: 16 (Ziel 12)\nZeit: 0,", ""},
        {{"--loesen", "randomsolve", "--ziel", "12"}, 0, "Schritte: 0\n", ""},
        {{"--loesen", "randomswitchsolve", "--ziel", "14", "--drehen", "Autoturn"}, 0, "Schritte: 0\n", ""},
        {{"--loesen", "tiefensuche"}, 2, "", "Unbekannte Suche „tiefensuche“"},
        {{"--loesen", "randomswitchsolve", "--drehen", "zufall"}, 2, "", "Unbekannter Drehalgorithmus „zufall“"},
        {{"--loesen", "bruteforce", "--karten", fehlt}, 2, "", "kann nicht gelesen werden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const Lauf l = loese(f.argumente);
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        EXPECT_TRUE(l.aus.contains(QString::fromUtf8(f.aus))) << l.aus.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.fehler))) << l.fehler.toStdString();
        EXPECT_EQ(l.aus.isEmpty(), f.code == 2);
    }
}

TEST_F(Loesen, BruteforceLoestDenZweitenSatz)
{
    const QString datei = mitgeliefert("zweiter.json");
    const Lauf l = loese({"--loesen", "bruteforce", "--karten", datei});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(ohneZeit(l.aus), QStringLiteral("Starte Algorithmus...\n"
                                              "Karten: %1\n"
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
                                              "Aufstellungen: 35\n")
                                   .arg(datei));
}

TEST_F(Loesen, GleicherSeedGleicherLauf)
{
    for (const char* suche : {"randomsolve", "randomswitchsolve"}) {
        SCOPED_TRACE(suche);
        const QStringList argumente = {"--loesen", suche, "--ziel", "24", "--seed", "42", "--drehen", "autoturn"};
        const Lauf erster = loese(argumente);
        const Lauf zweiter = loese(argumente);
        EXPECT_EQ(ohneZeit(erster.aus), ohneZeit(zweiter.aus));
        EXPECT_NE(ohneZeit(erster.aus), ohneZeit(loese({"--loesen", suche, "--ziel", "24", "--seed", "43"}).aus));
    }
}

// How many arrangements the brute force lays out up to this one: it places
// the numbers 1 to 8 in turn, each on the free positions in increasing
// order, and card 0 takes the last free one; every free position below the
// one that number L takes stands for (9 - L)! arrangements before it.
int64_t aufstellungenBis(const std::array<int, 9>& karten)
{
    std::array<bool, 9> frei;
    frei.fill(true);
    int64_t vorher = 0;
    for (int L = 1; L <= 8; ++L) {
        const int pos = static_cast<int>(std::find(karten.begin(), karten.end(), L) - karten.begin());
        int64_t fakultaet = 1;
        for (int f = 2; f <= 9 - L; ++f)
            fakultaet *= f;
        vorher += std::count(frei.begin(), frei.begin() + pos, true) * fakultaet;
        frei[pos] = false;
    }
    return vorher + 1;
}

// The counts the runs print, each from an independent source: the visiting
// order of the brute force up to the first arrangement that has a solution,
// and the plain model's backtracking.
TEST_F(Loesen, ZaehltAufstellungenUndGepruefteLagen)
{
    const int64_t aufstellungen = aufstellungenBis({2, 3, 4, 7, 1, 0, 6, 5, 8});
    EXPECT_EQ(aufstellungen, 4 * 40320 + 3 * 24 + 2 * 6 + 1 + 1);
    const Lauf brute = loese({"--loesen", "bruteforce"});
    EXPECT_EQ(brute.code, 0);
    EXPECT_TRUE(brute.aus.contains(QStringLiteral("Tabelpoints: 36 (Ziel 36)\n"))) << brute.aus.toStdString();
    EXPECT_TRUE(brute.aus.endsWith(QStringLiteral("Aufstellungen: %1\n").arg(aufstellungen))) << brute.aus.toStdString();

    for (const char* satz : {"standard.json", "zweiter.json", "unloesbar.json"}) {
        SCOPED_TRACE(satz);
        referenz::Modell m(satzAus(satz));
        const bool geloest = m.backtracking();
        const Lauf l = loese({"--loesen", "backtracking", "--karten", mitgeliefert(satz)});
        EXPECT_EQ(l.code, geloest ? 0 : 1);
        EXPECT_TRUE(l.aus.contains(QStringLiteral("Tabelpoints: %1 (Ziel 36)\n").arg(m.exakt()))) << l.aus.toStdString();
        EXPECT_TRUE(l.aus.endsWith(QStringLiteral("Geprüfte Lagen: %1\n").arg(m.versuche))) << l.aus.toStdString();
    }
}

// Goes through all 9! arrangements.
TEST_F(Loesen, BruteforceOhneLoesung)
{
    const Lauf l = loese({"--loesen", "bruteforce", "--karten", mitgeliefert("unloesbar.json")});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(l.aus.contains(QStringLiteral("Keine Lösung gefunden.\n")));
    EXPECT_TRUE(l.aus.contains(QStringLiteral("Aufstellungen: 362880\n")));
}

// The program itself, without a display and without a platform chosen.
Lauf starte(const QStringList& argumente, const QByteArray& eingabe = {})
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(OPLIN_PROGRAMM), argumente);
    p.write(eingabe);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Programm, VersionHilfeFehlerUndLoesen)
{
    const Lauf version = starte({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.aus, QStringLiteral("Oplin Puzzle 0.1.0.1\n"));

    const Lauf hilfe = starte({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    for (const char* teil : {"Aufruf: ", "[Optionen]", "Optionen:", "Zeigt diese Hilfe.", "Zeigt die Version.",
                             "--karten <DATEI>", "--loesen <NAME>", "--ziel <N>", "--drehen <ART>", "--seed <N>"})
        EXPECT_TRUE(hilfe.aus.contains(QString::fromUtf8(teil))) << teil;

    const Lauf fehler = starte({"--ziel"});
    EXPECT_EQ(fehler.code, 2);
    EXPECT_TRUE(fehler.aus.isEmpty());
    EXPECT_TRUE(fehler.fehler.contains(QStringLiteral("Nach „--ziel“ fehlt ein Wert."))) << fehler.fehler.toStdString();

    const Lauf loesen = starte({"--loesen", "backtracking"});
    EXPECT_EQ(loesen.code, 0) << loesen.fehler.toStdString();
    EXPECT_TRUE(loesen.aus.contains(QStringLiteral("| 2K 4/1 0F | 0K 3/0 1F | 1K 2/1 1F |\n"))) << loesen.aus.toStdString();
}

// "--karten -" reads the set from a pipe and solves it as from the file.
TEST(Programm, KartenAusDerStandardeingabe)
{
    const QString datei = mitgeliefert("zweiter.json");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Lauf ausDatei = starte({"--loesen", "bruteforce", "--karten", datei});
    const Lauf ausRohr = starte({"--loesen", "bruteforce", "--karten", "-"}, f.readAll());
    EXPECT_EQ(ausRohr.code, 0) << ausRohr.fehler.toStdString();
    EXPECT_TRUE(ausRohr.aus.contains(QStringLiteral("Tabelpoints: 36 (Ziel 36)\n"))) << ausRohr.aus.toStdString();
    EXPECT_EQ(ohneZeit(ausRohr.aus).replace(QStringLiteral("Karten: Standardeingabe\n"), QStringLiteral("Karten: %1\n").arg(datei)),
              ohneZeit(ausDatei.aus));

    const Lauf leer = starte({"--loesen", "bruteforce", "--karten", "-"}, "[]");
    EXPECT_EQ(leer.code, 2);
    EXPECT_TRUE(leer.fehler.contains(QStringLiteral("Kartendatei „Standardeingabe“: erwartet wird ein Objekt")))
        << leer.fehler.toStdString();
}

}  // namespace
