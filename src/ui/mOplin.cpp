// The main window: layout, menus, start-up, and the handlers of the
// algorithm choice, the target slider, the log panel and the two pictures.
#include "mOplin.h"

#include "mFarbe.h"
#include "mFormat.h"
#include "mLogbild.h"
#include "mSchrift.h"
#include "mZufall.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace {

const QString Strich = QString(29, QLatin1Char('_'));

template <typename W>
W* platziere(W* w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(links, oben, breite, hoehe);
    return w;
}

// A label at its stated place that sizes itself to its text: it grows where
// the fallback font is wider than the original one, instead of clipping.
TBeschriftung* beschriftung(QWidget* eltern, const QString& text, const QFont& font, int links, int oben, int breite,
                            int hoehe)
{
    auto* l = new TBeschriftung(text, eltern);
    l->setFont(font);
    l->move(links, oben);
    l->setMindestgroesse(QSize(breite, hoehe));
    return l;
}

// The searches rewrite the field total on almost every turn and the brute
// force's counter once per arrangement. Plain text of a fixed size with a
// name of its own only repaints: no look for markup, no new layout of the
// parent, no renaming for accessibility tools each time.
void schnelleAnzeige(QLabel* l, int breite, const QString& name)
{
    l->setFixedSize(breite, l->height());
    l->setTextFormat(Qt::PlainText);
    l->setAccessibleName(name);
}

TBild* bild(QWidget* eltern, const QString& datei, int links, int oben, int breite, int hoehe)
{
    auto* b = new TBild(eltern);
    b->setBild(TBild::mitVarianten(datei));
    b->setCursor(Qt::PointingHandCursor);
    return platziere(b, links, oben, breite, hoehe);
}

QLineEdit* anzeigefeld(QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    auto* e = new QLineEdit(eltern);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    e->setFont(verdana(11));
    // A value wider than the field is shown whole as its tool tip.
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& text) {
        e->setToolTip(e->fontMetrics().horizontalAdvance(text) > platzFuerText(*e) ? text : QString());
    });
    return platziere(e, links, oben, breite, hoehe);
}

QPushButton* knopf(QWidget* eltern, const QString& text, int links, int oben, int breite, int hoehe)
{
    auto* k = new QPushButton(text, eltern);
    k->setFont(verdana(11));
    return platziere(k, links, oben, breite, hoehe);
}

QAction* eintrag(QMenu* menue, bool haken)
{
    QAction* a = menue->addAction(QString());
    a->setCheckable(true);
    a->setChecked(haken);
    return a;
}

}  // namespace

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
    setCentralWidget(Client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the window follows the client width

    menueAufbauen();
    layoutAufbauen();
    // Below the client area, so the stated controls keep their places.
    laStatus = new QLabel(this);
    laStatus->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(laStatus, 1);
    statusBar()->setSizeGripEnabled(false);
    FormCreate();
    verbinden();
    maschineVerbinden();
    spielVerbinden();
    texteSetzen();
    connect(agSprache, &QActionGroup::triggered, this,
            [this](QAction* eintrag) { spracheWaehlen(static_cast<TSprache>(eintrag->data().toInt())); });
    Nachmalen.setSingleShot(true);
    connect(&Nachmalen, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest)); });

    adjustSize();
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

TOplin::~TOplin() = default;

