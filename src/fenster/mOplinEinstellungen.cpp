// The settings that last: shown at start, written whenever the window
// changes, and "Einstellungen zurücksetzen", which brings back the start state.
#include "mCode.h"
#include "mCodetext.h"
#include "mOplin.h"

#include "mKartensatz.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>

void TOplin::einstellungenVerwenden(std::unique_ptr<TEinstellungen> einstellungen, std::optional<TSprache> sprache)
{
    Einstellungen = std::move(einstellungen);
    QString fehler;
    TEinstellungswerte werte = Einstellungen->lesen(fehler);
    if (sprache)
        werte.Sprache = kuerzel(*sprache);
    if (!fehler.isEmpty())
        logge(fehler);
    einstellungenAnwenden(werte);
    Sichern.setSingleShot(true);
    Sichern.setInterval(200);
    connect(&Sichern, &QTimer::timeout, this, &TOplin::einstellungenJetztSichern);
    for (QAction* a : {miNummer, miPasszahl, miSeiten, miSymbole, miFarbfehlsichtig, miDoublebuffered, miProcess})
        connect(a, &QAction::triggered, this, &TOplin::einstellungenSichern);
    connect(agTempo, &QActionGroup::triggered, this, &TOplin::einstellungenSichern);
    connect(cbAlgorithmus, &QComboBox::currentIndexChanged, this, &TOplin::einstellungenSichern);
    connect(tbGenauigkeit, &QSlider::valueChanged, this, &TOplin::einstellungenSichern);
    connect(rgDrehalgorithmus, &TRadioGroup::geaendert, this, &TOplin::einstellungenSichern);
    connect(imPfeil, &TBild::geklickt, this, &TOplin::einstellungenSichern);
}

std::unique_ptr<TOplin> TOplin::oeffnen(std::unique_ptr<TEinstellungen> einstellungen, std::optional<TSprache> sprache)
{
    // The language before the window is made, so that its first log lines
    // speak it: the command line's choice, which wins over the remembered
    // one, else the remembered one, else German (Qt's dialogs too, whatever
    // the system's language).
    std::optional<TSprache> gemerkt;
    if (einstellungen) {
        QString fehler;  // logged when the settings are taken below
        if (const std::optional<QString> k = einstellungen->lesen(fehler).Sprache)
            gemerkt = spracheAusKuerzel(*k);
    }
    const bool vollstaendig = spracheSetzen(sprache.value_or(gemerkt.value_or(TSprache::Deutsch)));
    auto o = std::make_unique<TOplin>();
    if (!vollstaendig)
        o->logge(tr("Die Übersetzung ist nicht vollständig vorhanden; manche Texte bleiben deutsch."));
    if (einstellungen)
        o->einstellungenVerwenden(std::move(einstellungen), sprache);
    // Remembered as the menu's choice is.
    if (sprache)
        o->spracheWaehlen(*sprache);
    return o;
}

void TOplin::einstellungenAnwenden(const TEinstellungswerte& w)
{
    Anwenden = true;
    const auto ansicht = [](const std::optional<bool>& wert, QAction* eintrag, const auto& setzen) {
        if (!wert)
            return;
        eintrag->setChecked(*wert);
        setzen(*wert);
    };
    // The language first: every line logged from here on speaks it.
    if (const std::optional<TSprache> s = w.Sprache ? spracheAusKuerzel(*w.Sprache) : std::nullopt)
        spracheWaehlen(*s);
    ansicht(w.Nummer, miNummer, [this](bool an) { Spielfeld->setZeigeNummer(an); });
    ansicht(w.Passzahl, miPasszahl, [this](bool an) { Spielfeld->setZeigePasszahl(an); });
    ansicht(w.Seiten, miSeiten, [this](bool an) { Spielfeld->setZeigeSeiten(an); });
    ansicht(w.Symbole, miSymbole, [this](bool an) { Spielfeld->setZeigeSymbole(an); });
    ansicht(w.Farbfehlsichtig, miFarbfehlsichtig, [this](bool an) { Spielfeld->setFarbfehlsichtig(an); });
    if (w.Tempo && std::find(std::begin(Tempi), std::end(Tempi), *w.Tempo) != std::end(Tempi))
        zuschauen(false, *w.Tempo);  // watch mode itself always starts off
    if (w.Doublebuffered)
        miDoublebuffered->setChecked(*w.Doublebuffered);
    if (w.Process && miProcess->isEnabled())
        miProcess->setChecked(*w.Process);
    DoubleBuffered = w.DoubleBuffered.value_or(DoubleBuffered);
    if (w.Algorithmus)
        cbAlgorithmus->setCurrentIndex(*w.Algorithmus);
    if (w.Genauigkeit)
        tbGenauigkeit->setValue(*w.Genauigkeit);
    if (w.Drehalgorithmus)
        rgDrehalgorithmus->setItemIndex(*w.Drehalgorithmus);
    Zuletzt = w.Zuletzt.mid(0, ZuletztHoechstens);
    zuletztZeigen();
    if (!w.Kartendatei.isEmpty()) {
        // The last set again, if it still reads without fault; else the built-in one stays.
        QString fehler;
        if (const std::optional<TKartensatz> satz = kartenangabeLaden(w.Kartendatei, fehler); satz && istCodeangabe(w.Kartendatei)) {
            kartensatzSetzen(*satz, tr("Karten aus dem Code „%1“ geladen.").arg(code(*satz)));
            Kartendatei = QLatin1String(Codeschema) + code(*satz);
        } else if (satz) {
            kartensatzSetzen(*satz, tr("Karten geladen aus „%1“.").arg(w.Kartendatei));
            Kartendatei = w.Kartendatei;
            LetzteKartendatei = w.Kartendatei;
        } else {
            logge(tr("Der zuletzt benutzte Kartensatz wird nicht geladen, es gelten die eingebauten Karten. %1").arg(fehler));
        }
    }
    if (w.LogAusgeklappt && *w.LogAusgeklappt != logAusgeklappt())
        imPfeilClick();
    // Only where a screen still shows it; else the window stays in the middle.
    if (w.Fensterlage && QGuiApplication::screenAt(*w.Fensterlage + QPoint(20, 20)))
        move(*w.Fensterlage);
    Spielfeld->drawfield();
    Anwenden = false;
}

