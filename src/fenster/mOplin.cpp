// The main window: its making, its connections to the controls and the
// engine, its painting during a run and its closing.
#include "mOplin.h"

#include "mFarbe.h"
#include "mFormat.h"
#include "mSchrift.h"
#include "mZufall.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>
#include <QStatusBar>
#include <QVBoxLayout>

TOplin::TOplin(QWidget* parent) : QMainWindow(parent)
{
    // The pictures are linked in with the core library; make sure they are registered.
    Q_INIT_RESOURCE(resources);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(schrift(QStringLiteral("MS Sans Serif"), 11));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));

    Client = new QWidget(this);
    Client->setFixedSize(BreiteEingeklappt, Hoehe);
    Client->setAutoFillBackground(true);
    QPalette palette = Client->palette();
    palette.setColor(QPalette::Window, bgrFarbe(0xA4A0A0));  // clMedGray
    Client->setPalette(palette);
    Rollbereich = new TRollbereich(this);
    Rollbereich->setWidget(Client);
    // Scrolled, the view keeps the column of controls in sight, and the log when it is folded out.
    QScrollBar* quer = Rollbereich->horizontalScrollBar();
    connect(quer, &QScrollBar::rangeChanged, quer, [quer](int, int bis) { quer->setValue(bis); });
    setCentralWidget(Rollbereich);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the window follows the client width

    menueAufbauen();
    layoutAufbauen();
    // Below the client area, so the stated controls keep their places.
    // While watching, the step's line comes below the progress.
    auto* zeilen = new QWidget(this);
    auto* spalte = new QVBoxLayout(zeilen);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    laStatus = new QLabel(zeilen);
    laStatus->setTextFormat(Qt::PlainText);
    spalte->addWidget(laStatus);
    laSchritt = new TZeile(zeilen);
    laSchritt->hide();
    spalte->addWidget(laSchritt);
    statusBar()->addWidget(zeilen, 1);
    laAngehalten = new QLabel(this);
    QFont fett = laAngehalten->font();
    fett.setBold(true);
    laAngehalten->setFont(fett);
    laAngehalten->hide();
    statusBar()->addPermanentWidget(laAngehalten);
    statusBar()->setSizeGripEnabled(false);
    // The panel of the steps' lines, folded away at start.
    dkSchritte = new QDockWidget(this);
    dkSchritte->setObjectName(QStringLiteral("Schritte"));
    dkSchritte->setFeatures(QDockWidget::DockWidgetClosable);
    dkSchritte->setAllowedAreas(Qt::BottomDockWidgetArea);
    lbSchritte = new QListWidget(dkSchritte);
    lbSchritte->setUniformItemSizes(true);
    lbSchritte->setFixedHeight(10 * lbSchritte->fontMetrics().height() + 8);
    dkSchritte->setWidget(lbSchritte);
    addDockWidget(Qt::BottomDockWidgetArea, dkSchritte);
    dkSchritte->hide();
    FormCreate();
    verbinden();
    maschineVerbinden();
    spielVerbinden();
    texteSetzen();
    haltenAktualisieren();
    connect(agSprache, &QActionGroup::triggered, this,
            [this](QAction* eintrag) { spracheWaehlen(static_cast<TSprache>(eintrag->data().toInt())); });
    Nachmalen.setSingleShot(true);
    connect(&Nachmalen, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest)); });

    platzieren();
}

TOplin::~TOplin() = default;

void TOplin::FormCreate()
{
    Spielfeld = new TSpielfeld(Client, laTablepoints, lbLog);
    Spielfeld->rahmenZeichnen();
    // After the column's stops: the log's picture, the reset and shuffle
    // pictures above the field, then the field.
    const QWidget* reihe[] = {bt_dev_autoturn, imPfeil, imReset, imRandomize, Spielfeld};
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(const_cast<QWidget*>(reihe[i]), const_cast<QWidget*>(reihe[i + 1]));
    Startseed = Zufall::Randomize();
    Stopp = false;
}

