// Tests of the start button: timing text, captions, log lines, stopping, nested runs and closing the window.
#include "suchhilfen.h"

#include <gtest/gtest.h>

#include "mUhr.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const QString Start = QStringLiteral("Starte Algorithmus...");
QString ende(const QString& zeit) { return QStringLiteral("...Fertig. Zeit betrug: ") + zeit + QStringLiteral(" s"); }

struct StartenTest : testing::Test {
    TOplin o;
    std::vector<int64_t> zeiten{0};  // what the clock says in milliseconds, one reading after the other
    std::size_t gelesen = 0;
    std::vector<QString> beschriftungen;  // the button's caption at each reading
    std::vector<bool> stoppen;            // Stopp at each reading

    StartenTest()
    {
        Uhr::setzeTestuhr([this] {
            beschriftungen.push_back(o.btStarten->text());
            stoppen.push_back(o.Stopp);
            return zeiten[std::min(gelesen++, zeiten.size() - 1)] * 1000;
        });
    }
    ~StartenTest() override { Uhr::setzeTestuhr({}); }

    QStringList log() const
    {
        QStringList zeilen;
        for (int i = 0; i < o.lbLog->count(); ++i)
            zeilen << o.lbLog->item(i)->text();
        return zeilen.mid(2);  // without the greeting
    }
};

TEST_F(StartenTest, ZeitTextMitKommaUndDreiStellen)
{
    const struct {
        int64_t ms;
        const char* text;
    } faelle[] = {
        {7, "0,007"},         {45, "0,045"},       {2500, "2,500"},
        {3000, "3,000"},      {75040, "75,040"},   {3600000 + 2 * 60000 + 5300, "3725,300"},
        {25 * 3600000LL, "90000,000"},  // a run over a day keeps its full length
    };
    o.cbAlgorithmus->setCurrentIndex(-1);  // the run itself takes no time
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Uhr::zeitText(f.ms), QString::fromLatin1(f.text));
        zeiten = {1000, 1000 + f.ms};
        gelesen = 0;
        o.btStartenClick();
        EXPECT_EQ(o.edZeit->text(), QString::fromLatin1(f.text));
        EXPECT_EQ(log().mid(log().size() - 2), (QStringList{Start, ende(QString::fromLatin1(f.text))}));
    }
}

TEST_F(StartenTest, LaufOhneAlgorithmus)
{
    o.cbAlgorithmus->setCurrentIndex(-1);
    o.laEinheit2->clear();
    o.Spielfeld->drehen(0);  // stored total 17, exact 18
    o.Stopp = true;          // a request left over from an earlier run
    o.btStartenClick();
    EXPECT_EQ(stoppen, (std::vector<bool>{false, false}));
    EXPECT_EQ(o.edZeit->text(), QStringLiteral("0,000"));
    EXPECT_EQ(o.laEinheit2->text(), QStringLiteral("s"));
    EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("18"));  // the whole field redrawn
    EXPECT_EQ(log(), (QStringList{Start, ende(QStringLiteral("0,000"))}));
}

TEST_F(StartenTest, BeschriftungWaehrendUndNachDemLauf)
{
    o.cbAlgorithmus->setCurrentIndex(1);  // backtracking: it processes no messages of its own
    for (bool option : {true, false}) {
        SCOPED_TRACE(option);
        o.miProcess->setChecked(option);
        beschriftungen.clear();
        o.btStartenClick();
        const QString waehrend = option ? QStringLiteral("Stoppen") : QStringLiteral("Warten");
        EXPECT_EQ(beschriftungen, (std::vector<QString>{waehrend, waehrend}));
        EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
        EXPECT_EQ(o.laTablepoints->text(), QStringLiteral("36"));
    }
}

TEST_F(StartenTest, StatuszeileZeigtDenLaufUndBehaeltSeineZahlen)
{
    EXPECT_EQ(o.laStatus->text(), QString());
    o.cbAlgorithmus->setCurrentIndex(0);
    o.btStartenClick();
    // Arrangements up to the solving one in the visiting order, the solved total.
    const QString status = o.laStatus->text();
    EXPECT_TRUE(status.startsWith(QStringLiteral("Bruteforce: Aufstellung 161.366 von 362.880, "))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("/s, beste Tabelpoints 36, "))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral(" s"))) << status.toStdString();
}

