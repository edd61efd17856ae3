// The search engine: the field it works on, the orientation history, the
// stop request, the options, and the four searches with their turning
// strategies. It knows no window; the main window and the command line both
// drive it and show what it reports.
#pragma once

#include "mAlleLoesungen.h"
#include "mFeldabbild.h"
#include "mUhr.h"
#include "mZufall.h"

#include <QString>

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

class QEventLoop;
class TFeldmodell;

// The searches by their index in the algorithm list (0 bruteforce, 1
// backtracking, 2 randomswitchsolve, 3 randomsolve, 4 the complete search)
// and the turning strategies (0 bruteturn, 1 autoturn), as a script names
// them on the command line and in the JSON.
inline constexpr const char* Kurznamen[5] = {"bruteforce", "backtracking", "randomswitchsolve", "randomsolve", "alle"};
inline constexpr const char* Drehnamen[2] = {"bruteturn", "autoturn"};
// The paces of watching, as the menus offer them: steps a second (0: no wait).
inline constexpr int32_t Tempi[5] = {1, 10, 100, 1000, 0};

class TSuchmaschine {
public:
    using TZeile = std::array<int32_t, 10>;  // orientations of positions 0..8, value

    // Read afresh at every step: a handler running inside a search may change them.
    struct TOptionen {
        bool Nachrichten = false;   // let pending messages in once per step
        int32_t Drehstrategie = 0;  // randomswitchsolve: 1 autoturn, anything else bruteturn
        bool Zuschauen = false;     // show every step and wait between steps
        int32_t Tempo = 10;         // steps a second while watching; 0: no wait
    };

    struct TFortschritt {
        int32_t Suche;          // index of the search, -1 outside a run
        int64_t Schritte;       // arrangements, tested orientations, steps or cards laid so far
        int64_t Drehung;        // turns so far of the bruteturn stepping now; 0: none steps
        int32_t Beste;          // the best exact field total seen, -1 before the first
        int64_t Mikrosekunden;  // since the run began
        double ProSekunde;      // steps and turns in the last second
    };
    // Turns of one stepped bruteturn: 4 + 4^2 + ... + 4^9.
    static constexpr int64_t DrehungenJeBruteturn = (int64_t{1} << 20) / 3 - 1;

    // What a watched step did, as values: its kind, the places it changed,
    // the stored total after it and the counters it belongs to. The cards
    // and orientations are those the field shows after the step; the words
    // for people are made elsewhere. Only a watched run fills it in.
    struct TSchritt {
        enum class TArt : uint8_t {
            Keiner,
            Gelegt,          // bruteturn begins: every card at orientation 0 (the brute force's arrangement)
            Gedreht,         // bruteturn: the card at Platz turned a quarter clockwise, its neighbours counted again
            Geprueft,        // backtracking, all solutions: the card at Platz tested in its orientation
            Hergeholt,       // backtracking, all solutions: the card from Platz2 brought to Platz by a swap
            Zurueckgelegt,   // all solutions: the card at Platz taken back to Platz2, in its old orientation
            Zufallsschritt,  // randomsolve: Platz and Platz2 swapped, both cards turned at random
            Neubeginn,       // randomswitchsolve: its eleventh step begins at the starting arrangement
            Getauscht,       // randomswitchsolve: the cards at Platz and Platz2 swapped
            Eingestellt,     // autoturn: the card at Platz settled in the orientation of its highest count
        };
        TArt Art = TArt::Keiner;
        int32_t Suche = -1;    // of the run; -1: a turning strategy called outside a run
        int32_t Platz = -1;
        int32_t Platz2 = -1;
        int32_t Summe = 0;     // the stored total after the step, as the label shows it
        int32_t Ziel = 0;      // of the random searches
        int64_t Nummer = 0;    // the brute force's arrangement, a random search's step
        int64_t Drehung = 0;   // Gedreht: the turn of this bruteturn
        int32_t Beste = -1;    // Gedreht: the best stored total of this bruteturn so far; Geprueft in all solutions: the solution it completes
        int32_t Durchgang = 0;    // Eingestellt: autoturn's pass, 1..4
        int32_t Einstellung = 0;  // Eingestellt: the settling of this card, 1..4
        bool Passt = false;    // Geprueft: the sides towards laid cards fit
        bool Zurueck = false;  // Geprueft, Hergeholt, Zurueckgelegt: the search came back from Platz + 1 since its last step
    };

    // Limits of a run, for scripts and comparisons: once so many microseconds
    // have passed or its count (Versuche) has reached so many, the run stops
    // as on Ctrl+C. 0: no limit. The time is read where the progress is, at
    // least every few milliseconds; the count is checked at every step (the
    // complete search every Takt cards laid, see laufen).
    struct TGrenzen {
        int64_t Mikrosekunden = 0;
        int64_t Schritte = 0;
    };
    enum class TGrenze { Keine, Zeit, Schritte };

