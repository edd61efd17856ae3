// One runner of a race of the searches: a search in a thread of its own,
// with its own field, engine and random generator, watched step by step at
// the race's pace. It knows no widget: the race window fetches the latest
// state it left when told that one is waiting.
#pragma once

#include "mFeldmodell.h"
#include "mSuchmaschine.h"
#include "mVergleich.h"
#include "mZufall.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <mutex>

class TWettlaeufer : public QObject {
    Q_OBJECT
public:
    // What the runner's field shows after its last step.
    struct TStand {
        TFeldstand Feld{};
        uint32_t Geaendert = 0;  // positions the last step changed, as bits
        int64_t Schritte = 0;    // steps shown so far
        int32_t Beste = -1;      // the best exact total seen, the field shown included; -1 before the first
        TAusgang Ende = TAusgang::Laeuft;
    };

    explicit TWettlaeufer(const TSuchart& art);

    // --- in the runner's thread, through queued calls
    // Runs the search from start, its random draws from a generator seeded
    // with seed; returns when it ends or is stopped.
    void laufen(const TKartensatz& satz, const TLoesung& start, int32_t ziel, uint64_t seed, int32_t tempo);
    void setTempo(int32_t tempo);
    // Ends the run before its next step; the runner stays stopped until the next run.
    void stoppen();

    // --- any thread
    TStand stand() const;
    // A pause holds the run before its next step is shown: once the call
    // returns, no further step appears until the race goes on or stops.
    void setPause(bool an);
    // Paused: the step held back appears, and the run goes on to its next
    // one, which is held again.
    void einzelschritt();

signals:
    // A new state waits to be fetched; until it is, no further signal comes.
    void neuerStand();

private:
    void ablegen(uint32_t geaendert, TAusgang ende, int32_t beste);
    // Publishes the step just made unless a pause holds it back; false: held.
    bool schrittAblegen(uint32_t geaendert);
    void melden();
    // Ends the pause's waiting loop in the runner's thread, to look at the pause again.
    void pauseWecken();

    const int32_t Suche;
    TFeldmodell Feld;
    TSuchmaschine Maschine;
    TZufall Generator;
    int64_t Schritte = 0;
    QPointer<QEventLoop> Pausenschleife;  // while the runner pauses

    mutable std::mutex Schutz;
    TStand Letzter;      // guarded by Schutz
    bool Pause = false;  // guarded by Schutz: read where a step is published
    int32_t Einzeln = 0;  // guarded by Schutz: steps a pause lets through
    mutable std::atomic<bool> Wartend = false;  // a signal went out and its state is not fetched yet
};
