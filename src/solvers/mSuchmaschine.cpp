// The engine's run: timing, the stop check, progress reports, the pace of a watched search and its hold.
#include "mSuchmaschine.h"

#include "mFeldabbild.h"
#include "mNachrichten.h"
#include "mFeldmodell.h"
#include "mUhr.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// Microseconds on the monotonic clock, for the progress and the pace. The
// run's own timing takes exactly two readings of Uhr, which tests replace.
int64_t monoton()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr int64_t Meldeabstand = 100000;  // microseconds: at most ten reports a second
// A watched run that falls behind its schedule by more than this, or by more
// than a step's interval, goes on from now instead of catching up (after a
// modal dialog, say, it would rush through the steps it missed).
constexpr int64_t Hoechstverzug = 100000;  // microseconds

// By position: the position and its neighbours as bits.
const std::array<uint32_t, 9> Umgebung = [] {
    std::array<uint32_t, 9> u{};
    for (int32_t p = 0; p < 9; ++p) {
        u[p] = 1u << p;
        for (int32_t s = 0; s < 4; ++s)
            if (const int32_t q = TFeldabbild::nachbar(p, s); q >= 0)
                u[p] |= 1u << q;
    }
    return u;
}();

}  // namespace

uint32_t TSuchmaschine::umgebung(int32_t pos) { return Umgebung[pos]; }

bool TSuchmaschine::ungestoert() const { return !Feld->Aktualisieren && !zuschauend(); }

TSuchmaschine::TLauf TSuchmaschine::laufen(int32_t algorithmus, int32_t ziel)
{
    const TLaufzustand aussen = Lauf;
    Stopp = false;
    // The run's own time begins first: it spans at least as long as the time limit counts.
    const int64_t beginn = Uhr::mikro();
    const int64_t jetzt = monoton();
    Lauf = {};
    Lauf.Suche = algorithmus;
    Lauf.Beginn = Lauf.Gemeldet = jetzt;
    Lauf.Geschaut = Optionen.Zuschauen;
    Lauf.Rate = Uhr::TRate(jetzt);
    Lauf.Ziel = ziel;
    Lauf.Faellig = jetzt;  // the first step at once
    Einzelschritte = 0;
    Suchbaum = {};
    Lauf.Verborgen = TFeldabbild::lesen(*Feld).verborgen();
    Lauf.Schwelle = INT32_MIN;  // the first field looked at is the best so far
    // Held from the start, a watched run waits before its first step.
    if (Lauf.Geschaut && Optionen.Zuschauen && Halten.load(std::memory_order_relaxed))
        warten();
    bool erschoepft = false;
    switch (algorithmus) {
    case 0: erschoepft = !bruteforce(); break;
    case 1: erschoepft = !backtracking(); break;
    case 2: randomswitchsolve(ziel); break;
    case 3: randomsolve(ziel); break;
    case 4: alleLoesungenSuchen(); erschoepft = true; break;
    default: break;  // no algorithm chosen
    }
    const int64_t ende = Uhr::mikro();
    TLauf ergebnis;
    // Rounded as two readings of Uhr::jetzt would be.
    ergebnis.Millisekunden = (ende + 500) / 1000 - (beginn + 500) / 1000;
    ergebnis.Mikrosekunden = ende - beginn;
    ergebnis.Angehalten = Lauf.Angehalten;
    ergebnis.Erschoepft = erschoepft && !Lauf.Angehalten;
    if (Lauf.Angehalten && !unterbrochen() && Lauf.Zeitum)
        ergebnis.Grenze = TGrenze::Zeit;
    else if (Lauf.Angehalten && !unterbrochen() && Grenzen.Schritte > 0 && Versuche >= Grenzen.Schritte)
        ergebnis.Grenze = TGrenze::Schritte;
    ergebnis.Beste = Lauf.Beste;
    ergebnis.BestesFeld = Lauf.BestesFeld;
    if (algorithmus >= 0 && algorithmus <= 4)
        fortschrittSenden(monoton());
    Lauf = aussen;
    return ergebnis;
}

void TSuchmaschine::stoppen()
{
    Stopp = true;
    if (Warteschleife)
        Warteschleife->quit();
}

void TSuchmaschine::tempoGeaendert()
{
    if (Warteschleife)
        Warteschleife->quit();
}

void TSuchmaschine::halten(bool an)
{
    Halten.store(an, std::memory_order_relaxed);
    if (!an)
        Einzelschritte = 0;
    if (Warteschleife)
        Warteschleife->quit();
}

void TSuchmaschine::einzelschritt()
{
    Halten.store(true, std::memory_order_relaxed);
    ++Einzelschritte;
    if (Warteschleife)
        Warteschleife->quit();
}

TSuchmaschine::TSchritt& TSuchmaschine::beschreiben(TSchritt::TArt art, int32_t platz, int32_t platz2)
{
    Schritt = {};
    Schritt.Art = art;
    Schritt.Suche = Lauf.Suche;
    Schritt.Platz = platz;
    Schritt.Platz2 = platz2;
    for (int32_t p = 0; p < 9; ++p)
        Schritt.Summe += Feld->getKarte(p)->getPasszahl();
    Schritt.Ziel = Lauf.Ziel;
    return Schritt;
}

