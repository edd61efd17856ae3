// The race of the searches: one small field per search, all starting from
// the main window's field, each search in a thread of its own with its own
// random generator (all seeded alike), watched step by step at one common
// pace; start, pause and stop for all. The main window and its field stay
// untouched.
#pragma once

#include "mAlleLoesungen.h"
#include "mKartensatz.h"
#include "mWettlaeufer.h"
#include "mZellbild.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class TWettlauf : public QWidget {
    Q_OBJECT
public:
    // What a race starts from, asked for at each start.
    struct TStart {
        TKartensatz Satz;
        TLoesung Feld;   // card and orientation by position
        int32_t Ziel;    // of the random searches
    };

    // A small field showing a runner's picture, scaled down.
    class TKleinfeld : public QWidget {
    public:
        using QWidget::QWidget;
        QImage Bild;
    protected:
        void paintEvent(QPaintEvent*) override;
    };

    // One lane of the race.
    struct TBahn {
        const char* Name;
        std::unique_ptr<TWettlaeufer> Laeufer;
        QThread Faden;
        QLabel* Titel = nullptr;  // the search's name
        TKleinfeld* Feld = nullptr;
        QLabel* Zahlen = nullptr;  // steps and best total
        QLabel* Ende = nullptr;    // how the search ended: "gelöst", "Ziel erreicht", "keine Lösung", "gestoppt"
        TWettlaeufer::TStand Stand;
        bool Laeuft = false;  // started and not yet ended
    };
    static constexpr int Bahnenzahl = static_cast<int>(Sucharten.size());

    TWettlauf(std::function<TStart()> start, int32_t tempo, QWidget* parent);
    ~TWettlauf() override;

    QPushButton* btStart = nullptr;
    QPushButton* btPause = nullptr;  // checkable: the race pauses while it is down
    QPushButton* btEinzelschritt = nullptr;  // paused: one step in every lane
    QPushButton* btStopp = nullptr;
    QComboBox* cbTempo = nullptr;    // its items carry the steps a second as data, 0: unbounded
    QSpinBox* seZiel = nullptr;
    QLineEdit* edSeed = nullptr;
    QLabel* laTempo = nullptr;
    QLabel* laZiel = nullptr;
    QLabel* laSeed = nullptr;
    std::array<TBahn, Bahnenzahl> Bahnen;

    // The figures' symbols and colours of every lane, as the field draws them.
    void setAnsicht(const TAnsicht& ansicht);
    TAnsicht Ansicht;

    void starten();
    void stoppen();
    // Pauses the race if it runs, and lets every lane make one step.
    void einzelschritt();
    // No lane runs.
    bool beendet() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Every fixed text and the lanes' figures, in the language chosen.
    void texteSetzen();
    void zahlenZeigen(TBahn& bahn);
    // Runs f on every runner in its own thread.
    void anAlle(const std::function<void(TWettlaeufer&)>& f);
    void zeigen(TBahn& bahn);
    void knoepfe();

    std::function<TStart()> Start;
    TFeldstand Anfang{};  // what the lanes show until they first report
};
