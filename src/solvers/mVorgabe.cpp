// Completing a prescription. One draw: a depth-first search in random order
// finds an arrangement of the cards in which every contact of two given
// sides fits; the open sides are then filled so that the arrangement is a
// solution, an open side touching a given one with its counterpart, the
// rest at random. Where the set has more solutions, a single change of open
// sides after which the first is the only one makes it unique, as the
// generator does; where none does, or the grade lies outside the difficulty,
// the next draw follows. The search for an arrangement is complete: when it
// finds none, none exists, and a smallest set of given sides to blame is
// found by opening one after the other.
#include "mVorgabe.h"

#include "mAlleLoesungen.h"
#include "mEindeutig.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>

namespace {

bool passen(const std::optional<TKantenbild>& a, const std::optional<TKantenbild>& b)
{
    return !a || !b || (a->Figur == b->Figur && a->Haelfte != b->Haelfte);
}

bool ganzOffen(const TVorgabe& v, int32_t karte)
{
    return std::none_of(v[karte].begin(), v[karte].end(), [](const auto& k) { return k.has_value(); });
}

bool ganzGegeben(const TVorgabe& v, int32_t karte)
{
    return std::all_of(v[karte].begin(), v[karte].end(), [](const auto& k) { return k.has_value(); });
}

// The card's sides turned by r quarter turns, as they would lie in orientation 0.
std::array<std::optional<TKantenbild>, 4> gedreht(const TVorgabe& v, int32_t karte, int32_t r)
{
    std::array<std::optional<TKantenbild>, 4> seiten;
    for (int32_t s = 0; s < 4; ++s)
        seiten[s] = v[karte][(s + r) % 4];
    return seiten;
}

// Depth-first over the positions in reading order, every free card in every
// orientation, keeping only placements whose contacts of two given sides
// fit. A card with every side open is laid only in orientation 0 and only
// after the open cards of lower numbers: the others would give the same.
class TAnordnung {
public:
    TAnordnung(const TVorgabe& v, QRandomGenerator* zufall, const std::function<bool()>& abbrechen)
        : V(v), Zufall(zufall), Abbrechen(abbrechen)
    {
        for (int32_t k = 0; k < 9; ++k)
            Offen[k] = ganzOffen(v, k);
    }

    std::optional<TLoesung> suchen()
    {
        if (legen(0))
            return Feld;
        return std::nullopt;
    }
    bool Gestoppt = false;

private:
    bool legen(int32_t pos)
    {
        if (pos == 9)
            return true;
        if ((++Knoten & 4095) == 0 && Abbrechen && Abbrechen()) {
            Gestoppt = true;
            return false;
        }
        std::array<TLage, 36> wahl;
        int32_t n = 0;
        for (int32_t k = 0; k < 9; ++k) {
            if (!Frei[k] || (Offen[k] && offeneDavorFrei(k)))
                continue;
            for (int32_t r = 0; r < (Offen[k] ? 1 : 4); ++r)
                wahl[n++] = {k, r};
        }
        if (Zufall)
            for (int32_t i = n - 1; i > 0; --i)
                std::swap(wahl[i], wahl[Zufall->bounded(i + 1)]);
        for (int32_t i = 0; i < n; ++i) {
            const TLage lage = wahl[i];
            // The contacts with the cards laid left of it and above it.
            if (pos % 3 > 0 && !passen(seite(Feld[pos - 1], 2), seite(lage, 0)))
                continue;
            if (pos >= 3 && !passen(seite(Feld[pos - 3], 3), seite(lage, 1)))
                continue;
            // Lay it, go deeper, take it back.
            Feld[pos] = lage;
            Frei[lage.Karte] = false;
            if (legen(pos + 1))
                return true;
            Frei[lage.Karte] = true;
            if (Gestoppt)
                return false;
        }
        return false;
    }

    bool offeneDavorFrei(int32_t k) const
    {
        for (int32_t j = 0; j < k; ++j)
            if (Offen[j] && Frei[j])
                return true;
        return false;
    }

    // The side lying on side s of the field.
    const std::optional<TKantenbild>& seite(TLage lage, int32_t s) const { return V[lage.Karte][kartenseite(lage, s)]; }

