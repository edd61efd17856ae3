// The card sets of the benchmarks of the searches over whole solutions, by
// the number they take as their argument "satz".
#pragma once

#include "kartensaetze.h"

#include <QString>

// 0 the built-in set, 1 zweiter.json, 2 unloesbar.json, 3 nine alike cards,
// 4 one figure, 5 two figures.
inline TKartensatz benchSatz(int64_t nummer)
{
    const auto aus = [](const char* name) {
        QString fehler;
        return TKartensatz::laden(QStringLiteral(OPLIN_ASSETS "/karten/") + QLatin1String(name), fehler)
            .value_or(TKartensatz::standard());
    };
    const TKartensatz alle[] = {TKartensatz::standard(), aus("zweiter.json"), aus("unloesbar.json"),
                                neunGleiche({{{0, K}, {0, F}, {0, K}, {0, F}}}), eineFigur(), zweiFiguren()};
    return alle[nummer];
}
