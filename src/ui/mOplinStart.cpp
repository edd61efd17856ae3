// The start button: starts the chosen search, times it, redraws the field; during a run it requests a stop.
#include "mOplin.h"

#include "mUhr.h"

void TOplin::btStartenClick()
{
    // The caption is the only record of a run in progress. A click that
    // arrives while one runs reaches this handler nested inside it.
    if (btStarten->text() != QStringLiteral("Starten")) {
        Stopp = true;
        btStarten->setText(QStringLiteral("Starten"));
        return;
    }
    if (Beenden)
        return;  // the window is closed: the program is about to end

    logge(QStringLiteral("Starte Algorithmus..."));
    btStarten->setText(processOption() ? QStringLiteral("Stoppen") : QStringLiteral("Warten"));
    Stopp = false;
    const int32_t ziel = tbGenauigkeit->value() * 2 + 12;
    const int64_t beginn = Uhr::jetzt();
    switch (cbAlgorithmus->currentIndex()) {
    case 0: bruteforce(); break;
    case 1: backtracking(); break;
    case 2: randomswitchsolve(ziel); break;
    case 3: randomsolve(ziel); break;
    default: break;  // no algorithm chosen
    }
    edZeit->setText(Uhr::zeitText(Uhr::jetzt() - beginn));
    laEinheit2->setText(QStringLiteral("s"));
    Spielfeld->drawfield();
    btStarten->setText(QStringLiteral("Starten"));
    logge(QStringLiteral("...Fertig. Zeit betrug: ") + edZeit->text() + QStringLiteral(" s"));
}
