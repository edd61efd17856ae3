// Tests of designing a puzzle in the window: the card editor's difficulty,
// its pictures of an ambiguous set's solutions, the list "Eindeutig machen"
// with its undo, the dialog "Neues Rätsel erzeugen" and its menu item.
#include "hilfen.h"
#include "kartenhilfen.h"
#include "loesungshilfen.h"
#include "mErzeugenDialog.h"
#include "mKartenEditor.h"
#include "mNamen.h"
#include "mSchwierigkeitstext.h"
#include "mLoesungsbild.h"
#include "mOplin.h"
#include "sprachhilfen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

constexpr std::array<bool, 12> Keine{};

QString zaehlung(int64_t alle)
{
    return QStringLiteral("%1 Lösungen (%2 bis auf Drehung des ganzen Feldes)").arg(alle).arg(alle / 4);
}

// Shown and active, so that its shortcuts work.
void zeigen(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

void rueckgaengig(QWidget& w) { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); }

TEST(Entwerfen, SchwierigkeitFolgtDenAenderungen)
{
    TKartenEditor ed(TKartensatz::standard(), {}, nullptr);
    zeigen(ed);
    // the figures of the plain count of the built-in set, which has two solutions up to turning
    EXPECT_EQ(ed.laSchwierigkeit->text(), QStringLiteral("Schwierigkeit: mehrdeutig (2 Lösungen)\nSuchbaum 3.734 Knoten, 288 Beinahe-Lösungen"));
    for (Qt::Key taste : {Qt::Key_4, Qt::Key_K, Qt::Key_Tab, Qt::Key_2, Qt::Key_Down, Qt::Key_F}) {
        QTest::keyClick(ed.imKarten, taste);
        EXPECT_EQ(ed.laSchwierigkeit->text(), schwierigkeitText(schwierigkeit(ed.satz())));
    }
    ASSERT_FALSE(ed.satz() == TKartensatz::standard());
    // every key's change undone, one at a time
    for (int i = 0; i < 4 && ed.Geaendert; ++i)
        rueckgaengig(ed);
    EXPECT_TRUE(ed.satz() == TKartensatz::standard());
    EXPECT_FALSE(ed.Geaendert);
    EXPECT_EQ(ed.laSchwierigkeit->text(), schwierigkeitText(schwierigkeit(TKartensatz::standard())));
    EXPECT_EQ(schwierigkeitText(TSchwierigkeit{36, 1, 4, 0, 1}),
              QStringLiteral("Schwierigkeit 1 von 10\nSuchbaum 36 Knoten, 1 Beinahe-Lösung"));
}

// A grade only for a set with exactly one solution up to turning; otherwise
// the editor says that there is none or how many there are, in both languages.
TEST(Entwerfen, SchwierigkeitNurBeiEinerLoesung)
{
    for (const TSprache sprache : {TSprache::Deutsch, TSprache::Englisch}) {
        const TSpracheImTest imTest(sprache);
        const bool englisch = sprache == TSprache::Englisch;
        for (const TSatzfall& f : saetzeMitAnzahl()) {
            SCOPED_TRACE(testing::Message() << f.name << (englisch ? ", English" : ""));
            const TKartenEditor ed(f.satz, {}, nullptr);
            const QStringList zeilen = ed.laSchwierigkeit->text().split(QLatin1Char('\n'));
            ASSERT_EQ(zeilen.size(), 2);
            EXPECT_EQ(zeilen[0], gradErwartet(englisch, f.alle, schwierigkeit(f.satz).Grad));
            const TSchwierigkeit s = schwierigkeit(f.satz);
            EXPECT_TRUE(zeilen[1].startsWith(englisch ? QStringLiteral("Search tree ") : QStringLiteral("Suchbaum ")))
                << zeilen[1].toStdString();
            EXPECT_TRUE(zeilen[1].contains(sprachLocale().toString(static_cast<qlonglong>(s.Suchbaum))))
                << zeilen[1].toStdString();
        }
    }
}

