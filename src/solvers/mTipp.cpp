// The hint: the nearest solution by a depth-first search over the positions in
// the complete search's order.
//
// Below a position, how many more positions can agree with the field depends
// only on the position, the cards still free and the edges the laid cards show
// towards the free positions, as the complete search's counts do (agreement
// tells cards apart, so here the free cards are told apart too). The search
// computes that best agreement for each such situation once and keeps it in a
// small table. It skips a choice that cannot beat the best choice so far: of
// the positions still to come, only those whose field card is still free and
// fits the cards laid beside and above can agree, and no two of them whose
// contact in the field does not fit (a table over all sets of positions gives
// the most such a set can hold). Then it walks once more from position 0 and
// takes at each position the first choice that reaches the best: the first of
// the nearest solutions. Nine alike cards, with hundreds of millions of
// solutions, take a few dozen situations; the built-in set, with its few
// solutions and many dead ends, a few thousand.
#include "mTipp.h"

#include "mLagentafel.h"

#include <algorithm>
#include <bit>
#include <vector>

int32_t uebereinstimmung(const TLoesung& a, const TLoesung& b)
{
    int32_t gleich = 0;
    for (int32_t p = 0; p < 9; ++p)
        gleich += a[p] == b[p];
    return gleich;
}

namespace {

class TNaechste {
public:
    TNaechste(const TKartensatz& satz, const TLoesung& feld, const TFestgehalten& fest);

    std::optional<TLoesung> suche();

private:
    static constexpr int32_t Keine = -1;  // no solution below

    const TLagentafel Tafel;
    const TLoesung& Vorlage;  // the field
    // The positions at which a solution can agree with the field at all (the
    // held cards allow the field's card there), as bits.
    uint32_t Moeglich = 0;
    // By position: the neighbours whose contact with it does not fit in the
    // field, so that a solution cannot agree at both.
    std::array<uint32_t, 9> Widerspruch{};
    // By set of positions: the most of them, none two in contradiction.
    std::array<int8_t, 512> Vertraeglich{};
    std::array<int32_t, 9> Platz{};  // by card: its position in the field
    uint32_t Frei = 0x1FF;           // cards not laid, as bits
    uint32_t FreiIm = 0x1FF;         // positions whose field card is not laid, as bits
    TLoesung Feld{};                 // the cards laid before the position at work

    // Best agreements below a situation, overwritten when another one falls on the same entry.
    struct TEintrag {
        uint32_t schluessel = 0;  // 0: empty
        int32_t wert = 0;
    };
    static constexpr uint32_t Tabellenbits = 15;
    std::vector<TEintrag> Tabelle;

