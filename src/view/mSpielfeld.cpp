// The playing field as the window shows it: the greeting, the log and the
// label, drawing the cells into the field's picture, and turning mouse
// presses and releases into selecting, turning, swapping.
#include "mSpielfeld.h"

#include "mNachrichten.h"
#include "mZellbild.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TSpielfeld::TSpielfeld(QWidget* owner, QLabel* tablepointsLabel, QListWidget* log)
    : QWidget(owner), Log(log), TablepointsLabel(tablepointsLabel),
      Bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32)
{
    logge(QStringLiteral("Herzlich Willkommen"));
    logge(QStringLiteral("zum Oplin Game Solver V1.0"));
    setGeometry(5, 32, Bildgroesse, Bildgroesse);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Bild.fill(Qt::white);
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
    return ::zellbild(Modell.kartenstand(pos), pos == Auswahl, {ZeigeNummer, ZeigePasszahl, ZeigeSeiten});
}

void TSpielfeld::zelleZeichnen(int32_t pos, const TZellbild& zelle)
{
    const QPoint o((pos % 3) * Zellgroesse, (pos / 3) * Zellgroesse);
    ::zelleZeichnen(Bild, o, zelle);
    Gezeigt[pos] = zelle;
    // The 3-pixel outline reaches one pixel beyond the cell on every side.
    update(QRect(o - QPoint(1, 1), QSize(Zellgroesse + 3, Zellgroesse + 3)));
}

void TSpielfeld::zeigeSchritt(uint32_t geaendert)
{
    for (int32_t pos = 0; pos < 9; ++pos) {
        TZellbild zelle = zellbild(pos);
        zelle.Markiert = geaendert >> pos & 1;
        if (zelle != Gezeigt[pos])
            zelleZeichnen(pos, zelle);
    }
    tablepoints();
}

void TSpielfeld::drawfield()
{
    for (int32_t pos = 0; pos < 9; ++pos) {
        refreshPasszahl(pos);
        drawkarte(pos);
    }
    tablepoints();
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
    if (p == Auswahl && p >= 0 && p <= 8)
        drehen(p);
    Auswahl = p;
    drawfield();
}

void TSpielfeld::SpielfeldMouseUp(int32_t x, int32_t y)
{
    const int32_t p = positionVon(x, y);
    if (p != Auswahl)
        tauschen(Auswahl, p);
    Auswahl = p;
    drawfield();
}

// Qt keeps the pointer grabbed after a press, so the release arrives here
// wherever it happens, in this widget's coordinates.
void TSpielfeld::mousePressEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    SpielfeldMouseDown(punkt.x(), punkt.y());
    emit vonHandBewegt();
}

void TSpielfeld::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    SpielfeldMouseUp(punkt.x(), punkt.y());
    emit vonHandBewegt();
}
