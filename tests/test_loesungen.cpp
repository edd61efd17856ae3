// Tests of what a person with an own puzzle sees: the brute force ending on
// the solution it found, "alle Lösungen" through the start button with its
// browser, and `--loesen alle` and `--json` on the command line.
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "mKommandozeile.h"
#include "mOhneFenster.h"
#include "suchhilfen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct LoesungenTest : KartensatzTest {
    QString kartendatei(const TKartensatz& satz)
    {
        QByteArray text = "{\"karten\": [";
        for (int k = 0; k < 9; ++k) {
            text += k ? ",[" : "[";
            for (int s = 0; s < 4; ++s)
                text += QStringLiteral("%1[%2, \"%3\"]")
                            .arg(s ? "," : "")
                            .arg(satz.Karten[k][s].Figur)
                            .arg(satz.Karten[k][s].Haelfte ? "Kopf" : "Fuss")
                            .toUtf8();
            text += "]";
        }
        return datei(QStringLiteral("eigen.json"), text + "]}");
    }

    struct Lauf {
        int code;
        QString aus, fehler;
    };
    Lauf loese(const QStringList& argumente)
    {
        Lauf l;
        QTextStream aus(&l.aus), fehler(&l.fehler);
        l.code = loesen(auswerten(QStringList{QStringLiteral("oplin")} + argumente), aus, fehler, false);
        return l;
    }

    // A press on the card at von and a release on the one at nach, by the mouse.
    static void klicke(TOplin& o, int von, int nach)
    {
        const auto mitte = [](int p) { return QPoint(p % 3 * 166 + 83, p / 3 * 166 + 83); };
        QTest::mousePress(o.Spielfeld, Qt::LeftButton, {}, mitte(von));
        QTest::mouseRelease(o.Spielfeld, Qt::LeftButton, {}, mitte(nach));
    }

    static QStringList log(const TOplin& o)
    {
        QStringList zeilen;
        for (int i = 2; i < o.lbLog->count(); ++i)  // without the greeting
            zeilen << o.lbLog->item(i)->text();
        return zeilen;
    }
};

// Sets solved as the cards lie, at orientation 0, by the second and by the
// 101st arrangement: its bruteturn records no row, and the arrangements
// before it leave rows in the history that must not be put back. The brute
// force lays number 1 at positions 0 to 8 in turn, then number 2 at each
// free position, and so on; card 0 takes the one left.
TEST_F(LoesungenTest, BruteforceEndetAufDerLoesungInDrehungNull)
{
    const struct {
        int64_t zaehler;  // arrangements before it
        std::array<int, 9> karten;
    } faelle[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 0, 8}},
        {100, {1, 2, 3, 4, 6, 8, 0, 7, 5}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("Aufstellung " + std::to_string(f.zaehler));
        const QString datei = kartendatei(satzGeloestIn(f.karten, 3));

        TOplin o;
        ASSERT_TRUE(o.kartenLaden(datei));
        o.cbAlgorithmus->setCurrentIndex(0);
        o.btStartenClick();
        EXPECT_EQ(o.laFortschritt->text(), QStringLiteral("Permutationen: %1").arg(f.zaehler));
        EXPECT_EQ(karten(*o.Spielfeld), f.karten);
        EXPECT_EQ(drehungen(*o.Spielfeld), (Neun{0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("36"));
        EXPECT_FALSE(o.Verlauf.empty());
        EXPECT_FALSE(log(o).contains(QStringLiteral("Keine Lösung gefunden.")));

        const Lauf l = loese({"--loesen", "bruteforce", "--karten", datei});
        EXPECT_EQ(l.code, 0) << l.aus.toStdString();
        EXPECT_TRUE(l.aus.contains(QStringLiteral("Tabelpoints: 36 (Ziel 36)")));
        TLoesung feld;  // the field checked above
        for (int p = 0; p < 9; ++p)
            feld[p] = {f.karten[p], 0};
        EXPECT_TRUE(l.aus.contains(feldText(satzGeloestIn(f.karten, 3), feld))) << l.aus.toStdString();
    }
}

TEST_F(LoesungenTest, AlleLoesungenUeberDenStartknopfMitBlaettern)
{
    TOplin o;
    o.cbAlgorithmus->setCurrentIndex(4);
    EXPECT_EQ(o.cbAlgorithmus->currentText(), QStringLiteral("alle Lösungen"));
    EXPECT_FALSE(o.laLoesung->isVisibleTo(o.Client));  // nothing found yet
    o.btStartenClick();

    const QStringList zeilen = log(o);
    ASSERT_GE(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], QStringLiteral("Starte Algorithmus..."));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("...Fertig. Zeit betrug: ")));
    EXPECT_EQ(zeilen[2], QStringLiteral("8 Lösungen gefunden (2 bis auf Drehung des ganzen Feldes)."));
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("Lösung 1: ")));
    EXPECT_TRUE(zeilen[4].startsWith(QStringLiteral("Lösung 2: ")));
    EXPECT_EQ(zeilen.size(), 5);

    // The browser shows the first, lays the second and goes back.
    EXPECT_TRUE(o.laLoesung->isVisibleTo(o.Client));
    EXPECT_EQ(o.laLoesung->text(), QStringLiteral("Lösung 1 von 2"));
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("36"));
    EXPECT_FALSE(o.btVorige->isEnabled());
    const Neun erste = karten(*o.Spielfeld);
    o.btNaechste->click();
    EXPECT_EQ(o.laLoesung->text(), QStringLiteral("Lösung 2 von 2"));
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("36"));
    EXPECT_NE(karten(*o.Spielfeld), erste);
    EXPECT_FALSE(o.btNaechste->isEnabled());
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(QStringLiteral("%1/%2").arg(o.Spielfeld->getKarte(p)->getNummer()).arg(o.Spielfeld->getKarte(p)->getDrehung()),
                  zeilen[4].mid(QStringLiteral("Lösung 2: ").size()).split(QLatin1Char(' '))[p]);
    o.btVorige->click();
    EXPECT_EQ(karten(*o.Spielfeld), erste);

    // The time is shown like after any other search.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+,\\d{3}$")).match(o.edZeit->text()).hasMatch())
        << o.edZeit->text().toStdString();

    // Another algorithm hides the browser.
    o.cbAlgorithmus->setCurrentIndex(0);
    EXPECT_FALSE(o.laLoesung->isVisibleTo(o.Client));
}

