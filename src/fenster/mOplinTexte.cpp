// The main window's texts in the program's language, set at the start and
// again whenever the language changes: the shown ones, the menus' letters
// and the names and descriptions assistive technology reads.
#include "mOplin.h"

#include "mFormat.h"
#include "mNamen.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMenuBar>
#include <QHash>
#include <QSet>
#include <QStatusBar>

#include <algorithm>

namespace {

// The letter a text is chosen by: the one after a single "&" ("&&" is an "&"
// of the text); none: a null character.
QChar kuerzelVon(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The letters a text may be chosen by, the first letters of its words
// first, each once.
QList<QChar> kandidaten(const QString& text)
{
    QList<QChar> liste;
    for (const bool wortanfang : {true, false})
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i].toLower();
            if (text[i].isLetterOrNumber() && (!wortanfang || i == 0 || !text[i - 1].isLetterOrNumber())
                && !liste.contains(c))
                liste << c;
        }
    return liste;
}

// Finds item i a letter, moving the letters of others to their next
// candidates where that frees one (an augmenting path): as many items get a
// letter as can, each as near the front of its candidates as the others allow.
bool zuteilen(int i, const QList<QList<QChar>>& kandidaten, QHash<QChar, int>& besitzer, QSet<QChar>& besucht)
{
    for (const QChar c : kandidaten[i]) {
        if (besucht.contains(c))
            continue;
        besucht.insert(c);
        const auto b = besitzer.constFind(c);
        if (b == besitzer.constEnd() || (*b >= 0 && zuteilen(*b, kandidaten, besitzer, besucht))) {
            besitzer[c] = i;
            return true;
        }
    }
    return false;
}

// Each item of one menu (or of the menu bar) a letter of its own, and so on
// in every submenu; an item that has one keeps it.
void kuerzelVergeben(const QList<QAction*>& eintraege)
{
    QHash<QChar, int> besitzer;  // a letter's item; -1: kept by an item that had it
    for (const QAction* a : eintraege)
        if (const QChar k = kuerzelVon(a->text()); !k.isNull())
            besitzer[k] = -1;
    QList<QAction*> ohne;
    QList<QList<QChar>> moeglich;
    for (QAction* a : eintraege)
        if (!a->isSeparator() && !a->text().isEmpty() && kuerzelVon(a->text()).isNull()) {
            ohne << a;
            moeglich << kandidaten(a->text());
        }
    for (int i = 0; i < ohne.size(); ++i) {
        QSet<QChar> besucht;
        zuteilen(i, moeglich, besitzer, besucht);
    }
    for (auto b = besitzer.constBegin(); b != besitzer.constEnd(); ++b) {
        if (b.value() < 0)
            continue;
        QAction* a = ohne[b.value()];
        const QString text = a->text();
        qsizetype stelle = -1;
        // The letter where it begins a word, else its first place.
        for (qsizetype i = 0; i < text.size() && stelle < 0; ++i)
            if (text[i].toLower() == b.key() && (i == 0 || !text[i - 1].isLetterOrNumber()))
                stelle = i;
        if (stelle < 0)
            stelle = text.indexOf(b.key(), 0, Qt::CaseInsensitive);
        a->setText(text.left(stelle) + QLatin1Char('&') + text.mid(stelle));
    }
    for (const QAction* a : eintraege)
        if (a->menu())
            kuerzelVergeben(a->menu()->actions());
}

}  // namespace

void TOplin::kuerzelSetzen() { kuerzelVergeben(menuBar()->actions()); }