void TOplin::verbinden()
{
    connect(cbAlgorithmus, &QComboBox::currentIndexChanged, this, &TOplin::cbAlgorithmusChange);
    connect(tbGenauigkeit, &QSlider::valueChanged, this, &TOplin::tbGenauigkeitChange);
    connect(imPfeil, &TBild::geklickt, this, &TOplin::imPfeilClick);
    connect(Spielfeld, &TSpielfeld::vonHandBewegt, this, &TOplin::browserZeigen);
    connect(imReset, &TBild::geklickt, this, &TOplin::imResetClick);
    connect(imRandomize, &TBild::geklickt, this, &TOplin::imRandomizeClick);
    connect(btStarten, &QPushButton::clicked, this, &TOplin::btStartenClick);
    connect(btZeitschaetzen, &QPushButton::clicked, this, &TOplin::btZeitschaetzenClick);
    connect(btVorige, &QPushButton::clicked, this, &TOplin::btVorigeClick);
    connect(btNaechste, &QPushButton::clicked, this, &TOplin::btNaechsteClick);
    connect(cbAnzeigen, &QCheckBox::toggled, this, &TOplin::cbAnzeigenClick);
    connect(miNummer, &QAction::triggered, this, &TOplin::miNummerClick);
    connect(miPasszahl, &QAction::triggered, this, &TOplin::miPasszahlClick);
    connect(miSeiten, &QAction::triggered, this, &TOplin::miSeitenClick);
    connect(miSymbole, &QAction::triggered, this, &TOplin::miSymboleClick);
    connect(miFarbfehlsichtig, &QAction::triggered, this, &TOplin::miFarbfehlsichtigClick);
    connect(miEntwickler, &QAction::triggered, this, &TOplin::miEntwicklerClick);
    connect(miZuschauen, &QAction::triggered, this, &TOplin::miZuschauenClick);
    connect(miWettlauf, &QAction::triggered, this, &TOplin::miWettlaufClick);
    connect(miVergleichen, &QAction::triggered, this, &TOplin::miVergleichenClick);
    connect(agTempo, &QActionGroup::triggered, this, &TOplin::miTempoClick);
    connect(miAnhalten, &QAction::triggered, this, &TOplin::miAnhaltenClick);
    connect(miEinzelschritt, &QAction::triggered, this, &TOplin::miEinzelschrittClick);
    connect(miSchrittZurueck, &QAction::triggered, this, &TOplin::miSchrittZurueckClick);
    connect(miSchritte, &QAction::triggered, this, &TOplin::miSchritteClick);
    // Its own close button folds it away too.
    connect(dkSchritte, &QDockWidget::visibilityChanged, this,
            [this] { miSchritte->setChecked(!dkSchritte->isHidden()); });
    connect(miDoublebuffered, &QAction::triggered, this, &TOplin::miDoublebufferedClick);
    connect(miProcess, &QAction::triggered, this, &TOplin::miProcessClick);
    connect(miKartenBearbeiten, &QAction::triggered, this, &TOplin::miKartenBearbeitenClick);
    connect(miRaetselErzeugen, &QAction::triggered, this, &TOplin::miRaetselErzeugenClick);
    connect(miKartenLaden, &QAction::triggered, this, &TOplin::miKartenLadenClick);
    connect(miStandardkarten, &QAction::triggered, this, &TOplin::miStandardkartenClick);
    connect(miRaetselTeilen, &QAction::triggered, this, &TOplin::miRaetselTeilenClick);
    connect(miRaetselAusCode, &QAction::triggered, this, &TOplin::miRaetselAusCodeClick);
    connect(miEinstellungenZuruecksetzen, &QAction::triggered, this, &TOplin::miEinstellungenZuruecksetzenClick);
    connect(miDrucken, &QAction::triggered, this, &TOplin::miDruckenClick);
    connect(miPdfSpeichern, &QAction::triggered, this, &TOplin::miPdfSpeichernClick);
    connect(miBildSpeichern, &QAction::triggered, this, &TOplin::miBildSpeichernClick);
    connect(miUeberprogramm, &QAction::triggered, this, &TOplin::miUeberprogrammClick);
    connect(miAutor, &QAction::triggered, this, &TOplin::miAutorClick);
    connect(bt_dev_orientieren, &QPushButton::clicked, this, &TOplin::bt_dev_orientierenClick);
    connect(bt_dev_refreshPasszahl, &QPushButton::clicked, this, &TOplin::bt_dev_refreshPasszahlClick);
    connect(bt_dev_autoturn, &QPushButton::clicked, this, &TOplin::bt_dev_autoturnClick);
    connect(bt_dev_Tablepoints, &QPushButton::clicked, this, &TOplin::bt_dev_TablepointsClick);
    connect(bt_dev_drehen, &QPushButton::clicked, this, &TOplin::bt_dev_drehenClick);
    connect(bt_dev_drawfield, &QPushButton::clicked, this, &TOplin::bt_dev_drawfieldClick);
}

