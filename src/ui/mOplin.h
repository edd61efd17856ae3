// The main window: the field, the column of controls, the folding log, the
// menus, and the solver state. The searches are methods of this class too;
// they live in solvers/, one file per concern.
#pragma once

#include "mKartensatz.h"
#include "mSpielfeld.h"
#include "mSteuerelemente.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include <array>
#include <cstdint>
#include <vector>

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
    QLabel* laAlgorithmus = nullptr;
    QLabel* laZeit = nullptr;
    QLabel* laStrich = nullptr;
    TBild* imPfeil = nullptr;
    QLabel* laErklaerung = nullptr;
    QLabel* laLogdoppelpunkt = nullptr;
    TBild* imRandomize = nullptr;
    TBild* imReset = nullptr;
    QLabel* laStrich2 = nullptr;
    QLabel* laStrich3 = nullptr;
    QLabel* laTablepoints = nullptr;
    QLabel* laTablepontstitel = nullptr;
    TBeschriftung* laEinheit1 = nullptr;  // the units grow to their text
    TBeschriftung* laEinheit2 = nullptr;
    QLabel* laMintbp = nullptr;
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
    QAction* N1 = nullptr;
    QAction* miEntwickler = nullptr;
    QMenu* miOptionen = nullptr;
    QAction* miDoublebuffered = nullptr;
    QAction* miProcess = nullptr;  // its check mark is the message-processing option
    QAction* miKartenBearbeiten = nullptr;
    QAction* miKartenLaden = nullptr;
    QAction* miStandardkarten = nullptr;
    QMenu* miInfo = nullptr;
    QAction* miUeberprogramm = nullptr;
    QAction* miAutor = nullptr;

    // --- field and solver state
    TSpielfeld* Spielfeld = nullptr;
    std::vector<std::array<int32_t, 10>> Verlauf;  // orientations 0..8, value
    bool Stopp = false;           // a stop of the running search was requested
    bool ProcessGemerkt = false;  // miProcess's check mark before the live display
    bool Beenden = false;         // the window was closed: searches stop at their next check
    bool DoubleBuffered = false;  // what "Doublebuffered"/"application.processmessages" set last
    int64_t Versuche = 0;         // arrangements, tested orientations or steps of the last search
    int32_t Beschaeftigt = 0;     // runs and estimates at work, nested ones included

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
    void miEntwicklerClick();
    void miDoublebufferedClick();
    void miProcessClick();
    void miKartenBearbeitenClick();
    void miKartenLadenClick();
    void miStandardkartenClick();
    void cbAnzeigenClick();
    void bt_dev_orientierenClick();
    void bt_dev_refreshPasszahlClick();
    void bt_dev_autoturnClick();
    void bt_dev_TablepointsClick();
    void bt_dev_drehenClick();
    void bt_dev_drawfieldClick();

    // --- orientation history and turning strategies
    void merken(int32_t wert);
    void wiederherstellen(int32_t index);
    int32_t bruteturn();
    // bruteturn after its message processing: the odometer turn by turn, and
    // the same outcome computed without stepping (live display off only).
    int32_t bruteturnSchrittweise();
    int32_t bruteturnSchnell();
    void autoturn();
    // --- searches
    void bruteforce();
    bool backtracking();
    // backtracking on the field itself, turn by turn, as it runs with the
    // live display on; without it the same search runs on a compact copy.
    bool backtrackingSchrittweise();
    void randomsolve(int32_t ziel);
    void randomswitchsolve(int32_t ziel);

    // Runs search 0..3 of the algorithm list as the start button does:
    // logging, timing, the final redraw.
    void laufen(int32_t algorithmus, int32_t ziel);
    // Puts the set of a card file in place, or reports why not; true when it did.
    bool kartenLaden(const QString& datei);

    // Appends one line to the log.
    void logge(const QString& zeile);
    // The message-processing option: the check mark of miProcess.
    bool processOption() const { return miProcess->isChecked(); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void layoutAufbauen();
    void menueAufbauen();
    void verbinden();
    bool kartenGesperrt();
    void kartensatzSetzen(const TKartensatz& satz, const QString& logzeile);
    void melden(const QString& text);
};
