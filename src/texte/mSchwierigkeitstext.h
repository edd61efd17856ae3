// How hard a card set is, as people read it, in the program's language.
#pragma once

#include "mSchwierigkeit.h"

#include <QString>

// "Schwierigkeit g von 10" and on a second line "Suchbaum n Knoten, m Beinahe-Lösungen".
QString schwierigkeitText(const TSchwierigkeit& s);
