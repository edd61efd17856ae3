// The main window's texts in the program's language, set at the start and
// again whenever the language changes.
#include "mOplin.h"

#include "mFormat.h"
#include "mNamen.h"

#include <QCoreApplication>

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
        agTempo->actions()[static_cast<int>(i)]->setText(tempoName(static_cast<int32_t>(i)));
    miAnhalten->setText(tr("Anhalten"));
    miEinzelschritt->setText(tr("Einzelschritt"));
    miSchrittZurueck->setText(tr("Schritt zurück"));
    miSchritte->setText(tr("Schritte"));
    dkSchritte->setWindowTitle(tr("Schritte"));
    laAngehalten->setText(tr("angehalten"));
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
        cbAlgorithmus->setItemText(i, suchname(i));
    cbAnzeigen->setText(tr("Anzeige aktualisieren"));
    btZeitschaetzen->setText(tr("Zeit Schätzen"));
    btVorige->setToolTip(tr("vorige Lösung"));
    btNaechste->setToolTip(tr("nächste Lösung"));
    rgDrehalgorithmus->setTitle(tr("Drehalgorithmus"));
    for (int i = 0; i < 2; ++i)
        rgDrehalgorithmus->knopf(i)->setText(drehstrategieName(i));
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

void TOplin::zielTextSetzen() { laMintbp->setText(tr("Minimale tablepoints: %1").arg(tbGenauigkeit->value() * 2 + 12)); }
