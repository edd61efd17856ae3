// How hard a card set is to solve by hand: the size of a plain placement
// search's tree, the number of near-solutions, and from both a grade from 1
// to 10 calibrated on generated sets. No window, no Qt widgets.
#pragma once

#include "mKartensatz.h"

#include <QJsonObject>

#include <array>
#include <cstdint>

struct TSchwierigkeit {
    // The nodes of the plain search over positions 0..8 in reading order
    // that lays every free card in every orientation: one for each
    // placement of the first 1 to 9 positions whose placed contacts all fit.
    int64_t Suchbaum = 0;
    // Placements of all nine cards in which exactly 11 of the 12 inner
    // contacts fit; cards told apart by number, all orientations.
    int64_t Beinahe = 0;
    // Placements in which all 12 fit (the complete search's count).
    int64_t Loesungen = 0;
    double Mass = 0;    // schwierigkeitsmass of the two counts above
    // 1 (easiest) .. 10, computed for every set; it means something only for
    // a set with exactly one solution up to turning (eindeutig).
    int32_t Grad = 1;

    // The solutions up to turning the whole field. Cards are told apart by
    // number, so no solution is a turn of itself: each has exactly four turns.
    int64_t loesungenBisAufDrehung() const { return Loesungen / 4; }
    // Exactly one solution up to turning: the grade applies.
    bool eindeutig() const { return loesungenBisAufDrehung() == 1; }

    // The keys of the command line's JSON: schwierigkeit (the grade, null
    // unless eindeutig), suchbaum, beinahe_loesungen.
    QJsonObject json() const;
};

TSchwierigkeit schwierigkeit(const TKartensatz& satz);

// The measure the grade is cut from: log10(Suchbaum) + log10(1 + Beinahe).
// It grows with either count while the other stays.
double schwierigkeitsmass(int64_t suchbaum, int64_t beinahe);

// Where grades 2 to 10 begin on the measure: a tenth of the sets of the
// calibration falls into each grade.
extern const std::array<double, 9> Gradgrenzen;

// 1 + the number of bounds the measure reaches: never falls as the measure grows.
int32_t schwierigkeitsgrad(double mass);