    const TVorgabe& V;
    QRandomGenerator* Zufall;
    const std::function<bool()>& Abbrechen;
    std::array<bool, 9> Offen{};
    std::array<bool, 9> Frei{true, true, true, true, true, true, true, true, true};
    TLoesung Feld{};
    int64_t Knoten = 0;
};

TKantenbild zufallskante(QRandomGenerator& zufall)
{
    return {static_cast<int32_t>(zufall.bounded(4)), static_cast<int32_t>(zufall.bounded(2))};
}

// The open sides filled so that the arrangement is a solution.
TKartensatz fuellen(TVorgabe v, const TLoesung& feld, QRandomGenerator& zufall)
{
    for (const TBeruehrung& b : Beruehrungen) {
        std::optional<TKantenbild>& a = v[feld[b.A].Karte][kartenseite(feld[b.A], b.seiteA())];
        std::optional<TKantenbild>& c = v[feld[b.B].Karte][kartenseite(feld[b.B], b.seiteB())];
        if (!a && !c)
            a = zufallskante(zufall);
        if (a && !c)
            c = TKantenbild{a->Figur, 1 - a->Haelfte};
        else if (!a && c)
            a = TKantenbild{c->Figur, 1 - c->Haelfte};
    }
    TKartensatz satz;
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            satz.Karten[k][s] = v[k][s] ? *v[k][s] : zufallskante(zufall);
    return satz;
}

// The set itself when it is unique, else the set after a single change of
// open sides that makes its first solution the only one, taken at random.
std::optional<TKartensatz> eindeutigGemacht(const TKartensatz& satz, const TVorgabe& v, QRandomGenerator& zufall,
                                            const std::function<bool()>& abbrechen)
{
    const TAlleLoesungen alle = alleLoesungen(satz);
    if (alle.Anzahl == 4)
        return satz;
    std::vector<TAenderung> aenderungen = trennendeAenderungen(satz, alle);
    std::erase_if(aenderungen, [&v](const TAenderung& a) {
        return std::any_of(a.Stellen.begin(), a.Stellen.end(), [&v](const TStelle& s) { return v[s.Karte][s.Seite].has_value(); });
    });
    for (std::size_t i = aenderungen.size(); i > 1; --i)
        std::swap(aenderungen[i - 1], aenderungen[zufall.bounded(static_cast<quint32>(i))]);
    for (const TAenderung& a : aenderungen) {
        if (abbrechen && abbrechen())
            return std::nullopt;
        if (const TKartensatz neu = a.angewandt(satz); eindeutig(neu))
            return neu;
    }
    return std::nullopt;
}

std::vector<TSeitenort> gegebene(const TVorgabe& v)
{
    std::vector<TSeitenort> seiten;
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            if (v[k][s])
                seiten.push_back({k, s});
    return seiten;
}

// Given sides that together fit in no arrangement, as few as found: each
// given side in turn is opened, and stays open when the rest still fit in
// none. A stop leaves the sides as far as they got, which still fit in none.
std::vector<TSeitenort> unvereinbare(TVorgabe v, const std::function<bool()>& abbrechen)
{
    for (const TSeitenort& o : gegebene(v)) {
        TVorgabe ohne = v;
        ohne[o.Karte][o.Seite].reset();
        TAnordnung a(ohne, nullptr, abbrechen);
        const bool passt = a.suchen().has_value();
        if (a.Gestoppt)
            break;
        if (!passt)
            v = ohne;
    }
    return gegebene(v);
}

}  // namespace

int32_t vorgegebeneSeiten(const TVorgabe& vorgabe) { return static_cast<int32_t>(gegebene(vorgabe).size()); }

TVorgabe vorgabeAus(const TKartensatz& satz, const std::array<std::array<bool, 4>, 9>& behalten)
{
    TVorgabe v;
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            if (behalten[k][s])
                v[k][s] = satz.Karten[k][s];
    return v;
}

