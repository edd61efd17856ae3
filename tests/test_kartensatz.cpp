// Tests of card sets: the shipped files, faulty files of every kind, loading
// and going back to the built-in cards in the window, and the searches on
// another set and on one without a solution.
#include "hilfen.h"
#include "kartenhilfen.h"
#include "referenz.h"
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <thread>

namespace {

using Belegung = std::array<std::pair<int, int>, 9>;

Belegung belegung(const TSpielfeld& feld)
{
    Belegung b;
    for (int p = 0; p < 9; ++p)
        b[p] = {feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
    return b;
}

// The edges of the card at each position, turned back to orientation 0.
TKartensatz kantenImFeld(const TSpielfeld& feld)
{
    TKartensatz satz;
    for (int p = 0; p < 9; ++p) {
        const TKarte& k = *feld.getKarte(p);
        for (int s = 0; s < 4; ++s) {
            const TKante* kante = k.getKante((s + k.getDrehung()) % 4);
            satz.Karten[k.getNummer()][s] = {kante->getFigur(), kante->getHaelfte()};
        }
    }
    return satz;
}

QString letzteZeile(const TOplin& o) { return o.lbLog->item(o.lbLog->count() - 1)->text(); }

QStringList logzeilen(const TOplin& o)
{
    QStringList zeilen;
    for (int i = 0; i < o.lbLog->count(); ++i)
        zeilen << o.lbLog->item(i)->text();
    return zeilen;
}

using Kartensatz = KartensatzTest;

TEST_F(Kartensatz, MitgelieferterStandardIstDieEingebauteTabelle)
{
    EXPECT_TRUE(satzAus("standard.json") == TKartensatz::standard());
    TOplin o;  // a new window's field starts with it
    EXPECT_TRUE(o.Spielfeld->Kartensatz == TKartensatz::standard());
}

// Two touching sides fit when they show one figure with opposite halves, so
// in a solved field the 24 inner sides hold, for every figure, as many heads
// as feet: the 12 contacts need sum over the figures of min(heads, feet) >= 12.
// The set without a solution has one card too few for that on each count.
TEST_F(Kartensatz, SatzOhneLoesungHatZuWenigeKopfFussPaare)
{
    const TKartensatz satz = satzAus("unloesbar.json");
    std::array<int, 4> koepfe{}, fuesse{};
    for (const auto& karte : satz.Karten)
        for (const TKantenbild& k : karte)
            ++(k.Haelfte == 1 ? koepfe : fuesse)[k.Figur];
    int paare = 0;
    for (int f = 0; f < 4; ++f)
        paare += std::min(koepfe[f], fuesse[f]);
    EXPECT_EQ(paare, 11);
}

// Nine good cards, with side 1 (top) of card 4 replaced by kante.
QByteArray mitKante(const QByteArray& kante)
{
    QByteArrayList karten;
    for (int k = 0; k < 9; ++k)
        karten << (k == 4 ? "[[0, \"Kopf\"], " + kante + ", [1, \"Fuss\"], [2, \"Kopf\"]]"
                          : QByteArray("[[0, \"Kopf\"], [3, \"Fuss\"], [1, \"Fuss\"], [2, \"Kopf\"]]"));
    return "{\"karten\": [" + karten.join(", ") + "]}";
}

TEST_F(Kartensatz, FehlerhafteDateienAendernNichtsUndNennenDieStelle)
{
    const struct {
        const char* name;
        QByteArray inhalt;  // empty: the file does not exist
        const char* meldung;
    } faelle[] = {
        {"fehlt.json", {}, "kann nicht gelesen werden"},
        {"kein.json", "{\"karten\": [", "kein gültiges JSON"},
        {"liste.json", "[1, 2]", "erwartet wird ein Objekt"},
        {"ohne.json", "{\"karte\": []}", "erwartet wird ein Objekt"},
        {"acht.json", "{\"karten\": [[], [], [], [], [], [], [], []]}", "8 Karten statt 9"},
        {"zehn.json", "{\"karten\": [[], [], [], [], [], [], [], [], [], []]}", "10 Karten statt 9"},
        {"karte.json", "{\"karten\": [7, [], [], [], [], [], [], [], []]}",
         "Karte 0: erwartet wird eine Liste von 4 Seiten, gefunden keine Liste"},
        {"drei.json", "{\"karten\": [[[0, \"Kopf\"], [0, \"Kopf\"], [0, \"Kopf\"]], [], [], [], [], [], [], [], []]}",
         "Karte 0: erwartet wird eine Liste von 4 Seiten, gefunden 3 Seiten"},
        {"kante.json", mitKante("[2]"), "Karte 4, Seite 1 (oben): erwartet wird [Figur, \"Kopf\" oder \"Fuss\"]"},
        {"vier.json", mitKante("[4, \"Kopf\"]"), "Karte 4, Seite 1 (oben): die Figur 4 liegt nicht zwischen 0 und 3"},
        {"minus.json", mitKante("[-1, \"Fuss\"]"), "Karte 4, Seite 1 (oben): die Figur -1 liegt nicht zwischen 0 und 3"},
        {"halb.json", mitKante("[1.5, \"Kopf\"]"), "Karte 4, Seite 1 (oben): die Figur muss eine ganze Zahl von 0 bis 3 sein"},
        {"text.json", mitKante("[\"1\", \"Kopf\"]"), "Karte 4, Seite 1 (oben): die Figur muss eine ganze Zahl von 0 bis 3 sein"},
        {"bauch.json", mitKante("[1, \"Bauch\"]"), "Karte 4, Seite 1 (oben): die Hälfte muss \"Kopf\" oder \"Fuss\" sein"},
        {"eins.json", mitKante("[1, 1]"), "Karte 4, Seite 1 (oben): die Hälfte muss \"Kopf\" oder \"Fuss\" sein"},
    };
    // The cards around the faulty edge are good.
    QString fehler;
    ASSERT_TRUE(TKartensatz::laden(datei(QStringLiteral("gut.json"), mitKante("[3, \"Kopf\"]")), fehler))
        << fehler.toStdString();

    TOplin o;
    o.Spielfeld->mischen();
    o.Spielfeld->drawfield();
    o.merken(7);
    const Belegung vorher = belegung(*o.Spielfeld);
    const auto verlauf = o.Verlauf;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString name = QString::fromLatin1(f.name);
        const QString pfad = f.inhalt.isEmpty() ? ordner.filePath(name) : datei(name, f.inhalt);
        const int zeilen = o.lbLog->count();

        EXPECT_FALSE(o.kartenLaden(pfad));
        EXPECT_TRUE(o.Spielfeld->Kartensatz == TKartensatz::standard());
        EXPECT_EQ(belegung(*o.Spielfeld), vorher);
        EXPECT_EQ(o.Verlauf, verlauf);
        ASSERT_EQ(o.lbLog->count(), zeilen + 1);
        const QString meldung = letzteZeile(o);
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Kartendatei „%1“: ").arg(pfad))) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.meldung))) << meldung.toStdString();
        // the same message in a box, shown without waiting for it
        const auto boxen = o.findChildren<QMessageBox*>();
        ASSERT_FALSE(boxen.isEmpty());
        EXPECT_EQ(boxen.back()->text(), meldung);
        EXPECT_TRUE(boxen.back()->isVisible());
    }
}

// The peak memory of this process so far, in KiB.
long spitzeKiB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// The built-in set as JSON, padded with spaces to exactly groesse bytes.
QByteArray standardMitLeerzeichen(qsizetype groesse)
{
    QFile f(mitgeliefert("standard.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    return inhalt + QByteArray(groesse - inhalt.size(), ' ');
}

// The message for a file over the bound.
std::string zuGross(const QString& datei)
{
    return QStringLiteral("Kartendatei „%1“: größer als 64 KiB; ein Kartensatz braucht weniger als 1 KiB. "
                          "Ist es die richtige Datei?")
        .arg(TKartensatz::anzeigename(datei))
        .toStdString();
}

// Writes inhalt to the descriptor that oeffnen gives and closes it, from a
// thread of its own: more than a pipe holds (64 KiB) goes in only while the
// other end reads, and a named pipe opens for writing only once it is opened
// for reading.
struct Zufuhr {
    std::thread faden;
    Zufuhr(std::function<int()> oeffnen, const QByteArray& inhalt)
        : faden([oeffnen = std::move(oeffnen), inhalt] {
              const int fd = oeffnen();
              EXPECT_EQ(write(fd, inhalt.constData(), inhalt.size()), inhalt.size());
              close(fd);
          })
    {
    }
    ~Zufuhr() { faden.join(); }
};

// Standard input stands in for the file "-": fd 0 becomes a pipe fed with inhalt.
struct Standardeingabe {
    int gemerkt = dup(0);
    std::optional<Zufuhr> zufuhr;
    explicit Standardeingabe(const QByteArray& inhalt)
    {
        int rohr[2];
        EXPECT_EQ(pipe(rohr), 0);
        zufuhr.emplace([fd = rohr[1]] { return fd; }, inhalt);
        dup2(rohr[0], 0);
        close(rohr[0]);
    }
    // Before the writer is joined: one left with bytes nobody reads fails
    // on the closed pipe instead of waiting for ever.
    ~Standardeingabe()
    {
        dup2(gemerkt, 0);
        close(gemerkt);
    }
};

// The bound from both sides for each way a set can come: 64 KiB are read
// and judged by their content, one byte more is refused. A pipe hands the
// longer one over in two pieces at least.
TEST_F(Kartensatz, GrenzeVon64KiBFuerDateiFifoUndStandardeingabe)
{
    constexpr qsizetype Grenze = 64 * 1024;
    enum class Weg { Datei, Fifo, Standardeingabe };
    const struct {
        const char* name;
        Weg weg;
    } wege[] = {{"Datei", Weg::Datei}, {"FIFO", Weg::Fifo}, {"Standardeingabe", Weg::Standardeingabe}};
    for (const auto& w : wege)
        for (const qsizetype groesse : {Grenze, Grenze + 1}) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(groesse) + " Bytes");
            const QByteArray inhalt = standardMitLeerzeichen(groesse);
            QString pfad;
            std::optional<Zufuhr> zufuhr;
            std::optional<Standardeingabe> eingabe;
            switch (w.weg) {
            case Weg::Datei:
                pfad = datei(QStringLiteral("satz%1.json").arg(groesse), inhalt);
                break;
            case Weg::Fifo:
                pfad = ordner.filePath(QStringLiteral("fifo%1").arg(groesse));
                ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
                zufuhr.emplace([pfad] { return open(QFile::encodeName(pfad).constData(), O_WRONLY); }, inhalt);
                break;
            case Weg::Standardeingabe:
                pfad = QStringLiteral("-");
                eingabe.emplace(inhalt);
                break;
            }
            QString fehler;
            const std::optional<TKartensatz> satz = TKartensatz::laden(pfad, fehler);
            if (groesse <= Grenze) {
                EXPECT_TRUE(satz && *satz == TKartensatz::standard()) << fehler.toStdString();
            } else {
                EXPECT_FALSE(satz);
                EXPECT_EQ(fehler.toStdString(), zuGross(pfad));
            }
        }
}

// Longer files are refused after 64 KiB and one byte, whatever kind of file
// they are, and the process's memory does not grow with the file.
TEST_F(Kartensatz, GrosseDateienWerdenNachHoechstens64KiBAbgelehnt)
{
    QFile riesig(ordner.filePath(QStringLiteral("riesig.json")));
    ASSERT_TRUE(riesig.open(QIODevice::WriteOnly));
    ASSERT_TRUE(riesig.resize(qint64(2) << 30));  // 2 GiB, sparse: costs no disk
    riesig.close();
    for (const QString& pfad : {riesig.fileName(), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(pfad.toStdString());
        const long vorher = spitzeKiB();
        QString fehler;
        EXPECT_FALSE(TKartensatz::laden(pfad, fehler));
        EXPECT_LT(spitzeKiB() - vorher, 16 * 1024);
        EXPECT_EQ(fehler.toStdString(), zuGross(pfad));
    }
    // In the window a refused file changes nothing, as every faulty file.
    TOplin o;
    o.Spielfeld->mischen();
    o.Spielfeld->drawfield();
    const Belegung vorher = belegung(*o.Spielfeld);
    EXPECT_FALSE(o.kartenLaden(QStringLiteral("/dev/zero")));
    EXPECT_EQ(belegung(*o.Spielfeld), vorher);
    EXPECT_TRUE(o.Spielfeld->Kartensatz == TKartensatz::standard());
    EXPECT_TRUE(letzteZeile(o).contains(QStringLiteral("größer als 64 KiB")));
}

TEST_F(Kartensatz, MinusLiestDieStandardeingabe)
{
    QFile zweiter(mitgeliefert("zweiter.json"));
    ASSERT_TRUE(zweiter.open(QIODevice::ReadOnly));
    {
        Standardeingabe eingabe(zweiter.readAll());
        TOplin o;
        ASSERT_TRUE(o.kartenLaden(QStringLiteral("-")));
        EXPECT_TRUE(o.Spielfeld->Kartensatz == satzAus("zweiter.json"));
        EXPECT_EQ(letzteZeile(o), QStringLiteral("Karten geladen aus „Standardeingabe“."));
    }
    Standardeingabe eingabe("{\"karten\": []}");
    QString fehler;
    EXPECT_FALSE(TKartensatz::laden(QStringLiteral("-"), fehler));
    EXPECT_EQ(fehler, QStringLiteral("Kartendatei „Standardeingabe“: 0 Karten statt 9."));
}

TEST_F(Kartensatz, LadenSetztDasFeldMitDenNeuenKartenZurueck)
{
    TOplin o;
    o.Spielfeld->mischen();
    const QString pfad = mitgeliefert("zweiter.json");
    ASSERT_TRUE(o.kartenLaden(pfad));

    const TKartensatz zweiter = satzAus("zweiter.json");
    EXPECT_TRUE(o.Spielfeld->Kartensatz == zweiter);
    EXPECT_TRUE(kantenImFeld(*o.Spielfeld) == zweiter);
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(belegung(*o.Spielfeld)[p], std::make_pair(p, 0)) << "position " << p;
    // redrawn: the label shows the new set's starting total, counted by the plain model
    const int start = referenz::Modell(zweiter).exakt();
    ASSERT_NE(start, 16);  // the built-in set's, which the label showed before
    EXPECT_EQ(o.laTablepoints->text(), QString::number(start));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Karten geladen aus „%1“.").arg(pfad));

    // "Standardkarten" brings back the built-in cards, again from the start.
    o.Spielfeld->mischen();
    o.miStandardkarten->trigger();
    EXPECT_TRUE(o.Spielfeld->Kartensatz == TKartensatz::standard());
    EXPECT_TRUE(kantenImFeld(*o.Spielfeld) == TKartensatz::standard());
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("16"));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Standardkarten geladen."));
}

TEST_F(Kartensatz, MenuepunkteUnterOptionen)
{
    TOplin o;
    const QList<QAction*> punkte = o.miOptionen->actions();
    EXPECT_LT(punkte.indexOf(o.miKartenLaden), punkte.indexOf(o.miZuletzt->menuAction()));
    EXPECT_LT(punkte.indexOf(o.miZuletzt->menuAction()), punkte.indexOf(o.miStandardkarten));
    EXPECT_GT(punkte.indexOf(o.miKartenLaden), punkte.indexOf(o.miKartenBearbeiten));
    EXPECT_EQ(angezeigt(o.miKartenLaden->text()), QStringLiteral("Karten laden …"));
    EXPECT_EQ(angezeigt(o.miStandardkarten->text()), QStringLiteral("Standardkarten"));
}

// A load let in by a search's message processing is refused: while the
// button reads "Stoppen", and also after a stop click while the search is
// still at work.
// "Karten laden …" opens in the folder of the set loaded last, with its name.
TEST_F(Kartensatz, LadenOeffnetBeimZuletztGeladenen)
{
    TOplin o;
    const QString datei = mitgeliefert("zweiter.json");
    ASSERT_TRUE(o.kartenLaden(datei));
    QString ordner, name;
    QTimer::singleShot(0, &o, [&] {
        auto* dialog = o.findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        ordner = dialog->directory().absolutePath();
        name = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    o.miKartenLaden->trigger();
    EXPECT_EQ(ordner, QFileInfo(datei).absolutePath());
    EXPECT_EQ(name, QFileInfo(datei).absoluteFilePath());
}

TEST_F(Kartensatz, WaehrendEinesLaufsAbgelehnt)
{
    const struct {
        const char* name;
        bool stoppenVorher;
        bool standard;  // "Standardkarten" instead of a file
    } faelle[] = {{"laufend", false, false}, {"nach dem Stoppklick", true, false}, {"Standardkarten", false, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TOplin o;
        o.miProcess->setChecked(true);
        o.cbAlgorithmus->setCurrentIndex(3);  // randomsolve: a step per message processing
        const TKartensatz vorher = satzAus("zweiter.json");
        o.Spielfeld->setKartensatz(vorher);  // the cards lying stay the built-in ones
        bool geladen = true;
        inNachricht(o, 2, [&] {
            if (f.stoppenVorher)
                o.btStarten->click();
            if (f.standard)
                o.miStandardkarten->trigger();
            else
                geladen = o.kartenLaden(mitgeliefert("standard.json"));
            o.Stopp = true;
        });
        o.btStartenClick();
        EXPECT_TRUE(f.standard || !geladen);
        EXPECT_TRUE(o.Spielfeld->Kartensatz == vorher);
        EXPECT_TRUE(logzeilen(o).contains(
            QStringLiteral("Während eine Suche läuft, können keine anderen Karten geladen werden.")));
        // after the run loading works again
        EXPECT_TRUE(o.kartenLaden(mitgeliefert("standard.json")));
    }
}

TEST_F(Kartensatz, BruteforceLoestDenZweitenSatzImFenster)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("zweiter.json")));
    o.cbAlgorithmus->setCurrentIndex(0);
    o.btStartenClick();
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("36"));
    EXPECT_EQ(karten(*o.Spielfeld), (Neun{1, 2, 3, 4, 8, 5, 6, 0, 7}));
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: 34"));
    EXPECT_TRUE(letzteZeile(o).startsWith(QStringLiteral("...Fertig. Zeit betrug: ")));
}

