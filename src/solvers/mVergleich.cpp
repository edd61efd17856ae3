// The comparison of the searches: its runs, their figures, and running them in worker threads.
#include "mVergleich.h"

#include "mFeldmodell.h"
#include "mLaufJson.h"
#include "mZufall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <algorithm>
#include <cmath>

// The words are UTF-8 bytes, so a caller has to decode them as such, as vergleichCsv does.
const char* ausgangName(TAusgang ausgang)
{
    switch (ausgang) {
    case TAusgang::Geloest: return "gelöst";
    case TAusgang::ZielErreicht: return "Ziel erreicht";
    case TAusgang::ZielVerfehlt: return "Ziel verfehlt";
    case TAusgang::KeineLoesung: return "keine Lösung";
    case TAusgang::Zeitlimit: return "Zeitlimit";
    case TAusgang::Gestoppt: return "gestoppt";
    case TAusgang::NichtGestartet: return "nicht gestartet";
    case TAusgang::Laeuft: break;
    }
    return "";
}

// The order of the checks decides. A run cut short is reported as such even if its field totals 36
// or the complete search has already found solutions.
TAusgang ausgang(int32_t suche, const TSuchmaschine::TLauf& lauf, int32_t exakteSumme, int64_t loesungen, int32_t ziel)
{
    if (lauf.Grenze == TSuchmaschine::TGrenze::Zeit)
        return TAusgang::Zeitlimit;
    if (lauf.Angehalten)
        return TAusgang::Gestoppt;
    // The complete search is judged by the solutions it counted, not by the field it leaves
    // behind. For the others an exact total of 36 means solved, also when a random search had a
    // lower target.
    if (suche == 4 ? loesungen > 0 : exakteSumme == 36)
        return TAusgang::Geloest;
    if (suche != 2 && suche != 3)
        return TAusgang::KeineLoesung;
    // The random searches end at their target by the stored total, which
    // stale counts can put above the exact one: say so when they fall short.
    return exakteSumme >= ziel ? TAusgang::ZielErreicht : TAusgang::ZielVerfehlt;
}

// The brute force reports through Erschoepft that it ran out of possibilities; the complete search
// has tried them all whenever nothing stopped it.
bool vollstaendig(int32_t suche, const TSuchmaschine::TLauf& lauf)
{
    return (suche == 0 && lauf.Erschoepft) || (suche == 4 && !lauf.Angehalten);
}

// With five repetitions this gives 18 runs: three searches once and three random kinds five times.
// The index in this list is the one TVergleich's signals carry.
std::vector<TVergleichslauf> vergleichslaeufe(const TVergleichsauftrag& auftrag)
{
    std::vector<TVergleichslauf> laeufe;
    for (int32_t art = 0; art < static_cast<int32_t>(Sucharten.size()); ++art) {
        // A random search runs at least once, even for a repetition count of 0 or less.
        const int32_t n = Sucharten[art].zufaellig() ? std::max(1, auftrag.Wiederholungen) : 1;
        for (int32_t i = 1; i <= n; ++i) {
            TVergleichslauf l;
            l.Art = art;
            l.Nummer = i;
            // Counted from the same start for each kind: with Seed 7 and three repetitions every
            // random kind draws with 7, 8 and 9, so equal run numbers share a seed.
            l.Seed = auftrag.Seed + static_cast<uint64_t>(i - 1);
            laeufe.push_back(l);
        }
    }
    return laeufe;
}

