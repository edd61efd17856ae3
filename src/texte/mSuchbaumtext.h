// The profile of the search trees as people read it: the nodes and fitting
// placements of the backtracking and the complete search by depth, as a
// small table (rich text) for the card editor.
#pragma once

#include "mAlleLoesungen.h"

#include <QString>

QString suchbaumTabelle(const TSuchbaum& backtracking, const TSuchbaum& alle);
