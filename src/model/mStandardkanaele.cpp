// The standard descriptors as the program found them at its start.
#include "mStandardkanaele.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool Geschlossen[3] = {false, false, false};

}  // namespace

void standardkanaeleSichern()
{
    for (int kanal = 0; kanal < 3; ++kanal) {
        if (fcntl(kanal, F_GETFD) >= 0 || errno != EBADF)
            continue;
        Geschlossen[kanal] = true;
        // open takes the lowest free number, which is this one.
        const int ersatz = open("/dev/null", kanal == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (ersatz >= 0 && ersatz != kanal) {
            dup2(ersatz, kanal);
            close(ersatz);
        }
    }
}

bool standardkanalGeschlossen(int kanal) { return kanal >= 0 && kanal < 3 && Geschlossen[kanal]; }

QString geschlossenText(int kanal)
{
    return kanal == STDIN_FILENO ? QCoreApplication::translate("Systemfehler", "die Standardeingabe ist geschlossen")
                                 : QCoreApplication::translate("Systemfehler", "die Standardausgabe ist geschlossen");
}