// Backtracking tries far fewer orders than there are; on the set without a
// solution it ends with false, and the run says so after its end line.
TEST_F(Kartensatz, OhneLoesungEndetBacktrackingMitMeldung)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("unloesbar.json")));
    o.cbAlgorithmus->setCurrentIndex(1);
    o.btStartenClick();
    const QStringList zeilen = logzeilen(o);
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[zeilen.size() - 2].startsWith(QStringLiteral("...Fertig. Zeit betrug: ")));
    EXPECT_EQ(zeilen.back(), QStringLiteral("Keine Lösung gefunden."));
    // The field the failed search leaves, and its redrawn total, as the plain model's search leaves them.
    referenz::Modell m(satzAus("unloesbar.json"));
    ASSERT_FALSE(m.backtracking());
    EXPECT_EQ(karten(*o.Spielfeld), m.karte);
    EXPECT_EQ(drehungen(*o.Spielfeld), m.drehung);
    EXPECT_EQ(o.laTablepoints->text(), QString::number(m.exakt()));
}

// A solved or a stopped search adds no such line.
TEST_F(Kartensatz, GeloestOderGestopptKeineMeldung)
{
    const struct {
        const char* name;
        const char* satz;
        int algorithmus;
        const char* letzteZeile;
    } faelle[] = {{"Backtracking gelöst", "standard.json", 1, "...Fertig. Zeit betrug: "},
                  {"Bruteforce gestoppt", "unloesbar.json", 0, "Abgebrochen."}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TOplin o;
        ASSERT_TRUE(o.kartenLaden(mitgeliefert(f.satz)));
        o.miProcess->setChecked(true);
        inNachricht(o, 3, [&] { o.btStarten->click(); });  // reaches the brute force only
        o.cbAlgorithmus->setCurrentIndex(f.algorithmus);
        o.btStartenClick();
        verwerfeWartende(o);
        EXPECT_TRUE(letzteZeile(o).startsWith(QString::fromUtf8(f.letzteZeile))) << letzteZeile(o).toStdString();
    }
}

// Goes through all 9! arrangements.
TEST_F(Kartensatz, OhneLoesungEndetBruteforceNachDerLetztenAufstellung)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("unloesbar.json")));
    o.cbAlgorithmus->setCurrentIndex(0);
    o.btStartenClick();
    EXPECT_EQ(karten(*o.Spielfeld), (Neun{0, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: 362879"));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Keine Lösung gefunden."));
}

}  // namespace
