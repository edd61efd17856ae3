// The start button: starts the chosen search, times it, redraws the field; during a run it requests a stop.
#include "mOplin.h"

#include "mUhr.h"

void TOplin::btStartenClick()
{
    // The caption's state is the only record of a run in progress. A click that
    // arrives while one runs reaches this handler nested inside it. A watched
    // search stops before its next step, and the caption says "Starten" only
    // once it has ended; any other search may go on for a while.
    if (Startknopf != TStartknopf::Starten) {
        Maschine.stoppen();
        if (!Maschine.zuschauend())
            startknopfSetzen(TStartknopf::Starten);
        return;
    }
    if (Beenden)
        return;  // the window is closed: the program is about to end
    laufen(cbAlgorithmus->currentIndex(), tbGenauigkeit->value() * 2 + 12);
}

void TOplin::startknopfSetzen(TStartknopf knopf)
{
    Startknopf = knopf;
    btStarten->setText(knopf == TStartknopf::Starten   ? tr("Starten")
                       : knopf == TStartknopf::Stoppen ? tr("Stoppen")
                                                       : tr("Warten"));
}

void TOplin::laufen(int32_t algorithmus, int32_t ziel)
{
    // The whole run is one step of the undo stack. The stated searches
    // rearrange the whole field and release the pinned cards; "alle
    // Lösungen" looks only at the solutions that keep them.
    const TSpielstand vorher = spielstand();
    if (algorithmus != 4)
        festePlaetzeSetzen(0, false);
    Maschine.Festgehalten = festgehalten();
    Spielfeld->hinweisBeenden();
    logge(tr("Starte Algorithmus..."));
    startknopfSetzen(processOption() || Maschine.Optionen.Zuschauen ? TStartknopf::Stoppen : TStartknopf::Warten);
    ++Beschaeftigt;
    spielmenueAktualisieren();
    // A watched run begins a new timeline of its steps.
    const bool geschaut = Maschine.Optionen.Zuschauen;
    if (geschaut) {
        ++GeschauteLaeufe;
        Zeitleiste.clear();
        Zurueck = 0;
        laSchritt->clear();
        haltenAktualisieren();
    }
    const TSuchmaschine::TLauf lauf = Maschine.laufen(algorithmus, ziel);
    const int ersteZeile = lbLog->count();
    if (geschaut) {
        --GeschauteLaeufe;
        Zurueck = 0;
        haltenAktualisieren();
    }
    edZeit->setText(Uhr::zeitText(lauf.Millisekunden));
    laEinheit2->setText(QStringLiteral("s"));
    Spielfeld->drawfield();
    --Beschaeftigt;
    startknopfSetzen(TStartknopf::Starten);
    spielmenueAktualisieren();
    logge(tr("...Fertig. Zeit betrug: %1 s").arg(edZeit->text()));
    if (lauf.Angehalten && !Beenden)  // a stop click; closing needs no word
        logge(tr("Abgebrochen."));
    // The redraw made every count exact: a brute force or backtracking that
    // went through everything it tries and shows less than 36 found nothing.
    if (algorithmus == 4 && !lauf.Angehalten)
        loesungenMelden();
    browserZeigen();
    if (lauf.Erschoepft && Spielfeld->tablepoints() < 36)
        logge(tr("Keine Lösung gefunden."));
    // The end and the outcome, as the log now says them, and the total the field shows.
    QStringList ende;
    for (int i = ersteZeile; i < lbLog->count(); ++i)
        ende << lbLog->item(i)->text();
    ende << tr("Tabelpoints %1.").arg(Spielfeld->tablepoints());
    ansagen(ende.join(QLatin1Char(' ')));
    zugMerken(vorher, TZugart::Sonst);
}
