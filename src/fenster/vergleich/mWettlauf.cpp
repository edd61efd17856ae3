// The race window: its lanes, the controls for all of them, and drawing what each runner leaves.
#include "mWettlauf.h"

#include "mNamen.h"
#include "mSchrift.h"
#include "mSprache.h"
#include "mVergleichstext.h"
#include "mZellbild.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    // The picture is stretched over the whole widget whatever its own size; a lane without a
    // picture yet paints nothing.
    if (!Bild.isNull())
        p.drawImage(rect(), Bild);
}

TWettlauf::TWettlauf(std::function<TStart()> start, int32_t tempo, QWidget* parent)
    : QWidget(parent, Qt::Window), Start(std::move(start))
{
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    // The texts come from texteSetzen.
    btStart = new QPushButton(this);
    btPause = new QPushButton(this);
    btPause->setCheckable(true);
    btEinzelschritt = new QPushButton(this);
    btStopp = new QPushButton(this);
    cbTempo = new QComboBox(this);
    for (const int32_t t : Tempi)
        cbTempo->addItem(QString(), t);
    // findData gives -1 for a tempo not in the list, which the maximum turns into the first entry.
    // The selection is made before its signal is connected, so it sends nothing to the lanes.
    cbTempo->setCurrentIndex(std::max(0, cbTempo->findData(tempo)));
    seZiel = new QSpinBox(this);
    seZiel->setRange(14, 36);
    seZiel->setSingleStep(2);
    edSeed = new QLineEdit(this);
    edSeed->setText(QString::number(TZufall().randomize()));
    // Wide enough for the largest seed, 2^64 - 1 with its 20 digits.
    edSeed->setMinimumWidth(edSeed->fontMetrics().horizontalAdvance(QStringLiteral("18446744073709551615")) + 12);
    for (QWidget* w : std::initializer_list<QWidget*>{btStart, btPause, btEinzelschritt, btStopp})
        leiste->addWidget(w);
    leiste->addSpacing(12);
    laTempo = new QLabel(this);
    laZiel = new QLabel(this);
    laSeed = new QLabel(this);
    // Each label names its field for assistive technology; Tab goes left to right.
    laTempo->setBuddy(cbTempo);
    laZiel->setBuddy(seZiel);
    laSeed->setBuddy(edSeed);
    leiste->addWidget(laTempo);
    leiste->addWidget(cbTempo);
    leiste->addWidget(laZiel);
    leiste->addWidget(seZiel);
    leiste->addWidget(laSeed);
    leiste->addWidget(edSeed, 1);
    spalte->addLayout(leiste);

    auto* gitter = new QGridLayout;
    for (int i = 0; i < Bahnenzahl; ++i) {
        TBahn& b = Bahnen[i];
        const TSuchart& art = Sucharten[i];
        // The untranslated name is kept, so that texteSetzen can translate it afresh whenever the
        // language changes.
        b.Name = Suchartnamen[i];
        b.Titel = new QLabel(this);
        b.Titel->setFont(verdana(11, true));
        b.Feld = new TKleinfeld(this);
        b.Feld->setFixedSize(200, 200);
        b.Zahlen = new QLabel(this);
        b.Ende = new QLabel(this);
        b.Ende->setFont(verdana(13, true));
        auto* bahn = new QVBoxLayout;
        bahn->addWidget(b.Titel);
        bahn->addWidget(b.Feld);
        bahn->addWidget(b.Zahlen);
        bahn->addWidget(b.Ende);
        // Three lanes to a row: index 4 would land in row 1, column 1.
        gitter->addLayout(bahn, i / 3, i % 3);

        b.Laeufer = std::make_unique<TWettlaeufer>(art);
        // The runner has no parent, as Qt refuses to move an object that has one. Its signal is
        // then delivered in the window's thread, where zeigen may touch widgets. The connected
        // lambda holds a reference to the lane, so the lanes must keep their place in memory.
        b.Laeufer->moveToThread(&b.Faden);
        connect(b.Laeufer.get(), &TWettlaeufer::neuerStand, this, [this, &b] { zeigen(b); });
        b.Faden.start();
    }
    spalte->addLayout(gitter);

    connect(btStart, &QPushButton::clicked, this, &TWettlauf::starten);
    connect(btStopp, &QPushButton::clicked, this, &TWettlauf::stoppen);
    connect(btEinzelschritt, &QPushButton::clicked, this, &TWettlauf::einzelschritt);
    // toggled also answers setChecked, so starten and einzelschritt change the pause through this
    // same handler; setting the state the button already has does nothing.
    connect(btPause, &QPushButton::toggled, this, [this](bool an) {
        btPause->setText(an ? tr("Weiter") : tr("Pause"));
        // Straight from this thread, so that no lane shows a step after the
        // click; each lane shows at once the last step it made.
        for (TBahn& b : Bahnen) {
            b.Laeufer->setPause(an);
            if (an && b.Laeuft)
                zeigen(b);
        }
    });
    connect(cbTempo, &QComboBox::currentIndexChanged, this, [this] {
        const int32_t tempo = cbTempo->currentData().toInt();
        anAlle([tempo](TWettlaeufer& l) { l.setTempo(tempo); });
    });
    // Until the first start every lane shows the field it would start from.
    const TStart s = Start();
    seZiel->setValue(s.Ziel);
    TFeldmodell feld;
    feld.setKartensatz(s.Satz);
    feld.legen(s.Feld);
    Anfang = feld.stand();
    for (TBahn& b : Bahnen)
        b.Feld->Bild = feldbild(Anfang, -1, 0, Ansicht);
    texteSetzen();
    knoepfe();
}