// Called from several worker threads at once. Field, generator and search engine are therefore
// local to the call, and auftrag is only read; the results go into the caller's lauf.
void laufen(const TVergleichsauftrag& auftrag, TVergleichslauf& lauf, const std::atomic<bool>* abbrechen)
{
    // Besides the caller's flag, an interruption known to the search engine also keeps the run
    // from starting. Only Ausgang is set then; the figures keep their defaults.
    if ((abbrechen && abbrechen->load()) || TSuchmaschine::unterbrochen()) {
        lauf.Ausgang = TAusgang::NichtGestartet;
        return;
    }
    const TSuchart& art = Sucharten[lauf.Art];
    TFeldmodell feld;
    feld.setKartensatz(auftrag.Satz);
    feld.legen(auftrag.Start);
    TZufall zufall(lauf.Seed);
    TSuchmaschine m;
    // The engine gets plain pointers to feld and zufall, which are declared before it and so
    // outlive it.
    m.Feld = &feld;
    m.Generator = &zufall;
    m.Optionen.Drehstrategie = art.Drehstrategie;
    m.Grenzen.Mikrosekunden = auftrag.Zeitlimit;
    m.Abbrechen = abbrechen;
    // The callback gives the total first, while Bestverlauf stores the time first.
    m.Verbessert = [&lauf](int32_t beste, int64_t mikrosekunden) { lauf.Bestverlauf.emplace_back(mikrosekunden, beste); };
    // The target of the order applies to the random searches only; the others always aim at 36.
    const int32_t ziel = art.zufaellig() ? auftrag.Ziel : 36;
    const TSuchmaschine::TLauf l = m.laufen(art.Suche, ziel);
    // Taken after the search has returned, from the field as it was left, and needed by ausgang
    // below. It can be lower than lauf.Beste, which comes from the best field seen on the way.
    lauf.Summe = feld.exakteSumme();
    lauf.Ausgang = ausgang(art.Suche, l, lauf.Summe, m.Loesungen.Anzahl, ziel);
    lauf.Vollstaendig = vollstaendig(art.Suche, l);
    lauf.Schritte = m.Versuche;
    lauf.Mikrosekunden = l.Mikrosekunden;
    lauf.Beste = l.Beste;
    lauf.BestesFeld = l.BestesFeld;
    lauf.Suchbaum = m.Suchbaum;
    // The field model ends with this call, so its cards are copied out as numbers and
    // orientations.
    for (int32_t p = 0; p < 9; ++p)
        lauf.Feld[p] = {feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
}

// Takes the values by copy because it sorts them; the caller's order stays. No values give three
// zeros.
TSpanne spanne(std::vector<double> werte)
{
    if (werte.empty())
        return {};
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    // The halved index rounds down: of 1, 2, 3 and 10 it takes index 1, so the median is 2 and not
    // 2.5.
    return {werte[(n - 1) / 2], werte.front(), werte.back()};
}

double sekunden(const TVergleichslauf& l) { return static_cast<double>(l.Mikrosekunden) / 1e6; }
// A run too short for the clock has 0 microseconds; its rate is 0 instead of a division by zero.
double schritteJeSekunde(const TVergleichslauf& l) { return l.Mikrosekunden > 0 ? static_cast<double>(l.Schritte) / sekunden(l) : 0; }

// The four lists of figures grow together, so the same index in each belongs to the same run.
TArtwerte artwerte(const std::vector<TVergleichslauf>& laeufe, int32_t art)
{
    TArtwerte w;
    for (const TVergleichslauf& l : laeufe) {
        if (l.Art != art)
            continue;
        // An unfinished run has no outcome yet; Begonnen alone tells whether it is at work or
        // waiting.
        if (l.Ausgang == TAusgang::Laeuft) {
            ++(l.Begonnen ? w.Laufend : w.Wartend);
            continue;
        }
        ++w.Ausgaenge[l.Ausgang];
        ++w.Beendet;
        // Counted as ended above, but without figures, so that its zeros do not pull down the
        // spans. Beendet can therefore be larger than the number of figures.
        if (l.Ausgang == TAusgang::NichtGestartet)
            continue;
        w.Schritte.push_back(static_cast<double>(l.Schritte));
        w.Sekunden.push_back(sekunden(l));
        w.Raten.push_back(schritteJeSekunde(l));
        w.Beste.push_back(l.Beste);
    }
    return w;
}

QString vergleichCsv(const std::vector<TVergleichslauf>& laeufe)
{
    QString text = QStringLiteral("suche,lauf,seed,ergebnis,schritte,zeit_s,schritte_je_s,beste_tabelpoints\n");
    for (const TVergleichslauf& l : laeufe) {
        // This part ends with a comma and leaves four columns open. The three commas for a run
        // that never started fill them with empty values, so each line has the eight columns of
        // the header. Numbers inserted by arg have a decimal point in any locale and cannot split
        // a column.
        text += QStringLiteral("%1,%2,%3,%4,")
                    .arg(QLatin1String(Sucharten[l.Art].Kurzname))
                    .arg(l.Nummer)
                    .arg(l.Seed)
                    .arg(QString::fromUtf8(ausgangName(l.Ausgang)));
        // A run that never started has no figures.
        text += l.Ausgang == TAusgang::NichtGestartet ? QStringLiteral(",,,\n")
                                                      : QStringLiteral("%1,%2,%3,%4\n")
                                                            .arg(l.Schritte)
                                                            .arg(sekunden(l), 0, 'f', 6)
                                                            .arg(schritteJeSekunde(l), 0, 'f', 0)
                                                            .arg(l.Beste);
    }
    return text;
}

// Splits the runs by whether they started, then summarises each kind through artwerte and spanne.
// The order of laeufe is kept within both lists.
QJsonObject vergleichJson(const TVergleichsauftrag& auftrag, const std::vector<TVergleichslauf>& laeufe,
                          const QString& stoppgrund)
{
    // Only the random searches use their seed; for the others none is passed on, although the run
    // carries one.
    const auto seed = [](const TVergleichslauf& l) {
        return Sucharten[l.Art].zufaellig() ? std::optional<uint64_t>(l.Seed) : std::nullopt;
    };
    QJsonArray gelaufen, nichtGestartet;
    for (const TVergleichslauf& l : laeufe) {
        const TSuchart& art = Sucharten[l.Art];
        if (l.Ausgang == TAusgang::NichtGestartet) {
            nichtGestartet.append(QJsonObject{
                {QStringLiteral("suche"), QLatin1String(Kurznamen[art.Suche])},
                {QStringLiteral("drehen"), drehenJson(art.Suche, art.Drehstrategie)},
                {QStringLiteral("lauf"), l.Nummer},
                {QStringLiteral("seed"), seedJson(seed(l))},
            });
            continue;
        }
        // laufJson builds the object of a single run; the run number and the course of the best
        // total are added to it below.
        QJsonObject o = laufJson({
            .Suche = art.Suche,
            .Drehstrategie = art.Drehstrategie,
            .Seed = seed(l),
            .Ziel = art.zufaellig() ? auftrag.Ziel : 36,
            .Startfeld = auftrag.Start,
            .Feld = l.Feld,
            .Summe = l.Summe,
            .Vollstaendig = l.Vollstaendig,
            .Schritte = l.Schritte,
            .Mikrosekunden = l.Mikrosekunden,
            .Beste = l.Beste,
            .BestesFeld = l.BestesFeld,
            .Abbruch = l.Ausgang == TAusgang::Zeitlimit ? QStringLiteral("zeitlimit")
                       : l.Ausgang == TAusgang::Gestoppt ? stoppgrund
                                                         : QString(),
        });
        QJsonArray verlauf;
        for (const auto& [mikro, beste] : l.Bestverlauf)
            verlauf.append(QJsonObject{{QStringLiteral("zeit_s"), static_cast<double>(mikro) / 1e6},
                                       {QStringLiteral("beste_tabelpoints"), beste}});
        o.insert(QStringLiteral("lauf"), l.Nummer);
        o.insert(QStringLiteral("bestverlauf"), verlauf);
        gelaufen.append(o);
    }
    QJsonArray zusammen;
    for (int32_t a = 0; a < static_cast<int32_t>(Sucharten.size()); ++a) {
        const TArtwerte w = artwerte(laeufe, a);
        // A kind of which no run started has nothing to summarise and is left out instead of
        // appearing with zeros.
        if (w.Sekunden.empty())
            continue;
        const auto zeiten = [](const TSpanne& s) {
            return QJsonObject{{QStringLiteral("median"), s.Median}, {QStringLiteral("min"), s.Min}, {QStringLiteral("max"), s.Max}};
        };
        // Counts stay integers: the median is one of them.
        const auto zahlen = [](const TSpanne& s) {
            // The values were counts before artwerte made them doubles, so rounding only restores
            // the integer.
            return QJsonObject{{QStringLiteral("median"), static_cast<qint64>(std::llround(s.Median))},
                               {QStringLiteral("min"), static_cast<qint64>(std::llround(s.Min))},
                               {QStringLiteral("max"), static_cast<qint64>(std::llround(s.Max))}};
        };
        const TSuchart& art = Sucharten[a];
        zusammen.append(QJsonObject{
            {QStringLiteral("suche"), QLatin1String(Kurznamen[art.Suche])},
            {QStringLiteral("drehen"), drehenJson(art.Suche, art.Drehstrategie)},
            {QStringLiteral("gewertet"), static_cast<int>(w.Sekunden.size())},
            {QStringLiteral("zeit_s"), zeiten(spanne(w.Sekunden))},
            {QStringLiteral("schritte"), zahlen(spanne(w.Schritte))},
            {QStringLiteral("beste_tabelpoints"), zahlen(spanne(w.Beste))},
        });
    }
    return {
        {QStringLiteral("kartensatz"), QJsonDocument::fromJson(auftrag.Satz.json()).object()},
        {QStringLiteral("startfeld"), feldJson(auftrag.Start)},
        {QStringLiteral("ziel"), auftrag.Ziel},
        {QStringLiteral("wiederholungen"), auftrag.Wiederholungen},
        {QStringLiteral("seed"), static_cast<qint64>(auftrag.Seed)},
        {QStringLiteral("zeitlimit_s"), static_cast<double>(auftrag.Zeitlimit) / 1e6},
        {QStringLiteral("laeufe"), gelaufen},
        {QStringLiteral("nicht_gestartet"), nichtGestartet},
        {QStringLiteral("zusammenfassung"), zusammen},
        {QStringLiteral("abgebrochen"), !stoppgrund.isEmpty()},
        {QStringLiteral("abbruch"), stoppgrund.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(stoppgrund)},
    };
}

TVergleich::TVergleich(QObject* parent) : QObject(parent)
{
    Faeden.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

// Stopping first keeps the wait short. The wait is needed because the workers use Auftrag and
// Abbrechen of this object, which are destroyed only after this body.
TVergleich::~TVergleich()
{
    stoppen();
    Faeden.waitForDone();
}

void TVergleich::starten(const TVergleichsauftrag& auftrag)
{
    // The workers read Auftrag without a lock, so it must not change while runs are open. Once
    // Offen is 0, every worker has returned from laufen, and resetting Abbrechen can no longer
    // revive an old run.
    if (laeuft())
        return;
    Auftrag = auftrag;
    Laeufe = vergleichslaeufe(auftrag);
    Abbrechen = false;
    // Set before the first task starts. Afterwards it is changed only by the queued calls on this
    // object's thread, so it needs no lock.
    Offen = static_cast<int>(Laeufe.size());
    for (int i = 0; i < static_cast<int>(Laeufe.size()); ++i)
        Faeden.start([this, i, lauf = Laeufe[i]]() mutable {
            // Back on the window's thread, each report after the one before
            // (queued calls to one receiver keep their order); dropped if the
            // comparison is gone by then. So the runs the window sees begun
            // and not ended are never more than the threads at work.
            lauf.Begonnen = true;
            // After a stop the waiting runs still pass through here, but are not announced as
            // begun.
            if (!Abbrechen)
                QMetaObject::invokeMethod(this, [this, i] {
                    Laeufe[i].Begonnen = true;
                    emit laufBeginnt(i);
                }, Qt::QueuedConnection);
            laufen(Auftrag, lauf, &Abbrechen);
            // Sent for every run, also one that did not start: otherwise Offen would never reach
            // 0, fertig would not come and starten would refuse for good. The result is stored
            // before the signals, so their receivers already see it in laeufe().
            QMetaObject::invokeMethod(this, [this, i, lauf] {
                Laeufe[i] = lauf;
                --Offen;
                emit laufFertig(i);
                if (Offen == 0)
                    emit fertig();
            }, Qt::QueuedConnection);
        });
}

// Only sets the flag and returns at once. The runs end in their threads, and fertig follows when
// the last one has been reported.
void TVergleich::stoppen() { Abbrechen = true; }
