// The playing field's model side: cards by position, neighbours, fit counts
// and the operations that turn, orient, swap and shuffle cards.
#include "mSpielfeld.h"

#include "mNachrichten.h"
#include "mZufallsschritt.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>

TSpielfeld::TSpielfeld(QWidget* owner, QLabel* tablepointsLabel, QListWidget* log)
    : QWidget(owner), Log(log), TablepointsLabel(tablepointsLabel),
      Bild(Bildgroesse, Bildgroesse, QImage::Format_RGB32)
{
    logge(QStringLiteral("Herzlich Willkommen"));
    logge(QStringLiteral("zum Oplin Game Solver V1.0"));
    // Placeholder: not computed yet.
    for (TPartnerarray& p : Partner)
        p.assign(3, TPartner{-1, -1});
    setGeometry(5, 32, Bildgroesse, Bildgroesse);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Bild.fill(Qt::white);
    reset();
    drawfield();
}

TSpielfeld::~TSpielfeld() = default;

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

void TSpielfeld::ersetzeKarte(int32_t pos, int32_t nummer)
{
    if (nachrichtenTiefe() == 0)
        while (!Abgelegt.empty()) {
            zuruecklegen(std::move(Abgelegt.back()));
            Abgelegt.pop_back();
        }
    std::unique_ptr<TKarte> alt = std::move(Karten[pos]);
    if (Vorrat.empty()) {
        Karten[pos] = std::make_unique<TKarte>(nummer, Kartensatz);
    } else {
        Karten[pos] = std::move(Vorrat.back());
        Vorrat.pop_back();
        Karten[pos]->neu(nummer, Kartensatz);
    }
    Karten[pos]->Ebene = nachrichtenEbene();
    if (!alt)
        return;
    // A card made in the message processing that is running now cannot be
    // held by a call suspended beneath it, so it may be reused at once; that
    // keeps a search started from a nested handler from piling up old cards.
    if (nachrichtenTiefe() > 0 && alt->Ebene != nachrichtenEbene())
        Abgelegt.push_back(std::move(alt));
    else
        zuruecklegen(std::move(alt));
}

void TSpielfeld::zuruecklegen(std::unique_ptr<TKarte> karte)
{
    // The brute force replaces nine cards per arrangement; nine spare ones
    // are enough for it to allocate none.
    if (Vorrat.size() < 9)
        Vorrat.push_back(std::move(karte));
}

void TSpielfeld::reset()
{
    for (int32_t pos = 0; pos < 9; ++pos)
        ersetzeKarte(pos, pos);
    for (int32_t pos = 0; pos < 9; ++pos)
        refreshPasszahl(pos);
}

void TSpielfeld::setKarte(int32_t pos, int32_t nummer) { ersetzeKarte(pos, nummer); }

const TPartnerarray& TSpielfeld::neuePartner(int32_t pos)
{
    TPartnerarray& liste = Partner[pos];
    liste.clear();
    if (pos % 3 != 0) liste.push_back({0, pos - 1});
    if (pos >= 3)     liste.push_back({1, pos - 3});
    if (pos % 3 != 2) liste.push_back({2, pos + 1});
    if (pos <= 5)     liste.push_back({3, pos + 3});
    return liste;
}

void TSpielfeld::refreshPasszahl(int32_t pos)
{
    TKarte& karte = *Karten[pos];
    for (TKante* k : karte.Kanten)
        k->Passt = true;
    int32_t zahl = 4;
    for (const TPartner& p : getPartner(pos)) {
        TKante* hier = karte.Kanten[p.Seite];
        const TKante* dort = Karten[p.Nachbar]->Kanten[(p.Seite + 2) & 3];
        if (hier->Figur != dort->Figur || hier->Haelfte == dort->Haelfte) {
            hier->Passt = false;
            --zahl;
        }
    }
    karte.Passzahl = zahl;
}

int32_t TSpielfeld::tablepoints()
{
    int32_t summe = 0;
    for (const auto& karte : Karten)
        summe += karte->Passzahl;
    // The searches call this millions of times: an unchanged sum writes
    // nothing, a changed one takes a ready-made text (nine counts of 0..4).
    if (summe != AngezeigteSumme && TablepointsLabel) {
        static const auto Texte = [] {
            std::array<QString, 37> t;
            for (int i = 0; i < 37; ++i)
                t[i] = QString::number(i);
            return t;
        }();
        TablepointsLabel->setText(summe >= 0 && summe <= 36 ? Texte[summe] : QString::number(summe));
        AngezeigteSumme = summe;
    }
    return summe;
}

void TSpielfeld::drehen(int32_t pos)
{
    TKarte& karte = *Karten[pos];
    TKante* unten = karte.Kanten[3];
    karte.Kanten[3] = karte.Kanten[2];
    karte.Kanten[2] = karte.Kanten[1];
    karte.Kanten[1] = karte.Kanten[0];
    karte.Kanten[0] = unten;
    karte.Drehung = (karte.Drehung + 1) % 4;
    refreshPasszahl(pos);
    if (Aktualisieren)
        drawkarte(pos);
}

void TSpielfeld::orientieren(int32_t pos, int32_t a)
{
    Karten[pos]->ausrichten(a);
    refreshPasszahl(pos);
    if (Aktualisieren)
        drawkarte(pos);
}

void TSpielfeld::tauschen(int32_t a, int32_t b)
{
    if (a < 0 || a > 8 || b < 0 || b > 8) {
        logge(QStringLiteral("Illegaler Aufruf der tauschen-Funktion. karte1: %1 karte2: %2").arg(a).arg(b));
        return;
    }
    if (a == b)
        logge(QStringLiteral("Das Tauschen mit sich selber ist nicht nötig."));
    else
        std::swap(Karten[a], Karten[b]);
    refreshPasszahl(a);
    refreshPasszahl(b);
}

void TSpielfeld::mischen()
{
    for (int n = 0; n < 9; ++n)
        zufallsschritt(*this);
}
