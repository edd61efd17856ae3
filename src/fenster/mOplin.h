// The main window: the field, the column of controls, the folding log, the
// menus and the status bar. The searches run in the engine below it; the
// window keeps them as thin calls, sets the engine's options from its
// controls and shows what it reports.
#pragma once

#include "mDrucken.h"
#include "mEinstellungen.h"
#include "mKartensatz.h"
#include "mSpielfeld.h"
#include "mSpielzug.h"
#include "mSprache.h"
#include "mSteuerelemente.h"
#include "mSuchmaschine.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QElapsedTimer>
#include <QHash>
#include <QSlider>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <deque>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TKartenEditor;
struct TTipp;

class TOplin : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int BreiteEingeklappt = 715;
    static constexpr int BreiteAusgeklappt = 955;
    static constexpr int Hoehe = 544;

    explicit TOplin(QWidget* parent = nullptr);
    ~TOplin() override;

    // --- controls, in the order of the window's layout
    QWidget* Client = nullptr;  // the client area below the menu bar
    // The client area's view: the client area itself where the screen holds
    // the window, scrolled where it does not (see aufDemBildschirmHalten).
    TRollbereich* Rollbereich = nullptr;
    // The labels that grow to their text are TBeschriftung: its setText hides QLabel's.
    TBeschriftung* laAlgorithmus = nullptr;
    TBeschriftung* laZeit = nullptr;
    QLabel* laStrich = nullptr;
    TBild* imPfeil = nullptr;
    QLabel* laErklaerung = nullptr;
    TBeschriftung* laLogdoppelpunkt = nullptr;
    TBild* imRandomize = nullptr;
    TBild* imReset = nullptr;
    QLabel* laStrich2 = nullptr;
    QLabel* laStrich3 = nullptr;
    QLabel* laTablepoints = nullptr;
    QLabel* laTablepontstitel = nullptr;
    TBeschriftung* laEinheit1 = nullptr;  // the units grow to their text
    TBeschriftung* laEinheit2 = nullptr;
    TBeschriftung* laMintbp = nullptr;
    QLabel* laFortschritt = nullptr;
    QComboBox* cbAlgorithmus = nullptr;
    QCheckBox* cbAnzeigen = nullptr;
    QLineEdit* edZeit = nullptr;
    QPushButton* btStarten = nullptr;
    QPushButton* btZeitschaetzen = nullptr;
    QLineEdit* edGeschaetzte = nullptr;
    QSlider* tbGenauigkeit = nullptr;
    QListWidget* lbLog = nullptr;
    TRadioGroup* rgDrehalgorithmus = nullptr;
    QGroupBox* gbEntwickler = nullptr;
    QPushButton* bt_dev_orientieren = nullptr;
    QPushButton* bt_dev_refreshPasszahl = nullptr;
    QPushButton* bt_dev_autoturn = nullptr;
    QPushButton* bt_dev_Tablepoints = nullptr;
    QPushButton* bt_dev_drehen = nullptr;
    QPushButton* bt_dev_drawfield = nullptr;

    // --- main menu
    QMenu* miAnsicht = nullptr;
    QAction* miNummer = nullptr;
    QAction* miPasszahl = nullptr;
    QAction* miSeiten = nullptr;
    QAction* miSymbole = nullptr;          // "Figurensymbole"
    QAction* miFarbfehlsichtig = nullptr;  // "Farben für Farbfehlsichtige"
    QAction* N1 = nullptr;
    QAction* miEntwickler = nullptr;
    QAction* miZuschauen = nullptr;  // watch mode: every step shown, at the pace of miTempo
    QMenu* miTempo = nullptr;
    QActionGroup* agTempo = nullptr;  // its items carry the steps a second as data, 0: unbounded
    QAction* miAnhalten = nullptr;        // F8, checked while a watched run is held before its next step
    QAction* miEinzelschritt = nullptr;   // F10
    QAction* miSchrittZurueck = nullptr;  // Shift+F10
    QAction* miSchritte = nullptr;        // the panel "Schritte" shown
    QAction* miWettlauf = nullptr;
    QAction* miVergleichen = nullptr;
    QMenu* miSprache = nullptr;
    QActionGroup* agSprache = nullptr;  // "Deutsch" and "English", each named in its own language
    QAction* miDeutsch = nullptr;
    QAction* miEnglisch = nullptr;
    QMenu* miOptionen = nullptr;
    QAction* miDoublebuffered = nullptr;
    QAction* miProcess = nullptr;  // its check mark is the message-processing option
    QAction* miKartenBearbeiten = nullptr;
    QAction* miRaetselErzeugen = nullptr;
    QAction* miKartenLaden = nullptr;
    QAction* miStandardkarten = nullptr;
    QAction* miRaetselTeilen = nullptr;  // "Rätsel teilen …": the code of the field's set and its QR code
    QAction* miRaetselAusCode = nullptr; // "Rätsel aus Code …"
    QMenu* miZuletzt = nullptr;  // "Zuletzt geöffnet": the last card files, newest first
    QAction* miEinstellungenZuruecksetzen = nullptr;  // asks first
    QPointer<QMessageBox> Zuruecksetzfrage;           // that question, while it is open
    QAction* miDrucken = nullptr;
    QAction* miPdfSpeichern = nullptr;
    QAction* miBildSpeichern = nullptr;
    QMenu* miSpiel = nullptr;
    QAction* miTipp = nullptr;
    QAction* miTippAusfuehren = nullptr;
    QAction* miPruefen = nullptr;
    QAction* miFesthalten = nullptr;  // "Festhalten" or "Loslassen", as the selected card is
    QAction* miRueckgaengig = nullptr;
    QAction* miWiederherstellen = nullptr;
    // The one-key questions of a screen-reader player, answered aloud and in the status bar.
    QAction* miPlatzVorlesen = nullptr;         // O: the selected place
    QAction* miFeldVorlesen = nullptr;          // L: the whole field row by row
    QAction* miBeruehrungenVorlesen = nullptr;  // K: which of the twelve contacts fit
    QMenu* miInfo = nullptr;
    QAction* miUeberprogramm = nullptr;
    QAction* miAutor = nullptr;

    QLabel* laStatus = nullptr;  // the progress of a run, in the status bar
    // The last run's progress as laStatus shows it, and the report it came
    // from: a language switch writes it anew while the bar still shows it.
    std::optional<std::pair<TSuchmaschine::TFortschritt, QString>> Laufstatus;
    TZeile* laSchritt = nullptr;     // below it while watching: the line of the step shown
    QLabel* laAngehalten = nullptr;  // "angehalten", while the hold is on
    // The panel "Schritte": the lines of the last watched steps.
    QDockWidget* dkSchritte = nullptr;
    QListWidget* lbSchritte = nullptr;
    static constexpr int Schrittzeilen = 1000;  // lines the panel keeps, and steps the timeline keeps
    // The solutions of "alle Lösungen", in the estimate's row: "Lösung k von m" and back and forth.
    QLabel* laLoesung = nullptr;
    QPushButton* btVorige = nullptr;
    QPushButton* btNaechste = nullptr;
    int32_t LoesungNr = 0;  // the one shown, in Maschine.Loesungen.Liste

    // --- field and solver state
    TSpielfeld* Spielfeld = nullptr;
    TSuchmaschine Maschine;
    std::vector<TSuchmaschine::TZeile>& Verlauf = Maschine.Verlauf;  // orientations 0..8, value
    bool& Stopp = Maschine.Stopp;      // a stop of the running search was requested
    bool& Beenden = Maschine.Beenden;  // the window was closed: searches stop at their next check
    int64_t& Versuche = Maschine.Versuche;  // arrangements, tested orientations or steps of the last search
    bool ProcessGemerkt = false;  // miProcess's check mark before the live display
    uint64_t Startseed = 0;       // the program-wide generator was seeded with it at start
    bool DoubleBuffered = false;  // what "Doublebuffered"/"application.processmessages" set last
    int32_t Beschaeftigt = 0;     // runs and estimates at work, nested ones included
    // The card set loaded or saved last, where the file dialogs open; empty: none yet.
    QString LetzteKartendatei;
    // The card file of the set on the field, or "oplin:" and its code; empty:
    // the built-in set or the card editor's.
    QString Kartendatei;
    double KartenCm = StandardKartenCm;  // the card size printing used last
    // Where a comparison's table or charts were saved last; empty: none yet.
    QString Vergleichsordner;

    // --- settings that last; none: the window keeps and writes nothing
    std::unique_ptr<TEinstellungen> Einstellungen;
    static constexpr int ZuletztHoechstens = 8;
    QStringList Zuletzt;  // the card files of "Zuletzt geöffnet", newest first
    // From now on the window keeps its settings there: what it holds is
    // shown at once, and every change is written. A language given wins over
    // the one remembered.
    void einstellungenVerwenden(std::unique_ptr<TEinstellungen> einstellungen, std::optional<TSprache> sprache = std::nullopt);
    // The window as the program's start opens it, with its settings (none:
    // a first start that writes nothing), speaking from its first log line on
    // the language of the command line if it names one, else the one
    // remembered.
    static std::unique_ptr<TOplin> oeffnen(std::unique_ptr<TEinstellungen> einstellungen, std::optional<TSprache> sprache);
    // A card file was loaded, opened or saved: the file dialogs and "Zuletzt geöffnet" start from it.
    void kartendateiBenutzt(const QString& datei);

    // The language of every window and of the numbers in them; it is kept
    // with the settings. Open windows switch at once.
    void spracheWaehlen(TSprache sprache);

    // --- playing by hand: every hand move, pinning and run a step
    QUndoStack Spielzuege;
    int32_t Zugzahl = 0;      // hand moves since the last reset, shuffle or card set
    int64_t ZaehlenSeit = 0;  // when that was, in milliseconds of Uhr::jetzt()
    int32_t Spielnummer = 0;  // the game they belong to
    // The hints used in each game, by its number; undo takes none back.
    int32_t tippsImSpiel(int32_t spiel) const { return TippsImSpiel.value(spiel); }

    // --- handlers
    void FormCreate();
    void cbAlgorithmusChange();
    void tbGenauigkeitChange();
    void imPfeilClick();
    void imResetClick();
    void imRandomizeClick();
    void btStartenClick();
    void btZeitschaetzenClick();
    void miUeberprogrammClick();
    void miAutorClick();
    void miNummerClick();
    void miPasszahlClick();
    void miSeitenClick();
    void miSymboleClick();
    void miFarbfehlsichtigClick();
    void miEntwicklerClick();
    void miZuschauenClick();
    void miTempoClick(QAction* eintrag);
    void miAnhaltenClick();
    void miEinzelschrittClick();
    void miSchrittZurueckClick();
    void miSchritteClick();
    void miWettlaufClick();
    void miVergleichenClick();
    void miDoublebufferedClick();
    void miProcessClick();
    void miKartenBearbeitenClick();
    void miRaetselErzeugenClick();
    void miKartenLadenClick();
    void miStandardkartenClick();
    void miRaetselTeilenClick();
    void miRaetselAusCodeClick();
    void miEinstellungenZuruecksetzenClick();
    void miDruckenClick();
    void miPdfSpeichernClick();
    void miBildSpeichernClick();
    void miTippClick();
    void miTippAusfuehrenClick();
    void miPruefenClick();
    void miFesthaltenClick();
    void miRueckgaengigClick();
    void miWiederherstellenClick();
    void miPlatzVorlesenClick();
    void miFeldVorlesenClick();
    void miBeruehrungenVorlesenClick();
    void cbAnzeigenClick();
    void btVorigeClick();
    void btNaechsteClick();
    void bt_dev_orientierenClick();
    void bt_dev_refreshPasszahlClick();
    void bt_dev_autoturnClick();
    void bt_dev_TablepointsClick();
    void bt_dev_drehenClick();
    void bt_dev_drawfieldClick();

    // --- orientation history, turning strategies and searches: the engine's
    void merken(int32_t wert) { Maschine.merken(wert); }
    void wiederherstellen(int32_t index) { Maschine.wiederherstellen(index); }
    int32_t bruteturn() { return Maschine.bruteturn(); }
    int32_t bruteturnSchrittweise() { return Maschine.bruteturnSchrittweise(); }
    int32_t bruteturnSchnell() { return Maschine.bruteturnSchnell(); }
    void autoturn() { Maschine.autoturn(); }
    void bruteforce() { Maschine.bruteforce(); }
    bool backtracking() { return Maschine.backtracking(); }
    bool backtrackingSchrittweise() { return Maschine.backtrackingSchrittweise(); }
    void randomsolve(int32_t ziel) { Maschine.randomsolve(ziel); }
    void randomswitchsolve(int32_t ziel) { Maschine.randomswitchsolve(ziel); }
    // Watch mode at so many steps a second (0: unbounded), as the menu sets it.
    void zuschauen(bool an, int32_t tempo);

    // Runs search 0..3 of the algorithm list as the start button does:
    // logging, timing, the final redraw.
    void laufen(int32_t algorithmus, int32_t ziel);
    // Puts the set of a card file, or of "oplin:" and a code, in place, or
    // reports why not; true when it did.
    bool kartenLaden(const QString& datei);

    // Pins the card at pos in its place and orientation, or releases it.
    void festhalten(int32_t pos);
    // The pinned cards where and how they lie.
    TFestgehalten festgehalten() const;
    TSpielstand spielstand() const;
    // The context menu of the card at pos; its owner is the caller.
    QMenu* kartenmenue(int32_t pos);

    // The figures' symbols and colours as "Ansicht" chooses them, the other
    // display flags as at start: what the race, the card editor and printing follow.
    TAnsicht figurenansicht() const;

    // Tells assistive technology what a sighted player sees change (a hint,
    // a solved field, the end of a run and its outcome): the field's and the
    // status bar's accessible descriptions become text, so a screen reader
    // speaks it. Nothing on the screen changes.
    void ansagen(const QString& text);

    // Appends one line to the log.
    void logge(const QString& zeile);
    // The message-processing option: the check mark of miProcess.
    bool processOption() const { return miProcess->isChecked(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Every fixed text of the window and those that follow its state, in the
    // language chosen; the parts below set theirs as the state changes too.
    void texteSetzen();
    enum class TStartknopf {
        Starten,
        Stoppen,  // a run that can be stopped at once
        Warten    // a run that stops at its next check only
    };
    void startknopfSetzen(TStartknopf knopf);
    void erklaerungSetzen();  // of the chosen search
    void zielTextSetzen();    // the random searches' target
    void loesungsnummerZeigen();
    // The start button's caption, and the record of a run in progress.
    TStartknopf Startknopf = TStartknopf::Starten;
    std::optional<int64_t> Aufstellung;  // the brute-force search's counter as shown last; none yet
    std::optional<double> Geschaetzt;    // the estimate shown, in laEinheit1's unit
    void layoutAufbauen();
    void menueAufbauen();
    void verbinden();
    void maschineVerbinden();
    void spielmenueAufbauen();
    void spielVerbinden();
    // A search or an estimate is at work.
    bool laeuft() const;
    // The menu "Spiel" as the window's state allows: greyed during a run.
    void spielmenueAktualisieren();
    enum class TZugart {
        Hand,       // a move of cards by hand: counted
        Neubeginn,  // reset and shuffle: counting begins anew
        Sonst       // pinning, a run: not counted
    };
    // Puts the step from vorher to the field as it is now onto the undo
    // stack, if it changed anything; not while a run or a gesture on the
    // field is under way, each one step of its own. A hand move that solves
    // the field is logged.
    void zugMerken(const TSpielstand& vorher, TZugart art);
    void spielstandSetzen(const TSpielstand& stand);
    // Pins exactly these positions; a change is reported in the status bar when melden.
    void festePlaetzeSetzen(uint32_t plaetze, bool melden);
    // What playing by hand says of the field as it lies, in the status bar
    // and framing the cells at plaetze in farbe, also over the field's
    // picture when aufDemFeld; it goes when the cards move.
    void hinweisMelden(const QString& text, uint32_t plaetze, uint32_t farbe, bool aufDemFeld = false);
    // The exact score of the field in the status bar.
    void stellungMelden();
    // A hint that names a placement was used, in the log; counted once for
    // each field and pins it was given for.
    void tippZaehlen(const TTipp& tipp);
    // Loading a card set begins a new game: no steps, no pins, no moves.
    void spielNeuBeginnen();
    // After "alle Lösungen": the counts and the solutions in the log, the browser on the first.
    void loesungenMelden();
    void loesungZeigen(int32_t nr);
    // The field still shows the solution the browser is on.
    bool zeigtLoesung() const;
    // The browser is there while "alle Lösungen" is chosen and the field shows
    // one of its solutions; call it whenever the field may have changed.
    void browserZeigen();
    bool kartenGesperrt();
    // The card editor, opened on the field's set unless it is open already.
    TKartenEditor* kartenEditor();
    void kartensatzSetzen(const TKartensatz& satz, const QString& logzeile);
    void melden(const QString& text);
    // An answer to a one-key question: in the status bar and aloud.
    void vorlesen(const QString& text);
    // The accessible names and descriptions of the controls, in the language chosen.
    void zugangstexteSetzen();
    // Every menu's items get a letter to choose them by, in their language.
    void kuerzelSetzen();
    // The field, the race and the card editor drawn with the figures as chosen now.
    void figurenZeigen();
    // The window as large as its stated size and its screen's free area
    // allow: the view of the client area scrolls where the free area is
    // smaller, its menu bar and status bar always show.
    void anBildschirmAnpassen();
    // Fits the window to its screen and moves it left and up as far as it
    // must to lie whole on the screen's free area.
    void aufDemBildschirmHalten();
    // Fits the window to its screen and puts it in the middle of the free
    // area, or at its top-left corner where the stated size does not fit.
    void platzieren();
    QMargins Rahmen;  // of the window's frame, as the fitting last found it
    QMargins rahmenJetzt() const;  // as it is now; none before the window shows
    void einstellungenAnwenden(const TEinstellungswerte& werte);
    // What "Einstellungen zurücksetzen" does once the question is answered.
    void einstellungenZuruecksetzen();
    // The slider's label before the slider was first moved.
    void zielAnzeigeWieBeimStart();
    // Writes the settings soon: changes close together are written once.
    void einstellungenSichern();
    void einstellungenJetztSichern();
    void zuletztZeigen();
    // The log folded out, as the client's width says.
    bool logAusgeklappt() const { return Client->width() > BreiteEingeklappt; }
    QTimer Sichern;
    bool Anwenden = false;  // settings are being shown: nothing to write

    // A gesture or key on the field under way (HandOffen): the field before it.
    TSpielstand Handanfang;
    bool HandOffen = false;
    int32_t Handtiefe = 0;  // handlers of the field's input nested in each other
    bool StandSetzen = false;  // an undo or redo puts a field back

    int32_t Spiele = 0;  // the games begun so far, the last number given
    QHash<int32_t, int32_t> TippsImSpiel;
    std::optional<TSpielstand> GezaehlterTipp;  // where the last hint counted was given
    QString Hinweistext;  // what hinweisMelden put in the status bar
    // --- watching: the last steps shown, to go back through while held;
    // the search itself is never taken back.
    struct TGezeigterSchritt {
        std::array<TZellbild, 9> Zellen;  // the picture's cells as they were shown
        QString Summe;                    // the total's label
        QString Zeile;                    // the step's line
    };
    std::deque<TGezeigterSchritt> Zeitleiste;  // oldest first, at most Schrittzeilen
    // The panel's lines, oldest first, at most Schrittzeilen; the list shows
    // them while it is folded out and is filled again when it is.
    std::deque<QString> Zeilen;
    int32_t Zurueck = 0;                      // the field shows the step so many before the newest
    int32_t GeschauteLaeufe = 0;              // watched runs at work, nested ones included
    // A watched step was shown: its line, and the step in the timeline.
    void schrittMerken();
    // Shows the step of the timeline Zurueck steps before the newest.
    void zeitpunktZeigen();
    // The items of holding and stepping as the state allows, and the word in the status bar.
    void haltenAktualisieren();
    // A watched run is at work and held before its next step.
    bool gehalten() const;

    // While a run lets messages in, the window paints at most once a frame.
    QElapsedTimer SeitDemMalen;
    QTimer Nachmalen;
};