void TOplin::einstellungenSichern()
{
    if (Einstellungen && !Anwenden)
        Sichern.start();
}

void TOplin::einstellungenJetztSichern()
{
    if (!Einstellungen || Anwenden)
        return;
    Sichern.stop();
    TEinstellungswerte w;
    w.Nummer = miNummer->isChecked();
    w.Passzahl = miPasszahl->isChecked();
    w.Seiten = miSeiten->isChecked();
    w.Symbole = miSymbole->isChecked();
    w.Farbfehlsichtig = miFarbfehlsichtig->isChecked();
    w.Tempo = Maschine.Optionen.Tempo;
    w.Doublebuffered = miDoublebuffered->isChecked();
    // Under the live display the item is checked for it, not by choice.
    w.Process = cbAnzeigen->isChecked() ? ProcessGemerkt : miProcess->isChecked();
    w.DoubleBuffered = DoubleBuffered;
    w.Algorithmus = cbAlgorithmus->currentIndex();
    w.Genauigkeit = tbGenauigkeit->value();
    w.Drehalgorithmus = rgDrehalgorithmus->itemIndex();
    w.LogAusgeklappt = logAusgeklappt();
    w.Fensterlage = frameGeometry().topLeft();
    w.Kartendatei = Kartendatei == QLatin1String("-") ? QString() : Kartendatei;
    w.Zuletzt = Zuletzt;
    w.Sprache = kuerzel(sprache());
    Einstellungen->schreiben(w);
}

void TOplin::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    einstellungenSichern();
    // A window manager that frames the window after it showed moves it: the
    // frame's room is taken from the screen's.
    if (isVisible() && rahmenJetzt() != Rahmen)
        aufDemBildschirmHalten();
}

void TOplin::zuletztZeigen()
{
    miZuletzt->clear();
    for (const QString& datei : Zuletzt) {
        const QFileInfo info(datei);
        QAction* a = miZuletzt->addAction(QStringLiteral("%1 (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.path())));
        connect(a, &QAction::triggered, this, [this, datei] { kartenLaden(datei); });
    }
    miZuletzt->setEnabled(!Zuletzt.isEmpty());
    kuerzelSetzen();
}

void TOplin::miEinstellungenZuruecksetzenClick()
{
    if (kartenGesperrt())
        return;
    if (Zuruecksetzfrage && Zuruecksetzfrage->isVisible()) {
        Zuruecksetzfrage->raise();
        return;
    }
    // Nothing is lost unasked. The question does not block, so a search
    // running underneath goes on.
    auto* frage = new QMessageBox(QMessageBox::Question, tr("Einstellungen zurücksetzen"),
                                  tr("Alle Einstellungen zurücksetzen? Ansicht, Sprache, Optionen, die gewählte Suche, "
                                     "„Zuletzt geöffnet“ und die Karten sind danach wie beim ersten Start."),
                                  QMessageBox::NoButton, this);
    QPushButton* ja = frage->addButton(tr("Zurücksetzen"), QMessageBox::DestructiveRole);
    frage->setDefaultButton(frage->addButton(tr("Abbrechen"), QMessageBox::RejectRole));
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QMessageBox::finished, this, [this, frage, ja] {
        // A search may have begun while the question was open.
        if (frage->clickedButton() == ja && !kartenGesperrt())
            einstellungenZuruecksetzen();
    });
    Zuruecksetzfrage = frage;
    frage->open();
}

void TOplin::einstellungenZuruecksetzen()
{
    // The window as at a first start; the settings file forgets everything.
    Anwenden = true;
    cbAnzeigen->setChecked(false);
    spracheWaehlen(TSprache::Deutsch);
    for (auto [eintrag, setzen] : {std::pair{miNummer, &TSpielfeld::setZeigeNummer}, {miPasszahl, &TSpielfeld::setZeigePasszahl},
                                   {miSeiten, &TSpielfeld::setZeigeSeiten}}) {
        eintrag->setChecked(true);
        (Spielfeld->*setzen)(true);
    }
    for (auto [eintrag, setzen] : {std::pair{miSymbole, &TSpielfeld::setZeigeSymbole},
                                   {miFarbfehlsichtig, &TSpielfeld::setFarbfehlsichtig}}) {
        eintrag->setChecked(false);
        (Spielfeld->*setzen)(false);
    }
    zuschauen(false, 10);
    miDoublebuffered->setChecked(false);
    miProcess->setChecked(false);
    DoubleBuffered = false;
    cbAlgorithmus->setCurrentIndex(0);
    tbGenauigkeit->setValue(12);
    zielAnzeigeWieBeimStart();
    rgDrehalgorithmus->setItemIndex(0);
    if (logAusgeklappt())
        Client->setFixedWidth(BreiteEingeklappt);
    imPfeil->setBild(TBild::mitVarianten(QStringLiteral(":/bilder/liste.png")));
    Zuletzt.clear();
    zuletztZeigen();
    kartensatzSetzen(TKartensatz::standard(), tr("Einstellungen zurückgesetzt."));
    figurenZeigen();
    platzieren();
    Anwenden = false;
    if (Einstellungen)
        Einstellungen->loeschen();
}
