// The main window: initial state, algorithm choice, target slider, log
// panel, reset and shuffle pictures.
#include "hilfen.h"
#include "mFarbe.h"
#include "mOplin.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <functional>

namespace {

// These tests drive the main window from outside: every test builds its own TOplin, calls click
// handlers or sets widget values, and reads the result back from the widgets. The window itself is
// never shown, so visibility is judged by each widget's own hidden flag. Tests on the fixture
// LogPanel first move the process into a temporary directory, because the window looks for its two
// arrow pictures there by bare file name. They lay out the files before the click that loads them
// and then check width, picture and message boxes.
QColor textfarbe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Visible in its own right, independent of whether the window is shown.
bool sichtbar(const QWidget* w) { return !w->isHidden(); }

TEST(Fenster, StartzustandJedesSteuerelements)
{
    TOplin o;
    EXPECT_EQ(o.Client->size(), QSize(715, 544));
    EXPECT_TRUE(o.windowTitle().isEmpty());
    EXPECT_EQ(o.Client->palette().color(QPalette::Window), bgrFarbe(0xA4A0A0));

    // Hidden widgets have their rectangle checked as well, since a widget keeps its geometry while
    // hidden. The log list starts at x = 715, exactly the client's width, so it counts as visible
    // although it lies beyond the right edge until the panel is unfolded.
    struct Soll {
        QWidget* w;
        QRect rect;
        bool sichtbar;
    };
    const Soll tabelle[] = {
        {o.Spielfeld, {5, 32, 500, 500}, true},
        {o.imPfeil, {672, 504, 38, 28}, true},
        {o.laErklaerung, {512, 72, 177, 57}, true},
        {o.imRandomize, {32, 8, 17, 17}, true},
        {o.imReset, {8, 8, 16, 16}, true},
        {o.cbAlgorithmus, {512, 48, 177, 21}, true},
        {o.cbAnzeigen, {512, 472, 177, 17}, true},
        {o.edZeit, {544, 261, 73, 21}, true},
        {o.btStarten, {512, 216, 177, 25}, true},
        {o.btZeitschaetzen, {512, 128, 89, 25}, true},
        {o.edGeschaetzte, {616, 130, 41, 21}, true},
        {o.tbGenauigkeit, {512, 184, 177, 33}, false},
        {o.lbLog, {715, 32, 230, 500}, true},
        {o.rgDrehalgorithmus, {512, 124, 177, 49}, false},
        {o.gbEntwickler, {512, 304, 177, 153}, false},
    };
    for (const Soll& s : tabelle) {
        SCOPED_TRACE(s.w->metaObject()->className());
        EXPECT_EQ(s.w->geometry(), s.rect);
        EXPECT_EQ(sichtbar(s.w), s.sichtbar);
    }
    // Labels size themselves to their text: place fixed, size at least as stated.
    struct Beschriftung {
        QLabel* l;
        QPoint ort;
        QString text;
        bool sichtbar;
    };
    const Beschriftung labels[] = {
        {o.laAlgorithmus, {512, 32}, "Algorithmus:", true},
        {o.laZeit, {512, 266}, "Zeit:", true},
        {o.laStrich, {512, 240}, QString(29, '_'), true},
        {o.laStrich2, {507, 448}, QString(29, '_'), true},
        {o.laStrich3, {512, 280}, QString(29, '_'), true},
        {o.laLogdoppelpunkt, {715, 15}, "Log:", true},
        {o.laTablepoints, {512, 512}, "16", true},
        {o.laTablepontstitel, {512, 496}, "Tabelpoints", true},
        {o.laEinheit1, {664, 131}, "s", true},
        {o.laEinheit2, {624, 262}, "s", true},
        {o.laMintbp, {512, 172}, "Minimale tablepoints: 36", false},
        {o.laFortschritt, {512, 160}, "Permutationen: ", false},
    };
    for (const Beschriftung& b : labels) {
        SCOPED_TRACE(b.text.toStdString());
        EXPECT_EQ(b.l->pos(), b.ort);
        EXPECT_EQ(b.l->text(), b.text);
        EXPECT_EQ(sichtbar(b.l), b.sichtbar);
    }
    EXPECT_EQ(textfarbe(o.laMintbp), bgrFarbe(0x035CD6));
    EXPECT_EQ(o.laMintbp->palette().color(QPalette::Window), bgrFarbe(0x808080));

    EXPECT_EQ(o.cbAlgorithmus->currentIndex(), 0);
    EXPECT_EQ(o.cbAlgorithmus->count(), 5);  // the four searches and "alle Lösungen"
    EXPECT_EQ(o.cbAlgorithmus->itemText(1), "rekursives Backtracking");
    EXPECT_EQ(o.cbAlgorithmus->itemText(4), "alle Lösungen");
    EXPECT_EQ(o.laErklaerung->text(), "Der Bruteforce Algorithmus probiert systematisch alle Möglichkeiten durch.");
    EXPECT_FALSE(o.cbAnzeigen->isChecked());
    EXPECT_TRUE(o.edZeit->text().isEmpty() && o.edZeit->isReadOnly());
    EXPECT_TRUE(o.edGeschaetzte->text().isEmpty() && o.edGeschaetzte->isReadOnly());
    EXPECT_EQ(o.btStarten->text(), "Starten");
    EXPECT_EQ(o.btZeitschaetzen->text(), "Zeit Schätzen");
    EXPECT_EQ(o.tbGenauigkeit->minimum(), 1);
    EXPECT_EQ(o.tbGenauigkeit->maximum(), 12);
    EXPECT_EQ(o.tbGenauigkeit->value(), 12);
    EXPECT_EQ(o.rgDrehalgorithmus->title(), "Drehalgorithmus");
    EXPECT_EQ(o.rgDrehalgorithmus->itemIndex(), 0);
    EXPECT_EQ(o.gbEntwickler->title(), "Entwickler");
    // A fatal check, because item() returns null for a row that does not exist and the next two
    // lines dereference it.
    ASSERT_EQ(o.lbLog->count(), 2);
    EXPECT_EQ(o.lbLog->item(0)->text(), "Herzlich Willkommen");
    EXPECT_EQ(o.lbLog->item(1)->text(), "zum Oplin Game Solver V1.0");
    EXPECT_EQ(o.Spielfeld->tablepoints(), 16);
    EXPECT_EQ(o.Spielfeld->getAuswahl(), 0);
    EXPECT_FALSE(o.Stopp);
    EXPECT_FALSE(o.ProcessGemerkt);
    EXPECT_TRUE(o.Verlauf.empty());

    // The menu with its check marks.
    struct Eintrag {
        QAction* a;
        QString text;
        bool haken;
    };
    const Eintrag menue[] = {
        {o.miNummer, "Nummer", true},          {o.miPasszahl, "Passzahl", true},
        {o.miSeiten, "passende Seiten", true}, {o.miEntwickler, "Entwicklermodus", false},
        {o.miDoublebuffered, "Doublebuffered", false}, {o.miProcess, "application.processmessages", false},
    };
    for (const Eintrag& e : menue) {
        EXPECT_EQ(angezeigt(e.a->text()), e.text);
        EXPECT_TRUE(e.a->isCheckable() && e.a->isEnabled());
        EXPECT_EQ(e.a->isChecked(), e.haken) << e.text.toStdString();
    }
    EXPECT_FALSE(o.N1->isEnabled());
    EXPECT_EQ(angezeigt(o.miAnsicht->title()), "Ansicht");
    EXPECT_EQ(angezeigt(o.miOptionen->title()), "Optionen");
    EXPECT_EQ(angezeigt(o.miInfo->title()), "Info");
    EXPECT_EQ(angezeigt(o.miUeberprogramm->text()), "Über dieses Programm");
    EXPECT_EQ(angezeigt(o.miAutor->text()), "Über den Autor");

    // Tab order: the visible stops in sequence; edit fields and the estimate button are no stops.
    EXPECT_EQ(o.cbAnzeigen->nextInFocusChain(), o.cbAlgorithmus);
    // The casts give the braced list one element type; with different pointer types the loop could
    // not deduce it.
    for (QWidget* keinStopp : {static_cast<QWidget*>(o.btZeitschaetzen), static_cast<QWidget*>(o.edZeit),
                               static_cast<QWidget*>(o.edGeschaetzte), static_cast<QWidget*>(o.bt_dev_drawfield)})
        EXPECT_EQ(keinStopp->focusPolicy() & Qt::TabFocus, 0);
}

// Runs all twelve changes between two different algorithms, 4 starts times 3 targets, so that a
// group left over from the previous choice is noticed as well as one that fails to appear.
TEST(Fenster, AlgorithmuswahlZeigtUndVerbirgtGruppen)
{
    struct Fall {
        int index;
        const char* erklaerung;
        // Three independent groups: schaetzen covers the estimate button, its field and its unit;
        // ziel the slider and its label; drehalgorithmus the radio group. Index 3 shows the first
        // two together, index 2 the last two.
        bool schaetzen, ziel, drehalgorithmus;
    };
    const Fall faelle[] = {
        {0, "Der Bruteforce Algorithmus probiert systematisch alle Möglichkeiten durch.", true, false, false},
        {1, "Der rekursive Backtracking Algorithmus geht alle erfolgreichen Wege bis zum Ende.", false, false, false},
        {2, "Der randomswitchsolve Algorithmus tauscht (optimiert) zufällig, aber dreht mit einer gewählten Methode.",
         false, true, true},
        {3, "Der randomsolve Algorithmus tauscht und dreht zufällig, bis die Lösung gefunden wird.", true, true, false},
    };
    TOplin o;
    for (int start : {0, 1, 2, 3}) {
        for (const Fall& f : faelle) {
            // Selecting the index that is already current emits no change signal, so the fields
            // would keep their text and the checks below would fail.
            if (f.index == start)
                continue;
            o.cbAlgorithmus->setCurrentIndex(start);
            // Filled in only after the start index is set, since that change empties the fields
            // too. The unit gets "h" because it starts as "s", so a reset to the start value would
            // show.
            o.edZeit->setText("1,000");
            o.edGeschaetzte->setText("12,60");
            o.laEinheit1->setText("h");
            o.cbAlgorithmus->setCurrentIndex(f.index);
            SCOPED_TRACE(testing::Message() << start << " -> " << f.index);
            EXPECT_EQ(o.laErklaerung->text(), QString::fromUtf8(f.erklaerung));
            EXPECT_TRUE(o.edZeit->text().isEmpty());
            EXPECT_TRUE(o.edGeschaetzte->text().isEmpty());
            EXPECT_EQ(o.laEinheit1->text(), "h");  // the unit is left alone
            EXPECT_EQ(sichtbar(o.btZeitschaetzen), f.schaetzen);
            EXPECT_EQ(sichtbar(o.edGeschaetzte), f.schaetzen);
            EXPECT_EQ(sichtbar(o.laEinheit1), f.schaetzen);
            EXPECT_EQ(sichtbar(o.tbGenauigkeit), f.ziel);
            EXPECT_EQ(sichtbar(o.laMintbp), f.ziel);
            EXPECT_EQ(sichtbar(o.rgDrehalgorithmus), f.drehalgorithmus);
        }
    }
}

TEST(Fenster, OhneGewaehltenAlgorithmusWerdenNurDieZeitfelderGeleert)
{
    TOplin o;
    // Hidden at start, so it has to be shown first for the last check to mean anything.
    o.laFortschritt->show();
    const QString erklaerung = o.laErklaerung->text();
    o.edZeit->setText("1,000");
    // An index of -1 clears the combo box's selection. It is still a change from 0, so the handler
    // runs, but without an algorithm to describe; text and buttons of index 0 therefore stay.
    o.cbAlgorithmus->setCurrentIndex(-1);
    EXPECT_TRUE(o.edZeit->text().isEmpty());
    EXPECT_EQ(o.laErklaerung->text(), erklaerung);
    EXPECT_TRUE(sichtbar(o.btZeitschaetzen));
    EXPECT_TRUE(sichtbar(o.laFortschritt));  // the progress label stays once shown
}

TEST(Fenster, ReglerSetztZielUndFarbe)
{
    struct Fall {
        int position;
        const char* text;
        QColor farbe;  // red grows with the target, green 78, blue 0
    };
    // Both values are linear in the position p: the target is 12 + 2p and red is 32 + 15p.
    // Position 7 gives 12 + 14 = 26 and 32 + 105 = 137.
    const Fall faelle[] = {
        {1, "Minimale tablepoints: 14", QColor(47, 78, 0)},
        {7, "Minimale tablepoints: 26", QColor(137, 78, 0)},
        {12, "Minimale tablepoints: 36", QColor(212, 78, 0)},
    };
    TOplin o;
    for (const Fall& f : faelle) {
        // The slider starts at 12, and setting the value it already has emits no signal. Going
        // through 11 first makes the handler run for position 12, whose text the label shows from
        // the start anyway.
        o.tbGenauigkeit->setValue(f.position == 12 ? 11 : 12);  // make sure it changes
        o.tbGenauigkeit->setValue(f.position);
        EXPECT_EQ(o.laMintbp->text(), f.text);
        EXPECT_EQ(textfarbe(o.laMintbp), f.farbe);
    }
}

// Runs the test body in a temporary working directory.
class LogPanel : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        Vorher = QDir::currentPath();
        QDir::setCurrent(Ordner.path());
    }
    // Runs before the fixture's members are destroyed, so the process has left the directory by
    // the time QTemporaryDir removes it, and later tests find their old working directory.
    void TearDown() override { QDir::setCurrent(Vorher); }
    // Writes a picture in a single colour at the arrow's own size, 38 x 28. A failed ASSERT here
    // leaves only this helper; the failure is still recorded for the test.
    void legeBild(const QString& name, QColor farbe)
    {
        QImage bild(38, 28, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(Ordner.filePath(name), "BMP"));
    }
    // One pixel is enough to tell the pictures apart, because the test files are filled with one
    // colour.
    static QRgb bildfarbe(const TBild* b) { return b->bild().pixel(5, 5); }
    // Searches the window's children recursively, so it counts boxes that still exist, including
    // those of earlier clicks.
    static int meldungen(TOplin& o) { return int(o.findChildren<QMessageBox*>().size()); }

    QTemporaryDir Ordner;
    QString Vorher;
};

