// The chart of the search trees: for the backtracking and the complete
// search of a comparison, the nodes and the fitting placements at each depth
// (the place 0 to 8 the search works on), side by side on a logarithmic axis.
#pragma once

#include "mVergleich.h"

#include <QChart>
#include <QColor>

#include <vector>

// A new chart of the ended runs of both searches; farben by kind of search (index into Sucharten).
QChart* suchbaumDiagramm(const std::vector<TVergleichslauf>& laeufe, const QColor* farben);