void TOplin::menueAufbauen()
{
    // The texts come from texteSetzen.
    miAnsicht = menuBar()->addMenu(QString());
    miNummer = eintrag(miAnsicht, true);
    miPasszahl = eintrag(miAnsicht, true);
    miSeiten = eintrag(miAnsicht, true);
    N1 = miAnsicht->addAction(QString(14, QLatin1Char('_')));
    N1->setEnabled(false);
    miEntwickler = eintrag(miAnsicht, false);
    miAnsicht->addSeparator();
    miZuschauen = eintrag(miAnsicht, false);
    miTempo = miAnsicht->addMenu(QString());
    agTempo = new QActionGroup(miTempo);
    for (const TTempo& tempo : Tempi) {
        QAction* a = eintrag(miTempo, tempo.Schritte == 10);
        a->setData(tempo.Schritte);
        agTempo->addAction(a);
    }
    miAnsicht->addSeparator();
    miWettlauf = miAnsicht->addAction(QString());
    miVergleichen = miAnsicht->addAction(QString());
    miAnsicht->addSeparator();
    miSprache = miAnsicht->addMenu(QString());
    agSprache = new QActionGroup(miSprache);
    // Each language is named in its own words, whichever is chosen.
    miDeutsch = eintrag(miSprache, false);
    miDeutsch->setText(QStringLiteral("Deutsch"));
    miDeutsch->setData(static_cast<int>(TSprache::Deutsch));
    miEnglisch = eintrag(miSprache, false);
    miEnglisch->setText(QStringLiteral("English"));
    miEnglisch->setData(static_cast<int>(TSprache::Englisch));
    agSprache->addAction(miDeutsch);
    agSprache->addAction(miEnglisch);

    miOptionen = menuBar()->addMenu(QString());
    miDoublebuffered = eintrag(miOptionen, false);
    miProcess = eintrag(miOptionen, false);
    miOptionen->addSeparator();
    miDrucken = miOptionen->addAction(QString());
    miPdfSpeichern = miOptionen->addAction(QString());
    miBildSpeichern = miOptionen->addAction(QString());
    miOptionen->addSeparator();
    miKartenBearbeiten = miOptionen->addAction(QString());
    miRaetselErzeugen = miOptionen->addAction(QString());
    miKartenLaden = miOptionen->addAction(QString());
    miZuletzt = miOptionen->addMenu(QString());
    miStandardkarten = miOptionen->addAction(QString());
    miOptionen->addSeparator();
    miEinstellungenZuruecksetzen = miOptionen->addAction(QString());

    spielmenueAufbauen();

    miInfo = menuBar()->addMenu(QString());
    miUeberprogramm = miInfo->addAction(QString());
    miAutor = miInfo->addAction(QString());
}

void TOplin::texteSetzen()
{
    // The language in force: also when another part of the program chose it.
    miDeutsch->setChecked(sprache() == TSprache::Deutsch);
    miEnglisch->setChecked(sprache() == TSprache::Englisch);
    miAnsicht->setTitle(tr("Ansicht"));
    miNummer->setText(tr("Nummer"));
    miPasszahl->setText(tr("Passzahl"));
    miSeiten->setText(tr("passende Seiten"));
    miEntwickler->setText(tr("Entwicklermodus"));
    miZuschauen->setText(tr("Zuschauen"));
    miTempo->setTitle(tr("Tempo"));
    for (std::size_t i = 0; i < std::size(Tempi); ++i)
        agTempo->actions()[static_cast<int>(i)]->setText(QCoreApplication::translate("Tempo", Tempi[i].Name));
    miWettlauf->setText(tr("Wettlauf …"));
    miVergleichen->setText(tr("Suchen vergleichen …"));
    miSprache->setTitle(tr("Sprache"));
    miOptionen->setTitle(tr("Optionen"));
    // The option items are named after what they set in the program.
    miDoublebuffered->setText(QStringLiteral("Doublebuffered"));
    miProcess->setText(QStringLiteral("application.processmessages"));
    miDrucken->setText(tr("Drucken …"));
    miPdfSpeichern->setText(tr("Als PDF speichern …"));
    miBildSpeichern->setText(tr("Bild speichern …"));
    miKartenBearbeiten->setText(tr("Karten bearbeiten …"));
    miRaetselErzeugen->setText(tr("Neues Rätsel erzeugen …"));
    miKartenLaden->setText(tr("Karten laden …"));
    miZuletzt->setTitle(tr("Zuletzt geöffnet"));
    miStandardkarten->setText(tr("Standardkarten"));
    miEinstellungenZuruecksetzen->setText(tr("Einstellungen zurücksetzen"));
    miSpiel->setTitle(tr("Spiel"));
    miTipp->setText(tr("Tipp"));
    miTippAusfuehren->setText(tr("Tipp ausführen"));
    miRueckgaengig->setText(tr("Rückgängig"));
    miWiederherstellen->setText(tr("Wiederherstellen"));
    miInfo->setTitle(tr("Info"));
    miUeberprogramm->setText(tr("Über dieses Programm"));
    miAutor->setText(tr("Über den Autor"));

    laAlgorithmus->setText(tr("Algorithmus:"));
    laZeit->setText(tr("Zeit:"));
    laLogdoppelpunkt->setText(tr("Log:"));
    laFortschritt->setText(tr("Permutationen: %1").arg(Aufstellung ? QString::number(*Aufstellung) : QString()));
    for (int i = 0; i < cbAlgorithmus->count(); ++i)
        cbAlgorithmus->setItemText(i, QCoreApplication::translate("Suchen", Suchnamen[i]));
    cbAnzeigen->setText(tr("Anzeige aktualisieren"));
    btZeitschaetzen->setText(tr("Zeit Schätzen"));
    btVorige->setToolTip(tr("vorige Lösung"));
    btNaechste->setToolTip(tr("nächste Lösung"));
    rgDrehalgorithmus->setTitle(tr("Drehalgorithmus"));
    for (int i = 0; i < 2; ++i)
        rgDrehalgorithmus->knopf(i)->setText(QCoreApplication::translate("Suchen", Drehstrategien[i]));
    gbEntwickler->setTitle(tr("Entwickler"));
    startknopfSetzen(Startknopf);
    erklaerungSetzen();
    zielTextSetzen();
    loesungsnummerZeigen();
    if (Geschaetzt)
        edGeschaetzte->setText(festkomma(*Geschaetzt, sprachLocale()));
    spielmenueAktualisieren();
}

