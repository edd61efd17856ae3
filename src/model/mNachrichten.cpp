#include "mNachrichten.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Each thread processes its own messages; a field in another thread asks
// only about its own.
thread_local int Tiefe = 0;
thread_local uint64_t Gezaehlt = 0;  // calls so far
thread_local uint64_t Ebene = 0;     // number of the innermost call under way

template <class F>
void mitEbene(F&& verarbeiten)
{
    const uint64_t aussen = Ebene;
    ++Tiefe;
    Ebene = ++Gezaehlt;
    verarbeiten();
    Ebene = aussen;
    --Tiefe;
}

}  // namespace

void nachrichtenVerarbeiten()
{
    mitEbene([] { QCoreApplication::processEvents(); });
}

void nachrichtenAbwarten(QEventLoop& schleife)
{
    mitEbene([&schleife] { schleife.exec(); });
}

int nachrichtenTiefe() { return Tiefe; }

uint64_t nachrichtenEbene() { return Ebene; }