void TOplin::zugangstexteSetzen()
{
    // Controls that show their text are named by it; these show a picture,
    // a number or nothing that names them.
    const struct {
        QWidget* w;
        QString name, beschreibung;
    } texte[] = {
        {imReset, tr("Zurücksetzen"), tr("Legt die Karten in ihre Anfangsordnung: Karte n auf Platz n, ungedreht.")},
        {imRandomize, tr("Mischen"), tr("Mischt die Karten.")},
        {imPfeil, tr("Log"), tr("Klappt das Log aus oder ein.")},
        {btStarten, QString(), tr("Startet die gewählte Suche; während einer Suche hält er sie an.")},
        {btZeitschaetzen, QString(), tr("Schätzt, wie lange die gewählte Suche dauert.")},
        {tbGenauigkeit, tr("Minimale tablepoints"), tr("Das Ziel der Zufallssuchen: bei dieser Summe halten sie an.")},
        {cbAlgorithmus, tr("Algorithmus"), cbAlgorithmus->accessibleDescription()},
        {edZeit, tr("Zeit"), tr("Wie lange die letzte Suche gedauert hat.")},
        {edGeschaetzte, tr("Geschätzte Zeit"), QString()},
        {lbLog, tr("Log"), QString()},
        {lbSchritte, tr("Schritte"), tr("Die Zeilen der zuletzt gezeigten Schritte.")},
        {btVorige, tr("vorige Lösung"), QString()},
        {btNaechste, tr("nächste Lösung"), QString()},
        {statusBar(), tr("Statusleiste"), statusBar()->accessibleDescription()},
        {Spielfeld, tr("Spielfeld"),
         tr("3 × 3 Plätze. Die Pfeiltasten wählen einen Platz, die Leertaste dreht seine Karte, Umschalt und Pfeil "
            "tauscht sie. O liest den Platz vor, L das ganze Feld, K die Berührungen; H gibt einen Tipp, Umschalt+H "
            "führt ihn aus, P hält eine Karte fest.")},
    };
    for (const auto& t : texte) {
        if (!t.name.isEmpty())
            t.w->setAccessibleName(t.name);
        t.w->setAccessibleDescription(t.beschreibung);
    }
    // The list the algorithm box folds out is a control of its own.
    cbAlgorithmus->view()->setAccessibleName(tr("Algorithmus"));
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
    miSymbole->setText(tr("Figurensymbole"));
    miFarbfehlsichtig->setText(tr("Farben für Farbfehlsichtige"));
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
    miRaetselTeilen->setText(tr("Rätsel teilen …"));
    miRaetselAusCode->setText(tr("Rätsel aus Code …"));
    miEinstellungenZuruecksetzen->setText(tr("Einstellungen zurücksetzen"));
    miSpiel->setTitle(tr("Spiel"));
    miTipp->setText(tr("Tipp"));
    miTippAusfuehren->setText(tr("Tipp ausführen"));
    miPruefen->setText(tr("Prüfen"));
    miRueckgaengig->setText(tr("Rückgängig"));
    miWiederherstellen->setText(tr("Wiederherstellen"));
    miPlatzVorlesen->setText(tr("Platz vorlesen"));
    miFeldVorlesen->setText(tr("Feld vorlesen"));
    miBeruehrungenVorlesen->setText(tr("Berührungen vorlesen"));
    miInfo->setTitle(tr("Info"));
    miUeberprogramm->setText(tr("Über dieses Programm"));
    miAutor->setText(tr("Über den Autor"));

    laAlgorithmus->setText(tr("Algorithmus:"));
    laZeit->setText(tr("Zeit:"));
    // A caption wider than its stated place ("Time:" in bold is a little
    // wider than "Zeit:") keeps clear of the edit field beside it and grows
    // to the left, into the gap before the field.
    constexpr int ZeitLinks = 512;  // the caption's stated left edge
    laZeit->move(std::min(ZeitLinks, edZeit->x() - laZeit->width()), laZeit->y());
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
    // The last run's figures, unless the status bar has shown something else since.
    if (Laufstatus && laStatus->text() == Laufstatus->second) {
        Laufstatus->second = fortschrittText(Laufstatus->first);
        laStatus->setText(Laufstatus->second);
    }
    spielmenueAktualisieren();
    zugangstexteSetzen();
    kuerzelSetzen();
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
    cbAlgorithmus->setAccessibleDescription(laErklaerung->text());
}

void TOplin::zielTextSetzen() { laMintbp->setText(tr("Minimale tablepoints: %1").arg(tbGenauigkeit->value() * 2 + 12)); }