void TWettlauf::texteSetzen()
{
    setWindowTitle(tr("Wettlauf der Suchen"));
    btStart->setText(tr("Start"));
    btPause->setText(btPause->isChecked() ? tr("Weiter") : tr("Pause"));
    btStopp->setText(tr("Stopp"));
    btEinzelschritt->setText(tr("Einzelschritt"));
    for (int i = 0; i < cbTempo->count(); ++i)
        cbTempo->setItemText(i, tempoName(i));
    edSeed->setToolTip(tr("Startwert der Zufallsgeneratoren, für jede Suche derselbe"));
    laTempo->setText(tr("Tempo:"));
    laZiel->setText(tr("Ziel:"));
    laSeed->setText(tr("Seed:"));
    for (TBahn& b : Bahnen) {
        b.Titel->setText(QCoreApplication::translate("Suchen", b.Name));
        // An empty figures label marks a lane that has not reported yet; setAnsicht relies on the
        // same sign.
        if (!b.Zahlen->text().isEmpty())  // the lane has reported
            zahlenZeigen(b);
    }
}

void TWettlauf::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QWidget::changeEvent(e);
}

TWettlauf::~TWettlauf()
{
    // This only posts the request; wait then blocks until each thread has ended, as neither a
    // runner nor its QThread may be destroyed while the thread runs. After a close the threads
    // have already ended and wait returns at once.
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
    for (TBahn& b : Bahnen) {
        b.Faden.quit();
        b.Faden.wait();
    }
    QWidget::closeEvent(e);
}

// Returns before the calls have run, so each lane gets its own copy of f, and whatever f captures
// must be held by value. Calls to one runner keep their order.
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
    // Empty, non-numeric or too large text is replaced by a fresh number, left visible so that the
    // race can be repeated, and the start begins again with it.
    if (!zahl) {
        edSeed->setText(QString::number(TZufall().randomize()));
        return starten();
    }
    const int32_t ziel = seZiel->value();
    const int32_t tempo = cbTempo->currentData().toInt();
    // A race stopped during a pause leaves the button checked. Unchecking it lifts the pause in
    // the runners before the new run is posted; otherwise they would hold back their first step.
    btPause->setChecked(false);
    // Set before any runner reports, so that beendet is false at once and a second start is turned
    // away.
    for (TBahn& b : Bahnen)
        b.Laeuft = true;
    anAlle([s, ziel, seed, tempo](TWettlaeufer& l) { l.laufen(s.Satz, s.Feld, ziel, seed, tempo); });
    knoepfe();
}

// The lanes still count as running until their final states arrive through zeigen, which then
// frees the start button.
void TWettlauf::stoppen()
{
    anAlle([](TWettlaeufer& l) { l.stoppen(); });
}

void TWettlauf::einzelschritt()
{
    if (beendet())
        return;
    // The pause must come first, because setPause clears the steps let through. When already
    // paused nothing is cleared, so two quick clicks let two steps pass.
    btPause->setChecked(true);
    for (TBahn& b : Bahnen)
        b.Laeufer->einzelschritt();
}

bool TWettlauf::beendet() const
{
    return std::none_of(Bahnen.begin(), Bahnen.end(), [](const TBahn& b) { return b.Laeuft; });
}

// Draws only the latest state: if a runner makes steps 5, 6 and 7 before the window gets here, one
// signal came and step 7 is shown, with only that step's changes marked.
void TWettlauf::zeigen(TBahn& bahn)
{
    bahn.Stand = bahn.Laeufer->stand();
    bahn.Feld->Bild = feldbild(bahn.Stand.Feld, -1, bahn.Stand.Geaendert, Ansicht);
    bahn.Feld->update();
    zahlenZeigen(bahn);
    // The final state of a run carries another outcome than Laeuft; the last lane to deliver one
    // ends the race for the buttons.
    bahn.Laeuft = bahn.Stand.Ende == TAusgang::Laeuft;
    knoepfe();
}

void TWettlauf::setAnsicht(const TAnsicht& ansicht)
{
    Ansicht = ansicht;
    for (TBahn& b : Bahnen) {
        // A lane that has reported shows its last step, the others the field they start from.
        const bool berichtet = !b.Zahlen->text().isEmpty();
        // Uses the state already fetched instead of asking the runner, so a signal still under way
        // keeps its meaning.
        b.Feld->Bild = berichtet ? feldbild(b.Stand.Feld, -1, b.Stand.Geaendert, Ansicht) : feldbild(Anfang, -1, 0, Ansicht);
        b.Feld->update();
    }
}

void TWettlauf::zahlenZeigen(TBahn& bahn)
{
    QString zahlen = tr("%1 Schritte").arg(sprachLocale().toString(static_cast<qlonglong>(bahn.Stand.Schritte)));
    // -1 stands for no total seen yet and is left out; a best of 0 is shown.
    if (bahn.Stand.Beste >= 0)
        zahlen += tr(", beste Tabelpoints %1").arg(bahn.Stand.Beste);
    bahn.Zahlen->setText(zahlen);
    bahn.Ende->setText(ausgangText(bahn.Stand.Ende));
}

void TWettlauf::knoepfe()
{
    // Target and seed stay editable during a race, but starten alone reads them, so a change
    // counts from the next race; a new tempo is passed on at once.
    const bool frei = beendet();
    btStart->setEnabled(frei);
    btPause->setEnabled(!frei);
    btEinzelschritt->setEnabled(!frei);
    btStopp->setEnabled(!frei);
}