    // At most this many positions from p on can still agree with the field.
    int32_t schranke(int32_t p) const;
    // The most positions from p on at which a solution below agrees with the field, or Keine.
    int32_t besteAb(int32_t p);
    // Lays card k in orientation r at p and returns the best agreement from p
    // on below it, or Keine when that cannot reach mindestens.
    int32_t versuche(int32_t p, int32_t k, int32_t r, int32_t mindestens);
};

TNaechste::TNaechste(const TKartensatz& satz, const TLoesung& feld, const TFestgehalten& fest)
    : Tafel(satz, fest), Vorlage(feld), Tabelle(std::size_t(1) << Tabellenbits)
{
    for (int32_t q = 0; q < 9; ++q) {
        Platz[feld[q].Karte] = q;
        if (Tafel.karten(q) >> feld[q].Karte & 1 && Tafel.lagen({0, 0}, q, feld[q].Karte) >> feld[q].Drehung & 1)
            Moeglich |= 1u << q;
        const auto widerspricht = [&](int32_t a, int32_t b, int32_t seite) {
            if ((Tafel.kanten(feld[a])[seite] ^ 1) != Tafel.kanten(feld[b])[seite ^ 2]) {
                Widerspruch[a] |= 1u << b;
                Widerspruch[b] |= 1u << a;
            }
        };
        if (q % 3 != 2)
            widerspricht(q, q + 1, 2);
        if (q < 6)
            widerspricht(q, q + 3, 3);
    }
    // Without its lowest position, or with it and without its contradictions.
    for (uint32_t menge = 1; menge < 512; ++menge) {
        const int32_t q = std::countr_zero(menge);
        const uint32_t ohne = menge & (menge - 1);
        Vertraeglich[menge] =
            static_cast<int8_t>(std::max<int32_t>(Vertraeglich[ohne], 1 + Vertraeglich[ohne & ~Widerspruch[q]]));
    }
}

// The positions from p on whose field card is free and would fit the cards
// laid above and beside them, none two whose contact in the field does not fit.
int32_t TNaechste::schranke(int32_t p) const
{
    uint32_t offen = FreiIm & Moeglich & (0x1FFu << p);
    if (p < 9 && !(Tafel.lagen(Tafel.nachbarn(Feld, p), p, Vorlage[p].Karte) >> Vorlage[p].Drehung & 1))
        offen &= ~(1u << p);
    for (int32_t q = std::max(p + 1, 3); q < std::min(p + 3, 9); ++q)
        if ((Tafel.kanten(Feld[q - 3])[3] ^ 1) != Tafel.kanten(Vorlage[q])[1])
            offen &= ~(1u << q);
    return Vertraeglich[offen];
}

int32_t TNaechste::versuche(int32_t p, int32_t k, int32_t r, int32_t mindestens)
{
    Feld[p] = {k, r};
    Frei &= ~(1u << k);
    FreiIm &= ~(1u << Platz[k]);
    const int32_t hier = Vorlage[p] == Feld[p];
    int32_t beste = Keine;
    if (hier + schranke(p + 1) >= mindestens)
        if (const int32_t darunter = besteAb(p + 1); darunter != Keine)
            beste = hier + darunter;
    Frei |= 1u << k;
    FreiIm |= 1u << Platz[k];
    return beste;
}

int32_t TNaechste::besteAb(int32_t p)
{
    if (p == 9)
        return 0;
    const uint32_t schluessel = static_cast<uint32_t>(p) | Frei << 4 | Tafel.offeneKanten(Feld, p) << 13;
    TEintrag& eintrag = Tabelle[(schluessel * 0x9E3779B1u) >> (32 - Tabellenbits)];
    if (eintrag.schluessel == schluessel)
        return eintrag.wert;
    const TLagentafel::TNachbarn nachbarn = Tafel.nachbarn(Feld, p);
    const uint32_t karten = Frei & Tafel.karten(p);
    const int32_t hoechstens = schranke(p);
    int32_t beste = Keine;
    // The field's own card first, as it may agree here and so set the best
    // early: the order of the choices does not change the best.
    const uint32_t eigene = karten & 1u << Vorlage[p].Karte;
    for (const uint32_t auswahl : {eigene, karten & ~eigene})
        for (uint32_t ks = auswahl; ks; ks &= ks - 1) {
            const int32_t k = std::countr_zero(ks);
            for (uint32_t lagen = Tafel.lagen(nachbarn, p, k); lagen && beste < hoechstens; lagen &= lagen - 1)
                beste = std::max(beste, versuche(p, k, std::countr_zero(lagen), beste + 1));
        }
    eintrag = {schluessel, beste};
    return beste;
}

std::optional<TLoesung> TNaechste::suche()
{
    int32_t rest = besteAb(0);
    if (rest == Keine)
        return std::nullopt;
    // The choices in order; the first that reaches the best is the first
    // nearest solution's. The best below most of them is at hand in the table.
    for (int32_t p = 0; p < 9; ++p) {
        const TLagentafel::TNachbarn nachbarn = Tafel.nachbarn(Feld, p);
        bool gelegt = false;
        for (uint32_t ks = Frei & Tafel.karten(p); ks && !gelegt; ks &= ks - 1) {
            const int32_t k = std::countr_zero(ks);
            for (uint32_t lagen = Tafel.lagen(nachbarn, p, k); lagen && !gelegt; lagen &= lagen - 1)
                gelegt = versuche(p, k, std::countr_zero(lagen), rest) == rest;
            if (gelegt) {
                rest -= Vorlage[p] == Feld[p];
                Frei &= ~(1u << k);
                FreiIm &= ~(1u << Platz[k]);
            }
        }
    }
    return Feld;
}

}  // namespace

std::optional<TLoesung> naechsteLoesung(const TKartensatz& satz, const TLoesung& feld, const TFestgehalten& fest)
{
    return TNaechste(satz, feld, fest).suche();
}

TTipp tipp(const TKartensatz& satz, const TLoesung& feld, const TFestgehalten& fest)
{
    TTipp t;
    const std::optional<TLoesung> ziel = naechsteLoesung(satz, feld, fest);
    if (!ziel) {
        t.Ergebnis = !keineFestgehalten(fest) && naechsteLoesung(satz, feld) ? TTipp::KeineMitFesten : TTipp::Unloesbar;
        return t;
    }
    t.Ziel = *ziel;
    t.Uebereinstimmung = uebereinstimmung(feld, t.Ziel);
    for (int32_t p = 0; p < 9; ++p)
        t.Falsch |= static_cast<uint32_t>(feld[p] != t.Ziel[p]) << p;
    if (t.Uebereinstimmung == 9) {
        t.Ergebnis = TTipp::Geloest;
        return t;
    }
    t.Ergebnis = TTipp::Setzen;
    t.Platz = static_cast<int32_t>(std::mismatch(feld.begin(), feld.end(), t.Ziel.begin()).first - feld.begin());
    t.Karte = t.Ziel[t.Platz].Karte;
    t.Drehung = t.Ziel[t.Platz].Drehung;
    t.Von = static_cast<int32_t>(
        std::find_if(feld.begin(), feld.end(), [&t](const TLage& l) { return l.Karte == t.Karte; }) - feld.begin());
    t.Vierteldrehungen = (t.Drehung - feld[t.Von].Drehung + 4) % 4;
    return t;
}

TLoesung tippAusfuehren(const TLoesung& feld, const TTipp& tipp)
{
    TLoesung neu = feld;
    if (tipp.Ergebnis != TTipp::Setzen)
        return neu;
    std::swap(neu[tipp.Von], neu[tipp.Platz]);
    neu[tipp.Platz].Drehung = tipp.Drehung;
    return neu;
}