void TOplin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        texteSetzen();
    QMainWindow::changeEvent(e);
}

void TOplin::spracheWaehlen(TSprache neu)
{
    // Every window follows through its LanguageChange event, this one in
    // texteSetzen. Qt posts the events to the windows: they are delivered
    // now, so the switch shows at once, also inside a run.
    if (neu != sprache() && !spracheSetzen(neu))
        logge(tr("Die Übersetzung ist nicht vollständig vorhanden; manche Texte bleiben deutsch."));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    einstellungenSichern();
}

void TOplin::layoutAufbauen()
{
    QWidget* c = Client;
    const QFont v8 = verdana(11);
    const QFont v8fett = verdana(11, true);
    const QFont v12 = verdana(16);
    const QFont fensterschrift = font();

    laAlgorithmus = beschriftung(c, QString(), v8fett, 512, 32, 83, 13);
    laZeit = beschriftung(c, QString(), v8fett, 512, 266, 29, 13);
    laStrich = beschriftung(c, Strich, fensterschrift, 512, 240, 174, 13);
    imPfeil = bild(c, QStringLiteral(":/bilder/liste.png"), 672, 504, 38, 28);
    laErklaerung = new QLabel(c);
    laErklaerung->setFont(v8);
    laErklaerung->setWordWrap(true);
    laErklaerung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platziere(laErklaerung, 512, 72, 177, 57);
    laLogdoppelpunkt = beschriftung(c, QString(), fensterschrift, 715, 15, 21, 13);
    imRandomize = bild(c, QStringLiteral(":/bilder/randomize.png"), 32, 8, 17, 17);
    imReset = bild(c, QStringLiteral(":/bilder/reset.png"), 8, 8, 16, 16);
    laStrich2 = beschriftung(c, Strich, fensterschrift, 507, 448, 174, 13);
    laStrich3 = beschriftung(c, Strich, fensterschrift, 512, 280, 174, 13);
    laTablepoints = beschriftung(c, QStringLiteral("16"), v8, 512, 512, 14, 13);
    schnelleAnzeige(laTablepoints, laTablepoints->width(), QStringLiteral("Tabelpoints"));
    laTablepontstitel = beschriftung(c, QStringLiteral("Tabelpoints"), v8fett, 512, 496, 76, 13);
    laEinheit1 = beschriftung(c, QStringLiteral("s"), v12, 664, 131, 9, 18);
    laEinheit2 = beschriftung(c, QStringLiteral("s"), v12, 624, 262, 9, 18);
    laMintbp = beschriftung(c, QString(), v8, 512, 172, 139, 13);
    laMintbp->setAutoFillBackground(true);
    laMintbp->hide();
    laFortschritt = beschriftung(c, QString(), v12, 512, 160, 133, 18);
    // Wide enough for the highest counter, 9! - 1, in the font at hand; the
    // translations are no longer than the German.
    const int fortschrittBreite = laFortschritt->fontMetrics().horizontalAdvance(QStringLiteral("Permutationen: 362879"));
    schnelleAnzeige(laFortschritt, std::max(133, fortschrittBreite + 2), QStringLiteral("Permutationen"));
    laFortschritt->hide();

    cbAlgorithmus = new QComboBox(c);
    cbAlgorithmus->setFont(v8);
    for (std::size_t i = 0; i < std::size(Suchnamen); ++i)
        cbAlgorithmus->addItem(QString());
    cbAlgorithmus->setCurrentIndex(0);
    platziere(cbAlgorithmus, 512, 48, 177, 21);

    cbAnzeigen = new QCheckBox(c);
    cbAnzeigen->setFont(v8);
    platziere(cbAnzeigen, 512, 472, 177, 17);

    edZeit = anzeigefeld(c, 544, 261, 73, 21);
    btStarten = knopf(c, QString(), 512, 216, 177, 25);
    btZeitschaetzen = knopf(c, QString(), 512, 128, 89, 25);
    btZeitschaetzen->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    edGeschaetzte = anzeigefeld(c, 616, 130, 41, 21);
    laLoesung = beschriftung(c, QString(), v8, 512, 134, 100, 13);
    btVorige = knopf(c, QStringLiteral("<"), 624, 128, 31, 25);
    btNaechste = knopf(c, QStringLiteral(">"), 658, 128, 31, 25);

    tbGenauigkeit = new QSlider(Qt::Horizontal, c);
    tbGenauigkeit->setRange(1, 12);
    tbGenauigkeit->setPageStep(1);
    tbGenauigkeit->setValue(12);
    tbGenauigkeit->setTickPosition(QSlider::TicksBelow);
    tbGenauigkeit->setTickInterval(1);
    platziere(tbGenauigkeit, 512, 184, 177, 33);
    tbGenauigkeit->hide();
    zielAnzeigeWieBeimStart();

    lbLog = new QListWidget(c);
    lbLog->setFont(v8);
    lbLog->setUniformItemSizes(true);
    platziere(lbLog, 715, 32, 230, 500);

    rgDrehalgorithmus = new TRadioGroup(QString(), {QString(), QString()}, c);
    rgDrehalgorithmus->setFont(v8);
    rgDrehalgorithmus->setItemIndex(0);
    platziere(rgDrehalgorithmus, 512, 124, 177, 49);
    rgDrehalgorithmus->hide();

    gbEntwickler = new QGroupBox(c);
    platziere(gbEntwickler, 512, 304, 177, 153);
    bt_dev_orientieren = knopf(gbEntwickler, QStringLiteral("orientieren(pos,0)"), 8, 16, 161, 25);
    bt_dev_refreshPasszahl = knopf(gbEntwickler, QStringLiteral("refreshPasszahl(pos)"), 8, 48, 161, 25);
    bt_dev_autoturn = knopf(gbEntwickler, QStringLiteral("autoturn()"), 8, 80, 73, 25);
    bt_dev_Tablepoints = knopf(gbEntwickler, QStringLiteral("tablepoints()"), 80, 80, 89, 25);
    bt_dev_drehen = knopf(gbEntwickler, QStringLiteral("drehen(pos)"), 8, 112, 89, 25);
    bt_dev_drawfield = knopf(gbEntwickler, QStringLiteral("drawfield()"), 96, 112, 73, 25);
    bt_dev_drawfield->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    gbEntwickler->hide();

    cbAlgorithmusChange();

    // Tab order of the windowed controls; hidden ones are skipped by Qt.
    const QWidget* reihe[] = {cbAnzeigen, cbAlgorithmus, btZeitschaetzen, edZeit, btStarten,
                              edGeschaetzte, tbGenauigkeit, lbLog, rgDrehalgorithmus->knopf(0),
                              rgDrehalgorithmus->knopf(1), bt_dev_drawfield, bt_dev_refreshPasszahl,
                              bt_dev_Tablepoints, bt_dev_drehen, bt_dev_orientieren, bt_dev_autoturn};
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(const_cast<QWidget*>(reihe[i]), const_cast<QWidget*>(reihe[i + 1]));
}