TEST_F(LogPanel, KlappenWechseltBreiteUndBild)
{
    legeBild("LogIn.bmp", Qt::red);
    legeBild("LogOut.bmp", Qt::blue);
    TOplin o;
    o.imPfeilClick();
    // 240 more than the folded 715, which makes room for the log list that ends at 715 + 230 =
    // 945.
    EXPECT_EQ(o.Client->width(), 955);
    EXPECT_EQ(bildfarbe(o.imPfeil), QColor(Qt::red).rgb());
    o.imPfeilClick();
    EXPECT_EQ(o.Client->width(), 715);
    EXPECT_EQ(bildfarbe(o.imPfeil), QColor(Qt::blue).rgb());
    EXPECT_EQ(meldungen(o), 0);
}

TEST_F(LogPanel, FehlendesBildMeldetDenFehlerUndBehaeltDasAlte)
{
    legeBild("LogOut.bmp", Qt::blue);
    TOplin o;
    const QRgb vorher = bildfarbe(o.imPfeil);
    o.imPfeilClick();
    EXPECT_EQ(o.Client->width(), 955);  // the width changes first
    EXPECT_EQ(bildfarbe(o.imPfeil), vorher);
    const auto boxen = o.findChildren<QMessageBox*>();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen.front()->text().contains("LogIn.bmp"));
    boxen.front()->close();
    // No event loop runs in the test, so a deletion requested with deleteLater would stay queued.
    // Delivering these events by hand lets the closed box go before the next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    o.imPfeilClick();  // the next click toggles again
    EXPECT_EQ(o.Client->width(), 715);
    EXPECT_EQ(bildfarbe(o.imPfeil), QColor(Qt::blue).rgb());
}

