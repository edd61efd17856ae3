// The standard descriptors as the program found them at its start. A closed
// one is taken by /dev/null at once, so that no file the program opens later
// gets its number (the result meant for standard output would then go into
// that file), and remembered, so that reading or writing it says it is closed.
#pragma once

#include <QString>

// Called first in main, before anything opens a file.
void standardkanaeleSichern();

// Whether descriptor 0, 1 or 2 was closed when the program started.
bool standardkanalGeschlossen(int kanal);

// "die Standardeingabe ist geschlossen" for 0, "die Standardausgabe ist
// geschlossen" for 1, in the program's language.
QString geschlossenText(int kanal);