    // How a run ended.
    struct TLauf {
        int64_t Millisekunden = 0;  // the search alone
        int64_t Mikrosekunden = 0;  // the same span from the same two readings, unrounded
        bool Angehalten = false;    // it returned because a stop was requested
        bool Erschoepft = false;    // it tried everything it tries (brute force, backtracking, all solutions) and was not stopped
        TGrenze Grenze = TGrenze::Keine;  // the limit that stopped it
        // The best exact total among the fields the search looked at, and
        // that field; -1 when it looked at none (the complete search without
        // a solution, a run stopped at once).
        int32_t Beste = -1;
        TLoesung BestesFeld{};
    };

    TFeldmodell* Feld = nullptr;  // borrowed; the owner of the engine sets it
    // The random searches draw from it: the program-wide generator, unless a
    // search in a thread of its own brings one of its own.
    TZufall* Generator = &Zufall::Programmweit;
    std::vector<TZeile> Verlauf;
    bool Stopp = false;    // a stop of the running search was requested
    bool Beenden = false;  // the program ends: every search stops at its next check and stays stopped
    int64_t Versuche = 0;  // arrangements, tested orientations, steps or cards laid of the current or last search
    int32_t LetzteZeilen = 0;  // rows the last bruteturn recorded itself
    TOptionen Optionen;
    TGrenzen Grenzen;
    // Hold a watched run before its next step (read there, before every
    // step, also before the first): it waits without a timer until it may
    // go on, a single step is asked for, or a stop comes. Only while watch
    // mode is on; switched off, the run goes on without a pause.
    std::atomic<bool> Halten = false;
    // The step last shown, while watching.
    TSchritt Schritt;
    // The profile of the last backtracking or complete search; empty after the others.
    TSuchbaum Suchbaum;
    // A stop from another thread (a comparison's cancel button); read where
    // Ctrl+C is read, so it reaches the fast paths too.
    const std::atomic<bool>* Abbrechen = nullptr;
    // The run found a better field: its exact total, microseconds since the start.
    std::function<void(int32_t beste, int64_t mikrosekunden)> Verbessert;
    // During a run, at most ten times a second, and once at its end.
    std::function<void(const TFortschritt&)> Fortschritt;
    // While watching: show the field; the last step changed the cards at
    // these positions (bit p for position p).
    std::function<void(uint32_t positionen)> Zeigen;
    // The brute force begins, before it lays out anything.
    std::function<void()> BruteforceBeginnt;
    // The brute force lays out its next arrangement; so many came before it.
    std::function<void(int64_t zaehler)> NeueAufstellung;

    // A stop from outside the event loop (Ctrl+C); safe in a signal handler.
    static void unterbrechen() { Unterbrochen.store(true, std::memory_order_relaxed); }
    static bool unterbrochen() { return Unterbrochen.load(std::memory_order_relaxed); }

    // Runs search 0..4 of the algorithm list with the target of the random
    // searches, timed, with progress; anything else runs nothing.
    TLauf laufen(int32_t algorithmus, int32_t ziel);
    // Requests a stop and ends a watched step's wait at once.
    void stoppen();
    // The pace changed: a waiting watched step waits by the new one.
    void tempoGeaendert();
    // Holds the watched run before its next step, or lets it go on at the
    // pace, from the next step at once.
    void halten(bool an);
    // Held: exactly one more step, then held again; not held: hold after the next step.
    void einzelschritt();
    // A watched run waits held now, before its next step.
    bool haelt() const { return Haelt; }

    // --- orientation history and turning strategies
    void merken(int32_t wert);
    void wiederherstellen(int32_t index);
    int32_t bruteturn();
    // bruteturn after its message processing: the odometer turn by turn, and
    // the same outcome computed without stepping (nothing may come between
    // the turns: no live display, no watching).
    int32_t bruteturnSchrittweise();
    int32_t bruteturnSchnell();
    void autoturn();

    // --- searches; true: solved
    bool bruteforce();
    bool backtracking();
    // backtracking on the field itself, turn by turn; without the live
    // display and watching, the same search runs on a compact copy.
    bool backtrackingSchrittweise();
    void randomsolve(int32_t ziel);
    void randomswitchsolve(int32_t ziel);
    // Every solution of the current card set that keeps the cards of
    // Festgehalten into Loesungen; lays the first onto the field. Stops on a
    // stop request like the brute force. Watched, the plain search on the
    // field itself, every card it lays shown.
    void alleLoesungenSuchen();
    void alleLoesungenSchrittweise();
    // Lays a solution onto the field, every count exact.
    void legen(const TLoesung& loesung);
    TAlleLoesungen Loesungen;  // of the last complete search
    // Cards held in place: the complete search counts and lists only the
    // solutions that keep them (see alleLoesungen).
    TFestgehalten Festgehalten{};