void TOplin::FormCreate()
{
    Spielfeld = new TSpielfeld(Client, laTablepoints, lbLog);
    Spielfeld->rahmenZeichnen();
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
    connect(miEntwickler, &QAction::triggered, this, &TOplin::miEntwicklerClick);
    connect(miZuschauen, &QAction::triggered, this, &TOplin::miZuschauenClick);
    connect(miWettlauf, &QAction::triggered, this, &TOplin::miWettlaufClick);
    connect(miVergleichen, &QAction::triggered, this, &TOplin::miVergleichenClick);
    connect(agTempo, &QActionGroup::triggered, this, &TOplin::miTempoClick);
    connect(miDoublebuffered, &QAction::triggered, this, &TOplin::miDoublebufferedClick);
    connect(miProcess, &QAction::triggered, this, &TOplin::miProcessClick);
    connect(miKartenBearbeiten, &QAction::triggered, this, &TOplin::miKartenBearbeitenClick);
    connect(miRaetselErzeugen, &QAction::triggered, this, &TOplin::miRaetselErzeugenClick);
    connect(miKartenLaden, &QAction::triggered, this, &TOplin::miKartenLadenClick);
    connect(miStandardkarten, &QAction::triggered, this, &TOplin::miStandardkartenClick);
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
    Maschine.Zeigen = [this](uint32_t positionen) { Spielfeld->zeigeSchritt(positionen); };
    // Painted at once: without message processing the window would show
    // nothing of it until the run ends.
    Maschine.Fortschritt = [this](const TSuchmaschine::TFortschritt& f) {
        laStatus->setText(fortschrittText(f));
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
    Maschine.tempoGeaendert();
}

void TOplin::logge(const QString& zeile) { Spielfeld->logge(zeile); }

void TOplin::cbAlgorithmusChange()
{
    edGeschaetzte->clear();
    Geschaetzt.reset();
    edZeit->clear();
    struct Sichtbar {
        bool schaetzen, ziel, drehalgorithmus;
    };
    static constexpr Sichtbar Tabelle[5] = {
        {true, false, false}, {false, false, false}, {false, true, true}, {true, true, false}, {false, false, false},
    };
    const int i = cbAlgorithmus->currentIndex();
    browserZeigen();
    erklaerungSetzen();
    if (i < 0 || i > 4)
        return;
    const Sichtbar& s = Tabelle[i];
    edGeschaetzte->setVisible(s.schaetzen);
    btZeitschaetzen->setVisible(s.schaetzen);
    laEinheit1->setVisible(s.schaetzen);
    laMintbp->setVisible(s.ziel);
    tbGenauigkeit->setVisible(s.ziel);
    rgDrehalgorithmus->setVisible(s.drehalgorithmus);
}

void TOplin::erklaerungSetzen()
{
    static constexpr const char* Erklaerungen[5] = {
        QT_TR_NOOP("Der Bruteforce Algorithmus probiert systematisch alle Möglichkeiten durch."),
        QT_TR_NOOP("Der rekursive Backtracking Algorithmus geht alle erfolgreichen Wege bis zum Ende."),
        QT_TR_NOOP("Der randomswitchsolve Algorithmus tauscht (optimiert) zufällig, aber dreht mit einer gewählten "
                   "Methode."),
        QT_TR_NOOP("Der randomsolve Algorithmus tauscht und dreht zufällig, bis die Lösung gefunden wird."),
        QT_TR_NOOP("Sucht und zählt alle Lösungen: jede Aufstellung der Karten in jeder Drehung."),
    };
    // No choice keeps the explanation of the last one.
    if (const int i = cbAlgorithmus->currentIndex(); i >= 0 && i <= 4)
        laErklaerung->setText(tr(Erklaerungen[i]));
}

void TOplin::zielAnzeigeWieBeimStart()
{
    zielTextSetzen();
    QPalette mintbp = laMintbp->palette();
    mintbp.setColor(QPalette::Window, bgrFarbe(0x808080));  // clGray
    mintbp.setColor(QPalette::WindowText, bgrFarbe(0x035CD6));
    laMintbp->setPalette(mintbp);
}

void TOplin::zielTextSetzen() { laMintbp->setText(tr("Minimale tablepoints: %1").arg(tbGenauigkeit->value() * 2 + 12)); }

void TOplin::tbGenauigkeitChange()
{
    const int p = tbGenauigkeit->value();
    zielTextSetzen();
    QPalette palette = laMintbp->palette();
    palette.setColor(QPalette::WindowText, bgrFarbe(20000 + 15 * p));  // redder as the target rises
    laMintbp->setPalette(palette);
}

void TOplin::imPfeilClick()
{
    const bool ausgeklappt = Client->width() > BreiteEingeklappt;
    Client->setFixedWidth(ausgeklappt ? BreiteEingeklappt : BreiteAusgeklappt);
    aufDemBildschirmHalten();
    const QString datei = ausgeklappt ? QStringLiteral("LogOut.bmp") : QStringLiteral("LogIn.bmp");
    const QStringList orte = logBildOrte();
    if (const QIcon neu = sucheLogBild(datei, orte); !neu.isNull()) {
        imPfeil->setBild(neu);
        return;
    }
    // The picture stays; the user learns which file is missing and where it was looked for.
    melden(tr("Das Bild „%1“ konnte nicht geladen werden (gesucht in „%2“).")
               .arg(datei, orte.join(tr("“, „"))));
}

void TOplin::aufDemBildschirmHalten()
{
    adjustSize();  // the new width now, not only at the next layout pass
    const QScreen* bildschirm = screen();
    if (!bildschirm)
        return;
    // Wider than the room to its right: as far left as needed, never beyond the left edge.
    const QRect frei = bildschirm->availableGeometry();
    const QRect rahmen = frameGeometry();
    const int links = std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width()));
    if (links != rahmen.left())
        move(links, rahmen.top());
}

