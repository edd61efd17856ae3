// The comparison of the searches as people read it: how a run ended, and the
// table of a comparison, in the program's language.
#pragma once

#include "mVergleich.h"

#include <QString>
#include <QStringList>

#include <vector>

// "gelöst", "Ziel erreicht", "Ziel verfehlt", "keine Lösung", "Zeitlimit",
// "gestoppt", "nicht gestartet" in the program's language; empty while it runs.
QString ausgangText(TAusgang ausgang);

// The table of a comparison, one row per kind of search: its name, the
// outcomes ("gelöst", "3× Ziel erreicht, 2× Zeitlimit", "2 laufen, 1 wartet":
// runs in a worker thread, and runs waiting for one), steps,
// time, steps a second and best total, each for several runs as median and
// span ("1,2 s (0,9 s – 2,1 s)"); empty cells before its first run ends.
// Runs that never started count among the outcomes only.
QStringList vergleichSpalten();
std::vector<QStringList> vergleichTabelle(const std::vector<TVergleichslauf>& laeufe);
