// The playing field as the window shows it: the greeting, the log and the
// label, drawing the cells into the field's picture, and turning mouse
// presses and releases and keys into selecting, turning, swapping.
#include "mSpielfeld.h"

#include "mFarbe.h"
#include "mNachrichten.h"
#include "mSpielfeldZugang.h"
#include "mVorlesen.h"
#include "mZellbild.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

TSpielfeld::TSpielfeld(QWidget* owner, QLabel* tablepointsLabel, QListWidget* log)
    : QWidget(owner), Log(log), TablepointsLabel(tablepointsLabel),
      Bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32)
{
    logge(tr("Herzlich Willkommen"));
    logge(tr("zum Oplin Game Solver V1.0"));
    setGeometry(5, 32, Bildgroesse, Bildgroesse);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keys reach the field by a click on it or by Tab, after the other controls.
    setFocusPolicy(Qt::StrongFocus);
    spielfeldZugangAnmelden();
    Bild.fill(Qt::white);
    // The message over the picture: small, near its bottom, letting the mouse through to the cards.
    Meldung = new QLabel(this);
    Meldung->setTextFormat(Qt::PlainText);
    Meldung->setAttribute(Qt::WA_TransparentForMouseEvents);
    Meldung->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 224); color: black; "
                                          "border: 1px solid #404040; border-radius: 4px; padding: 3px 8px;"));
    Meldung->hide();
    Modell.Anzeige = this;
    reset();
    drawfield();
}

TSpielfeld::~TSpielfeld() { Modell.Anzeige = nullptr; }

void TSpielfeld::logge(const QString& zeile)
{
    if (!Log)
        return;
    // The whole line as the tool tip. The log's items share one size, which
    // the view takes from the last line: it carries the widest line's width,
    // so that a long line is not cut and the log scrolls sideways to it.
    auto* eintrag = new QListWidgetItem(zeile);
    eintrag->setToolTip(zeile);
    Log->addItem(eintrag);
    const QSize groesse = Log->sizeHintForIndex(Log->indexFromItem(eintrag));
    LogBreite = std::max(LogBreite, groesse.width());
    eintrag->setSizeHint(QSize(LogBreite, groesse.height()));
    Log->scrollToBottom();
}

void TSpielfeld::summeGezeigt(int32_t summe)
{
    // The searches add up the total millions of times: an unchanged sum
    // writes nothing, a changed one takes a ready-made text (nine counts of 0..4).
    if (summe == AngezeigteSumme || !TablepointsLabel)
        return;
    static const auto Texte = [] {
        std::array<QString, 37> t;
        for (int i = 0; i < 37; ++i)
            t[i] = QString::number(i);
        return t;
    }();
    TablepointsLabel->setText(summe >= 0 && summe <= 36 ? Texte[summe] : QString::number(summe));
    AngezeigteSumme = summe;
}

void TSpielfeld::drawkarte(int32_t pos)
{
    // Every card drawing lets waiting input through, also in the middle of a search.
    nachrichtenVerarbeiten();
    zelleZeichnen(pos, zellbild(pos));
}

TZellbild TSpielfeld::zellbild(int32_t pos) const
{
    TZellbild zelle = ::zellbild(Modell.kartenstand(pos), pos == Auswahl, ansicht());
    zelle.Rahmen = Tippmarken >> pos & 1 ? Hinweisfarbe : 0;
    zelle.Festgehalten = istFest(pos);
    return zelle;
}

void TSpielfeld::zelleZeichnen(int32_t pos, const TZellbild& zelle)
{
    const QPoint o((pos % 3) * Zellgroesse, (pos / 3) * Zellgroesse);
    ::zelleZeichnen(Bild, o, zelle);
    Gezeigt[pos] = zelle;
    // The 3-pixel outline reaches one pixel beyond the cell on every side.
    update(QRect(o - QPoint(1, 1), QSize(Zellgroesse + 3, Zellgroesse + 3)));
}

void TSpielfeld::zellenAuffrischen(uint32_t markiert)
{
    for (int32_t pos = 0; pos < 9; ++pos) {
        TZellbild zelle = zellbild(pos);
        if (markiert >> pos & 1)
            zelle.Rahmen = Markierungsfarbe;
        if (zelle != Gezeigt[pos])
            zelleZeichnen(pos, zelle);
    }
    zugangMelden(*this);
}

void TSpielfeld::zeigeSchritt(uint32_t geaendert)
{
    zellenAuffrischen(geaendert);
    tablepoints();
}

void TSpielfeld::zellenZeigen(const std::array<TZellbild, 9>& zellen, const QString& summe)
{
    for (int32_t pos = 0; pos < 9; ++pos)
        if (zellen[pos] != Gezeigt[pos])
            zelleZeichnen(pos, zellen[pos]);
    if (TablepointsLabel) {
        TablepointsLabel->setText(summe);
        AngezeigteSumme = -1;  // the next total the model adds up is written again
    }
}

void TSpielfeld::setFestePlaetze(uint32_t plaetze)
{
    FestePlaetze = plaetze;
    zellenAuffrischen(0);
}

void TSpielfeld::hinweisZeigen(uint32_t plaetze, uint32_t farbe, const QString& meldung)
{
    HinweisGilt = true;
    Tippmarken = plaetze;
    Hinweisfarbe = farbe;
    Tippfeld = Modell.lagen();
    Tippsatz = Kartensatz;
    Meldung->setText(meldung);
    Meldung->adjustSize();
    Meldung->move((Bildgroesse - Meldung->width()) / 2, Bildgroesse - Meldung->height() - 12);
    Meldung->setVisible(!meldung.isEmpty());
    zellenAuffrischen(0);
}

