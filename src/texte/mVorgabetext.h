// Why a prescription cannot be completed, as people read it, in the window's
// dialog and on the command line.
#pragma once

#include "mVorgabe.h"

#include <QString>
#include <QStringList>

// "Karte 0 links", the side as the card lies in orientation 0.
QString seitenortText(const TSeitenort& o);

// One reason, without a full stop: "in keiner Anordnung der Karten passen
// diese vorgegebenen Seiten zueinander: Karte 0 links, Karte 3 oben" …
QString unmoeglichText(const TUnmoeglich& grund, TStufe stufe);

// Why the completion failed: the reasons, one a line after a first line, or
// that none was found within sekunden (0: the search was stopped).
QString ergaenzungFehlerText(const TErgaenzung& e, TStufe stufe, double sekunden);