void TOplin::maschineVerbinden()
{
    Maschine.Feld = &Spielfeld->Modell;
    // The engine's options follow the controls; a handler running inside a
    // search may change them, and the search sees that at its next step.
    Maschine.Optionen.Nachrichten = miProcess->isChecked();
    connect(miProcess, &QAction::toggled, this, [this](bool an) { Maschine.Optionen.Nachrichten = an; });
    Maschine.Optionen.Drehstrategie = rgDrehalgorithmus->itemIndex();
    connect(rgDrehalgorithmus, &TRadioGroup::geaendert, this, [this](int i) { Maschine.Optionen.Drehstrategie = i; });
    Maschine.BruteforceBeginnt = [this] { laFortschritt->setVisible(true); };
    Maschine.NeueAufstellung = [this](int64_t zaehler) {
        Aufstellung = zaehler;
        laFortschritt->setText(tr("Permutationen: %1").arg(zaehler));
    };
    Maschine.Zeigen = [this](uint32_t positionen) {
        Spielfeld->zeigeSchritt(positionen);
        schrittMerken();
    };
    // Painted at once: without message processing the window would show
    // nothing of it until the run ends.
    Maschine.Fortschritt = [this](const TSuchmaschine::TFortschritt& f) {
        Laufstatus.emplace(f, fortschrittText(f));
        laStatus->setText(Laufstatus->second);
        laStatus->repaint();
    };
}

void TOplin::zuschauen(bool an, int32_t tempo)
{
    miZuschauen->setChecked(an);
    for (QAction* a : agTempo->actions())
        if (a->data().toInt() == tempo)
            a->setChecked(true);
    Maschine.Optionen.Zuschauen = an;
    Maschine.Optionen.Tempo = tempo;
    laSchritt->setVisible(an);
    // Leaving watch mode lets a held run go on, unwatched as ever.
    if (!an && Maschine.Halten) {
        Zurueck = 0;
        zeitpunktZeigen();
        Maschine.halten(false);
    }
    Maschine.tempoGeaendert();
    haltenAktualisieren();
}

void TOplin::logge(const QString& zeile) { Spielfeld->logge(zeile); }

void TOplin::ansagen(const QString& text)
{
    Spielfeld->ansagen(text);
    QStatusBar* leiste = statusBar();
    if (leiste->accessibleDescription() == text) {
        QAccessibleEvent e(leiste, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    } else {
        leiste->setAccessibleDescription(text);
    }
}

void TOplin::melden(const QString& text)
{
    // The box does not block, so a search running underneath is not held up by it.
    auto* meldung = new QMessageBox(QMessageBox::Critical, QStringLiteral("Oplin Puzzle"), text, QMessageBox::Ok, this);
    meldung->setAttribute(Qt::WA_DeleteOnClose);
    meldung->open();
}

// A run that lets messages in changes the total's label at almost every
// step, and each change would be painted at once: a round trip to the
// display server for every step, which under X costs far more than the step.
// The screen shows some sixty pictures a second, so while a run is at work
// the window paints at most that often; what it paints is always the latest.
bool TOplin::event(QEvent* e)
{
    constexpr int Bildabstand = 16;  // milliseconds
    if (e->type() == QEvent::UpdateRequest && Beschaeftigt > 0) {
        if (SeitDemMalen.isValid() && SeitDemMalen.elapsed() < Bildabstand) {
            if (!Nachmalen.isActive())
                Nachmalen.start(Bildabstand - static_cast<int>(SeitDemMalen.elapsed()));
            return true;  // Qt sends no further request until this one is served
        }
        SeitDemMalen.start();
    }
    return QMainWindow::event(e);
}

void TOplin::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous())
        return;  // shown again after being minimized: it stays where it was
    // Its frame is known now; another screen may be smaller.
    aufDemBildschirmHalten();
    connect(windowHandle(), &QWindow::screenChanged, this, &TOplin::anBildschirmAnpassen, Qt::UniqueConnection);
}

void TOplin::closeEvent(QCloseEvent* e)
{
    einstellungenJetztSichern();
    // A search running underneath stops at its next check; the program then ends.
    Beenden = true;
    Maschine.stoppen();
    QMainWindow::closeEvent(e);
}
