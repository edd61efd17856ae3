// Differences between solutions and the single changes that leave one of them alone.
#include "mEindeutig.h"

#include <algorithm>

// Compares solutions contact by contact and looks for single changes that leave fewer of them.
// einzelneAenderungen lists the changes that keep a given solution solved, trennendeAenderungen
// drops those under which another listed solution survives, and eindeutigMachen confirms the rest
// with a new search, since a change can also create solutions that were not listed.
// schritteZurEindeutigkeit does without the sieve and counts anew after each change. Anzahl counts
// the four turns of a solution separately, BisAufDrehung counts them once.
std::array<bool, 12> abweichungen(const TLoesung& erste, const TLoesung& andere)
{
    std::array<bool, 12> anders{};
    for (int32_t i = 0; i < 12; ++i) {
        const TBeruehrung& b = Beruehrungen[i];
        const auto seiten = [&b](const TLoesung& l) {
            return std::array{l[b.A].Karte, kartenseite(l[b.A], b.seiteA()),  //
                              l[b.B].Karte, kartenseite(l[b.B], b.seiteB())};
        };
        anders[i] = seiten(erste) != seiten(andere);
    }
    return anders;
}

TKartensatz TAenderung::angewandt(const TKartensatz& satz) const
{
    TKartensatz neu = satz;
    for (const TStelle& s : Stellen)
        neu.Karten[s.Karte][s.Seite] = s.Neu;
    return neu;
}

std::vector<TAenderung> einzelneAenderungen(const TKartensatz& satz, const TLoesung& loesung)
{
    const auto stelle = [&](int32_t p, int32_t feldseite, TKantenbild neu) {
        // Changes belong to the card, not to the field: on a card lying in orientation 3, field
        // side 1 is the card's side (1 - 3 + 4) % 4 = 2.
        return TStelle{loesung[p].Karte, kartenseite(loesung[p], feldseite), neu};
    };
    const auto jetzt = [&](int32_t p, int32_t feldseite) {
        const TStelle s = stelle(p, feldseite, {});
        return satz.Karten[s.Karte][s.Seite];
    };
    std::vector<TAenderung> liste;
    for (int32_t p = 0; p < 9; ++p)
        for (int32_t s = 0; s < 4; ++s) {
            // Corner positions have two border sides, the other outer ones one and the centre
            // none: 4 * 2 + 4 = 12.
            const bool rand =
                (s == 0 && p % 3 == 0) || (s == 1 && p < 3) || (s == 2 && p % 3 == 2) || (s == 3 && p >= 6);
            // Each e is one edge, for instance e = 5 is figure 2, half 0. Leaving out the present
            // edge makes seven of the eight.
            for (int32_t e = 0; rand && e < 8; ++e)
                if (const TKantenbild neu{e / 2, 1 - e % 2}; neu != jetzt(p, s))
                    liste.push_back({{stelle(p, s, neu)}, -1});
        }
    for (int32_t i = 0; i < 12; ++i) {
        const TBeruehrung& b = Beruehrungen[i];
        // Comparing A's side alone is enough because loesung must solve satz, so B's side holds
        // the other half. B gets the opposite half of the new figure, which keeps the contact
        // fitting.
        for (int32_t e = 0; e < 8; ++e)
            if (const TKantenbild neu{e / 2, 1 - e % 2}; neu != jetzt(b.A, b.seiteA()))
                liste.push_back(
                    {{stelle(b.A, b.seiteA(), neu), stelle(b.B, b.seiteB(), {neu.Figur, 1 - neu.Haelfte})}, i});
    }
    return liste;
}

bool eindeutig(const TKartensatz& satz)
{
    // The search stops soon after a fifth solution, for sets with very many.
    const TAlleLoesungen alle = alleLoesungen(satz, [](int64_t, int64_t loesungen) { return loesungen > 4; }, 256);
    // Four is one solution in its four turns. A stopped search has no final count, so it does not
    // pass.
    return !alle.Gestoppt && alle.Anzahl == 4;
}

namespace {

// Looks the edges up through the placement, so an old solution can be tested against a changed set
// without a new search.
bool passt(const TKartensatz& satz, const TLoesung& loesung, const TBeruehrung& b)
{
    const TLage a = loesung[b.A], c = loesung[b.B];
    const TKantenbild x = satz.Karten[a.Karte][kartenseite(a, b.seiteA())];
    const TKantenbild y = satz.Karten[c.Karte][kartenseite(c, b.seiteB())];
    return x.Figur == y.Figur && x.Haelfte != y.Haelfte;
}

}  // namespace

bool loest(const TKartensatz& satz, const TLoesung& loesung)
{
    return std::ranges::all_of(Beruehrungen, [&](const TBeruehrung& b) { return passt(satz, loesung, b); });
}

int32_t passendeBeruehrungen(const TKartensatz& satz, const TLoesung& loesung)
{
    return static_cast<int32_t>(
        std::ranges::count_if(Beruehrungen, [&](const TBeruehrung& b) { return passt(satz, loesung, b); }));
}

std::vector<TAenderung> trennendeAenderungen(const TKartensatz& satz, const TAlleLoesungen& alle)
{
    std::vector<TAenderung> liste = einzelneAenderungen(satz, alle.Liste.front());
    // The list must not be empty and must hold one solution per group of turns: a turned copy of
    // the first would still solve every changed set and so remove every change.
    std::erase_if(liste, [&](const TAenderung& a) {
        const TKartensatz neu = a.angewandt(satz);
        return std::any_of(alle.Liste.begin() + 1, alle.Liste.end(), [&neu](const TLoesung& l) { return loest(neu, l); });
    });
    return liste;
}

std::vector<TVorschlag> eindeutigMachen(const TKartensatz& satz, const TAlleLoesungen& alle)
{
    std::vector<TVorschlag> vorschlaege;
    for (TAenderung& a : trennendeAenderungen(satz, alle))
        if (const TKartensatz neu = a.angewandt(satz); eindeutig(neu))
            vorschlaege.push_back({std::move(a), schwierigkeit(neu)});
    return vorschlaege;
}

std::vector<TSchritt> schritteZurEindeutigkeit(const TKartensatz& satz, const TAlleLoesungen& alle, int32_t hoechstens)
{
    std::vector<TSchritt> schritte;
    // front() is undefined on an empty list.
    if (alle.Liste.empty())
        return schritte;
    // Costs a complete search per change. The first solution survives each of them, so danach is
    // at least 1.
    for (TAenderung& a : einzelneAenderungen(satz, alle.Liste.front())) {
        const TKartensatz neu = a.angewandt(satz);
        const int64_t danach = alleLoesungen(neu).BisAufDrehung;
        if (danach < alle.BisAufDrehung)
            schritte.push_back({std::move(a), danach, danach == 1 ? std::optional(schwierigkeit(neu)) : std::nullopt});
    }
    std::stable_sort(schritte.begin(), schritte.end(), [](const TSchritt& a, const TSchritt& b) { return a.Loesungen < b.Loesungen; });
    // Cutting after the sort drops the steps that leave the most solutions.
    if (static_cast<int32_t>(schritte.size()) > hoechstens)
        schritte.resize(static_cast<std::size_t>(hoechstens));
    return schritte;
}
