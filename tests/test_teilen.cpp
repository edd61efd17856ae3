// Tests of passing a puzzle on in the window: "Rätsel teilen …" with its code,
// copy button and QR code (read back by zbarimg), "Rätsel aus Code …" with
// its messages, the card editor's code and its steps towards a unique set
// (each undoable), and the generator dialog keeping the sides chosen.
#include "hilfen.h"
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "mCode.h"
#include "mEindeutigtext.h"
#include "mErzeugenDialog.h"
#include "mKartenEditor.h"
#include "mOplin.h"
#include "mTeilen.h"
#include "schlicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString letzteZeile(const TOplin& o) { return o.lbLog->item(o.lbLog->count() - 1)->text(); }

// What zbarimg reads from the picture, or empty.
QString zbarLiest(const QImage& bild)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("qr.png"));
    if (!bild.save(datei))
        return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), datei});
    zbar.waitForFinished(60000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

TEST(Teilen, MenuepunkteNachDenStandardkarten)
{
    TOplin o;
    const QList<QAction*> eintraege = o.miOptionen->actions();
    const qsizetype standard = eintraege.indexOf(o.miStandardkarten);
    ASSERT_GE(standard, 0);
    EXPECT_EQ(eintraege.indexOf(o.miRaetselTeilen), standard + 1);
    EXPECT_EQ(eintraege.indexOf(o.miRaetselAusCode), standard + 2);
    EXPECT_EQ(angezeigt(o.miRaetselTeilen->text()), QStringLiteral("Rätsel teilen …"));
    EXPECT_EQ(angezeigt(o.miRaetselAusCode->text()), QStringLiteral("Rätsel aus Code …"));
}

// The field's set as a code, copied by the button, and as a QR code that a
// reader turns back into the same code.
TEST(Teilen, CodeKopierenUndQrCode)
{
    TOplin o;
    ASSERT_TRUE(o.kartenLaden(mitgeliefert("zweiter.json")));
    o.miRaetselTeilen->trigger();
    auto* d = o.findChild<TTeilenDialog*>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Rätsel teilen"));
    const QString c = code(satzAus("zweiter.json"));
    EXPECT_EQ(d->edCode->text(), c);
    EXPECT_TRUE(d->edCode->isReadOnly());
    EXPECT_EQ(d->btKopieren->text(), QStringLiteral("Kopieren"));
    QApplication::clipboard()->clear();
    d->btKopieren->click();
    EXPECT_EQ(QApplication::clipboard()->text(), c);
    EXPECT_EQ(d->btKopieren->text(), QStringLiteral("Kopiert"));
    const QImage qr = d->imQr->pixmap().toImage();
    EXPECT_EQ(qr.width(), (25 + 8) * TTeilenDialog::Modulpixel);
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";  // scripts/lib/pakete.sh installs it
    EXPECT_EQ(zbarLiest(qr), c);
    d->btSchliessen->click();
}

// Typed or pasted: a fault is named at once and "Laden" waits; a good code
// puts its set onto the field, which the log says, and the set is remembered.
TEST(Teilen, RaetselAusCode)
{
    TOplin o;
    o.miRaetselAusCode->trigger();
    auto* d = o.findChild<TCodeDialog*>();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->btLaden->isEnabled());
    EXPECT_EQ(d->laFehler->text(), QString());
    const TKartensatz satz = satzAus("zweiter.json");
    const QString c = code(satz);
    const struct {
        QString text;
        const char* fehler;
    } faelle[] = {
        {c.left(8) + QStringLiteral("U") + c.mid(9), "Zeichen 9 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben außer U und Bindestriche)."},
        {c.left(6) + c[7] + c[6] + c.mid(8), "Die Prüfsumme stimmt nicht — vielleicht ein Tippfehler."},
        {c.chopped(3), "Der Code ist zu kurz: 21 statt 24 Zeichen nach „OPL1“."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        ASSERT_NE(f.text, c);
        d->edCode->setText(f.text);
        EXPECT_FALSE(d->btLaden->isEnabled());
        EXPECT_EQ(d->laFehler->text(), QString::fromUtf8(f.fehler));
    }
    // Pasted as a person might: small letters, no hyphens.
    d->edCode->setText(c.toLower().remove(QLatin1Char('-')));
    EXPECT_TRUE(d->btLaden->isEnabled());
    EXPECT_EQ(d->laFehler->text(), QString());
    d->btLaden->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(o.Spielfeld->Kartensatz == satz);
    EXPECT_EQ(letzteZeile(o), QStringLiteral("Karten aus dem Code „%1“ geladen.").arg(c));
    EXPECT_EQ(o.Kartendatei, QStringLiteral("oplin:") + c);
    // The same through --karten oplin:CODE, and a wrong one says where.
    TOplin p;
    EXPECT_TRUE(p.kartenLaden(QStringLiteral("oplin:") + c));
    EXPECT_TRUE(p.Spielfeld->Kartensatz == satz);
    EXPECT_FALSE(p.kartenLaden(QStringLiteral("oplin:") + c.chopped(1) + QStringLiteral("!")));
    EXPECT_EQ(letzteZeile(p), QStringLiteral("Code „%1!“: Zeichen 34 ist kein gültiges Zeichen (ein Code hat Ziffern, Buchstaben "
                                             "außer U und Bindestriche).").arg(c.chopped(1)));
    EXPECT_TRUE(p.Spielfeld->Kartensatz == satz);
}

TEST(Teilen, EditorZeigtDenCode)
{
    TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
    ed.show();
    EXPECT_EQ(ed.laCode->text(), QStringLiteral("Rätselcode: OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA"));
    ed.imKarten->setKante(0, {3, 0});
    TKartensatz neu = TKartensatz::standard();
    neu.Karten[0][0] = {3, 0};
    EXPECT_EQ(ed.laCode->text(), QStringLiteral("Rätselcode: ") + code(neu));
    ed.imKarten->Stapel->undo();
    EXPECT_EQ(ed.laCode->text(), QStringLiteral("Rätselcode: OPL1-1BB8-SYGC-YMW5-8HZT-GT66-M7QA"));
}

// No single change makes three kinds of card unique: the steps are listed
// with their counts, a click applies one, and Ctrl+Z takes it back.
TEST(Teilen, SchritteImEditorUndZurueck)
{
    const TKartensatz satz = dreiArten();
    TKartenEditor ed(satz, {}, nullptr);
    ed.show();
    ed.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    EXPECT_TRUE(ed.laKeinVorschlag->isVisible());
    EXPECT_FALSE(ed.lbVorschlaege->isVisible());
    ASSERT_TRUE(ed.lbSchritte->isVisible());
    EXPECT_EQ(ed.laSchritte->text(), QStringLiteral("Schritt für Schritt: die Änderungen, nach denen am wenigsten Lösungen "
                                                    "bleiben (bis auf Drehung; ein Klick führt sie aus)"));
    const std::vector<TSchritt> schritte = schritteZurEindeutigkeit(satz, alleLoesungen(satz));
    ASSERT_EQ(ed.lbSchritte->count(), static_cast<int>(schritte.size()));
    for (std::size_t i = 0; i < schritte.size(); ++i)
        EXPECT_EQ(ed.lbSchritte->item(static_cast<int>(i))->text(), schrittText(satz, schritte[i]));
    EXPECT_TRUE(ed.lbSchritte->item(0)->text().endsWith(QStringLiteral(" Lösungen danach")))
        << ed.lbSchritte->item(0)->text().toStdString();

    QListWidgetItem* erste = ed.lbSchritte->item(0);
    QTest::mouseClick(ed.lbSchritte->viewport(), Qt::LeftButton, {}, ed.lbSchritte->visualItemRect(erste).center());
    QCoreApplication::processEvents();
    const TKartensatz danach = schritte.front().Aenderung.angewandt(satz);
    EXPECT_TRUE(ed.satz() == danach);
    EXPECT_EQ(schlichtZaehlen(ed.satz(), false).loesungen / 4, schritte.front().Loesungen);
    EXPECT_TRUE(ed.laLoesungen->text().contains(QStringLiteral("(%1 bis auf Drehung").arg(schritte.front().Loesungen)));
    EXPECT_TRUE(ed.Geaendert);

    QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(ed.satz() == satz);
    EXPECT_FALSE(ed.Geaendert);
    EXPECT_EQ(ed.lbSchritte->count(), static_cast<int>(schritte.size()));
}

// The generator dialog from the editor's set: the sides chosen are kept,
// the others completed to a set with exactly one solution; sides that make
// it impossible are named and the dialog stays.
TEST(Teilen, ErzeugenBehaeltGewaehlteSeiten)
{
    TErzeugenDialog d(nullptr);
    d.setVorlage(TKartensatz::standard());
    d.show();
    EXPECT_TRUE(d.cbVorlage->isVisible());
    EXPECT_FALSE(d.imSeiten->isVisible());
    EXPECT_FALSE(d.vorgabe());
    d.cbVorlage->setChecked(true);
    EXPECT_TRUE(d.imSeiten->isVisible());
    ASSERT_TRUE(d.vorgabe());
    EXPECT_EQ(vorgegebeneSeiten(*d.vorgabe()), 36);  // every side kept at first

    // Every side kept: cards 3 and 6 of the built-in set are alike, so it cannot be unique.
    d.cbSchwierigkeit->setCurrentIndex(3);
    d.edSeed->setText(QStringLiteral("4"));
    QSignalSpy fertig(&d, &QDialog::finished);
    d.btErzeugen->click();
    ASSERT_TRUE(QTest::qWaitFor([&d] { return !d.sucht(); }, 60000));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(fertig.isEmpty());
    EXPECT_TRUE(d.laMeldung->text().contains(QStringLiteral("die Karten 3 und 6 sind ganz vorgegeben und gleich")))
        << d.laMeldung->text().toStdString();

    // Cards 6, 7 and 8 opened by clicks on their sides, the others kept.
    for (int seite = 24; seite < 36; ++seite) {
        const int k = seite / 4, s = seite % 4;
        const QPoint mitte((k % 3) * 80 + 40, (k / 3) * 80 + 40);
        const QPoint wohin[4] = {{-25, 0}, {0, -25}, {25, 0}, {0, 25}};
        const QPoint punkt = mitte + wohin[s];
        ASSERT_EQ(TSeitenwahl::seiteVon(punkt), seite);
        QTest::mouseClick(d.imSeiten, Qt::LeftButton, {}, punkt);
    }
    EXPECT_EQ(d.laMeldung->text(), QString());
    ASSERT_EQ(vorgegebeneSeiten(*d.vorgabe()), 24);
    const TVorgabe vorgabe = *d.vorgabe();
    d.btErzeugen->click();
    EXPECT_FALSE(d.btErzeugen->isEnabled());  // while it searches
    ASSERT_TRUE(fertig.wait(60000));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TKartensatz& satz = d.Ergebnis.Satz;
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(satz.Karten[k] == TKartensatz::standard().Karten[k]) << "card " << k;
    EXPECT_EQ(schlichtZaehlen(satz, false).loesungen, 4);
    EXPECT_TRUE(satz == ergaenzen(vorgabe, TStufe::Beliebig, 4).Erzeugt->Satz);
}

// The sides to keep by keyboard: the arrows move from side to side as in
// the card editor, Space switches the side; the picture says which side it
// is at and whether it stays. With the focus, its card looks selected.
TEST(Teilen, SeitenwahlMitDerTastatur)
{
    TErzeugenDialog d(nullptr);
    d.setVorlage(TKartensatz::standard());
    d.cbVorlage->setChecked(true);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QImage ohneFokus = d.imSeiten->bild();
    d.imSeiten->setFocus();
    EXPECT_NE(d.imSeiten->bild(), ohneFokus);
    QTest::keyClick(d.imSeiten, Qt::Key_Right);
    QTest::keyClick(d.imSeiten, Qt::Key_Right);  // card 0, right
    QTest::keyClick(d.imSeiten, Qt::Key_Space);
    EXPECT_EQ(d.imSeiten->accessibleDescription(), QStringLiteral("Karte 0, rechts: offen"));
    QTest::keyClick(d.imSeiten, Qt::Key_Down);  // card 3, right
    EXPECT_EQ(d.imSeiten->accessibleDescription(), QStringLiteral("Karte 3, rechts: behalten"));
    QTest::keyClick(d.imSeiten, Qt::Key_Space);
    QTest::keyClick(d.imSeiten, Qt::Key_Up);
    QTest::keyClick(d.imSeiten, Qt::Key_Up);  // card 6, right: up from the top row comes round from below
    QTest::keyClick(d.imSeiten, Qt::Key_Left);
    QTest::keyClick(d.imSeiten, Qt::Key_Space);  // card 6, top
    EXPECT_EQ(d.imSeiten->accessibleDescription(), QStringLiteral("Karte 6, oben: offen"));
    ASSERT_TRUE(d.vorgabe());
    EXPECT_EQ(vorgegebeneSeiten(*d.vorgabe()), 33);
    EXPECT_FALSE(d.imSeiten->Behalten[0][2]);
    EXPECT_FALSE(d.imSeiten->Behalten[3][2]);
    EXPECT_FALSE(d.imSeiten->Behalten[6][1]);
    EXPECT_FALSE(d.imSeiten->accessibleName().isEmpty());
}

// From the menu: the dialog starts from the editor's set; its result comes
// into the editor as a change, logged as a completion.
TEST(Teilen, MenuepunktErgaenztDenSatzDesEditors)
{
    TOplin o;
    o.miKartenBearbeiten->trigger();
    auto* ed = o.findChild<TKartenEditor*>();
    ASSERT_TRUE(ed);
    const TKartensatz zweiter = satzAus("zweiter.json");
    ed->imKarten->aendern(zweiter, QStringLiteral("x"));
    o.miRaetselErzeugen->trigger();
    auto* d = o.findChild<TErzeugenDialog*>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->imSeiten->Satz == zweiter);
    d->cbVorlage->setChecked(true);
    d->btKeine->click();
    for (int seite : {0, 1, 2, 3})
        d->imSeiten->umschalten(seite);  // card 0 kept
    d->cbSchwierigkeit->setCurrentIndex(3);
    d->edSeed->setText(QStringLiteral("11"));
    QSignalSpy fertig(d, &QDialog::finished);
    d->btErzeugen->click();
    ASSERT_TRUE(fertig.wait(60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ed->satz().Karten[0] == zweiter.Karten[0]);
    EXPECT_TRUE(letzteZeile(o).startsWith(QStringLiteral("Seiten ergänzt (beliebig, Seed 11): Schwierigkeit "))) << letzteZeile(o).toStdString();
    ed->imKarten->Stapel->undo();
    EXPECT_TRUE(ed->satz() == zweiter);
}

// Abbrechen while it searches ends the search and closes the dialog.
TEST(Teilen, AbbrechenWaehrendDerSuche)
{
    TErzeugenDialog d(nullptr);
    d.setVorlage(TKartensatz::standard());
    d.show();
    d.cbVorlage->setChecked(true);
    d.btKeine->click();
    d.imSeiten->umschalten(0);  // one side kept: a search that ends soon, but not before the click
    d.cbSchwierigkeit->setCurrentIndex(2);
    d.btErzeugen->click();
    d.btAbbrechen->click();
    EXPECT_FALSE(d.sucht());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