    // A search returns early on a stop request.
    void angehalten() { Lauf.Angehalten = true; }
    // The one check for a stop: a stop click, the program's end, or the stops
    // that also reach the fast paths, where no click can come in.
    bool stoppAngefordert() const { return Stopp || Beenden || endeErzwungen(); }
    // Ctrl+C, or a limit of the run reached.
    bool endeErzwungen() const
    {
        return unterbrochen() || (Abbrechen && Abbrechen->load(std::memory_order_relaxed)) || Lauf.Zeitum
               || (Grenzen.Schritte > 0 && Lauf.Suche >= 0 && Versuche >= Grenzen.Schritte);
    }
    // The start of a random search's step: pending messages when the option
    // is set, then the stop check. A stop click is used up here.
    bool schrittAnhalten();
    // After a step that changed the positions given: counts it towards the
    // progress and, while watching, shows it and waits. True when the search
    // should stop.
    bool schrittGetan(uint32_t positionen)
    {
        if (++Takt % 64 == 0)
            melden();
        return zuschauend() && zeigenUndWarten(positionen);
    }
    // The n-th turn of a stepped bruteturn, for the progress; 0 when it ends.
    void gedreht(int64_t n)
    {
        Lauf.Drehungen += n > 0;
        Lauf.Drehung = n;
    }
    // Checks the time limit, and reports the progress if the last report is
    // a tenth of a second old.
    void melden();
    // The search looked at the field, whose stored total is gespeichert (the
    // searches compare stored totals, which stale counts can make too high or
    // too low, even odd). Its exact total becomes the best with the field
    // when it beats the best; it is only computed when it can: every count
    // refreshed since the run began is exact on one side of each contact it
    // has, so the exact total is at most 2 x stored - 12, plus what the
    // counts left at the start can hide (TFeldabbild::verborgen).
    void gesehen(int32_t gespeichert)
    {
        if (gespeichert > Lauf.Schwelle)
            bestesPruefen(TFeldabbild::lesen(*Feld));
    }
    // The same for the field, adding up its stored counts.
    void gesehen();
    // The same for a compact copy of the field (the fast paths).
    void gesehen(const TFeldabbild& abbild)
    {
        if (abbild.summe() > Lauf.Schwelle)
            bestesPruefen(abbild);
    }
    // A field with this exact total was looked at.
    void bestesNotieren(int32_t exakt, const TLoesung& feld);
    // The best exact total of the run so far.
    int32_t beste() const { return Lauf.Beste; }
    // Nothing can come between two turns of the field: no live display, no
    // watching. The fast paths run on a compact copy then.
    bool ungestoert() const;
    // Every step is shown: the run under way began in watch mode (it stays
    // watched to its end), or, outside a run, watch mode is on.
    bool zuschauend() const { return Lauf.Suche >= 0 ? Lauf.Geschaut : Optionen.Zuschauen; }
    // A watched step's wait is under way (the pace's or a hold's, with its message processing).
    bool wartet() const { return Wartend; }
    // While watching: Schritt described as art at these places, with the
    // stored total, the search and its target; the rest for the caller.
    TSchritt& beschreiben(TSchritt::TArt art, int32_t platz = -1, int32_t platz2 = -1);
    // Position p and its neighbours, as bits.
    static uint32_t umgebung(int32_t pos);
    static constexpr uint32_t AllePositionen = 0x1FF;

private:
    bool zeigenUndWarten(uint32_t positionen);
    // Before the next step of a watched run: held, and by the pace on a
    // schedule of deadlines. True when the search should stop.
    bool warten();
    // Runs the event loop until its quit (a hold, a stop, a new pace) or until so many microseconds have passed (0: no timer).
    void schlafen(int64_t mikrosekunden);
    void fortschrittSenden(int64_t jetzt);
    void bestesPruefen(const TFeldabbild& abbild);

    static inline std::atomic<bool> Unterbrochen = false;

    // The run under way; a run started inside it keeps its own and puts
    // the outer one back when it ends.
    struct TLaufzustand {
        int32_t Suche = -1;
        int32_t Beste = -1;       // exact
        TLoesung BestesFeld{};
        int32_t Verborgen = 0;    // TFeldabbild::verborgen of the field at the start
        int32_t Schwelle = INT32_MAX;  // a stored total above it may hide an exact total above the best
        bool Zeitum = false;      // the time limit has passed
        int64_t Beginn = 0;    // microseconds
        int64_t Gemeldet = 0;  // microseconds, last report
        bool Angehalten = false;  // the search returned on a stop request
        bool Geschaut = false;    // began in watch mode
        int64_t Drehung = 0;      // of the bruteturn stepping now
        int64_t Drehungen = 0;    // turns of all stepped bruteturns of the run
        Uhr::TRate Rate;          // of steps and turns
        int32_t Ziel = 0;         // of the random searches
        // Watched: when the step last shown was due, microseconds. The next
        // one is due a pace's interval later, so a step that comes late is
        // caught up by a shorter wait after it.
        int64_t Faellig = 0;
        bool Einzeln = false;     // the step under way was let out of a hold as a single step
    } Lauf;
    uint32_t Takt = 0;                      // steps, for reporting only every so many
    QEventLoop* Warteschleife = nullptr;    // a watched step's wait, while it waits
    bool Wartend = false;                   // in a watched step's wait
    bool Haelt = false;                     // the wait holds
    int32_t Einzelschritte = 0;             // single steps asked for while held

};