void TSpielfeld::hinweisVergessen()
{
    Tippmarken = 0;
    Meldung->hide();
    Meldung->clear();
    if (std::exchange(HinweisGilt, false))
        emit hinweisVorbei();
}

void TSpielfeld::hinweisBeenden()
{
    const bool gerahmt = Tippmarken != 0;
    hinweisVergessen();
    if (gerahmt)
        zellenAuffrischen(0);
}

QString TSpielfeld::meldung() const { return Meldung->isVisible() ? Meldung->text() : QString(); }

void TSpielfeld::drawfield()
{
    // A hint and its frames stay until the cards move.
    if (HinweisGilt && (Modell.lagen() != Tippfeld || Kartensatz != Tippsatz))
        hinweisVergessen();
    for (int32_t pos = 0; pos < 9; ++pos) {
        refreshPasszahl(pos);
        drawkarte(pos);
    }
    tablepoints();
    zugangMelden(*this);
}

QString TSpielfeld::platzName(int32_t pos) const
{
    return platzText(Modell.stand(), pos, istFest(pos), Tippmarken >> pos & 1);
}

QString TSpielfeld::platzBeschreibung(int32_t pos) const
{
    return ::platzBeschreibung(Modell.stand(), pos, istFest(pos), Tippmarken >> pos & 1, pos == Auswahl);
}

void TSpielfeld::ansagen(const QString& text)
{
    if (accessibleDescription() == text)
        beschreibungMelden(*this);
    else
        setAccessibleDescription(text);
}

void TSpielfeld::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    fokusMelden(*this);
}

void TSpielfeld::rahmenZeichnen()
{
    feldrahmenZeichnen(Bild);
    update();
}

void TSpielfeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Bild);
}

void TSpielfeld::SpielfeldMouseDown(int32_t x, int32_t y)
{
    const int32_t p = positionVon(x, y);
    Druckdrehung = {};
    if (p == Auswahl && p >= 0 && p <= 8 && !istFest(p)) {
        drehen(p);
        Druckdrehung = {p, {Karten[p]->getNummer(), Karten[p]->getDrehung()}};
    }
    Auswahl = p;
    drawfield();
}

void TSpielfeld::SpielfeldMouseUp(int32_t x, int32_t y)
{
    const int32_t p = positionVon(x, y);
    const TDruckdrehung gedreht = std::exchange(Druckdrehung, {});
    if (p != Auswahl && !istFest(Auswahl) && !istFest(p)) {
        tauschen(Auswahl, p);
    } else if (p != Auswahl && istFest(p) && gedreht.Pos == Auswahl && gedreht.Pos >= 0
               && TLage{Karten[gedreht.Pos]->getNummer(), Karten[gedreht.Pos]->getDrehung()} == gedreht.Lage) {
        // Dragged onto a pinned card, the gesture would move it: it does
        // nothing, so the turn its press made goes back, as three more.
        for (int32_t i = 0; i < 3; ++i)
            drehen(gedreht.Pos);
    }
    Auswahl = p;
    drawfield();
}

bool TSpielfeld::SpielfeldTaste(int taste, Qt::KeyboardModifiers tasten)
{
    struct Richtung {
        int taste, dx, dy;
    };
    static constexpr Richtung Richtungen[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    const Richtung* richtung = nullptr;
    for (const Richtung& r : Richtungen)
        if (r.taste == taste)
            richtung = &r;
    if ((!richtung && taste != Qt::Key_Space) || (tasten & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (Auswahl < 0 || Auswahl > 8) {
        Auswahl = 0;
    } else if (!richtung) {
        if (istFest(Auswahl))
            return true;
        drehen(Auswahl);
    } else {
        const int32_t x = Auswahl % 3 + richtung->dx, y = Auswahl / 3 + richtung->dy;
        if (x < 0 || x > 2 || y < 0 || y > 2)
            return true;  // at the border nothing happens
        const int32_t ziel = y * 3 + x;
        if (tasten & Qt::ShiftModifier) {
            if (istFest(Auswahl) || istFest(ziel))
                return true;
            tauschen(Auswahl, ziel);
        }
        Auswahl = ziel;
    }
    drawfield();
    return true;
}

// Qt keeps the pointer grabbed after a press, so the release arrives here
// wherever it happens, in this widget's coordinates. The right button opens
// the context menu instead.
void TSpielfeld::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        e->ignore();
        return;
    }
    Gedrueckt = true;
    emit handBeginnt();
    const QPoint punkt = e->position().toPoint();
    SpielfeldMouseDown(punkt.x(), punkt.y());
    emit vonHandBewegt();
    emit handFertig();
}

void TSpielfeld::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        e->ignore();
        return;
    }
    Gedrueckt = false;
    emit handBeginnt();
    const QPoint punkt = e->position().toPoint();
    SpielfeldMouseUp(punkt.x(), punkt.y());
    emit vonHandBewegt();
    emit handFertig();
}

void TSpielfeld::keyPressEvent(QKeyEvent* e)
{
    emit handBeginnt();
    const bool gehandelt = SpielfeldTaste(e->key(), e->modifiers());
    if (gehandelt)
        emit vonHandBewegt();
    emit handFertig();
    if (!gehandelt)
        QWidget::keyPressEvent(e);
}

// The card under the pointer, or the selected one when the menu key asks.
void TSpielfeld::contextMenuEvent(QContextMenuEvent* e)
{
    int32_t pos = Auswahl;
    if (e->reason() == QContextMenuEvent::Mouse) {
        const QPoint punkt = e->pos();
        pos = QRect(0, 0, 3 * Zellgroesse, 3 * Zellgroesse).contains(punkt) ? positionVon(punkt.x(), punkt.y()) : -1;
    }
    if (pos >= 0 && pos <= 8)
        emit kontextmenue(pos, e->globalPos());
}
