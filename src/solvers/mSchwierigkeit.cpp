// The difficulty of a card set. Both counts come from one depth-first search
// over the positions in reading order whose branches are the plain search's
// tree.
//
// The near-solutions come from the same tree. Turning the whole field a
// quarter maps every placement to another one with as many misfits, and the
// 12 inner contacts fall into three rings of four that turning maps onto each
// other (corner to the middle of the side clockwise, the same anticlockwise,
// side to centre). So the near-solutions are four times those whose misfit is
// one contact of each ring, and the search picks the last ones it lays: 7-8,
// 5-8 and 4-7. A misfit then never opens a branch of its own.
//
// Below a position, the counts depend only on the position, the kinds of the
// free cards and the edges the laid cards show towards the free positions
// (see TKartentafel::situation). The search keeps them in a small table and
// reuses them, so sets of many alike cards, with hundreds of millions of
// partial placements, take a few thousand steps; each count still equals that
// of the plain search.
#include "mSchwierigkeit.h"

#include "mKartentafel.h"

#include <algorithm>
#include <cmath>
#include <vector>

// From bench/kalibrieren (1 000 sets "beliebig", seeds 1 to 1 000): the
// deciles of the measure. The table and how to make it again are in the README.
const std::array<double, 9> Gradgrenzen = {5.573, 5.767, 5.900, 6.008, 6.107, 6.213, 6.310, 6.439, 6.615};

namespace {

struct TZahlen {
    int64_t knoten = 0;     // nodes of the plain tree from position p on
    int64_t loesungen = 0;  // fitting completions
    int64_t beinahe = 0;    // completions whose one misfit is 7-8, 5-8 or 4-7
};

class TZaehler {
public:
    explicit TZaehler(const TKartensatz& satz) : Tafel(satz), Tabelle(std::size_t(1) << Tabellenbits) {}

    // The counts below position p while every contact laid fits; beinahe
    // counts only misfits of 7-8, 5-8 and 4-7.
    TZahlen zaehle(int32_t p);

private:
    const TKartentafel Tafel;
    uint32_t Frei = 0x1FF;
    TLoesung Feld{};

    // Counts below a situation, overwritten when another one falls on the
    // same entry.
    struct TEintrag {
        uint32_t schluessel = 0;  // 0: empty
        TZahlen zahlen;
    };
    static constexpr uint32_t Tabellenbits = 14;
    std::vector<TEintrag> Tabelle;
    TEintrag& eintrag(uint32_t schluessel) { return Tabelle[(schluessel * 0x9E3779B1u) >> (32 - Tabellenbits)]; }
};

TZahlen TZaehler::zaehle(int32_t p)
{
    const uint32_t schluessel = p > 0 ? Tafel.situation(p, Frei, Feld) : 0;
    if (p > 0 && eintrag(schluessel).schluessel == schluessel)
        return eintrag(schluessel).zahlen;
    const int32_t links = Tafel.linksGefragt(p, Feld) + 1, oben = Tafel.obenGefragt(p, Feld) + 1;
    TZahlen summe;
    for (uint32_t frei = Frei; frei; frei &= frei - 1) {
        const int32_t k = __builtin_ctz(frei);
        const uint32_t passt = Tafel.Lagen[k][links][oben];
        if (p == 8) {
            // the orientations that fit one of the two neighbours only
            const uint32_t einer = (Tafel.Lagen[k][links][0] | Tafel.Lagen[k][0][oben]) & ~passt;
            summe.knoten += __builtin_popcount(passt);
            summe.loesungen += __builtin_popcount(passt);
            summe.beinahe += __builtin_popcount(einer);
            continue;
        }
        Frei &= ~(1u << k);
        for (uint32_t l = passt; l; l &= l - 1) {
            Feld[p] = {k, __builtin_ctz(l)};
            const TZahlen unten = zaehle(p + 1);
            summe.knoten += 1 + unten.knoten;
            summe.loesungen += unten.loesungen;
            summe.beinahe += unten.beinahe;
        }
        if (p == 7) {
            // misfit 4-7: fits its left neighbour, not the one above
            for (uint32_t l = Tafel.Lagen[k][links][0] & ~passt; l; l &= l - 1) {
                Feld[p] = {k, __builtin_ctz(l)};
                summe.beinahe += zaehle(8).loesungen;
            }
        }
        Frei |= 1u << k;
    }
    if (p > 0)
        eintrag(schluessel) = {schluessel, summe};
    return summe;
}

}  // namespace

TSchwierigkeit schwierigkeit(const TKartensatz& satz)
{
    const TZahlen z = TZaehler(satz).zaehle(0);
    TSchwierigkeit s;
    s.Suchbaum = z.knoten;
    s.Beinahe = 4 * z.beinahe;
    s.Loesungen = z.loesungen;
    s.Mass = schwierigkeitsmass(s.Suchbaum, s.Beinahe);
    s.Grad = schwierigkeitsgrad(s.Mass);
    return s;
}

double schwierigkeitsmass(int64_t suchbaum, int64_t beinahe)
{
    return std::log10(static_cast<double>(std::max<int64_t>(suchbaum, 1)))
           + std::log10(1.0 + static_cast<double>(beinahe));
}

int32_t schwierigkeitsgrad(double mass)
{
    return 1 + static_cast<int32_t>(std::ranges::upper_bound(Gradgrenzen, mass) - Gradgrenzen.begin());
}

QJsonObject TSchwierigkeit::json() const
{
    return {{QStringLiteral("schwierigkeit"), eindeutig() ? QJsonValue(Grad) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("suchbaum"), static_cast<qint64>(Suchbaum)},
            {QStringLiteral("beinahe_loesungen"), static_cast<qint64>(Beinahe)}};
}
