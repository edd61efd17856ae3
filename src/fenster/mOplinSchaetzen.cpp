// The time estimate: times one bruteturn or 500000 random steps on the real
// field and scales the time up to a whole brute-force or random search.
#include "mOplin.h"

#include "mFormat.h"
#include "mSchaetzung.h"
#include "mUhr.h"
#include "mZufallsschritt.h"

double hochrechnen(double gemessen, TSchaetzart art)
{
    // 9! = 362880 arrangements of the cards, 4^9 = 8 x 32768 orientations of each.
    if (art == TSchaetzart::Bruteforce)
        return gemessen * 362880 / 8;
    return gemessen * 362880 * 32768 / 500000;
}

TSchaetzung inEinheit(double sekunden)
{
    if (sekunden < 60)
        return {sekunden, QStringLiteral("s")};
    TSchaetzung e{sekunden / 60, QStringLiteral("min")};
    if (e.Wert >= 60) {
        e = {e.Wert / 60, QStringLiteral("h")};
        if (e.Wert >= 48)
            e = {e.Wert / 24, QStringLiteral("d")};
    }
    return e;
}

void TOplin::btZeitschaetzenClick()
{
    logge(tr("Schätze Zeit..."));
    const TSchaetzart art = cbAlgorithmus->currentIndex() == 0 ? TSchaetzart::Bruteforce : TSchaetzart::Randomsolve;
    // Its sample turns or shuffles the cards like the searches: it releases
    // the pinned ones, and is one step of the undo stack.
    const TSpielstand vorher = spielstand();
    festePlaetzeSetzen(0, false);
    ++Beschaeftigt;
    spielmenueAktualisieren();
    // The sample is timed as the search would run it, not watched.
    Maschine.Optionen.Zuschauen = false;
    // A bruteturn takes microseconds: a millisecond clock would read 0 or 1.
    const int64_t start = Uhr::mikro();
    if (art == TSchaetzart::Bruteforce) {
        Stopp = false;
        bruteturn();
    } else {
        // The sample leaves the field shuffled; nothing redraws it here.
        zufallsschritte(Spielfeld->Modell, 500000);
    }
    const double gemessen = static_cast<double>(Uhr::mikro() - start) / 1e6;
    Maschine.Optionen.Zuschauen = miZuschauen->isChecked();
    --Beschaeftigt;
    spielmenueAktualisieren();
    zugMerken(vorher, TZugart::Sonst);

    const TSchaetzung e = inEinheit(hochrechnen(gemessen, art));
    laEinheit1->setText(e.Einheit);
    Geschaetzt = e.Wert;
    edGeschaetzte->setText(festkomma(e.Wert, sprachLocale()));
    logge(tr("Die Geschätze Zeit beträgt: %1%2").arg(edGeschaetzte->text(), laEinheit1->text()));
}