bool TSuchmaschine::schrittAnhalten()
{
    if (Optionen.Nachrichten)
        nachrichtenVerarbeiten();
    if (!stoppAngefordert())
        return false;
    Stopp = false;  // a stop click is used up; a closed window or Ctrl+C stays
    angehalten();
    return true;
}

void TSuchmaschine::melden()
{
    if (Lauf.Suche < 0 || (!Fortschritt && Grenzen.Mikrosekunden <= 0))
        return;
    const int64_t jetzt = monoton();
    if (Grenzen.Mikrosekunden > 0 && jetzt - Lauf.Beginn >= Grenzen.Mikrosekunden)
        Lauf.Zeitum = true;
    if (Fortschritt && jetzt - Lauf.Gemeldet >= Meldeabstand)
        fortschrittSenden(jetzt);
}

void TSuchmaschine::fortschrittSenden(int64_t jetzt)
{
    Lauf.Gemeldet = jetzt;
    const double proSekunde = Lauf.Rate.messen(jetzt, Versuche + Lauf.Drehungen);
    if (Fortschritt)
        Fortschritt({Lauf.Suche, Versuche, Lauf.Drehung, Lauf.Beste, jetzt - Lauf.Beginn, proSekunde});
}

void TSuchmaschine::gesehen()
{
    int32_t gespeichert = 0;
    for (int32_t p = 0; p < 9; ++p)
        gespeichert += Feld->getKarte(p)->getPasszahl();
    gesehen(gespeichert);
}

void TSuchmaschine::bestesPruefen(const TFeldabbild& abbild)
{
    const int32_t exakt = abbild.exakteSumme();
    if (exakt <= Lauf.Beste)
        return;
    TLoesung feld;
    for (int32_t p = 0; p < 9; ++p)
        feld[p] = {abbild.Nummer[abbild.Karte[p]], abbild.Drehung[p]};
    bestesNotieren(exakt, feld);
}

void TSuchmaschine::bestesNotieren(int32_t exakt, const TLoesung& feld)
{
    if (Lauf.Suche < 0 || exakt <= Lauf.Beste)
        return;
    Lauf.Beste = exakt;
    Lauf.BestesFeld = feld;
    // 2 x stored - 12 + 2 x hidden > best: the lowest stored total that may beat it.
    Lauf.Schwelle = (exakt + 12) / 2 - Lauf.Verborgen;
    if (Verbessert)
        Verbessert(exakt, monoton() - Lauf.Beginn);
}

bool TSuchmaschine::zeigenUndWarten(uint32_t positionen)
{
    if (stoppAngefordert())
        return true;
    // A hold that came in while the step was made (the search's own message
    // processing lets keys in) holds it before it is shown.
    if (!Lauf.Einzeln && Optionen.Zuschauen && Halten.load(std::memory_order_relaxed) && warten())
        return true;
    if (Zeigen)
        Zeigen(positionen);
    melden();
    return warten();
}

bool TSuchmaschine::warten()
{
    // Before the next step: the hold, then the pace. Each step is due an
    // interval after the one before was due, not after it was shown, so the
    // time a step takes and the timer's lateness do not slow the pace down;
    // a late step is caught up by a shorter wait. Whatever wakes the wait
    // (a stop, a new pace, a hold, the timer) has everything read afresh.
    const bool aussen = Wartend;
    Wartend = true;
    bool eingelassen = false;  // messages were let in since the step was shown
    Lauf.Einzeln = false;
    while (!stoppAngefordert()) {
        if (Optionen.Zuschauen && Halten.load(std::memory_order_relaxed)) {
            if (Einzelschritte > 0) {
                --Einzelschritte;
                Lauf.Einzeln = true;
                Lauf.Faellig = monoton();
                break;
            }
            // No timer: the process sleeps until a click or key comes in.
            Haelt = true;
            schlafen(0);
            Haelt = false;
            if (!Optionen.Zuschauen || !Halten.load(std::memory_order_relaxed)) {
                Lauf.Faellig = monoton();  // going on: the next step at once
                break;
            }
            continue;
        }
        // Watch mode switched off during the run: every step still shown,
        // without a pause, and the window keeps answering.
        const int32_t tempo = Optionen.Zuschauen ? Optionen.Tempo : 0;
        const int64_t jetzt = monoton();
        const int64_t abstand = tempo > 0 ? 1000000 / tempo : 0;
        const int64_t faellig = Lauf.Faellig + abstand;
        if (faellig > jetzt) {
            schlafen(faellig - jetzt);
            eingelassen = true;
            continue;
        }
        if (!eingelassen) {
            // Due already: the window still answers once a step, and a hold
            // or a stop it takes in counts before the step.
            nachrichtenVerarbeiten();
            eingelassen = true;
            continue;
        }
        Lauf.Faellig = jetzt - faellig > std::max(Hoechstverzug, abstand) ? jetzt : faellig;
        break;
    }
    Wartend = aussen;
    return stoppAngefordert();
}

void TSuchmaschine::schlafen(int64_t mikrosekunden)
{
    QEventLoop schleife;
    if (mikrosekunden > 0)
        QTimer::singleShot(static_cast<int>((mikrosekunden + 999) / 1000), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    QEventLoop* const aussen = Warteschleife;
    Warteschleife = &schleife;
    nachrichtenAbwarten(schleife);
    Warteschleife = aussen;
}
