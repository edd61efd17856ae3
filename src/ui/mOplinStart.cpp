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
    laufen(cbAlgorithmus->currentIndex(), tbGenauigkeit->value() * 2 + 12);
}

void TOplin::laufen(int32_t algorithmus, int32_t ziel)
{
    logge(QStringLiteral("Starte Algorithmus..."));
    btStarten->setText(processOption() ? QStringLiteral("Stoppen") : QStringLiteral("Warten"));
    Stopp = false;
    ++Beschaeftigt;
    bool erschoepft = false;  // the search went through everything it tries without a solution
    const int64_t beginn = Uhr::jetzt();
    switch (algorithmus) {
    case 0: bruteforce(); erschoepft = !Stopp && !Beenden; break;
    case 1: erschoepft = !backtracking(); break;
    case 2: randomswitchsolve(ziel); break;
    case 3: randomsolve(ziel); break;
    default: break;  // no algorithm chosen
    }
    edZeit->setText(Uhr::zeitText(Uhr::jetzt() - beginn));
    laEinheit2->setText(QStringLiteral("s"));
    Spielfeld->drawfield();
    --Beschaeftigt;
    btStarten->setText(QStringLiteral("Starten"));
    logge(QStringLiteral("...Fertig. Zeit betrug: ") + edZeit->text() + QStringLiteral(" s"));
    // The redraw made every count exact: a brute force that was not stopped
    // and shows less than 36 went through all arrangements.
    if (erschoepft && Spielfeld->tablepoints() < 36)
        logge(QStringLiteral("Keine Lösung gefunden."));
}