// The browser says "Lösung k von m" only while the field shows that solution.
TEST_F(LoesungenTest, BrowserVerschwindetWennSichDasFeldAendert)
{
    const struct {
        const char* name;
        std::function<void(TOplin&)> aktion;
        bool bleibt;
    } faelle[] = {
        {"eine Karte nur gewählt", [](TOplin& o) { klicke(o, 4, 4); }, true},
        {"zwei Karten getauscht", [](TOplin& o) { klicke(o, 0, 8); }, false},
        {"die gewählte Karte gedreht", [](TOplin& o) { klicke(o, 0, 0); }, false},
        {"zurückgesetzt", [](TOplin& o) { o.imResetClick(); }, false},
        {"gemischt", [](TOplin& o) { o.imRandomizeClick(); }, false},
        {"drehen(pos)", [](TOplin& o) { o.bt_dev_drehen->click(); }, false},
        {"eine andere Suche", [](TOplin& o) { o.laufen(1, 36); }, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TOplin o;
        o.cbAlgorithmus->setCurrentIndex(4);
        o.btStartenClick();
        ASSERT_TRUE(o.laLoesung->isVisibleTo(o.Client));
        fall.aktion(o);
        EXPECT_EQ(o.laLoesung->isVisibleTo(o.Client), fall.bleibt);
        EXPECT_EQ(o.btNaechste->isVisibleTo(o.Client), fall.bleibt);
    }
}

// "alle Lösungen" stops on a click let in by its own message processing,
// which comes every 65 536 cards laid; the set lays some 93 000.
TEST_F(LoesungenTest, AlleLoesungenHaeltAufDenStoppKlick)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(kartendatei(zweiFiguren())));
    o.miProcess->setChecked(true);
    o.cbAlgorithmus->setCurrentIndex(4);
    inNachricht(o, 1, [&o] { o.btStarten->click(); });
    o.btStartenClick();
    const QStringList zeilen = log(o);
    EXPECT_EQ(zeilen.back(), QStringLiteral("Abgebrochen."));
    EXPECT_FALSE(zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("Lösungen gefunden")));
    EXPECT_EQ(o.Versuche, 65536);
    EXPECT_FALSE(o.laLoesung->isVisibleTo(o.Client));
}

