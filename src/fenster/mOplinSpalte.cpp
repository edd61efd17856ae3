// The handlers of the column of controls: the algorithm choice, the target
// slider, the log panel and the reset and shuffle pictures.
#include "mOplin.h"

#include "mFarbe.h"
#include "mLogbild.h"

#include <QScreen>

void TOplin::cbAlgorithmusChange()
{
    edGeschaetzte->clear();
    Geschaetzt.reset();
    edZeit->clear();
    struct Sichtbar {
        bool schaetzen, ziel, drehalgorithmus;
    };
    static constexpr Sichtbar Tabelle[5] = {
        {true, false, false}, {false, false, false}, {false, true, true}, {true, true, false}, {false, false, false},
    };
    const int i = cbAlgorithmus->currentIndex();
    browserZeigen();
    erklaerungSetzen();
    if (i < 0 || i > 4)
        return;
    const Sichtbar& s = Tabelle[i];
    edGeschaetzte->setVisible(s.schaetzen);
    btZeitschaetzen->setVisible(s.schaetzen);
    laEinheit1->setVisible(s.schaetzen);
    laMintbp->setVisible(s.ziel);
    tbGenauigkeit->setVisible(s.ziel);
    rgDrehalgorithmus->setVisible(s.drehalgorithmus);
}

void TOplin::zielAnzeigeWieBeimStart()
{
    zielTextSetzen();
    QPalette mintbp = laMintbp->palette();
    mintbp.setColor(QPalette::Window, bgrFarbe(0x808080));  // clGray
    mintbp.setColor(QPalette::WindowText, bgrFarbe(0x035CD6));
    laMintbp->setPalette(mintbp);
}

void TOplin::tbGenauigkeitChange()
{
    const int p = tbGenauigkeit->value();
    zielTextSetzen();
    QPalette palette = laMintbp->palette();
    palette.setColor(QPalette::WindowText, bgrFarbe(20000 + 15 * p));  // redder as the target rises
    laMintbp->setPalette(palette);
}

void TOplin::imPfeilClick()
{
    const bool ausgeklappt = Client->width() > BreiteEingeklappt;
    Client->setFixedWidth(ausgeklappt ? BreiteEingeklappt : BreiteAusgeklappt);
    aufDemBildschirmHalten();
    const QString datei = ausgeklappt ? QStringLiteral("LogOut.bmp") : QStringLiteral("LogIn.bmp");
    const QStringList orte = logBildOrte();
    if (const QIcon neu = sucheLogBild(datei, orte); !neu.isNull()) {
        imPfeil->setBild(neu);
        return;
    }
    // The picture stays; the user learns which file is missing and where it was looked for.
    melden(tr("Das Bild „%1“ konnte nicht geladen werden (gesucht in „%2“).")
               .arg(datei, orte.join(tr("“, „"))));
}

QMargins TOplin::rahmenJetzt() const
{
    const QRect rahmen = frameGeometry(), innen = geometry();
    return {innen.left() - rahmen.left(), innen.top() - rahmen.top(), rahmen.right() - innen.right(),
            rahmen.bottom() - innen.bottom()};
}

void TOplin::anBildschirmAnpassen()
{
    QScreen* bildschirm = screen();
    if (!bildschirm)
        return;
    connect(bildschirm, &QScreen::availableGeometryChanged, this, &TOplin::aufDemBildschirmHalten, Qt::UniqueConnection);
    layout()->activate();
    Rahmen = rahmenJetzt();
    // Beside the client area's view the window takes its frame, the menu bar and the status bar.
    Rollbereich->setRaum(bildschirm->availableGeometry().size() - (frameGeometry().size() - Rollbereich->size()));
    layout()->activate();  // the new size now, not only at the next layout pass
}

void TOplin::aufDemBildschirmHalten()
{
    anBildschirmAnpassen();
    insFreieRuecken(*this);
}

void TOplin::platzieren()
{
    anBildschirmAnpassen();
    const QScreen* bildschirm = screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const bool ganz = Rollbereich->size() == Client->size();
    move(ganz ? frei.center() - rect().center() : frei.topLeft());
}

// Reset and shuffle rearrange the whole field: they release the pinned cards
// and begin counting the hand moves anew.
void TOplin::imResetClick()
{
    const TSpielstand vorher = spielstand();
    festePlaetzeSetzen(0, true);
    Spielfeld->reset();
    Spielfeld->drawfield();
    zugMerken(vorher, TZugart::Neubeginn);
    browserZeigen();
}

void TOplin::imRandomizeClick()
{
    const TSpielstand vorher = spielstand();
    festePlaetzeSetzen(0, true);
    Spielfeld->mischen();
    Spielfeld->drawfield();
    zugMerken(vorher, TZugart::Neubeginn);
    browserZeigen();
}
