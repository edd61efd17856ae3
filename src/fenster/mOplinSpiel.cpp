// Playing by hand, the menu "Spiel": the hint and the check with their
// frames, pinning cards and how many solutions keep them, the undo stack of
// hand moves and runs, the score, and the count of hand moves and hints to a
// solved field.
#include "mOplin.h"

#include "mEindeutig.h"
#include "mFarbe.h"
#include "mTipp.h"
#include "mTipptexte.h"
#include "mUhr.h"
#include "mVorlesen.h"

#include <QMenuBar>
#include <QScopedValueRollback>

void TOplin::spielmenueAufbauen()
{
    // The texts come from texteSetzen and spielmenueAktualisieren.
    miSpiel = menuBar()->addMenu(QString());
    miTipp = miSpiel->addAction(QString());
    miTipp->setShortcut(Qt::Key_H);
    miTippAusfuehren = miSpiel->addAction(QString());
    miTippAusfuehren->setShortcut(Qt::SHIFT | Qt::Key_H);
    miPruefen = miSpiel->addAction(QString());
    miPruefen->setShortcut(Qt::Key_C);
    miFesthalten = miSpiel->addAction(QString());
    miFesthalten->setShortcut(Qt::Key_P);
    miSpiel->addSeparator();
    miRueckgaengig = miSpiel->addAction(QString());
    miRueckgaengig->setShortcut(Qt::CTRL | Qt::Key_Z);
    miWiederherstellen = miSpiel->addAction(QString());
    miWiederherstellen->setShortcuts({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    miSpiel->addSeparator();
    miPlatzVorlesen = miSpiel->addAction(QString());
    miPlatzVorlesen->setShortcut(Qt::Key_O);
    miFeldVorlesen = miSpiel->addAction(QString());
    miFeldVorlesen->setShortcut(Qt::Key_L);
    miBeruehrungenVorlesen = miSpiel->addAction(QString());
    miBeruehrungenVorlesen->setShortcut(Qt::Key_K);
}

void TOplin::spielVerbinden()
{
    ZaehlenSeit = Uhr::jetzt();
    connect(miTipp, &QAction::triggered, this, &TOplin::miTippClick);
    connect(miTippAusfuehren, &QAction::triggered, this, &TOplin::miTippAusfuehrenClick);
    connect(miPruefen, &QAction::triggered, this, &TOplin::miPruefenClick);
    // What was said of the field goes with it from the status bar, unless something else was said since.
    connect(Spielfeld, &TSpielfeld::hinweisVorbei, this, [this] {
        if (laStatus->text() == Hinweistext)
            laStatus->clear();
        Hinweistext.clear();
    });
    connect(miFesthalten, &QAction::triggered, this, &TOplin::miFesthaltenClick);
    connect(miRueckgaengig, &QAction::triggered, this, &TOplin::miRueckgaengigClick);
    connect(miWiederherstellen, &QAction::triggered, this, &TOplin::miWiederherstellenClick);
    connect(miPlatzVorlesen, &QAction::triggered, this, &TOplin::miPlatzVorlesenClick);
    connect(miFeldVorlesen, &QAction::triggered, this, &TOplin::miFeldVorlesenClick);
    connect(miBeruehrungenVorlesen, &QAction::triggered, this, &TOplin::miBeruehrungenVorlesenClick);
    connect(&Spielzuege, &QUndoStack::canUndoChanged, this, &TOplin::spielmenueAktualisieren);
    connect(&Spielzuege, &QUndoStack::canRedoChanged, this, &TOplin::spielmenueAktualisieren);
    connect(miSpiel, &QMenu::aboutToShow, this, &TOplin::spielmenueAktualisieren);
    connect(Spielfeld, &TSpielfeld::kontextmenue, this, [this](int32_t pos, QPoint global) {
        QMenu* menue = kartenmenue(pos);
        menue->setAttribute(Qt::WA_DeleteOnClose);
        menue->popup(global);
    });
    // A press and its release are one step, also when the release arrives
    // nested in the press's drawing; whatever else moves the cards while the
    // button is down belongs to that step too.
    connect(Spielfeld, &TSpielfeld::handBeginnt, this, [this] {
        if (!HandOffen)
            Handanfang = spielstand();
        HandOffen = true;
        ++Handtiefe;
    });
    connect(Spielfeld, &TSpielfeld::handFertig, this, [this] {
        if (--Handtiefe > 0 || Spielfeld->gedrueckt())
            return;
        HandOffen = false;
        zugMerken(Handanfang, TZugart::Hand);
        spielmenueAktualisieren();
    });
    spielmenueAktualisieren();
}

bool TOplin::laeuft() const { return Beschaeftigt > 0 || Startknopf != TStartknopf::Starten; }

void TOplin::spielmenueAktualisieren()
{
    const bool frei = !laeuft();
    miTipp->setEnabled(frei);
    miTippAusfuehren->setEnabled(frei);
    miPruefen->setEnabled(frei);
    miFesthalten->setEnabled(frei);
    const QString festhalten = Spielfeld->istFest(Spielfeld->getAuswahl()) ? tr("Loslassen") : tr("Festhalten");
    if (miFesthalten->text().remove(QLatin1Char('&')) != festhalten) {
        miFesthalten->setText(festhalten);
        kuerzelSetzen();
    }
    miRueckgaengig->setEnabled(frei && Spielzuege.canUndo());
    miWiederherstellen->setEnabled(frei && Spielzuege.canRedo());
    for (QAction* a : {miPlatzVorlesen, miFeldVorlesen, miBeruehrungenVorlesen})
        a->setEnabled(frei);
}

TFestgehalten TOplin::festgehalten() const
{
    TFestgehalten fest;
    const TLoesung lagen = Spielfeld->Modell.lagen();
    for (int32_t p = 0; p < 9; ++p)
        if (Spielfeld->istFest(p))
            fest[p] = lagen[p];
    return fest;
}

TSpielstand TOplin::spielstand() const
{
    return {Spielfeld->Modell.lagen(), Spielfeld->FestePlaetze, Spielfeld->getAuswahl(), Zugzahl, ZaehlenSeit, Spielnummer};
}

void TOplin::spielstandSetzen(const TSpielstand& stand)
{
    // Under the live display laying the cards lets messages in; what they
    // do must not touch the undo stack while it is busy with this step.
    const QScopedValueRollback<bool> sperre(StandSetzen, true);
    const TSpielstand bisher = spielstand();
    Spielfeld->Modell.legen(stand.Lagen);
    Spielfeld->setAuswahl(stand.Auswahl);
    Zugzahl = stand.Zuege;
    ZaehlenSeit = stand.Seit;
    Spielnummer = stand.Spiel;
    festePlaetzeSetzen(stand.Fest, true);
    Spielfeld->hinweisBeenden();
    Spielfeld->drawfield();
    browserZeigen();
    spielmenueAktualisieren();
    // A step back or forth that moved the cards shows the score; one that
    // also pinned or released cards leaves their count of solutions there.
    if (stand.Lagen != bisher.Lagen && stand.Fest == bisher.Fest)
        stellungMelden();
}

void TOplin::zugMerken(const TSpielstand& vorher, TZugart art)
{
    TSpielstand nachher = spielstand();
    if (art == TZugart::Neubeginn) {
        nachher.Zuege = 0;
        nachher.Seit = Uhr::jetzt();
        nachher.Spiel = ++Spiele;
        // A new game: what was said of the old field goes, also when the cards lie as they did.
        Spielfeld->hinweisBeenden();
    } else if (art == TZugart::Hand && nachher.Lagen != vorher.Lagen) {
        nachher.Zuege = vorher.Zuege + 1;
    }
    Zugzahl = nachher.Zuege;
    ZaehlenSeit = nachher.Seit;
    Spielnummer = nachher.Spiel;
    // A step that only moved the selection is none.
    TSpielstand ohneAuswahl = nachher;
    ohneAuswahl.Auswahl = vorher.Auswahl;
    if (laeuft() || HandOffen || StandSetzen || ohneAuswahl == vorher)
        return;
    Spielzuege.push(new TSpielzug(vorher, nachher, [this](const TSpielstand& s) { spielstandSetzen(s); }));
    if (art != TZugart::Hand || nachher.Lagen == vorher.Lagen)
        return;
    // A hand move: the field solved says so where the player looks, any
    // other shows the score.
    const TKartensatz& satz = Spielfeld->Kartensatz;
    if (loest(satz, nachher.Lagen) && !loest(satz, vorher.Lagen)) {
        const QString text = geloestText(nachher.Zuege, tippsImSpiel(nachher.Spiel), Uhr::jetzt() - nachher.Seit);
        logge(text);
        hinweisMelden(text, 0, Tippfarbe, true);
        ansagen(text);
    } else {
        stellungMelden();
    }
}

void TOplin::stellungMelden()
{
    laStatus->setText(stellungText(passendeBeruehrungen(Spielfeld->Kartensatz, Spielfeld->Modell.lagen())));
}

void TOplin::hinweisMelden(const QString& text, uint32_t plaetze, uint32_t farbe, bool aufDemFeld)
{
    laStatus->setText(text);
    Hinweistext = text;
    Spielfeld->hinweisZeigen(plaetze, farbe, aufDemFeld ? text : QString());
}

void TOplin::festePlaetzeSetzen(uint32_t plaetze, bool melden)
{
    if (plaetze == Spielfeld->FestePlaetze)
        return;
    // The hint looked at the solutions that keep the cards pinned before.
    Spielfeld->hinweisBeenden();
    Spielfeld->setFestePlaetze(plaetze);
    spielmenueAktualisieren();
    if (melden)
        laStatus->setText(festgehaltenText(alleLoesungen(Spielfeld->Kartensatz, festgehalten()).Anzahl));
}

void TOplin::festhalten(int32_t pos)
{
    if (laeuft() || pos < 0 || pos > 8)
        return;
    const TSpielstand vorher = spielstand();
    festePlaetzeSetzen(Spielfeld->FestePlaetze ^ 1u << pos, true);
    zugMerken(vorher, TZugart::Sonst);
}

QMenu* TOplin::kartenmenue(int32_t pos)
{
    auto* menue = new QMenu(this);
    QAction* a = menue->addAction(Spielfeld->istFest(pos) ? tr("Loslassen") : tr("Festhalten"));
    a->setEnabled(!laeuft());
    connect(a, &QAction::triggered, this, [this, pos] { festhalten(pos); });
    return menue;
}

void TOplin::miFesthaltenClick() { festhalten(Spielfeld->getAuswahl()); }

void TOplin::tippZaehlen(const TTipp& tipp)
{
    logge(tippText(tipp));
    ansagen(tippText(tipp));
    if (tipp.Ergebnis != TTipp::Setzen)
        return;
    // The hint asked for and then made is one, and so is one asked for twice.
    TSpielstand hier = spielstand();
    hier.Auswahl = 0;
    if (GezaehlterTipp == hier)
        return;
    GezaehlterTipp = hier;
    ++TippsImSpiel[Spielnummer];
}

void TOplin::miTippClick()
{
    if (laeuft())
        return;
    const TTipp t = tipp(Spielfeld->Kartensatz, Spielfeld->Modell.lagen(), festgehalten());
    tippZaehlen(t);
    hinweisMelden(tippText(t), t.Ergebnis == TTipp::Setzen ? 1u << t.Von | 1u << t.Platz : 0, Tippfarbe);
}

// The placement as the hand would make it: a swap, then the turns to the
// orientation of the solution, the selection on the card at its new place.
// The status bar then shows the move's outcome; the hint stays in the log.
void TOplin::miTippAusfuehrenClick()
{
    if (laeuft())
        return;
    const TTipp t = tipp(Spielfeld->Kartensatz, Spielfeld->Modell.lagen(), festgehalten());
    tippZaehlen(t);
    if (t.Ergebnis != TTipp::Setzen) {
        hinweisMelden(tippText(t), 0, Tippfarbe);
        return;
    }
    laStatus->setText(tippText(t));
    const TSpielstand vorher = spielstand();
    if (t.Von != t.Platz)
        Spielfeld->tauschen(t.Von, t.Platz);
    for (int32_t i = 0; i < t.Vierteldrehungen; ++i)
        Spielfeld->drehen(t.Platz);
    Spielfeld->setAuswahl(t.Platz);
    Spielfeld->drawfield();
    zugMerken(vorher, TZugart::Hand);
    browserZeigen();
}

// Not under a run nor in the middle of a gesture, which each end in a step
// of their own, nor inside another undo or redo.
void TOplin::miRueckgaengigClick()
{
    if (!laeuft() && !HandOffen && !StandSetzen)
        Spielzuege.undo();
}

void TOplin::miWiederherstellenClick()
{
    if (!laeuft() && !HandOffen && !StandSetzen)
        Spielzuege.redo();
}

// The cards that do not lie as in the hint's solution, framed until the next move.
void TOplin::miPruefenClick()
{
    if (laeuft())
        return;
    const TTipp t = tipp(Spielfeld->Kartensatz, Spielfeld->Modell.lagen(), festgehalten());
    const QString text = pruefText(t);
    logge(text);
    hinweisMelden(text, t.Falsch, Prueffarbe);
    ansagen(text);
}

void TOplin::miPlatzVorlesenClick()
{
    const int32_t pos = Spielfeld->getAuswahl();
    vorlesen(pos >= 0 && pos <= 8 ? Spielfeld->platzName(pos) : tr("Kein Platz ist gewählt."));
}

void TOplin::miFeldVorlesenClick() { vorlesen(feldText(Spielfeld->Modell.stand(), Spielfeld->FestePlaetze)); }

void TOplin::miBeruehrungenVorlesenClick() { vorlesen(beruehrungenText(Spielfeld->Modell.stand())); }

void TOplin::vorlesen(const QString& text)
{
    laStatus->setText(text);
    ansagen(text);
}

void TOplin::spielNeuBeginnen()
{
    Spielzuege.clear();
    Spielfeld->FestePlaetze = 0;
    Spielfeld->hinweisBeenden();
    Zugzahl = 0;
    ZaehlenSeit = Uhr::jetzt();
    Spielnummer = ++Spiele;
}
