// One step of playing by hand on the undo stack: the field before and after
// it, put back by the window.
#pragma once

#include "mKartensatz.h"

#include <QUndoCommand>

#include <cstdint>
#include <functional>

// What a step changes and takes back: the cards and their orientations, the
// pinned positions (bit p for position p), the selection, and the hand
// moves counted since the last new beginning with the time it began and the
// number of the game it began.
struct TSpielstand {
    TLoesung Lagen{};
    uint32_t Fest = 0;
    int32_t Auswahl = 0;
    int32_t Zuege = 0;
    int64_t Seit = 0;   // milliseconds of Uhr::jetzt()
    int32_t Spiel = 0;  // each new beginning numbers the next game
    bool operator==(const TSpielstand&) const = default;
};

class TSpielzug : public QUndoCommand {
public:
    using TSetzen = std::function<void(const TSpielstand&)>;
    // The step is made already when it is pushed: the first redo, which
    // QUndoStack::push calls, leaves the field alone.
    TSpielzug(const TSpielstand& vorher, const TSpielstand& nachher, TSetzen setzen);
    void undo() override;
    void redo() override;

private:
    TSpielstand Vorher, Nachher;
    TSetzen Setzen;
    bool Gemacht = true;
};
