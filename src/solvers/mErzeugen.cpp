// The generator. One draw: twelve contacts, each a random figure with a head
// on one side and its foot on the other, and twelve random border sides make
// a solved field; its cards, shuffled and each turned at random, are the set.
// Most such sets have only that solution (and its turns). Where there are
// more, one single change after which the first of them is the only one,
// chosen at random among those that work, makes the set unique; where no
// single change works, the draw is dropped. A set whose grade lies outside
// the difficulty asked for is dropped too, so each difficulty gets the
// generated sets of its grades as they come.
#include "mErzeugen.h"

#include "mAlleLoesungen.h"
#include "mEindeutig.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

TKantenbild zufallskante(QRandomGenerator& zufall)
{
    return {static_cast<int32_t>(zufall.bounded(4)), static_cast<int32_t>(zufall.bounded(2))};
}

// A set with a solved field, its cards shuffled and turned; every figure shows.
TKartensatz geloesterSatz(QRandomGenerator& zufall)
{
    for (;;) {
        std::array<std::array<TKantenbild, 4>, 9> feld;  // as they lie, by position and side
        for (auto& karte : feld)
            for (TKantenbild& kante : karte)
                kante = zufallskante(zufall);
        for (const TBeruehrung& b : Beruehrungen) {
            const TKantenbild a = feld[b.A][b.seiteA()];
            feld[b.B][b.seiteB()] = {a.Figur, 1 - a.Haelfte};
        }
        std::array<int32_t, 9> karte;
        std::iota(karte.begin(), karte.end(), 0);
        for (int32_t i = 8; i > 0; --i)
            std::swap(karte[i], karte[zufall.bounded(i + 1)]);
        TKartensatz satz;
        std::array<bool, 4> figuren{};
        for (int32_t p = 0; p < 9; ++p) {
            const TLage lage{karte[p], static_cast<int32_t>(zufall.bounded(4))};
            for (int32_t s = 0; s < 4; ++s) {
                satz.Karten[lage.Karte][kartenseite(lage, s)] = feld[p][s];
                figuren[feld[p][s].Figur] = true;
            }
        }
        if (std::all_of(figuren.begin(), figuren.end(), [](bool da) { return da; }))
            return satz;
    }
}

// The set itself when it is unique, else the set after a single change that
// makes its first solution the only one, taken at random; nothing when none does.
std::optional<TKartensatz> eindeutigGemacht(const TKartensatz& satz, QRandomGenerator& zufall)
{
    const TAlleLoesungen alle = alleLoesungen(satz);
    if (alle.Anzahl == 4)
        return satz;
    std::vector<TAenderung> aenderungen = trennendeAenderungen(satz, alle);
    for (std::size_t i = aenderungen.size(); i > 1; --i)
        std::swap(aenderungen[i - 1], aenderungen[zufall.bounded(static_cast<quint32>(i))]);
    for (const TAenderung& a : aenderungen)
        if (const TKartensatz neu = a.angewandt(satz); eindeutig(neu))
            return neu;
    return std::nullopt;
}

}  // namespace

TGradbereich gradbereich(TStufe stufe)
{
    switch (stufe) {
    case TStufe::Leicht: return {1, 3};
    case TStufe::Mittel: return {4, 7};
    case TStufe::Schwer: return {8, 10};
    case TStufe::Beliebig: break;
    }
    return {1, 10};
}

TErzeugt erzeugen(TStufe stufe, uint64_t seed)
{
    const quint32 saat[2] = {static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    QRandomGenerator zufall(saat, 2);
    const TGradbereich bereich = gradbereich(stufe);
    TErzeugt e;
    for (;;) {
        ++e.Versuche;
        const std::optional<TKartensatz> satz = eindeutigGemacht(geloesterSatz(zufall), zufall);
        if (!satz)
            continue;
        e.Schwierigkeit = schwierigkeit(*satz);
        if (bereich.enthaelt(e.Schwierigkeit.Grad)) {
            e.Satz = *satz;
            return e;
        }
    }
}
