// Tests of the card editor, driven through its widgets: clicks on the sides
// and their menu, the keys, the live count against the complete search, the
// heads-and-feet hint, saving and opening, "Übernehmen" and "Abbrechen".
#include "hilfen.h"
#include "kartenhilfen.h"
#include "mAlleLoesungen.h"
#include "mKartenEditor.h"
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>


namespace {

constexpr int Z = Zellgroesse;
constexpr int32_t K = 1, F = 0;

QString zaehlung(const TKartensatz& satz)
{
    const TAlleLoesungen a = alleLoesungen(satz);
    return QStringLiteral("%1 Lösungen (%2 bis auf Drehung des ganzen Feldes)").arg(a.Anzahl).arg(a.BisAufDrehung);
}

// The message boxes of a widget that are open now.
QList<QMessageBox*> offeneBoxen(const QWidget& w)
{
    QList<QMessageBox*> boxen;
    for (QMessageBox* b : w.findChildren<QMessageBox*>())
        if (b->isVisible())
            boxen << b;
    return boxen;
}

QString letzteZeile(const TOplin& o) { return o.lbLog->item(o.lbLog->count() - 1)->text(); }

using Editor = KartensatzTest;

// A click on a side opens the menu of the eight edges, with the edge there
// checked; its items set the side, and the count follows.
TEST_F(Editor, KlickAufEineSeiteOeffnetDieAuswahl)
{
    const struct {
        int karte;
        QPoint punkt;  // in the card's cell
        int seite;     // -1: on a diagonal, no menu
    } faelle[] = {
        {4, {20, 83}, 0}, {4, {83, 20}, 1}, {4, {146, 83}, 2}, {4, {83, 146}, 3},
        {0, {5, 60}, 0},  {8, {100, 160}, 3}, {2, {50, 50}, -1}, {6, {120, 46}, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Karte " << f.karte << ", Seite " << f.seite);
        TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
        ed.show();
        ed.imKarten->setFokus(35);
        QTest::mouseClick(ed.imKarten, Qt::LeftButton, {}, QPoint((f.karte % 3) * Z, (f.karte / 3) * Z) + f.punkt);
        if (f.seite < 0) {
            EXPECT_EQ(ed.imKarten->Fokus, 35);
            EXPECT_FALSE(ed.imKarten->Auswahlmenue);
            continue;
        }
        const int32_t seite = f.karte * 4 + f.seite;
        EXPECT_EQ(ed.imKarten->Fokus, seite);
        QMenu* menue = ed.imKarten->Auswahlmenue;
        ASSERT_TRUE(menue);
        EXPECT_TRUE(menue->isVisible());
        const QList<QAction*> punkte = menue->actions();
        ASSERT_EQ(punkte.size(), 8);
        const TKantenbild vorher = TKartensatz::standard().Karten[f.karte][f.seite];
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(punkte[i]->text(), QStringLiteral("Figur %1 (%2) – %3")
                                             .arg(i / 2)
                                             .arg(QString::fromUtf8(std::array{"gelb", "rot", "blau", "grün"}[i / 2]),
                                                  QLatin1String(i % 2 ? "Fuss" : "Kopf")));
            EXPECT_EQ(punkte[i]->isChecked(), (vorher == TKantenbild{i / 2, i % 2 ? F : K}));
        }
        // the one edge that differs from what lies there
        const int neu = vorher == TKantenbild{3, F} ? 0 : 7;
        punkte[neu]->trigger();
        TKartensatz erwartet = TKartensatz::standard();
        erwartet.Karten[f.karte][f.seite] = {neu / 2, neu % 2 ? F : K};
        EXPECT_TRUE(ed.satz() == erwartet);
        EXPECT_TRUE(ed.Geaendert);
        EXPECT_EQ(ed.laLoesungen->text(), zaehlung(erwartet));
    }
}

// Typing the second shipped set over the built-in one, side by side with
// the digit of the figure, K or F and Tab; the count follows every key.
TEST_F(Editor, TastenGebenDenZweitenSatzEin)
{
    TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
    ed.show();
    EXPECT_EQ(ed.laLoesungen->text(), QStringLiteral("8 Lösungen (2 bis auf Drehung des ganzen Feldes)"));
    EXPECT_FALSE(ed.Geaendert);
    const TKartensatz zweiter = satzAus("zweiter.json");
    for (int32_t seite = 0; seite < 36; ++seite) {
        const TKantenbild kante = zweiter.Karten[seite / 4][seite % 4];
        ASSERT_EQ(ed.imKarten->Fokus, seite);
        QTest::keyClick(ed.imKarten, static_cast<Qt::Key>(Qt::Key_1 + kante.Figur));
        QTest::keyClick(ed.imKarten, kante.Haelfte == K ? Qt::Key_K : Qt::Key_F);
        EXPECT_EQ(ed.satz().Karten[seite / 4][seite % 4], kante);
        EXPECT_EQ(ed.laLoesungen->text(), zaehlung(ed.satz()));
        QTest::keyClick(ed.imKarten, Qt::Key_Tab);
    }
    EXPECT_TRUE(ed.satz() == zweiter);
    EXPECT_EQ(ed.laLoesungen->text(), QStringLiteral("4 Lösungen (1 bis auf Drehung des ganzen Feldes)"));
    // Tab on the last side leaves the cards
    EXPECT_EQ(ed.imKarten->Fokus, 35);
    EXPECT_FALSE(ed.imKarten->hasFocus());
}

TEST_F(Editor, PfeiltastenUndRueckwaerts)
{
    const struct {
        int32_t von;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
        int32_t nach;
    } faelle[] = {
        {0, Qt::Key_Right, {}, 1},   {35, Qt::Key_Right, {}, 0},       {0, Qt::Key_Left, {}, 35},
        {5, Qt::Key_Down, {}, 17},   {29, Qt::Key_Down, {}, 5},         {17, Qt::Key_Up, {}, 5},
        {2, Qt::Key_Up, {}, 26},     {9, Qt::Key_Tab, Qt::ShiftModifier, 8}, {9, Qt::Key_Backtab, {}, 8},
    };
    TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
    ed.show();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << " -> " << f.nach);
        ed.imKarten->setFokus(f.von);
        ed.imKarten->setFocus();
        QTest::keyClick(ed.imKarten, f.taste, f.umschalt);
        EXPECT_EQ(ed.imKarten->Fokus, f.nach);
    }
    EXPECT_TRUE(ed.satz() == TKartensatz::standard());
    EXPECT_FALSE(ed.Geaendert);
}

