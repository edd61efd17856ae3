// The JSON the runs without a window print, in the pieces their schemas
// share (docs/schema/): the field, a run and how it ended, seeds, times, and
// the writing of a whole object.
#pragma once

#include "mKartensatz.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The version of the schemas: every object a call prints names it in its
// key "format", e.g. "oplin-loesen/1".
inline constexpr int32_t Schemaversion = 1;
QString formatName(const char* aufruf);

// The largest seed: every JSON reader takes a number up to 2^53 - 1 exactly.
inline constexpr uint64_t Hoechsterseed = (uint64_t{1} << 53) - 1;

// A field as nine pairs [card, orientation] by position.
QJsonArray feldJson(const TLoesung& feld);

// The turning strategy as the command line names it, for randomswitchsolve
// (suche 2); null for the other searches.
QJsonValue drehenJson(int32_t suche, int32_t drehstrategie);
// Nine counts by depth, as knoten_je_tiefe and passend_je_tiefe give a search tree.
QJsonArray tiefenJson(const std::array<int64_t, 9>& zahlen);

// A seed, null for none.
QJsonValue seedJson(const std::optional<uint64_t>& seed);

// What one run did, as --loesen and every run of --vergleichen write it.
struct TLaufbericht {
    int32_t Suche = 0;                // index in the algorithm list
    int32_t Drehstrategie = 0;        // of randomswitchsolve
    std::optional<uint64_t> Seed;     // of the random searches
    int32_t Ziel = 36;
    TLoesung Startfeld{};
    TLoesung Feld{};                  // as the run left it
    int32_t Summe = 0;                // the exact total of Feld
    bool Vollstaendig = false;        // the search tried every possibility
    int64_t Schritte = 0;             // the search's own count
    int64_t Mikrosekunden = 0;
    int32_t Beste = -1;               // the best exact total seen; -1: none
    TLoesung BestesFeld{};
    QString Abbruch;  // why it stopped: "zeitlimit", "schritte", "sigint", "sigterm"; empty: it ended itself
};
QJsonObject laufJson(const TLaufbericht& lauf);

// Compact JSON on one line with its newline. Every number under a key
// ending in "_s" is a time in seconds and is written rounded to the
// microsecond with a decimal point ("0.0", "2.5"), so that every reader
// takes it as a float; Qt's own writer would write 0.0 as 0.
QByteArray jsonZeile(const QJsonObject& objekt);
// The same without the braces and the newline, to write an object in parts.
QByteArray jsonInneres(const QJsonObject& objekt);