std::vector<TUnmoeglich> sofortUnmoeglich(const TVorgabe& v, TStufe stufe)
{
    std::vector<TUnmoeglich> gruende;
    // Heads and feet: each open side can pair with a given side left over,
    // or two open sides with each other.
    std::array<int32_t, 4> koepfe{}, fuesse{};
    int32_t offen = 0;
    for (const auto& karte : v)
        for (const std::optional<TKantenbild>& k : karte) {
            if (k)
                ++(k->Haelfte == 1 ? koepfe : fuesse)[k->Figur];
            else
                ++offen;
        }
    int32_t paare = 0, uebrig = 0, schlimmste = 0;
    for (int32_t f = 0; f < 4; ++f) {
        paare += std::min(koepfe[f], fuesse[f]);
        uebrig += std::abs(koepfe[f] - fuesse[f]);
        if (std::abs(koepfe[f] - fuesse[f]) > std::abs(koepfe[schlimmste] - fuesse[schlimmste]))
            schlimmste = f;
    }
    const int32_t mitUebrigen = std::min(offen, uebrig);
    paare += mitUebrigen + (offen - mitUebrigen) / 2;
    if (paare < 12) {
        TUnmoeglich g;
        g.Art = TUnmoeglich::Paare;
        g.Figur = schlimmste;
        g.Koepfe = koepfe[schlimmste];
        g.Fuesse = fuesse[schlimmste];
        g.Offen = offen;
        g.Paarzahl = paare;
        gruende.push_back(g);
    }
    // Cards given whole: alike ones, each group once, and symmetric ones.
    std::array<bool, 9> gesehen{};
    for (int32_t i = 0; i < 9; ++i) {
        if (!ganzGegeben(v, i) || gesehen[i])
            continue;
        TUnmoeglich gleich;
        gleich.Art = TUnmoeglich::GleicheKarten;
        gleich.Karten = {i};
        for (int32_t j = i + 1; j < 9; ++j)
            for (int32_t r = 0; r < 4 && ganzGegeben(v, j) && !gesehen[j]; ++r)
                if (gedreht(v, j, r) == v[i]) {
                    gesehen[j] = true;
                    gleich.Karten.push_back(j);
                }
        if (gleich.Karten.size() > 1)
            gruende.push_back(gleich);
        if (gedreht(v, i, 1) == v[i] || gedreht(v, i, 2) == v[i]) {
            TUnmoeglich symmetrisch;
            symmetrisch.Art = TUnmoeglich::Symmetrisch;
            symmetrisch.Karten = {i};
            gruende.push_back(symmetrisch);
        }
    }
    if (!gruende.empty() || offen > 0)
        return gruende;
    // Nothing open: the set is what it is.
    TKartensatz satz;
    for (int32_t k = 0; k < 9; ++k)
        for (int32_t s = 0; s < 4; ++s)
            satz.Karten[k][s] = *v[k][s];
    const TAlleLoesungen alle = alleLoesungen(satz);
    TUnmoeglich g;
    if (alle.BisAufDrehung != 1) {
        g.Art = TUnmoeglich::Festgelegt;
        g.Loesungen = alle.BisAufDrehung;
        gruende.push_back(g);
    } else if (const int32_t grad = schwierigkeit(satz).Grad; !gradbereich(stufe).enthaelt(grad)) {
        g.Art = TUnmoeglich::Ausserhalb;
        g.Grad = grad;
        gruende.push_back(g);
    }
    return gruende;
}

TErgaenzung ergaenzen(const TVorgabe& vorgabe, TStufe stufe, uint64_t seed, const std::function<bool()>& abbrechen)
{
    TErgaenzung e;
    e.Gruende = sofortUnmoeglich(vorgabe, stufe);
    if (!e.Gruende.empty())
        return e;
    const quint32 saat[2] = {static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    QRandomGenerator zufall(saat, 2);
    const TGradbereich bereich = gradbereich(stufe);
    TErzeugt erzeugt;
    for (;;) {
        if (abbrechen && abbrechen()) {
            e.Gestoppt = true;
            return e;
        }
        ++erzeugt.Versuche;
        TAnordnung anordnung(vorgabe, &zufall, abbrechen);
        const std::optional<TLoesung> feld = anordnung.suchen();
        if (anordnung.Gestoppt) {
            e.Gestoppt = true;
            return e;
        }
        if (!feld) {
            TUnmoeglich g;
            g.Art = TUnmoeglich::Unvereinbar;
            g.Seiten = unvereinbare(vorgabe, abbrechen);
            e.Gruende.push_back(g);
            return e;
        }
        const std::optional<TKartensatz> satz = eindeutigGemacht(fuellen(vorgabe, *feld, zufall), vorgabe, zufall, abbrechen);
        if (!satz)
            continue;
        erzeugt.Schwierigkeit = schwierigkeit(*satz);
        if (bereich.enthaelt(erzeugt.Schwierigkeit.Grad)) {
            erzeugt.Satz = *satz;
            e.Erzeugt = erzeugt;
            return e;
        }
    }
}
