// The arithmetic of the time estimate: a timed sample scaled up to a whole
// search, then put into minutes, hours or days.
#pragma once

#include <QString>

// What was timed: one bruteturn (one arrangement of 9! = 362880, each of
// which the brute-force search turns through) or 500000 random steps.
enum class TSchaetzart { Bruteforce, Randomsolve };

// Seconds of the whole search from the seconds the sample took.
double hochrechnen(double gemessen, TSchaetzart art);

struct TSchaetzung {
    double Wert;      // in Einheit, unrounded
    QString Einheit;  // "s", "min", "h" or "d"
};

// Seconds below a minute, minutes below 60 minutes, hours below 48 hours,
// days from there on; the unit is chosen on the unrounded value.
TSchaetzung inEinheit(double sekunden);
