// The orientation history and the two turning strategies, bruteturn and autoturn.
#include "mSuchmaschine.h"

#include "mNachrichten.h"
#include "mFeldmodell.h"

#include <algorithm>

void TSuchmaschine::merken(int32_t wert)
{
    // A brute-force search adds several rows per arrangement; start with room
    // for a good many so that the first calls do not reallocate again and again.
    if (Verlauf.capacity() == 0)
        Verlauf.reserve(256);
    std::array<int32_t, 10> zeile;
    for (int32_t p = 0; p < 9; ++p)
        zeile[p] = Feld->getKarte(p)->getDrehung();
    zeile[9] = wert;
    Verlauf.push_back(zeile);
}

void TSuchmaschine::wiederherstellen(int32_t index)
{
    const auto anzahl = static_cast<int64_t>(Verlauf.size());
    const int64_t i = index < 0 ? anzahl + index : index;
    if (i < 0 || i >= anzahl)
        return;
    // A copy: with the live display on, orientieren lets other handlers run,
    // and one of them may add rows to the history or empty it.
    const std::array<int32_t, 10> zeile = Verlauf[static_cast<std::size_t>(i)];
    for (int32_t p = 0; p < 9; ++p)
        Feld->orientieren(p, zeile[p]);
}

int32_t TSuchmaschine::bruteturn()
{
    if (Optionen.Nachrichten)
        nachrichtenVerarbeiten();
    // When nothing can come in between the turns, the outcome of the loop
    // below can be computed instead of stepped through.
    return ungestoert() ? bruteturnSchnell() : bruteturnSchrittweise();
}

int32_t TSuchmaschine::bruteturnSchrittweise()
{
    TFeldmodell& feld = *Feld;
    for (int32_t p = 0; p < 9; ++p)
        feld.orientieren(p, 0);
    int32_t eigene = 0;  // rows this call records

    // An odometer over the nine orientations, position 0 the fastest digit.
    // The totals compared are the stored ones: a neighbour's count becomes
    // exact only when it or one of its own neighbours is turned. Watched, a
    // stop ends it at once and leaves the field as the last step showed it.
    int32_t i = 0;
    int32_t best = feld.tablepoints();
    // Watched, one call can last hours: the status bar shows the best as it comes.
    gesehen(best);
    int64_t gedrehte = 0;
    using TArt = TSchritt::TArt;
    if (zuschauend())
        beschreiben(TArt::Gelegt).Nummer = Versuche;
    bool halt = schrittGetan(AllePositionen);
    while (!halt) {
        const int32_t summe = feld.tablepoints();
        if (summe > best) {
            best = summe;
            merken(best);
            ++eigene;
        }
        feld.drehen(i);
        for (const TPartner& n : feld.getPartner(i))
            feld.refreshPasszahl(n.Nachbar);
        gedreht(++gedrehte);
        // Looked at before it is shown, so that the best shown with it includes it.
        gesehen();
        if (zuschauend()) {
            TSchritt& s = beschreiben(TArt::Gedreht, i);
            s.Nummer = Versuche;
            s.Drehung = gedrehte;
            s.Beste = std::max(best, s.Summe);
        }
        halt = schrittGetan(umgebung(i));
        i = feld.getKarte(i)->getDrehung() == 0 ? i + 1 : 0;
        if (i == 9)
            break;
    }
    gedreht(0);
    if (!halt)
        wiederherstellen(-1);
    LetzteZeilen = eigene;
    return best;
}

namespace {

// Fit counts of one card in orientations 0..3, measured until the first 4.
struct TMessung {
    std::array<int32_t, 4> zahl;
    int32_t gemessen = 0;

    // The highest count; on ties the lowest orientation.
    int32_t besteDrehung() const
    {
        int32_t beste = 0;
        for (int32_t j = 1; j < gemessen; ++j)
            if (zahl[j] > zahl[beste])
                beste = j;
        return beste;
    }
};

}  // namespace

void TSuchmaschine::autoturn()
{
    TFeldmodell& feld = *Feld;
    const int32_t start = feld.tablepoints();
    gesehen(start);
    int32_t durchgang = 0;
    merken(feld.tablepoints());  // so that the end always finds a row to put back

    bool halt = false;  // a watched run was stopped
    do {
        ++durchgang;
        int32_t best = feld.tablepoints();
        for (int32_t k = 0; k < 9 && !halt; ++k) {
            // The neighbours stand still meanwhile, so all four settlings of
            // a card measure the same counts; each still turns the card.
            for (int32_t setzung = 0; setzung < 4 && !halt; ++setzung) {
                const int32_t alt = feld.getKarte(k)->getDrehung();
                feld.orientieren(k, 0);
                TMessung m;
                do {
                    m.zahl[m.gemessen++] = feld.getKarte(k)->getPasszahl();
                    feld.drehen(k);
                } while (m.zahl[m.gemessen - 1] != 4 && m.gemessen < 4);
                const int32_t gewaehlt = m.besteDrehung();
                feld.orientieren(k, gewaehlt);
                if (gewaehlt != alt)
                    for (const TPartner& n : feld.getPartner(k))
                        feld.refreshPasszahl(n.Nachbar);
                const int32_t summe = feld.tablepoints();
                gesehen(summe);
                if (summe > best) {
                    best = summe;
                    merken(summe);
                }
                if (zuschauend()) {
                    TSchritt& s = beschreiben(TSchritt::TArt::Eingestellt, k);
                    s.Nummer = Versuche;
                    s.Durchgang = durchgang;
                    s.Einstellung = setzung + 1;
                }
                halt = schrittGetan(umgebung(k));
            }
        }
        // Only stale neighbour counts can make the total fall below the start.
    } while (!halt && feld.tablepoints() < start && durchgang <= 3);

    // Stopped while watching, the field stays as the last step showed it.
    if (!halt)
        wiederherstellen(-1);
    Verlauf.clear();
}
