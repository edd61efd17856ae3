// Comparing the searches: every search on the same card set from the same
// field, unwatched at full speed, the random ones several times with
// consecutive seeds, each run within a time limit, in worker threads (at
// most one per core). A race of the searches shows the same kinds of search.
#pragma once

#include "mKartensatz.h"
#include "mSuchmaschine.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

// The searches set side by side: the index in the algorithm list and the
// turning strategy of randomswitchsolve.
struct TSuchart {
    const char* Kurzname;  // as the command line and the files name it
    int32_t Suche;
    int32_t Drehstrategie;
    // randomswitchsolve and randomsolve draw random numbers: they run several times.
    bool zufaellig() const { return Suche == 2 || Suche == 3; }
};
inline constexpr std::array<TSuchart, 6> Sucharten = {{
    {"bruteforce", 0, 0},
    {"backtracking", 1, 0},
    {"randomswitchsolve-bruteturn", 2, 0},
    {"randomswitchsolve-autoturn", 2, 1},
    {"randomsolve", 3, 0},
    {"alle", 4, 0},
}};

// How a run ended.
// ZielVerfehlt: a random search ended at its target by the stored total, but
// the exact total of the field it left is lower. NichtGestartet: the
// comparison was stopped before the run began; it has no figures.
enum class TAusgang { Laeuft, Geloest, ZielErreicht, ZielVerfehlt, KeineLoesung, Zeitlimit, Gestoppt, NichtGestartet };
// "gelöst", "Ziel erreicht", "Ziel verfehlt", "keine Lösung", "Zeitlimit",
// "gestoppt", "nicht gestartet": the CSV's fixed words, the same whatever
// the language (the words people read are ausgangText's); empty while it runs.
const char* ausgangName(TAusgang ausgang);
// The end of a run of search suche: from how it ended, the exact total of the
// field it left, the solutions the complete search found, and the target.
TAusgang ausgang(int32_t suche, const TSuchmaschine::TLauf& lauf, int32_t exakteSumme, int64_t loesungen, int32_t ziel);
// Whether a run of search suche tried every possibility: only the brute
// force and the complete search can.
bool vollstaendig(int32_t suche, const TSuchmaschine::TLauf& lauf);

struct TVergleichsauftrag {
    TKartensatz Satz = TKartensatz::standard();
    TLoesung Start{};               // the field every run starts from
    int32_t Ziel = 36;              // of the random searches
    int32_t Wiederholungen = 5;     // runs of each random search
    uint64_t Seed = 0;              // run i of a random search draws with the seed Seed + i - 1
    int64_t Zeitlimit = 10000000;   // microseconds a run may take; 0: no limit
};

struct TVergleichslauf {
    int32_t Art = 0;         // index into Sucharten
    int32_t Nummer = 1;      // 1..Wiederholungen
    uint64_t Seed = 0;
    TAusgang Ausgang = TAusgang::Laeuft;
    int64_t Schritte = 0;       // the search's own count
    int64_t Mikrosekunden = 0;  // the search alone
    int32_t Beste = -1;         // the best exact total seen
    TLoesung BestesFeld{};      // the first field that had it
    TLoesung Feld{};            // as the run left it
    int32_t Summe = 0;          // the exact total of Feld
    bool Vollstaendig = false;
    // A worker thread took the run up; until then it waits for one.
    bool Begonnen = false;
    // The best exact total as it rose: microseconds since the start and the total.
    std::vector<std::pair<int64_t, int32_t>> Bestverlauf;
    // The backtracking's and the complete search's tree by depth; empty for the others.
    TSuchbaum Suchbaum;
};

// The runs a comparison makes, in the order it lists them: each search once,
// the random ones Wiederholungen times.
std::vector<TVergleichslauf> vergleichslaeufe(const TVergleichsauftrag& auftrag);
// Makes one run, as --loesen makes it with the same seed; abbrechen stops it
// from another thread. A run asked to stop before it begins does not start.
void laufen(const TVergleichsauftrag& auftrag, TVergleichslauf& lauf, const std::atomic<bool>* abbrechen = nullptr);

// Median, minimum and maximum. The median of an even count is the lower of
// the two middle values: always one of the values, so a median of counts is
// a count and one of times a time the clock gave.
struct TSpanne {
    double Median = 0, Min = 0, Max = 0;
};
TSpanne spanne(std::vector<double> werte);

// A run's seconds and its steps a second.
double sekunden(const TVergleichslauf& l);
double schritteJeSekunde(const TVergleichslauf& l);

// The figures of the ended runs of one kind of search (index into
// Sucharten), how they ended, how many run in a worker thread and how many
// wait for one. Runs that never started count among the outcomes only.
struct TArtwerte {
    std::vector<double> Schritte, Sekunden, Raten, Beste;
    std::map<TAusgang, int> Ausgaenge;
    int Beendet = 0;
    int Laufend = 0;
    int Wartend = 0;
    int offen() const { return Laufend + Wartend; }
};
TArtwerte artwerte(const std::vector<TVergleichslauf>& laeufe, int32_t art);

// Every run as one line of comma-separated values with a header line.
QString vergleichCsv(const std::vector<TVergleichslauf>& laeufe);
// The runs that ran, those that never started, and per kind of search the
// spans of time, steps and best totals of the runs that ran; the card set,
// the field and the settings of the comparison. stoppgrund: the "abbruch"
// of runs stopped before their end ("sigint", "sigterm"). The object of the
// schema docs/schema/vergleichen.schema.json but its keys "karten" and
// "format", which the caller knows.
QJsonObject vergleichJson(const TVergleichsauftrag& auftrag, const std::vector<TVergleichslauf>& laeufe,
                          const QString& stoppgrund);

// Runs a comparison in worker threads and reports each run as it ends.
class TVergleich : public QObject {
    Q_OBJECT
public:
    explicit TVergleich(QObject* parent = nullptr);
    ~TVergleich() override;  // stops every run and waits for the threads

    void starten(const TVergleichsauftrag& auftrag);
    // Every run ends at its next stop check: within milliseconds.
    void stoppen();
    bool laeuft() const { return Offen > 0; }
    // The worker threads there are: no more runs than these are at work at once.
    int faeden() const { return Faeden.maxThreadCount(); }
    const TVergleichsauftrag& auftrag() const { return Auftrag; }
    const std::vector<TVergleichslauf>& laeufe() const { return Laeufe; }

signals:
    // A worker thread took the run up (its Begonnen is set).
    void laufBeginnt(int index);
    void laufFertig(int index);
    void fertig();

private:
    TVergleichsauftrag Auftrag;
    std::vector<TVergleichslauf> Laeufe;
    int Offen = 0;
    std::atomic<bool> Abbrechen = false;
    QThreadPool Faeden;  // at most one thread per core
};
