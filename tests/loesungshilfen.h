// Helpers for the tests of the searches over whole solutions: the sets they
// all check with their counts, a plain enumeration of every solution, and
// random fields and held cards.
#pragma once

#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "mAlleLoesungen.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

// Figure and half on side `seite` of card k lying in orientation r.
inline TKantenbild seite(const TKartensatz& satz, int k, int r, int seite) { return satz.Karten[k][(seite + 4 - r) % 4]; }

inline bool passen(TKantenbild a, TKantenbild b) { return a.Figur == b.Figur && a.Haelfte != b.Haelfte; }

// The exact total of a field: 12 border sides and 2 for each fitting inner contact.
inline int exakt(const TKartensatz& satz, const TLoesung& l)
{
    int summe = 12;
    for (int p = 0; p < 9; ++p) {
        if (p % 3 != 2)
            summe += 2 * passen(seite(satz, l[p].Karte, l[p].Drehung, 2), seite(satz, l[p + 1].Karte, l[p + 1].Drehung, 0));
        if (p < 6)
            summe += 2 * passen(seite(satz, l[p].Karte, l[p].Drehung, 3), seite(satz, l[p + 3].Karte, l[p + 3].Drehung, 1));
    }
    return summe;
}

struct TSatzfall {
    const char* name;
    TKartensatz satz;
    int64_t alle;  // solutions, every turn counted
};

// One solution (up to turning), several, none, alike cards with more than the
// list holds, and very many.
inline std::vector<TSatzfall> saetzeMitAnzahl()
{
    return {
        {"Standard", TKartensatz::standard(), 8},
        {"zweiter", satzAus("zweiter.json"), 4},
        {"unloesbar", satzAus("unloesbar.json"), 0},
        {"drei Arten", dreiArten(), 4320},
        {"zwei Figuren", zweiFiguren(), 31740},
    };
}

// The first line of a set's difficulty as a person reads it, for a set with
// `alle` solutions (every turn counted) and the grade its counts give: the
// grade only with exactly one solution up to turning, otherwise no solution
// or the solutions up to turning.
inline QString gradErwartet(bool englisch, int64_t alle, int32_t grad)
{
    if (alle == 4)
        return (englisch ? QStringLiteral("Difficulty %1 of 10") : QStringLiteral("Schwierigkeit %1 von 10")).arg(grad);
    if (alle == 0)
        return englisch ? QStringLiteral("Difficulty: no solution") : QStringLiteral("Schwierigkeit: keine Lösung");
    const QLocale zahlen(englisch ? QLocale::English : QLocale::German, englisch ? QLocale::UnitedStates : QLocale::Germany);
    return (englisch ? QStringLiteral("Difficulty: ambiguous (%1 solutions)") : QStringLiteral("Schwierigkeit: mehrdeutig (%1 Lösungen)"))
        .arg(zahlen.toString(static_cast<qlonglong>(alle / 4)));
}

// Every solution, each turn of the whole field on its own, in ascending
// order: each position tries every free card in every orientation against
// its left and top neighbours.
inline std::vector<TLoesung> alleSchlicht(const TKartensatz& satz)
{
    std::vector<TLoesung> alle;
    TLoesung l{};
    std::array<bool, 9> gelegt{};
    const auto lege = [&](const auto& selbst, int p) -> void {
        if (p == 9) {
            alle.push_back(l);
            return;
        }
        for (int k = 0; k < 9; ++k)
            for (int r = 0; r < 4 && !gelegt[k]; ++r) {
                if ((p % 3 && !passen(seite(satz, l[p - 1].Karte, l[p - 1].Drehung, 2), seite(satz, k, r, 0)))
                    || (p >= 3 && !passen(seite(satz, l[p - 3].Karte, l[p - 3].Drehung, 3), seite(satz, k, r, 1))))
                    continue;
                l[p] = {k, r};
                gelegt[k] = true;
                selbst(selbst, p + 1);
                gelegt[k] = false;
            }
    };
    lege(lege, 0);
    return alle;
}

// Whether loesung shows every held card where and how it is held.
inline bool haeltFest(const TLoesung& loesung, const TFestgehalten& fest)
{
    for (int p = 0; p < 9; ++p)
        if (fest[p] && loesung[p] != *fest[p])
            return false;
    return true;
}

// The positions at which a and b show the same card in the same orientation.
inline int gleichePlaetze(const TLoesung& a, const TLoesung& b)
{
    int n = 0;
    for (int p = 0; p < 9; ++p)
        n += a[p] == b[p];
    return n;
}

// The first of the solutions (in ascending order) that keep the held cards
// and agree with feld at the most positions.
inline std::optional<TLoesung> naechsteSchlicht(const std::vector<TLoesung>& alle, const TLoesung& feld,
                                                const TFestgehalten& fest)
{
    std::optional<TLoesung> beste;
    for (const TLoesung& l : alle)
        if (haeltFest(l, fest) && (!beste || gleichePlaetze(l, feld) > gleichePlaetze(*beste, feld)))
            beste = l;
    return beste;
}

// The positions (bit p for position p) at which feld does not lie as ziel.
inline uint32_t falschePlaetze(const TLoesung& feld, const TLoesung& ziel)
{
    uint32_t falsch = 0;
    for (int p = 0; p < 9; ++p)
        if (feld[p] != ziel[p])
            falsch |= 1u << p;
    return falsch;
}

// A field of the nine cards in a random order and random orientations.
inline TLoesung gemischt(std::mt19937& zufall)
{
    std::array<int, 9> karten;
    std::iota(karten.begin(), karten.end(), 0);
    std::shuffle(karten.begin(), karten.end(), zufall);
    TLoesung feld;
    for (int p = 0; p < 9; ++p)
        feld[p] = {karten[p], static_cast<int32_t>(zufall() % 4)};
    return feld;
}

// The field with every held card moved to its position and turned as held,
// as the window keeps held cards.
inline TLoesung mitFesten(TLoesung feld, const TFestgehalten& fest)
{
    for (int p = 0; p < 9; ++p)
        if (fest[p]) {
            const auto wo = std::find_if(feld.begin(), feld.end(), [&](const TLage& l) { return l.Karte == fest[p]->Karte; });
            std::swap(*wo, feld[p]);
            feld[p] = *fest[p];
        }
    return feld;
}

// `anzahl` positions of loesung, drawn at random, held as they lie there.
inline TFestgehalten festAus(const TLoesung& loesung, int anzahl, std::mt19937& zufall)
{
    std::array<int, 9> plaetze;
    std::iota(plaetze.begin(), plaetze.end(), 0);
    std::shuffle(plaetze.begin(), plaetze.end(), zufall);
    TFestgehalten fest;
    for (int i = 0; i < anzahl; ++i)
        fest[plaetze[i]] = loesung[plaetze[i]];
    return fest;
}
