// Random sequences of user actions, delivered through the event queue, many
// of them arriving nested inside running searches, drawings and other
// handlers. Whatever the order, the field stays a field and the log only
// grows after every action; at the end the start button comes back and the
// total matches the field. Run in shards, side by side.
#include "hilfen.h"
#include "mOplin.h"
#include "referenz.h"
#include "mUeber.h"
#include "mZufall.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace {

constexpr uint32_t Folgen = 1000;
constexpr uint32_t Teile = 10;    // shards, each a ctest entry of its own
constexpr int Budget = 24;        // what one sequence may spend on actions
constexpr int KostenSchwer = 6;   // an action while a brute-force turn runs costs more
constexpr int MaxNachlauf = 100000;  // steps after the budget before a sequence counts as stuck
constexpr int MaxSchritte = 400000;  // steps of one sequence in all before it counts as stuck

// Why the field is no proper field, empty when it is one.
QString feldFehler(const TSpielfeld& feld)
{
    std::array<int, 9> gesehen{};
    for (int p = 0; p < 9; ++p) {
        const TKarte& k = *feld.getKarte(p);
        if (k.getNummer() < 0 || k.getNummer() > 8 || gesehen[k.getNummer()]++)
            return QStringLiteral("card %1 at %2").arg(k.getNummer()).arg(p);
        if (k.getDrehung() < 0 || k.getDrehung() > 3)
            return QStringLiteral("orientation %1 at %2").arg(k.getDrehung()).arg(p);
        const TKarte eigen(k.getNummer(), feld.Kartensatz);
        for (int s = 0; s < 4; ++s) {
            const TKante& soll = *eigen.getKante((s - k.getDrehung() + 4) % 4);
            if (k.getKante(s)->getFigur() != soll.getFigur() || k.getKante(s)->getHaelfte() != soll.getHaelfte())
                return QStringLiteral("side %1 of the card at %2").arg(s).arg(p);
        }
    }
    return {};
}

void postePunkt(QWidget* ziel, QEvent::Type typ, QPoint punkt)
{
    const Qt::MouseButtons gedrueckt = typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(ziel, new QMouseEvent(typ, QPointF(punkt), QPointF(ziel->mapToGlobal(punkt)),
                                                      Qt::LeftButton, gedrueckt, Qt::NoModifier));
}

void posteKlick(QWidget* ziel)
{
    const QPoint mitte = ziel->rect().center();
    postePunkt(ziel, QEvent::MouseButtonPress, mitte);
    postePunkt(ziel, QEvent::MouseButtonRelease, mitte);
}

// The same click, delivered now.
void sendeKlick(QWidget* ziel)
{
    const QPoint mitte = ziel->rect().center();
    const QPointF global(ziel->mapToGlobal(mitte));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(mitte), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(mitte), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &los);
}

// A sequence that holds the event loop for good would otherwise hang until
// ctest's timeout. Every message processing delivers the sequence's next
// step, so steps are its progress, however slow the machine: when none has
// come for four minutes (between two steps the sanitizer build on a loaded
// machine spends a fraction of a second), this prints the sequence's seed and
// its actions so far, and ends the process.
class Wache {
public:
    Wache() : Faden([this] { wachen(); }) {}
    ~Wache()
    {
        {
            std::lock_guard<std::mutex> l(M);
            Ende = true;
        }
        W.notify_one();
        Faden.join();
    }
    void beginne(uint32_t saat)
    {
        std::lock_guard<std::mutex> l(M);
        Saat = saat;
        Aktionen.clear();
        Schritte.fetch_add(1, std::memory_order_relaxed);
    }
    void schritt() { Schritte.fetch_add(1, std::memory_order_relaxed); }
    void aktionen(const QString& protokoll)
    {
        std::lock_guard<std::mutex> l(M);
        Aktionen = protokoll.toStdString();
    }

private:
    static constexpr std::chrono::seconds Stille{240};

