// The engine's run: timing, the stop check, progress reports and the pace of a watched search.
#include "mSuchmaschine.h"

#include "mFeldabbild.h"
#include "mNachrichten.h"
#include "mFeldmodell.h"
#include "mUhr.h"

#include <QEventLoop>
#include <QTimer>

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
    Lauf.Verborgen = TFeldabbild::lesen(*Feld).verborgen();
    Lauf.Schwelle = INT32_MIN;  // the first field looked at is the best so far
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
    if (Zeigen)
        Zeigen(positionen);
    melden();
    // Wait on a timer with the event loop running; a stop or a new pace
    // ends the wait early, and the pace is read afresh after each wake-up.
    const int64_t beginn = monoton();
    while (!stoppAngefordert()) {
        // Watch mode switched off during the run: every step still shown,
        // without a pause, and the window keeps answering.
        const int32_t tempo = Optionen.Zuschauen ? Optionen.Tempo : 0;
        if (tempo <= 0) {
            nachrichtenVerarbeiten();
            break;
        }
        const int64_t rest = beginn + 1000000 / tempo - monoton();
        if (rest <= 0)
            break;
        QEventLoop schleife;
        QTimer::singleShot(static_cast<int>((rest + 999) / 1000), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
        QEventLoop* const aussen = Warteschleife;
        Warteschleife = &schleife;
        nachrichtenAbwarten(schleife);
        Warteschleife = aussen;
    }
    return stoppAngefordert();
}
