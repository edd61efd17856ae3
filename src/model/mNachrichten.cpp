#include "mNachrichten.h"

#include <QCoreApplication>

namespace {
int Tiefe = 0;
}

void nachrichtenVerarbeiten()
{
    ++Tiefe;
    QCoreApplication::processEvents();
    --Tiefe;
}

int nachrichtenTiefe() { return Tiefe; }