TEST_F(Editor, HinweisWennKoepfeUndFuesseNichtZusammenpassen)
{
    TKartensatz rot;
    rot.Karten.fill({{{1, K}, {1, K}, {1, K}, {1, K}}});
    TKartensatz ungleich = TKartensatz::standard();  // one pair fewer, still 12 of them
    ungleich.Karten[0][0] = {1, K};
    const struct {
        const char* name;
        TKartensatz satz;
        const char* hinweis;  // empty: none
    } faelle[] = {
        {"Standard", TKartensatz::standard(), ""},
        {"ein Paar weniger", ungleich, ""},
        {"unloesbar", satzAus("unloesbar.json"), "diese Karten haben nur 11;"},
        {"nur rote Köpfe",
         rot,
         "Köpfe und Füße passen nicht zusammen: Figur 1 (rot) hat 36 Köpfe, aber nur 0 Füße. Die 12 Berührungen im "
         "Feld brauchen 12 Paare aus Kopf und Fuß derselben Figur, diese Karten haben nur 0; so gibt es keine Lösung."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKartenEditor ed(f.satz, {}, nullptr);
        ed.show();
        EXPECT_EQ(ed.laLoesungen->text(), zaehlung(f.satz));
        const QString hinweis = QString::fromUtf8(f.hinweis);
        EXPECT_EQ(ed.laHinweis->isVisible(), !hinweis.isEmpty());
        EXPECT_TRUE(hinweis.isEmpty() ? ed.laHinweis->text().isEmpty() : ed.laHinweis->text().contains(hinweis))
            << ed.laHinweis->text().toStdString();
    }
    // the hint follows the keys: one foot for the red heads
    TKartenEditor ed(rot, {}, nullptr);
    QTest::keyClick(ed.imKarten, Qt::Key_F);
    EXPECT_TRUE(ed.laHinweis->text().contains(QStringLiteral("hat 35 Köpfe, aber nur 1 Fuß.")));
}

TEST_F(Editor, SpeichernUndOeffnen)
{
    TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
    QTest::keyClick(ed.imKarten, Qt::Key_4);
    ASSERT_TRUE(ed.Geaendert);
    const QString pfad = ordner.filePath(QStringLiteral("meine.json"));
    ASSERT_TRUE(ed.speichern(pfad));
    EXPECT_FALSE(ed.Geaendert);
    QString fehler;
    const std::optional<TKartensatz> gelesen = TKartensatz::laden(pfad, fehler);
    ASSERT_TRUE(gelesen) << fehler.toStdString();
    EXPECT_TRUE(*gelesen == ed.satz());
    // the built-in set is written as its shipped file
    QFile standard(mitgeliefert("standard.json"));
    ASSERT_TRUE(standard.open(QIODevice::ReadOnly));
    EXPECT_EQ(TKartensatz::standard().json(), standard.readAll());

    TKartenEditor zweiter(TKartensatz::standard(), {}, nullptr);
    QTest::keyClick(zweiter.imKarten, Qt::Key_K);
    ASSERT_TRUE(zweiter.oeffnen(pfad));
    EXPECT_TRUE(zweiter.satz() == ed.satz());
    EXPECT_FALSE(zweiter.Geaendert);
    EXPECT_EQ(zweiter.laLoesungen->text(), zaehlung(ed.satz()));
    // a faulty file changes nothing and says why
    EXPECT_FALSE(zweiter.oeffnen(QStringLiteral("/dev/zero")));
    EXPECT_TRUE(zweiter.satz() == ed.satz());
    ASSERT_EQ(offeneBoxen(zweiter).size(), 1);
    EXPECT_TRUE(offeneBoxen(zweiter).front()->text().contains(QStringLiteral("größer als 64 KiB")));
}

// A folder that does not exist, a "folder" that is a file (the tests run as
// root, whom no folder's permissions stop) and a full disk (a limit on the
// file size): nothing half-written appears, an old file stays as it was,
// and a message names the file.
TEST_F(Editor, SpeichernScheitertOhneSchaden)
{
    const QByteArray alt = "der alte Inhalt\n";
    const QString vorhanden = datei(QStringLiteral("alt.json"), alt);
    datei(QStringLiteral("datei"), "keine Mappe");
    const struct {
        const char* name;
        QString pfad;
        bool voll;
        const char* grund;  // in German, never the system's English text
    } faelle[] = {
        {"Mappe fehlt", ordner.filePath(QStringLiteral("fehlt/karten.json")), false,
         "die Datei oder der Ordner existiert nicht"},
        {"Mappe ist eine Datei", ordner.filePath(QStringLiteral("datei/karten.json")), false,
         "ein Teil des Pfades ist kein Ordner"},
        {"Platte voll", vorhanden, true, "die Datei würde zu groß"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
        QTest::keyClick(ed.imKarten, Qt::Key_2);
        const auto speichern = [&] { return ed.speichern(f.pfad); };
        // The set takes some 600 bytes.
        const bool gespeichert = f.voll ? aufVollerPlatte(100, speichern) : speichern();
        EXPECT_FALSE(gespeichert);
        EXPECT_TRUE(ed.Geaendert);
        ASSERT_EQ(offeneBoxen(ed).size(), 1);
        EXPECT_EQ(offeneBoxen(ed).front()->text(),
                  QStringLiteral("Kartendatei „%1“ kann nicht geschrieben werden (%2). Eine vorhandene Datei bleibt, wie sie war.")
                      .arg(f.pfad, QString::fromUtf8(f.grund)));
        QFile danach(vorhanden);
        ASSERT_TRUE(danach.open(QIODevice::ReadOnly));
        EXPECT_EQ(danach.readAll(), alt);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{"alt.json", "datei"}));
    }
}

