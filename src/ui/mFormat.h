// The number format of the time estimate: fixed point with three significant
// digits and two decimals, switching to scientific form from 999.5 on.
#pragma once

#include <QLocale>
#include <QString>

// Rounds to three significant digits but no more than two decimals (a cut-off
// 5 rounds up) and writes the result with the locale's decimal separator:
// 12.345 -> "12,30", 0.756 -> "0,76", 999.4 -> "999,00"; values of four or
// more integer digits in scientific form: 999.5 -> "1E03", 1050 -> "1,05E03".
QString festkomma(double wert, const QLocale& locale = QLocale());
