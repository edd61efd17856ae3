#include "mNachrichten.h"

#include <QCoreApplication>

namespace {
int Tiefe = 0;
uint64_t Gezaehlt = 0;  // calls so far
uint64_t Ebene = 0;     // number of the innermost call under way
}

void nachrichtenVerarbeiten()
{
    const uint64_t aussen = Ebene;
    ++Tiefe;
    Ebene = ++Gezaehlt;
    QCoreApplication::processEvents();
    Ebene = aussen;
    --Tiefe;
}

int nachrichtenTiefe() { return Tiefe; }

uint64_t nachrichtenEbene() { return Ebene; }