    void wachen()
    {
        std::unique_lock<std::mutex> l(M);
        uint64_t stand = 0;
        auto seit = std::chrono::steady_clock::now();
        while (!W.wait_for(l, std::chrono::seconds(1), [this] { return Ende; })) {
            const auto jetzt = std::chrono::steady_clock::now();
            if (const uint64_t n = Schritte.load(std::memory_order_relaxed); n != stand) {
                stand = n;
                seit = jetzt;
            } else if (Saat && jetzt - seit >= Stille) {
                std::fprintf(stderr, "seed %u: no step of the sequence for %lld s, the event loop is held; giving up\n"
                                     "actions: %s\n",
                             Saat, static_cast<long long>(Stille.count()), Aktionen.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex M;
    std::condition_variable W;
    uint32_t Saat = 0;
    std::string Aktionen;
    std::atomic<uint64_t> Schritte = 0;
    bool Ende = false;
    std::thread Faden;
};

// One sequence: each step delivers one action through the event queue and
// queues the next step, so the next action arrives in the next message
// processing, wherever that happens. When the budget is spent, the steps
// stop whatever still runs, by stop clicks, and by closing the window when an
// outer search runs on under a button that already reads "Starten".
class Folge {
public:
    Folge(TOplin& o, uint32_t saat, Wache& wache) : o(o), Zufall(saat), Waechter(wache)
    {
        QObject::connect(o.lbLog->model(), &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int von, int bis) {
            for (int i = von; i <= bis; ++i)
                zaehle(this->o.lbLog->item(i)->text());
        });
        QObject::connect(o.lbLog->model(), &QAbstractItemModel::rowsRemoved, [this] { LogGeschrumpft = true; });
    }

    // Half the sequences begin with the message processing on, a third of
    // them with the live display too (under a search it can draw for).
    void start()
    {
        if (wuerfel(2))
            ausloesen(o.miProcess);
        if (wuerfel(3) == 0) {
            notiere(QStringLiteral("algorithm 3; live display"));
            QMetaObject::invokeMethod(o.cbAlgorithmus, "setCurrentIndex", Qt::QueuedConnection, Q_ARG(int, 3));
            QMetaObject::invokeMethod(o.cbAnzeigen, &QAbstractButton::click, Qt::QueuedConnection);
        }
        weiter();
    }
    bool fertig() const { return Fertig; }
    bool logGeschrumpft() const { return LogGeschrumpft; }
    bool haengt() const { return Haengt; }
    // The first fault seen after an action, empty if none.
    QString fehler() const { return Fehler; }
    QString protokoll() const { return Protokoll.join(QStringLiteral("; ")); }

private:
    void weiter() { QMetaObject::invokeMethod(&o, [this] { schritt(); }, Qt::QueuedConnection); }

    void zaehle(const QString& zeile)
    {
        Laeufe += zeile == QStringLiteral("Starte Algorithmus...");
        Laeufe -= zeile.startsWith(QStringLiteral("...Fertig."));
        Schaetzungen += zeile == QStringLiteral("Schätze Zeit...");
        Schaetzungen -= zeile.startsWith(QStringLiteral("Die Geschätze Zeit beträgt: "));
    }
    bool beschaeftigt() const { return Laeufe > 0 || Schaetzungen > 0; }
    bool live() const { return o.cbAnzeigen->isChecked(); }
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Zufall); }
    bool sichtbar(const QWidget* w) const { return w->isVisibleTo(o.Client); }
    void notiere(const QString& aktion)
    {
        Protokoll << aktion;
        Waechter.aktionen(protokoll());
    }

    // After every action: each card once, in an orientation 0..3, with its own
    // edges turned by that orientation; the log no shorter than before.
    void pruefe()
    {
        if (!Fehler.isEmpty())
            return;
        QString f = feldFehler(*o.Spielfeld);
        if (LogGeschrumpft || o.lbLog->count() < Logzeilen)
            f += QStringLiteral(" the log shrank");
        Logzeilen = o.lbLog->count();
        if (!f.isEmpty())
            Fehler = QStringLiteral("after action %1: %2").arg(Protokoll.size()).arg(f);
    }

    // Ends the sequence at once: the closed window stops every search at its
    // next check, so the test can report instead of waiting.
    void aufgeben()
    {
        if (!o.Beenden)
            QMetaObject::invokeMethod(&o, &QWidget::close, Qt::QueuedConnection);
        Fertig = true;
    }

    void schritt()
    {
        Waechter.schritt();
        pruefe();
        if (!Fehler.isEmpty() || ++Schritte > MaxSchritte) {
            Haengt = Fehler.isEmpty();
            aufgeben();
            return;
        }
        if (Budget > 0) {
            // A brute-force search or estimate turns 4^9 times between two
            // message processings; an action then costs more of the budget.
            Budget -= beschaeftigt() && o.cbAlgorithmus->currentIndex() == 0 ? KostenSchwer : 1;
            handle();
            weiter();
        } else if (beschaeftigt() && ++Nachlauf > MaxNachlauf) {
            Haengt = true;  // gives up; the test reports the sequence
            aufgeben();
        } else if (beschaeftigt()) {
            // A stopped search may take a step or two to return; one that
            // goes on under "Starten" is an outer random search.
            if (o.btStarten->text() != QStringLiteral("Starten")) {
                notiere(QStringLiteral("stop"));
                klickeStartknopf();
                Nachlauf = 0;
            } else if (!o.Beenden && Nachlauf > 3) {
                notiere(QStringLiteral("close"));
                QMetaObject::invokeMethod(&o, &QWidget::close, Qt::QueuedConnection);
            }
            weiter();
        } else {
            Fertig = true;
        }
    }

    // A search that a stop click can end and that does not draw for seconds
    // under the live display.
    bool startbar() const
    {
        const int algorithmus = o.cbAlgorithmus->currentIndex();
        // A stop click needs message processing, except where the search ends by itself.
        const bool haltbar = o.processOption() || algorithmus == 1;
        // With the live display on, a backtracking search (which no click
        // stops) or a Bruteturn would draw for seconds.
        const bool zulangLive = live() && (algorithmus == 1 || (algorithmus == 2 && o.rgDrehalgorithmus->itemIndex() == 0));
        return haltbar && !zulangLive;
    }

    // A click on the start button is chosen in one message processing and
    // arrives in the next. In between, the run it is meant to stop may end
    // (its closing redraw lets messages in up to the last card), and the
    // button reads "Starten" again: the click starts a search instead,
    // perhaps one that no click can stop, a random search without message
    // processing that holds the window for good. So the click is given when
    // it arrives, and on "Starten" only if its search can be stopped.
    void klickeStartknopf()
    {
        QMetaObject::invokeMethod(&o, [this] {
            if (o.btStarten->text() == QStringLiteral("Starten") && !startbar()) {
                Protokoll.last() += QStringLiteral(" (too late, would start a search no click stops: not given)");
                Waechter.aktionen(protokoll());
                return;
            }
            sendeKlick(o.btStarten);
        }, Qt::QueuedConnection);
    }

    void ausloesen(QAction* a)
    {
        notiere(a->text());
        QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
    }

    // Picks and delivers one action. Combinations that would hold the field
    // for minutes are left out: the live display draws every turn, so it stays
    // off while a brute-force turn may run; a search that cannot see a stop
    // click (no message processing) is not started.
    void handle()
    {
        switch (wuerfel(17)) {
        case 0:
        case 1:
        case 2: {
            const QPoint p(wuerfel(620) - 60, wuerfel(620) - 60);
            const bool druck = wuerfel(2);
            notiere(QStringLiteral("%1 %2,%3").arg(druck ? "press" : "release").arg(p.x()).arg(p.y()));
            postePunkt(o.Spielfeld, druck ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, p);
            break;
        }
        case 3: {
            QAction* const eintraege[] = {o.miNummer, o.miPasszahl, o.miSeiten, o.miEntwickler, o.miDoublebuffered};
            ausloesen(eintraege[wuerfel(5)]);
            break;
        }
        case 4:
            if (!beschaeftigt() && !live())
                ausloesen(o.miProcess);
            break;
        case 5:
            if (sichtbar(o.gbEntwickler)) {
                QPushButton* const knoepfe[] = {o.bt_dev_orientieren, o.bt_dev_refreshPasszahl, o.bt_dev_autoturn,
                                                o.bt_dev_Tablepoints, o.bt_dev_drehen, o.bt_dev_drawfield};
                QPushButton* k = knoepfe[wuerfel(6)];
                notiere(k->text());
                posteKlick(k);
            }
            break;
        case 6:
            // On only where no brute-force turn can come; off only where the
            // message processing it leaves behind cannot strand a search.
            if (!beschaeftigt() && (live() || o.cbAlgorithmus->currentIndex() != 0)) {
                notiere(QStringLiteral("live display"));
                QMetaObject::invokeMethod(o.cbAnzeigen, &QAbstractButton::click, Qt::QueuedConnection);
            }
            break;
        case 7: {
            TBild* bild = wuerfel(2) ? o.imReset : o.imRandomize;
            notiere(bild == o.imReset ? QStringLiteral("reset") : QStringLiteral("shuffle"));
            posteKlick(bild);
            break;
        }
        case 8: {
            const int i = live() ? 1 + wuerfel(3) : wuerfel(4);
            notiere(QStringLiteral("algorithm %1").arg(i));
            QMetaObject::invokeMethod(o.cbAlgorithmus, "setCurrentIndex", Qt::QueuedConnection, Q_ARG(int, i));
            break;
        }
        case 9:
            if (sichtbar(o.rgDrehalgorithmus)) {
                const int i = live() ? 1 : wuerfel(2);
                notiere(QStringLiteral("turning %1").arg(i));
                posteKlick(o.rgDrehalgorithmus->knopf(i));
            }
            break;
        case 10:
            if (sichtbar(o.tbGenauigkeit)) {
                const int wert = 1 + wuerfel(12);
                notiere(QStringLiteral("slider %1").arg(wert));
                QMetaObject::invokeMethod(o.tbGenauigkeit, "setValue", Qt::QueuedConnection, Q_ARG(int, wert));
            }
            break;
        case 11:
            notiere(QStringLiteral("log toggle"));
            posteKlick(o.imPfeil);
            break;
        case 12:
            if (Ueber && wuerfel(2)) {
                notiere(QStringLiteral("close about"));
                QMetaObject::invokeMethod(Ueber.data(), &QWidget::close, Qt::QueuedConnection);
            } else {
                ausloesen(wuerfel(2) ? o.miUeberprogramm : o.miAutor);
            }
            break;
        case 13:
            // Rare: an estimate holds the field for a whole sample.
            if (sichtbar(o.btZeitschaetzen) && !live() && wuerfel(8) == 0) {
                notiere(QStringLiteral("estimate"));
                posteKlick(o.btZeitschaetzen);
            }
            break;
        case 14:
            // Playing by hand: the menu "Spiel" (greyed and refused under a
            // run) and the keys of the field (which act under a run like the mouse).
            if (wuerfel(2)) {
                QAction* const eintraege[] = {o.miTipp, o.miTippAusfuehren, o.miFesthalten, o.miRueckgaengig,
                                              o.miWiederherstellen};
                ausloesen(eintraege[wuerfel(5)]);
            } else {
                const int tasten[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space};
                const int taste = tasten[wuerfel(5)];
                const Qt::KeyboardModifiers mod = wuerfel(2) ? Qt::ShiftModifier : Qt::NoModifier;
                notiere(QStringLiteral("key %1 %2").arg(taste).arg(mod.toInt()));
                QCoreApplication::postEvent(o.Spielfeld, new QKeyEvent(QEvent::KeyPress, taste, mod));
            }
            break;
        default: {
            // A brute-force search costs a turn of all orientations per step: rarely.
            if (o.btStarten->text() == QStringLiteral("Starten")
                && (!startbar() || (o.cbAlgorithmus->currentIndex() == 0 && wuerfel(4))))
                break;
            notiere(QStringLiteral("start button"));
            klickeStartknopf();
            break;
        }
        }
    }

    TOplin& o;
    std::mt19937 Zufall;
    Wache& Waechter;
    QStringList Protokoll;
    int Budget = ::Budget;
    int Laeufe = 0;
    int Schaetzungen = 0;
    bool Fertig = false;
    bool LogGeschrumpft = false;
    int Nachlauf = 0;  // steps since the last stop click
    bool Haengt = false;
    int Schritte = 0;
    int Logzeilen = 0;
    QString Fehler;
};

// The exact total of the field as it lies, counted by the plain model.
int exakteSummeUnabhaengig(const TSpielfeld& feld)
{
    referenz::Modell m(feld.Kartensatz);
    for (int p = 0; p < 9; ++p) {
        m.karte[p] = feld.getKarte(p)->getNummer();
        m.drehung[p] = feld.getKarte(p)->getDrehung();
    }
    return m.exakt();
}

class Bedienung : public testing::TestWithParam<uint32_t> {};

TEST_P(Bedienung, ZufaelligeFolgenVerschachtelterAktionen)
{
    // The log toggle finds its pictures, so no message box takes the input.
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    for (const char* name : {"LogIn.bmp", "LogOut.bmp"}) {
        QImage bild(38, 28, QImage::Format_RGB32);
        bild.fill(Qt::gray);
        ASSERT_TRUE(bild.save(name, "BMP"));
    }
    Wache wache;
    const uint32_t erste = 1 + GetParam() * (Folgen / Teile);
    for (uint32_t saat = erste; saat < erste + Folgen / Teile; ++saat) {
        wache.beginne(saat);
        TOplin o;
        o.show();
        Zufall::setSeed(saat);
        Folge folge(o, saat, wache);
        const int zeilen = o.lbLog->count();
        folge.start();
        while (!folge.fertig())
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        delete Ueber.data();

        const QString wo = QStringLiteral("seed %1, actions: %2").arg(saat).arg(folge.protokoll());
        QString fehler = folge.fehler();
        fehler += feldFehler(*o.Spielfeld);
        if (folge.haengt())
            fehler += QStringLiteral(" a search did not end within its step budget");
        if (folge.logGeschrumpft() || o.lbLog->count() < zeilen)
            fehler += QStringLiteral(" the log shrank");
        if (o.btStarten->text() != QStringLiteral("Starten"))
            fehler += QStringLiteral(" the button reads ") + o.btStarten->text();
        o.Spielfeld->drawfield();
        if (o.laTablepoints->text().toInt() != exakteSummeUnabhaengig(*o.Spielfeld))
            fehler += QStringLiteral(" the total ") + o.laTablepoints->text() + QStringLiteral(" is wrong");
        if (!fehler.isEmpty()) {
            ADD_FAILURE() << fehler.toStdString() << "\n" << wo.toStdString();
            break;
        }
    }
    QDir::setCurrent(vorher);
}

INSTANTIATE_TEST_SUITE_P(Teile, Bedienung, testing::Range(0u, Teile));

}  // namespace
