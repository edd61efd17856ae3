// The playing field's model: cards by position, neighbours, fit counts and
// the operations that turn, orient, swap and shuffle cards.
#include "mFeldmodell.h"

#include "mNachrichten.h"
#include "mZufallsschritt.h"

#include <QCoreApplication>

namespace {

// The texts of this file, in the context Feldmodell of the translations.
struct TText {
    Q_DECLARE_TR_FUNCTIONS(Feldmodell)
};

}  // namespace

TFeldmodell::TFeldmodell()
{
    // Placeholder: not computed yet.
    for (TPartnerarray& p : Partner)
        p.assign(3, TPartner{-1, -1});
    reset();
}

TFeldmodell::~TFeldmodell() = default;

void TFeldmodell::ersetzeKarte(int32_t pos, int32_t nummer)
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

void TFeldmodell::zuruecklegen(std::unique_ptr<TKarte> karte)
{
    // The brute force replaces nine cards per arrangement; nine spare ones
    // are enough for it to allocate none.
    if (Vorrat.size() < 9)
        Vorrat.push_back(std::move(karte));
}

void TFeldmodell::reset()
{
    for (int32_t pos = 0; pos < 9; ++pos)
        ersetzeKarte(pos, pos);
    for (int32_t pos = 0; pos < 9; ++pos)
        refreshPasszahl(pos);
}

void TFeldmodell::setKarte(int32_t pos, int32_t nummer) { ersetzeKarte(pos, nummer); }

void TFeldmodell::legen(const TLoesung& feld)
{
    for (int32_t p = 0; p < 9; ++p)
        setKarte(p, feld[p].Karte);
    for (int32_t p = 0; p < 9; ++p)
        orientieren(p, feld[p].Drehung);
    for (int32_t p = 0; p < 9; ++p)
        refreshPasszahl(p);
}

TLoesung TFeldmodell::lagen() const
{
    TLoesung l;
    for (int32_t p = 0; p < 9; ++p)
        l[p] = {Karten[p]->Nummer, Karten[p]->Drehung};
    return l;
}

TKartenstand TFeldmodell::kartenstand(int32_t pos) const
{
    const TKarte& karte = *Karten[pos];
    TKartenstand k{karte.Nummer, karte.Drehung, karte.Passzahl, {}, {}};
    for (int s = 0; s < 4; ++s) {
        k.Kanten[s] = {karte.Kanten[s]->Figur, karte.Kanten[s]->Haelfte};
        k.Passt[s] = karte.Kanten[s]->Passt;
    }
    return k;
}

TFeldstand TFeldmodell::stand() const
{
    TFeldstand f;
    for (int32_t pos = 0; pos < 9; ++pos)
        f[pos] = kartenstand(pos);
    return f;
}

const TPartnerarray& TFeldmodell::neuePartner(int32_t pos)
{
    TPartnerarray& liste = Partner[pos];
    liste.clear();
    if (pos % 3 != 0) liste.push_back({0, pos - 1});
    if (pos >= 3)     liste.push_back({1, pos - 3});
    if (pos % 3 != 2) liste.push_back({2, pos + 1});
    if (pos <= 5)     liste.push_back({3, pos + 3});
    return liste;
}

void TFeldmodell::refreshPasszahl(int32_t pos)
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

int32_t TFeldmodell::exakteSumme()
{
    for (int32_t pos = 0; pos < 9; ++pos)
        refreshPasszahl(pos);
    return tablepoints();
}

int32_t TFeldmodell::tablepoints()
{
    int32_t summe = 0;
    for (const auto& karte : Karten)
        summe += karte->Passzahl;
    if (Anzeige)
        Anzeige->summeGezeigt(summe);
    return summe;
}

void TFeldmodell::drehen(int32_t pos)
{
    TKarte& karte = *Karten[pos];
    TKante* unten = karte.Kanten[3];
    karte.Kanten[3] = karte.Kanten[2];
    karte.Kanten[2] = karte.Kanten[1];
    karte.Kanten[1] = karte.Kanten[0];
    karte.Kanten[0] = unten;
    karte.Drehung = (karte.Drehung + 1) % 4;
    refreshPasszahl(pos);
    if (Aktualisieren && Anzeige)
        Anzeige->karteBewegt(pos);
}

void TFeldmodell::orientieren(int32_t pos, int32_t a)
{
    Karten[pos]->ausrichten(a);
    refreshPasszahl(pos);
    if (Aktualisieren && Anzeige)
        Anzeige->karteBewegt(pos);
}

void TFeldmodell::tauschen(int32_t a, int32_t b)
{
    if (a < 0 || a > 8 || b < 0 || b > 8) {
        if (Anzeige)
            Anzeige->logge(TText::tr("Illegaler Aufruf der tauschen-Funktion. karte1: %1 karte2: %2").arg(a).arg(b));
        return;
    }
    if (a == b) {
        if (Anzeige)
            Anzeige->logge(TText::tr("Das Tauschen mit sich selber ist nicht nötig."));
    } else {
        std::swap(Karten[a], Karten[b]);
    }
    refreshPasszahl(a);
    refreshPasszahl(b);
}

void TFeldmodell::mischen()
{
    for (int n = 0; n < 9; ++n)
        zufallsschritt(*this);
}