TEST_F(LogPanel, UnlesbaresBildWirdWieEinFehlendesGemeldet)
{
    QFile kaputt(Ordner.filePath("LogIn.bmp"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    // Closing flushes the buffered text to disk, so the window reads the bad content and not an
    // empty file.
    kaputt.close();
    TOplin o;
    o.imPfeilClick();
    EXPECT_EQ(o.Client->width(), 955);
    EXPECT_EQ(meldungen(o), 1);
}

// Peak memory of the process so far, in kilobytes.
long spitzenspeicher()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

TEST_F(LogPanel, KaputteBilderWerdenGemeldetUndDasProgrammBleibtBedienbar)
{
    // A picture file as found, made from a good 38 x 28 bitmap.
    const std::function<void(const QString&)> faelle[] = {
        [](const QString&) {},  // missing
        [](const QString& pfad) { QFile(pfad).open(QIODevice::WriteOnly); },
        [](const QString& pfad) {  // cut off in the middle of its pixels
            QImage bild(38, 28, QImage::Format_RGB32);
            bild.fill(Qt::green);
            bild.save(pfad, "BMP");
            QFile f(pfad);
            // The header stays intact and still promises 28 rows, but half of the data is gone.
            f.resize(f.size() / 2);
        },
        [](const QString& pfad) {
            QFile f(pfad);
            f.open(QIODevice::WriteOnly);
            f.write("kein Bild");
        },
        [](const QString& pfad) { QDir().mkdir(pfad); },
        [](const QString& pfad) {  // a bitmap header claiming 100000 x 100000 pixels
            QImage bild(38, 28, QImage::Format_RGB888);
            bild.fill(Qt::green);
            bild.save(pfad, "BMP");
            QFile f(pfad);
            // ReadWrite keeps the existing content; WriteOnly alone would truncate the file and
            // lose the header that is patched here.
            f.open(QIODevice::ReadWrite);
            QDataStream s(&f);
            // Bitmap headers are little-endian, while QDataStream writes big-endian by default.
            s.setByteOrder(QDataStream::LittleEndian);
            // Width and height are adjacent 32-bit values at offsets 18 and 22, so one seek serves
            // both writes.
            f.seek(18);
            s << qint32(100000) << qint32(100000);
            f.resize(200);
        },
    };
    legeBild("LogOut.bmp", Qt::blue);
    // Read before the first window is built, so the growth measured at the end includes the
    // windows themselves.
    const long vorher = spitzenspeicher();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        const QString pfad = Ordner.filePath("LogIn.bmp");
        // The previous case may have left either a file or a directory under this name. Both
        // removals are tried, and the one that does not fit does nothing.
        QFile::remove(pfad);
        QDir().rmdir(pfad);
        faelle[i](pfad);
        // A new window for each case starts folded and without message boxes, so the count of
        // exactly one belongs to this case.
        TOplin o;
        const QRgb bild = bildfarbe(o.imPfeil);
        o.imPfeilClick();
        EXPECT_EQ(o.Client->width(), 955);
        EXPECT_EQ(bildfarbe(o.imPfeil), bild);
        const auto boxen = o.findChildren<QMessageBox*>();
        ASSERT_EQ(boxen.size(), 1);
        EXPECT_TRUE(boxen.front()->text().contains("LogIn.bmp"));
        o.imPfeilClick();  // still usable: it folds in with the good picture
        EXPECT_EQ(o.Client->width(), 715);
        EXPECT_EQ(bildfarbe(o.imPfeil), QColor(Qt::blue).rgb());
        o.imRandomizeClick();
        o.imResetClick();
        EXPECT_EQ(o.laTablepoints->text(), "16");
    }
    // The peak never falls, so memory that was taken and freed again still counts. The limit is 64
    // MB; the claimed 100000 x 100000 pixels at 3 bytes would need about 30 GB, so filling such a
    // buffer would show here.
    EXPECT_LT(spitzenspeicher() - vorher, 64 * 1024);
}

TEST(Fenster, ZuruecksetzenNachMischenGibt16)
{
    TOplin o;
    o.imRandomizeClick();
    o.imResetClick();
    EXPECT_EQ(o.laTablepoints->text(), "16");
    for (int p = 0; p < 9; ++p) {
        // Reset means that position p holds card p again, unturned; the total of 16 alone would
        // not prove that.
        EXPECT_EQ(o.Spielfeld->getKarte(p)->getNummer(), p);
        EXPECT_EQ(o.Spielfeld->getKarte(p)->getDrehung(), 0);
    }
}

TEST(Fenster, MischenZeigtDieNeueLageSofort)
{
    TOplin o;
    // A copy, not a reference: it must keep the old picture while the field redraws its own.
    const QImage vorher = o.Spielfeld->bild();
    o.imRandomizeClick();
    EXPECT_NE(o.Spielfeld->bild(), vorher);
    // The expected total is summed from the nine cards as they lie after shuffling, since the
    // arrangement is not known in advance.
    EXPECT_EQ(o.laTablepoints->text().toInt(), [&] {
        int summe = 0;
        for (int p = 0; p < 9; ++p)
            summe += o.Spielfeld->getKarte(p)->getPasszahl();
        return summe;
    }());
}

TEST(Fenster, RahmenUmDasBild)
{
    TOplin o;
    const QImage& bild = o.Spielfeld->bild();
    // Samples every seventh pixel, 0 to 497, along the two outermost columns on the right and the
    // two lowest rows, which must be opaque black.
    for (int i = 0; i < 500; i += 7) {
        for (int rand : {498, 499}) {
            EXPECT_EQ(bild.pixel(rand, i), 0xFF000000u) << rand << "," << i;
            EXPECT_EQ(bild.pixel(i, rand), 0xFF000000u) << i << "," << rand;
        }
    }
}

// The window's pictures at the screen scales a desktop may use: from the
// version drawn for that size, not scaled up from the small one.
TEST(Bilder, InJederSkalierungAusIhrerEigenenFassung)
{
    TOplin o;
    const std::pair<TBild*, const char*> bilder[] = {{o.imReset, "reset"}, {o.imRandomize, "randomize"}, {o.imPfeil, "liste"}};
    for (const auto& [bild, name] : bilder)
        for (const int k : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << name << " at " << k);
            const QString datei = k == 1 ? QStringLiteral(":/bilder/%1.png").arg(QLatin1String(name))
                                         : QStringLiteral(":/bilder/%1@%2x.png").arg(QLatin1String(name)).arg(k);
            // Images in different formats compare as unequal even with the same pixels, so the
            // file is first converted to the format the widget holds.
            EXPECT_TRUE(bild->bild(k) == QImage(datei).convertToFormat(bild->bild(k).format()));
        }
}

}  // namespace
