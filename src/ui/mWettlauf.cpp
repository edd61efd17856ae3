// The race window: its lanes, the controls for all of them, and drawing what each runner leaves.
#include "mWettlauf.h"

#include "mSchrift.h"
#include "mZellbild.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

void TWettlauf::TKleinfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Until a lane gets its first picture this paints nothing and the bare widget shows;
    // afterwards the picture is stretched to the widget's size.
    if (!Bild.isNull())
        p.drawImage(rect(), Bild);
}

TWettlauf::TWettlauf(std::function<TStart()> start, int32_t tempo, QWidget* parent)
    : QWidget(parent, Qt::Window), Start(std::move(start))
{
    setWindowTitle(QStringLiteral("Wettlauf der Suchen"));
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    btStart = new QPushButton(QStringLiteral("Start"), this);
    btPause = new QPushButton(QStringLiteral("Pause"), this);
    btPause->setCheckable(true);
    btStopp = new QPushButton(QStringLiteral("Stopp"), this);
    cbTempo = new QComboBox(this);
    for (const TTempo& t : Tempi)
        cbTempo->addItem(QString::fromUtf8(t.Name), t.Schritte);
    // findData gives -1 for a tempo that is not in the list; the first entry is chosen then.
    cbTempo->setCurrentIndex(std::max(0, cbTempo->findData(tempo)));
    seZiel = new QSpinBox(this);
    seZiel->setRange(14, 36);
    seZiel->setSingleStep(2);
    edSeed = new QLineEdit(this);
    edSeed->setToolTip(QStringLiteral("Startwert der Zufallsgeneratoren, für jede Suche derselbe"));
    edSeed->setText(QString::number(TZufall().randomize()));
    // Room for the largest unsigned 64-bit number, 20 digits.
    edSeed->setMinimumWidth(edSeed->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615")) + 12);
    for (QWidget* w : std::initializer_list<QWidget*>{btStart, btPause, btStopp})
        leiste->addWidget(w);
    leiste->addSpacing(12);
    leiste->addWidget(new QLabel(QStringLiteral("Tempo:"), this));
    leiste->addWidget(cbTempo);
    leiste->addWidget(new QLabel(QStringLiteral("Ziel:"), this));
    leiste->addWidget(seZiel);
    leiste->addWidget(new QLabel(QStringLiteral("Seed:"), this));
    leiste->addWidget(edSeed, 1);
    spalte->addLayout(leiste);

    auto* gitter = new QGridLayout;
    for (int i = 0; i < Bahnenzahl; ++i) {
        TBahn& b = Bahnen[i];
        const TSuchart& art = Sucharten[i];
        b.Name = art.Name;
        auto* titel = new QLabel(QString::fromUtf8(art.Name), this);
        titel->setFont(verdana(11, true));
        b.Feld = new TKleinfeld(this);
        b.Feld->setFixedSize(200, 200);
        b.Zahlen = new QLabel(this);
        b.Ende = new QLabel(this);
        b.Ende->setFont(verdana(13, true));
        auto* bahn = new QVBoxLayout;
        bahn->addWidget(titel);
        bahn->addWidget(b.Feld);
        bahn->addWidget(b.Zahlen);
        bahn->addWidget(b.Ende);
        // Three lanes to a row: lane 4 goes to row 1, column 1.
        gitter->addLayout(bahn, i / 3, i % 3);

        b.Laeufer = std::make_unique<TWettlaeufer>(art);
        // From here on, calls queued to the runner execute in the lane's own thread, one after
        // another in its event loop.
        b.Laeufer->moveToThread(&b.Faden);
        // With the window as context, a signal emitted in the lane's thread is queued to the
        // window's thread, so zeigen may touch widgets. The lambda keeps a reference to b, so the
        // lanes must not move in memory.
        connect(b.Laeufer.get(), &TWettlaeufer::neuerStand, this, [this, &b] { zeigen(b); });
        b.Faden.start();
    }
    spalte->addLayout(gitter);

    connect(btStart, &QPushButton::clicked, this, &TWettlauf::starten);
    connect(btStopp, &QPushButton::clicked, this, &TWettlauf::stoppen);
    connect(btPause, &QPushButton::toggled, this, [this](bool an) {
        btPause->setText(an ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
        anAlle([an](TWettlaeufer& l) { l.setPause(an); });
    });
    connect(cbTempo, &QComboBox::currentIndexChanged, this, [this] {
        const int32_t tempo = cbTempo->currentData().toInt();
        anAlle([tempo](TWettlaeufer& l) { l.setTempo(tempo); });
    });
    // Until the first start every lane shows the field it would start from.
    const TStart s = Start();
    // The spin box limits the value to its range of 14 to 36 set above.
    seZiel->setValue(s.Ziel);
    TFeldmodell feld;
    feld.setKartensatz(s.Satz);
    feld.legen(s.Feld);
    for (TBahn& b : Bahnen)
        b.Feld->Bild = feldbild(feld.stand(), -1, 0);
    knoepfe();
}

// Covers a window destroyed without being closed, for instance by its parent; a QThread must not
// be destroyed while it runs. After a close the threads have ended already and wait returns at
// once.
TWettlauf::~TWettlauf()
{
    stoppen();
    for (TBahn& b : Bahnen) {
        b.Faden.quit();
        b.Faden.wait();
    }
}

void TWettlauf::closeEvent(QCloseEvent* e)
{
    // The searches end before the window goes: each stops before its next step.
    stoppen();
    // Blocks until each thread has left its event loop. Only the constructor starts the threads,
    // so a closed window cannot race again.
    for (TBahn& b : Bahnen) {
        b.Faden.quit();
        b.Faden.wait();
    }
    QWidget::closeEvent(e);
}

// Returns before the runners have acted: f is copied into each queued call and runs later in the
// lanes' threads. It must therefore capture by value and touch no widgets.
void TWettlauf::anAlle(const std::function<void(TWettlaeufer&)>& f)
{
    for (TBahn& b : Bahnen)
        QMetaObject::invokeMethod(b.Laeufer.get(), [l = b.Laeufer.get(), f] { f(*l); }, Qt::QueuedConnection);
}

void TWettlauf::starten()
{
    if (!beendet())
        return;
    const TStart s = Start();
    bool zahl = false;
    const uint64_t seed = edSeed->text().trimmed().toULongLong(&zahl);
    // Empty text, letters, a minus sign or a number beyond 64 bits gets a fresh random seed, shown
    // in the field so that the run can be repeated; the second call then reads it.
    if (!zahl) {
        edSeed->setText(QString::number(TZufall().randomize()));
        return starten();
    }
    const int32_t ziel = seZiel->value();
    const int32_t tempo = cbTempo->currentData().toInt();
    // If Pause was pressed, this fires toggled, which queues setPause(false) ahead of laufen.
    btPause->setChecked(false);
    // Set here and not at the first report, so that a second start is refused at once.
    for (TBahn& b : Bahnen)
        b.Laeuft = true;
    anAlle([s, ziel, seed, tempo](TWettlaeufer& l) { l.laufen(s.Satz, s.Feld, ziel, seed, tempo); });
    knoepfe();
}

// Only asks: Laeuft and the buttons change when each runner reports its end through zeigen.
void TWettlauf::stoppen()
{
    anAlle([](TWettlaeufer& l) { l.stoppen(); });
}

bool TWettlauf::beendet() const
{
    return std::none_of(Bahnen.begin(), Bahnen.end(), [](const TBahn& b) { return b.Laeuft; });
}

// Runs in the window's thread and fetches the state at that moment, so stand() has to bear being
// called from outside the runner's thread.
void TWettlauf::zeigen(TBahn& bahn)
{
    bahn.Stand = bahn.Laeufer->stand();
    bahn.Feld->Bild = feldbild(bahn.Stand.Feld, -1, bahn.Stand.Geaendert);
    bahn.Feld->update();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // Grouped the German way: 12345 steps read "12.345 Schritte".
    QString zahlen = QStringLiteral("%1 Schritte").arg(deutsch.toString(static_cast<qlonglong>(bahn.Stand.Schritte)));
    if (bahn.Stand.Beste >= 0)
        zahlen += QStringLiteral(", beste Tabelpoints %1").arg(bahn.Stand.Beste);
    bahn.Zahlen->setText(zahlen);
    bahn.Ende->setText(ausgangText(bahn.Stand.Ende));
    // Must come before knoepfe, which frees Start once the last lane has ended.
    bahn.Laeuft = bahn.Stand.Ende == TAusgang::Laeuft;
    knoepfe();
}

void TWettlauf::knoepfe()
{
    const bool frei = beendet();
    btStart->setEnabled(frei);
    btPause->setEnabled(!frei);
    btStopp->setEnabled(!frei);
}