// The file dialogs open at the card set loaded or saved last, in the window
// or in the editor: its folder, its name chosen.
TEST_F(Editor, DateidialogeOeffnenBeimZuletztBenutztenSatz)
{
    // Starts the dialog with starten and returns the file it offers.
    const auto angeboten = [](QWidget* fenster, const std::function<void()>& starten) {
        QString datei;
        QTimer::singleShot(0, fenster, [fenster, &datei] {
            auto* dialog = fenster->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            datei = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        starten();
        return datei;
    };
    TOplin o;
    const QString zweiter = mitgeliefert("zweiter.json");
    ASSERT_TRUE(o.kartenLaden(zweiter));
    o.miKartenBearbeiten->trigger();
    auto* ed = o.findChild<TKartenEditor*>();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(angeboten(ed, [ed] { ed->btSpeichern->click(); }), QFileInfo(zweiter).absoluteFilePath());
    EXPECT_EQ(angeboten(ed, [ed] { ed->btOeffnen->click(); }), QFileInfo(zweiter).absoluteFilePath());

    const QString neu = ordner.filePath(QStringLiteral("neu.json"));
    ASSERT_TRUE(ed->speichern(neu));
    EXPECT_EQ(angeboten(&o, [&o] { o.miKartenLaden->trigger(); }), neu);
    ed->close();
}

// The menu item opens the editor on the current set; "Übernehmen" puts the
// edited set onto the field as loading a file does.
TEST_F(Editor, UebernehmenLegtDenSatzAufsFeld)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("zweiter.json")));
    const QList<QAction*> punkte = o.miOptionen->actions();
    ASSERT_TRUE(punkte.contains(o.miKartenBearbeiten));
    EXPECT_EQ(angezeigt(o.miKartenBearbeiten->text()), QStringLiteral("Karten bearbeiten …"));
    o.miKartenBearbeiten->trigger();
    auto* ed = o.findChild<TKartenEditor*>();
    ASSERT_TRUE(ed);
    EXPECT_TRUE(ed->isVisible());
    EXPECT_TRUE(ed->satz() == satzAus("zweiter.json"));
    o.miKartenBearbeiten->trigger();  // the same editor again
    EXPECT_EQ(o.findChildren<TKartenEditor*>().size(), 1);

    o.Spielfeld->mischen();
    QTest::keyClick(ed->imKarten, Qt::Key_Right);
    QTest::keyClick(ed->imKarten, Qt::Key_3);
    const TKartensatz neu = ed->satz();
    ASSERT_FALSE(neu == satzAus("zweiter.json"));
    ed->btUebernehmen->click();
    EXPECT_TRUE(o.Spielfeld->Kartensatz == neu);
    EXPECT_FALSE(ed->Geaendert);
    for (int p = 0; p < 9; ++p) {
        const TKarte& k = *o.Spielfeld->getKarte(p);
        EXPECT_EQ(std::make_pair(k.getNummer(), k.getDrehung()), std::make_pair(p, 0));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ((TKantenbild{k.getKante(s)->getFigur(), k.getKante(s)->getHaelfte()}), neu.Karten[p][s]);
    }
    EXPECT_EQ(o.laTablepoints->text(), QString::number(exakteSumme(*o.Spielfeld)));
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Karten aus dem Karteneditor übernommen."));
    ed->reject();
    EXPECT_FALSE(ed->isVisible());
}

