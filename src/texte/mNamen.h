// The names people read of the searches, the turning strategies, the paces of
// watching and the difficulties, in the program's language; the German ones
// are also what a script may type for them.
#pragma once

#include "mErzeugen.h"

#include <QString>

#include <cstdint>
#include <optional>

// By the index in the algorithm list; translated in the context Suchen, like
// the turning strategies and the kinds of search compared.
inline constexpr const char* Suchnamen[5] = {
    QT_TRANSLATE_NOOP("Suchen", "Bruteforce"), QT_TRANSLATE_NOOP("Suchen", "rekursives Backtracking"),
    QT_TRANSLATE_NOOP("Suchen", "randomswitchsolve"), QT_TRANSLATE_NOOP("Suchen", "randomsolve"),
    QT_TRANSLATE_NOOP("Suchen", "alle Lösungen")};
// The turning strategies of randomswitchsolve, by index.
inline constexpr const char* Drehstrategien[2] = {QT_TRANSLATE_NOOP("Suchen", "Bruteturn"), QT_TRANSLATE_NOOP("Suchen", "Autoturn")};
// The kinds of search compared, by their index in Sucharten.
inline constexpr const char* Suchartnamen[6] = {
    QT_TRANSLATE_NOOP("Suchen", "Bruteforce"),
    QT_TRANSLATE_NOOP("Suchen", "rekursives Backtracking"),
    QT_TRANSLATE_NOOP("Suchen", "randomswitchsolve mit Bruteturn"),
    QT_TRANSLATE_NOOP("Suchen", "randomswitchsolve mit Autoturn"),
    QT_TRANSLATE_NOOP("Suchen", "randomsolve"),
    QT_TRANSLATE_NOOP("Suchen", "alle Lösungen"),
};
// The paces of watching, by their index in Tempi; in the context Tempo.
inline constexpr const char* Temponamen[5] = {
    QT_TRANSLATE_NOOP("Tempo", "1 Schritt/s"), QT_TRANSLATE_NOOP("Tempo", "10 Schritte/s"),
    QT_TRANSLATE_NOOP("Tempo", "100 Schritte/s"), QT_TRANSLATE_NOOP("Tempo", "1000 Schritte/s"),
    QT_TRANSLATE_NOOP("Tempo", "unbegrenzt")};

QString suchname(int32_t suche);
QString drehstrategieName(int32_t strategie);
QString suchartName(int32_t art);
QString tempoName(int32_t i);

// "leicht", "mittel", "schwer", "beliebig" in the program's language, as the
// dialog and the command line's messages show them.
QString stufenname(TStufe stufe);
// The difficulty a script names: "leicht", "mittel", "schwer", "beliebig" or
// the English "easy", "medium", "hard", "any", whatever the language.
std::optional<TStufe> stufeAusName(const QString& name);