TEST_F(LoesungenTest, AlleLoesungenOhneLoesungUndMitSehrVielen)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("unloesbar.json")));
    o.cbAlgorithmus->setCurrentIndex(4);
    o.btStartenClick();
    EXPECT_EQ(log(o).back(), QStringLiteral("Keine Lösung gefunden."));
    EXPECT_FALSE(o.laLoesung->isVisibleTo(o.Client));

    // Nine alike cards have hundreds of millions of solutions: counted
    // exactly, listed up to the first thousand.
    const QString datei = this->datei(QStringLiteral("gleich.json"),
                                      "{\"karten\": [" + QByteArray("[[0,\"Kopf\"],[0,\"Fuss\"],[0,\"Kopf\"],[0,\"Fuss\"]],").repeated(8)
                                          + "[[0,\"Kopf\"],[0,\"Fuss\"],[0,\"Kopf\"],[0,\"Fuss\"]]]}");
    ASSERT_TRUE(o.kartenLaden(datei));
    const int vorher = o.lbLog->count();
    o.btStartenClick();
    const QStringList zeilen = log(o).mid(vorher - 2);
    ASSERT_EQ(zeilen.size(), 2 + 1 + 1000 + 1);
    EXPECT_EQ(zeilen[2], QStringLiteral("371589120 Lösungen gefunden (92897280 bis auf Drehung des ganzen Feldes)."));
    EXPECT_TRUE(zeilen[1002].startsWith(QStringLiteral("Lösung 1000: ")));
    EXPECT_EQ(zeilen.back(), QStringLiteral("Nur die ersten 1000 sind aufgeführt."));
    EXPECT_EQ(o.laLoesung->text(), QStringLiteral("Lösung 1 von 92897280"));
}

TEST_F(LoesungenTest, KommandozeileAlleUndJson)
{
    Lauf l = loese({"--loesen", "alle"});
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(l.aus.contains(QStringLiteral("Lösungen: 8 (2 bis auf Drehung des ganzen Feldes)\n")));
    EXPECT_EQ(l.aus.count(QStringLiteral("Lösung ")), 2);

    l = loese({"--loesen", "alle", "--karten", mitgeliefert("unloesbar.json"), "--json"});
    EXPECT_EQ(l.code, 1);
    QJsonParseError fehler;
    QJsonObject o = QJsonDocument::fromJson(l.aus.toUtf8(), &fehler).object();
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << l.aus.toStdString();
    EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(), 0);
    EXPECT_FALSE(o.value(QStringLiteral("geloest")).toBool());
    EXPECT_TRUE(o.value(QStringLiteral("liste")).toArray().isEmpty());

    l = loese({"--loesen", "alle", "--json"});
    o = QJsonDocument::fromJson(l.aus.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("karten")).toObject().value(QStringLiteral("art")), QStringLiteral("eingebaut"));
    EXPECT_EQ(o.value(QStringLiteral("suche")).toString(), QStringLiteral("alle"));
    EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(), 8);
    EXPECT_EQ(o.value(QStringLiteral("loesungen_bis_auf_drehung")).toInteger(), 2);
    EXPECT_EQ(o.value(QStringLiteral("liste")).toArray().size(), 2);
    EXPECT_EQ(o.value(QStringLiteral("liste")).toArray()[0], o.value(QStringLiteral("feld")));
    EXPECT_EQ(o.value(QStringLiteral("tabelpoints")).toInt(), 36);

    // Every search: the common keys and its own count.
    const struct {
        const char* suche;
        QStringList weitere;
        const char* zaehlung;
        qint64 wert;
    } faelle[] = {{"bruteforce", {}, "aufstellungen", 161366}, {"backtracking", {}, "orientierungen", -1},
                  {"randomsolve", {"--ziel", "20", "--seed", "1"}, "schritte", -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.suche);
        l = loese(QStringList{"--loesen", f.suche, "--json"} + f.weitere);
        o = QJsonDocument::fromJson(l.aus.toUtf8()).object();
        for (const char* schluessel : {"karten", "suche", "tabelpoints", "ziel", "geloest", "ziel_erreicht", "zeit_s", "feld"})
            EXPECT_TRUE(o.contains(QLatin1String(schluessel))) << schluessel;
        EXPECT_EQ(o.value(QStringLiteral("feld")).toArray().size(), 9);
        EXPECT_TRUE(o.value(QStringLiteral("ziel_erreicht")).toBool());
        EXPECT_EQ(l.code, 0);
        ASSERT_TRUE(o.contains(QLatin1String(f.zaehlung)));
        if (f.wert >= 0) {
            EXPECT_EQ(o.value(QLatin1String(f.zaehlung)).toInteger(), f.wert);
        }
    }
}

}  // namespace