TEST_F(StartenTest, StoppklickWaehrendDerSuche)
{
    const struct {
        int algorithmus;
        bool stoppDanach;  // only the random searches clear the request
        Neun karten;
    } faelle[] = {
        {3, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // randomsolve: nothing changed yet
        {2, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // randomswitchsolve
        {0, true, {1, 2, 3, 4, 5, 6, 7, 8, 0}},   // Bruteforce: the first arrangement's bruteturn ends
    };
    o.miProcess->setChecked(true);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.algorithmus);
        o.Spielfeld->reset();
        o.lbLog->clear();
        o.cbAlgorithmus->setCurrentIndex(f.algorithmus);
        QMetaObject::invokeMethod(o.btStarten, "click", Qt::QueuedConnection);
        o.btStarten->click();
        EXPECT_EQ(o.Stopp, f.stoppDanach);
        EXPECT_EQ(karten(*o.Spielfeld), f.karten);
        EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
        EXPECT_EQ(o.lbLog->count(), 3);
        EXPECT_EQ(o.lbLog->item(1)->text(), ende(QStringLiteral("0,000")));
        EXPECT_EQ(o.lbLog->item(2)->text(), QStringLiteral("Abgebrochen."));
    }
}

TEST_F(StartenTest, ZweiterLaufImErsten)
{
    o.miProcess->setChecked(true);
    o.cbAlgorithmus->setCurrentIndex(3);
    zeiten = {0, 100, 250, 1000};  // outer start, inner start, inner end, outer end
    inNachricht(o, 1, [this] {
        o.btStarten->click();  // stop request
        o.cbAlgorithmus->setCurrentIndex(-1);
        o.btStarten->click();  // a complete run inside the first; it clears the request
        o.Stopp = true;        // else the outer search would go on
    });
    o.btStartenClick();
    EXPECT_EQ(log(), (QStringList{Start, Start, ende(QStringLiteral("0,150")), ende(QStringLiteral("1,000")),
                                  QStringLiteral("Abgebrochen.")}));
    EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
}

TEST_F(StartenTest, SchliessenBeendetDieSuche)
{
    o.miProcess->setChecked(true);
    for (int algorithmus : {3, 2, 0}) {
        SCOPED_TRACE(algorithmus);
        o.cbAlgorithmus->setCurrentIndex(algorithmus);
        const int zeilen = o.lbLog->count();
        inNachricht(o, 1, [this] { o.close(); });
        o.btStartenClick();
        EXPECT_TRUE(o.Beenden);
        EXPECT_EQ(o.lbLog->count(), zeilen + 2);
        EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
        o.btStartenClick();  // a closed window starts nothing more
        EXPECT_EQ(o.lbLog->count(), zeilen + 2);
        o.Beenden = false;  // the next case closes it again
    }
}

// The real event loop: a window closed while a random search processes
// messages ends the search, and the loop then ends the program.
TEST(Programmende, SchliessenWaehrendDerSucheBeendetDieEreignisschleife)
{
    TOplin o;
    o.show();
    o.cbAlgorithmus->setCurrentIndex(3);
    o.tbGenauigkeit->setValue(12);
    o.miProcess->setChecked(true);
    QTimer::singleShot(0, o.btStarten, &QPushButton::click);
    QTimer::singleShot(200, &o, &QWidget::close);
    // Should the loop not end, fail instead of hanging.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&o] {
        o.Stopp = true;
        QCoreApplication::exit(1);
    });
    notbremse.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.btStarten->text(), QStringLiteral("Starten"));
    EXPECT_TRUE(o.lbLog->item(o.lbLog->count() - 1)->text().startsWith(QStringLiteral("...Fertig.")));
}

// A run that lets messages in changes the total at almost every step; the
// window paints at most about once a frame meanwhile, and afterwards shows
// the last total.
TEST(Malen, WaehrendDesLaufsHoechstensEinmalJeBild)
{
    struct Zaehler : QObject {
        int bilder = 0;
        QString gemalt;  // the text the last paint showed
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                ++bilder;
                gemalt = static_cast<QLabel*>(o)->text();
            }
            return false;
        }
    } zaehler;
    TOplin o;
    o.show();
    QCoreApplication::processEvents();
    o.laTablepoints->installEventFilter(&zaehler);
    o.miProcess->setChecked(true);
    int64_t schritte = 0;
    const auto beginn = std::chrono::steady_clock::now();
    // Stopped after a thousand steps, however long they take.
    o.Maschine.Fortschritt = [&schritte, &o](const TSuchmaschine::TFortschritt& f) {
        if (schritte <= 1000 && f.Schritte > 1000)
            QTimer::singleShot(0, o.btStarten, &QPushButton::click);
        schritte = f.Schritte;
    };
    o.laufen(3, 37);
    const auto millisekunden = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn).count();
    EXPECT_GT(schritte, 1000);
    EXPECT_LE(zaehler.bilder, millisekunden / 16 + 3) << schritte << " steps in " << millisekunden << " ms";
    // Afterwards the label shows the last total, however long a busy machine
    // takes to paint it. An unchanged total writes nothing, so no paint comes
    // where the last one during the run already showed it.
    int32_t summe = 0;
    for (const auto& karte : o.Spielfeld->Modell.Karten)
        summe += karte->Passzahl;
    EXPECT_EQ(o.laTablepoints->text(), QString::number(summe));
    EXPECT_TRUE(QTest::qWaitFor([&] { return zaehler.gemalt == o.laTablepoints->text(); }, 10000));
}

}  // namespace