// The solutions side by side, at most eight, the first without marks and the
// others marked exactly at the contacts where they differ from it.
TEST(Entwerfen, LoesungenNebeneinander)
{
    const struct {
        const char* name;
        TKartensatz satz;
        int bilder;  // 0: the part is hidden
        const char* vergleich;
    } faelle[] = {
        {"zweiter", satzAus("zweiter.json"), 0, ""},
        {"Standard", TKartensatz::standard(), 2, "Die 2 Lösungen nebeneinander"},
        {"drei Arten", dreiArten(), 8, "Die ersten 8 von 1080 Lösungen nebeneinander"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKartenEditor ed(f.satz, {}, nullptr);
        ed.show();
        EXPECT_EQ(ed.gbMehrdeutig->isVisible(), f.bilder > 0);
        if (!f.bilder)
            continue;
        EXPECT_TRUE(ed.laVergleich->text().startsWith(QString::fromUtf8(f.vergleich))) << ed.laVergleich->text().toStdString();
        const std::vector<TLoesung> liste = alleLoesungen(f.satz).Liste;
        for (int i = 0; i < TKartenEditor::Bilderzahl; ++i) {
            EXPECT_EQ(ed.imLoesungen[i]->isVisible(), i < f.bilder);
            EXPECT_EQ(ed.laLoesungsnamen[i]->isVisible(), i < f.bilder);
            if (i >= f.bilder)
                continue;
            EXPECT_EQ(ed.laLoesungsnamen[i]->text(), QStringLiteral("Lösung %1").arg(i + 1));
            const QImage bild = ed.imLoesungen[i]->pixmap().toImage();
            ASSERT_EQ(bild.size(), QSize(TKartenEditor::Bildgroesse, TKartenEditor::Bildgroesse));
            const std::array<bool, 12> anders = abweichungen(liste[0], liste[i]);
            EXPECT_TRUE(i > 0 || anders == Keine);
            for (int b = 0; b < 12; ++b) {
                // the middle of the edge the two cards of contact b share
                const TBeruehrung& k = Beruehrungen[b];
                const double z = TKartenEditor::Bildgroesse / 3.0;
                const QPointF mitte = QPointF((k.B % 3) * z, (k.B / 3) * z) + (k.Waagrecht ? QPointF(0, z / 2) : QPointF(z / 2, 0));
                EXPECT_EQ(bild.pixelColor(mitte.toPoint()) == Beruehrungsmarke, anders[b]) << "Lösung " << i + 1 << ", Berührung " << b;
            }
        }
        EXPECT_NE(abweichungen(liste[0], liste[1]), Keine);
    }
}

// A click on a line applies its change: the first solution is then the
// only one. Ctrl+Z takes it back, the redo key brings it again.
TEST(Entwerfen, EindeutigMachenPerKlickUndZurueck)
{
    const TKartensatz standard = TKartensatz::standard();
    TKartenEditor ed(standard, {}, nullptr);
    zeigen(ed);
    const std::vector<TVorschlag> vorschlaege = eindeutigMachen(standard, alleLoesungen(standard));
    ASSERT_GT(vorschlaege.size(), 3u);
    ASSERT_EQ(ed.lbVorschlaege->count(), static_cast<int>(vorschlaege.size()));
    EXPECT_TRUE(ed.lbVorschlaege->isVisible());
    EXPECT_FALSE(ed.laKeinVorschlag->isVisible());
    for (std::size_t i = 0; i < vorschlaege.size(); ++i)
        EXPECT_EQ(ed.lbVorschlaege->item(static_cast<int>(i))->text(), TKartenEditor::vorschlagText(standard, vorschlaege[i]));
    // the first line by hand
    EXPECT_EQ(ed.lbVorschlaege->item(0)->text(),
              QStringLiteral("Karte 3 oben: Figur 0 (gelb) Fuss statt Figur 3 (grün) Kopf – Schwierigkeit %1")
                  .arg(vorschlaege[0].Schwierigkeit.Grad));

    const int zeile = 3;
    QListWidgetItem* eintrag = ed.lbVorschlaege->item(zeile);
    ed.lbVorschlaege->scrollToItem(eintrag);
    QTest::mouseClick(ed.lbVorschlaege->viewport(), Qt::LeftButton, {}, ed.lbVorschlaege->visualItemRect(eintrag).center());
    QCoreApplication::processEvents();
    const TKartensatz eindeutig = vorschlaege[zeile].Aenderung.angewandt(standard);
    EXPECT_TRUE(ed.satz() == eindeutig);
    EXPECT_EQ(ed.laLoesungen->text(), zaehlung(4));
    EXPECT_FALSE(ed.gbMehrdeutig->isVisible());
    EXPECT_TRUE(ed.Geaendert);
    EXPECT_EQ(ed.laSchwierigkeit->text(), schwierigkeitText(vorschlaege[zeile].Schwierigkeit));

    rueckgaengig(ed);
    EXPECT_TRUE(ed.satz() == standard);
    EXPECT_EQ(ed.laLoesungen->text(), zaehlung(8));
    EXPECT_TRUE(ed.gbMehrdeutig->isVisible());
    EXPECT_EQ(ed.lbVorschlaege->count(), static_cast<int>(vorschlaege.size()));
    EXPECT_FALSE(ed.Geaendert);

    QTest::keyClick(&ed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(ed.satz() == eindeutig);
    EXPECT_TRUE(ed.Geaendert);
}

TEST(Entwerfen, KeineEinzelneAenderungHilft)
{
    TKartenEditor ed(dreiArten(), {}, nullptr);
    ed.show();
    EXPECT_TRUE(ed.gbMehrdeutig->isVisible());
    EXPECT_FALSE(ed.lbVorschlaege->isVisible());
    EXPECT_EQ(ed.lbVorschlaege->count(), 0);
    EXPECT_TRUE(ed.laKeinVorschlag->isVisible());
    EXPECT_EQ(ed.laKeinVorschlag->text(), QStringLiteral("Keine einzelne Änderung macht die erste Lösung zur einzigen."));
}

TEST(Entwerfen, DialogErzeugtDenSatzDesSeeds)
{
    TErzeugenDialog d(nullptr);
    d.show();
    QStringList stufen;
    for (int i = 0; i < d.cbSchwierigkeit->count(); ++i)
        stufen << d.cbSchwierigkeit->itemText(i);
    EXPECT_EQ(stufen, (QStringList{"leicht", "mittel", "schwer", "beliebig"}));
    EXPECT_TRUE(d.seed().has_value()) << d.edSeed->text().toStdString();  // a random one to begin with
    EXPECT_TRUE(d.btErzeugen->isEnabled());
    for (const char* falsch : {"", "-1", "1e5", "18446744073709551616"}) {
        d.edSeed->setText(QLatin1String(falsch));
        EXPECT_FALSE(d.btErzeugen->isEnabled()) << falsch;
    }
    d.edSeed->setText(QStringLiteral("18446744073709551615"));
    EXPECT_TRUE(d.btErzeugen->isEnabled());
    d.edSeed->setText(QStringLiteral("12345"));
    d.cbSchwierigkeit->setCurrentIndex(2);
    d.btErzeugen->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.Ergebnis.Satz == erzeugen(TStufe::Schwer, 12345).Satz);
}

// The menu item opens the dialog; the set it makes comes into the card
// editor as a change that Ctrl+Z takes back, and the field keeps its cards.
TEST(Entwerfen, MenuepunktOeffnetDenSatzImEditor)
{
    TOplin o;
    ASSERT_TRUE(o.miOptionen->actions().contains(o.miRaetselErzeugen));
    EXPECT_EQ(angezeigt(o.miRaetselErzeugen->text()), QStringLiteral("Neues Rätsel erzeugen …"));
    for (const auto& [stufe, seed] : {std::pair{0, "7"}, std::pair{3, "8"}}) {
        o.miRaetselErzeugen->trigger();
        auto* dialog = o.findChild<TErzeugenDialog*>();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        dialog->cbSchwierigkeit->setCurrentIndex(stufe);
        dialog->edSeed->setText(QLatin1String(seed));
        dialog->btErzeugen->click();
        QCoreApplication::processEvents();  // the closed dialog goes
        EXPECT_FALSE(o.findChild<TErzeugenDialog*>());
        const TErzeugt e = erzeugen(static_cast<TStufe>(stufe), QByteArray(seed).toULongLong());
        EXPECT_EQ(o.lbLog->item(o.lbLog->count() - 1)->text(),
                  QStringLiteral("Neues Rätsel erzeugt (%1, Seed %2): Schwierigkeit %3 von 10.")
                      .arg(stufenname(static_cast<TStufe>(stufe)), QLatin1String(seed))
                      .arg(e.Schwierigkeit.Grad));
        // the same editor both times
        ASSERT_EQ(o.findChildren<TKartenEditor*>().size(), 1);
        TKartenEditor* ed = o.findChild<TKartenEditor*>();
        EXPECT_TRUE(ed->isVisible());
        EXPECT_TRUE(ed->satz() == e.Satz);
        EXPECT_TRUE(ed->Geaendert);
        EXPECT_EQ(ed->laLoesungen->text(), zaehlung(4));
        EXPECT_TRUE(o.Spielfeld->Kartensatz == TKartensatz::standard());
    }
    TKartenEditor* ed = o.findChild<TKartenEditor*>();
    zeigen(*ed);
    rueckgaengig(*ed);
    EXPECT_TRUE(ed->satz() == erzeugen(TStufe::Leicht, 7).Satz);
    rueckgaengig(*ed);
    EXPECT_TRUE(ed->satz() == TKartensatz::standard());
    EXPECT_FALSE(ed->Geaendert);
}

}  // namespace
