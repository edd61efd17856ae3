// How hard a card set is, as people read it, in the program's language.
#pragma once

#include "mSchwierigkeit.h"

#include <QString>

// The grade where it means something: "Schwierigkeit g von 10" for a set with
// exactly one solution up to turning the whole field; otherwise instead of a
// grade "Schwierigkeit: keine Lösung" or "Schwierigkeit: mehrdeutig (N
// Lösungen)", N counting the solutions up to turning (the built-in set: 2).
QString schwierigkeitGrad(const TSchwierigkeit& s);
// schwierigkeitGrad and on a second line "Suchbaum n Knoten, m Beinahe-Lösungen".
QString schwierigkeitText(const TSchwierigkeit& s);
