// A runner of the race: the search on a field of its own in its thread, watched.
#include "mWettlaeufer.h"

TWettlaeufer::TWettlaeufer(const TSuchart& art) : Suche(art.Suche)
{
    Maschine.Feld = &Feld;
    Maschine.Generator = &Generator;
    Maschine.Optionen = {false, art.Drehstrategie, true, 10};
    Maschine.Zeigen = [this](uint32_t geaendert) {
        // Paused: the step waits unshown until the race goes on or stops.
        while (!schrittAblegen(geaendert) && !Maschine.stoppAngefordert()) {
            QEventLoop schleife;
            Pausenschleife = &schleife;
            schleife.exec();
        }
    };
}

void TWettlaeufer::laufen(const TKartensatz& satz, const TLoesung& start, int32_t ziel, uint64_t seed, int32_t tempo)
{
    Feld.setKartensatz(satz);
    Maschine.legen(start);
    Generator.setSeed(seed);
    Maschine.Verlauf.clear();
    Maschine.Stopp = Maschine.Beenden = false;
    Maschine.Optionen.Tempo = tempo;
    Schritte = 0;
    {
        std::lock_guard sperre(Schutz);
        Einzeln = 0;
    }
    ablegen(0, TAusgang::Laeuft, -1);
    const TSuchmaschine::TLauf lauf = Maschine.laufen(Suche, ziel);
    // As the window does after a run: every count exact.
    ablegen(0, ausgang(Suche, lauf, Feld.exakteSumme(), Maschine.Loesungen.Anzahl, ziel), lauf.Beste);
}

void TWettlaeufer::setTempo(int32_t tempo)
{
    Maschine.Optionen.Tempo = tempo;
    Maschine.tempoGeaendert();
}

void TWettlaeufer::setPause(bool an)
{
    {
        std::lock_guard sperre(Schutz);
        Pause = an;
        Einzeln = 0;
    }
    // The waiting loop belongs to the runner's thread: it is ended there.
    if (!an)
        pauseWecken();
}

void TWettlaeufer::einzelschritt()
{
    {
        std::lock_guard sperre(Schutz);
        ++Einzeln;
    }
    pauseWecken();
}

void TWettlaeufer::pauseWecken()
{
    QMetaObject::invokeMethod(this, [this] {
        if (Pausenschleife)
            Pausenschleife->quit();
    }, Qt::QueuedConnection);
}

void TWettlaeufer::stoppen()
{
    Maschine.Beenden = true;  // a random search would use up a plain stop request
    Maschine.stoppen();
    if (Pausenschleife)
        Pausenschleife->quit();
}

TWettlaeufer::TStand TWettlaeufer::stand() const
{
    Wartend = false;  // from now on a new state is signalled again
    std::lock_guard sperre(Schutz);
    return Letzter;
}

void TWettlaeufer::ablegen(uint32_t geaendert, TAusgang ende, int32_t beste)
{
    {
        std::lock_guard sperre(Schutz);
        Letzter = {Feld.stand(), geaendert, Schritte, beste, ende};
    }
    melden();
}

bool TWettlaeufer::schrittAblegen(uint32_t geaendert)
{
    {
        // The pause is read under the lock that publishes: a step is either
        // out before the request returns or held.
        std::lock_guard sperre(Schutz);
        if (Pause && Einzeln == 0)
            return false;
        if (Pause)
            --Einzeln;
        Letzter = {Feld.stand(), geaendert, ++Schritte, Maschine.beste(), TAusgang::Laeuft};
    }
    melden();
    return true;
}

void TWettlaeufer::melden()
{
    if (!Wartend.exchange(true))
        emit neuerStand();
}