// While a search runs underneath, "Übernehmen" is refused like loading.
TEST_F(Editor, UebernehmenWaehrendEinesLaufsAbgelehnt)
{
    TOplin o;
    o.miKartenBearbeiten->trigger();
    auto* ed = o.findChild<TKartenEditor*>();
    ASSERT_TRUE(ed);
    QTest::keyClick(ed->imKarten, Qt::Key_4);
    o.miProcess->setChecked(true);
    o.cbAlgorithmus->setCurrentIndex(3);  // randomsolve: a step per message processing
    inNachricht(o, 2, [&] {
        ed->btUebernehmen->click();
        o.Stopp = true;
    });
    o.btStartenClick();
    EXPECT_TRUE(o.Spielfeld->Kartensatz == TKartensatz::standard());
    EXPECT_TRUE(ed->Geaendert);
    bool abgelehnt = false;
    for (int i = 0; i < o.lbLog->count(); ++i)
        abgelehnt |= o.lbLog->item(i)->text()
                     == QStringLiteral("Während eine Suche läuft, können keine anderen Karten geladen werden.");
    EXPECT_TRUE(abgelehnt);
    ed->btUebernehmen->click();  // after the run it works
    EXPECT_TRUE(o.Spielfeld->Kartensatz == ed->satz());
}

// "Abbrechen" closes at once without changes; with changes it asks, and
// only "Verwerfen" closes.
TEST_F(Editor, AbbrechenFragtVorDemVerwerfen)
{
    TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
    ed.show();
    ed.btAbbrechen->click();
    EXPECT_FALSE(ed.isVisible());
    EXPECT_TRUE(offeneBoxen(ed).isEmpty());

    ed.show();
    QTest::keyClick(ed.imKarten, Qt::Key_K);
    QTest::keyClick(ed.imKarten, Qt::Key_2);
    ASSERT_TRUE(ed.Geaendert);
    for (const char* antwort : {"Weiter bearbeiten", "Verwerfen"}) {
        SCOPED_TRACE(antwort);
        ed.btAbbrechen->click();
        ASSERT_TRUE(ed.Nachfrage);
        EXPECT_TRUE(ed.Nachfrage->isVisible());
        EXPECT_TRUE(ed.isVisible());
        QAbstractButton* knopf = nullptr;
        for (QAbstractButton* b : ed.Nachfrage->buttons())
            if (b->text() == QString::fromUtf8(antwort))
                knopf = b;
        ASSERT_TRUE(knopf);
        knopf->click();
        EXPECT_EQ(ed.isVisible(), QString::fromUtf8(antwort) != QStringLiteral("Verwerfen"));
    }
}

}  // namespace
