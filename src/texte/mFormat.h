// Numbers as the program shows them: the fixed point of the time estimate
// and the progress line of a run.
#pragma once

#include "mSuchmaschine.h"

#include <QLocale>
#include <QString>

// Rounds to three significant digits but no more than two decimals (a cut-off
// 5 rounds up) and writes the result with the locale's decimal separator:
// 12.345 -> "12,30", 0.756 -> "0,76", 999.4 -> "999,00"; values of four or
// more integer digits in scientific form: 999.5 -> "1E03", 1050 -> "1,05E03".
QString festkomma(double wert, const QLocale& locale = QLocale());

// What a search counts, by its index: "Aufstellungen", "geprüfte Lagen",
// "Schritte", "gelegte Karten"; for a count of one, "Aufstellung" and so on;
// in the program's language, like the progress line with its numbers.
QString zaehlweise(int32_t suche, int64_t anzahl = 0);

// One line of progress, for the status bar and the terminal:
// "randomsolve: 12.345 Schritte, 3.200/s, beste Tabelpoints 32, 1,2 s", or
// "Bruteforce: Aufstellung 12 von 362.880, Drehung 903 von 349.524, 10/s, …"
// with the turns of a bruteturn that steps. The rate is of the last second.
QString fortschrittText(const TSuchmaschine::TFortschritt& f);

// A solution by position as "card/orientation" pairs: "8/1 5/2 6/1 …".
QString loesungText(const TLoesung& loesung);