void TOplin::melden(const QString& text)
{
    // The box does not block, so a search running underneath is not held up by it.
    auto* meldung = new QMessageBox(QMessageBox::Critical, QStringLiteral("Oplin Puzzle"), text, QMessageBox::Ok, this);
    meldung->setAttribute(Qt::WA_DeleteOnClose);
    meldung->open();
}

// Reset and shuffle rearrange the whole field: they release the pinned cards
// and begin counting the hand moves anew.
void TOplin::imResetClick()
{
    const TSpielstand vorher = spielstand();
    festePlaetzeSetzen(0, true);
    Spielfeld->reset();
    Spielfeld->drawfield();
    zugMerken(vorher, TZugart::Neubeginn);
    browserZeigen();
}

void TOplin::imRandomizeClick()
{
    const TSpielstand vorher = spielstand();
    festePlaetzeSetzen(0, true);
    Spielfeld->mischen();
    Spielfeld->drawfield();
    zugMerken(vorher, TZugart::Neubeginn);
    browserZeigen();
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

void TOplin::closeEvent(QCloseEvent* e)
{
    einstellungenJetztSichern();
    // A search running underneath stops at its next check; the program then ends.
    Beenden = true;
    Maschine.stoppen();
    QMainWindow::closeEvent(e);
}
