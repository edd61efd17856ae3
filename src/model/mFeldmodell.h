// The playing field's model: the cards by position, their neighbours, fit
// counts and the field total, turning, orienting, swapping and shuffling,
// the card set new cards take their edges from, and the selection. It knows
// no widget, no label and no log, so any thread can hold one: what a view
// shows of it, it hears through TAnzeige.
#pragma once

#include "mKarte.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TZufall;

struct TPartner {
    int32_t Seite;    // side of this position that touches the neighbour
    int32_t Nachbar;  // the neighbour's position
};
using TPartnerarray = std::vector<TPartner>;

// A card as it lies at one moment, as plain data that can go from one
// thread to another: enough to draw it again.
struct TKartenstand {
    int32_t Nummer;
    int32_t Drehung;
    int32_t Passzahl;                    // the stored count
    std::array<TKantenbild, 4> Kanten;   // as they lie on sides 0..3
    std::array<bool, 4> Passt;           // the fits flags
    bool operator==(const TKartenstand&) const = default;
};
using TFeldstand = std::array<TKartenstand, 9>;

class TFeldmodell {
public:
    // What the field tells the one who shows it.
    class TAnzeige {
    public:
        virtual ~TAnzeige() = default;
        // drehen or orientieren moved the card at pos while Aktualisieren is set.
        virtual void karteBewegt(int32_t pos) = 0;
        // tablepoints added up this total.
        virtual void summeGezeigt(int32_t summe) = 0;
        // A line for the log (tauschen's refusals).
        virtual void logge(const QString& zeile) = 0;
    };

    TFeldmodell();
    TFeldmodell(const TFeldmodell&) = delete;  // cards are never copied
    TFeldmodell& operator=(const TFeldmodell&) = delete;
    ~TFeldmodell();

    // --- model data: cards by position and the cache of neighbour lists
    std::array<std::unique_ptr<TKarte>, 9> Karten;
    std::array<TPartnerarray, 9> Partner;
    // The set new cards take their edges from.
    TKartensatz Kartensatz = TKartensatz::standard();
    int32_t Auswahl = 0;  // the selected position; may lie outside 0..8 (no cell selected)
    // Report every turn and orientation to the display as it happens (the
    // live display): something may then come in between two moves.
    bool Aktualisieren = false;
    TAnzeige* Anzeige = nullptr;  // borrowed; none for a field nobody shows

    // Only stores the set: the cards lying on the field keep their edges
    // until they are replaced (reset() makes all of them anew).
    void setKartensatz(const TKartensatz& satz) { Kartensatz = satz; }

    void reset();
    TKarte* getKarte(int32_t pos) const { return Karten[pos].get(); }
    TKartenstand kartenstand(int32_t pos) const;
    TFeldstand stand() const;
    void setKarte(int32_t pos, int32_t nummer);
    // Lays the cards of feld anew in their orientations, every count exact.
    void legen(const TLoesung& feld);
    // The cards and orientations as they lie.
    TLoesung lagen() const;
    int32_t getAuswahl() const { return Auswahl; }
    void setAuswahl(int32_t pos) { Auswahl = pos; }
    void setAktualisieren(bool b) { Aktualisieren = b; }

    // Inline: every fit count asks for it.
    const TPartnerarray& getPartner(int32_t pos)
    {
        const TPartnerarray& liste = Partner[pos];
        return liste.front().Seite != -1 ? liste : neuePartner(pos);
    }
    void refreshPasszahl(int32_t pos);
    // All nine counts recomputed in position order, as a full redraw does,
    // and the total then: always the exact total.
    int32_t exakteSumme();
    int32_t tablepoints();
    void drehen(int32_t pos);
    void orientieren(int32_t pos, int32_t a);
    void tauschen(int32_t a, int32_t b);
    // Nine random steps, drawn from the program-wide generator.
    void mischen();

    // Replaced cards kept alive for calls suspended beneath a nested handler.
    std::size_t abgelegteKarten() const { return Abgelegt.size(); }

private:
    // Puts a new card at pos. The old one may still be in use by an outer
    // call while a nested handler runs (see nachrichtenVerarbeiten), so it is
    // only reused or freed once no message processing is under way.
    void ersetzeKarte(int32_t pos, int32_t nummer);
    // Keeps a card nobody holds any more for reuse, or frees it.
    void zuruecklegen(std::unique_ptr<TKarte> karte);
    // Builds the neighbour list of pos into its cache entry.
    const TPartnerarray& neuePartner(int32_t pos);

    std::vector<std::unique_ptr<TKarte>> Abgelegt;  // replaced, possibly still held
    std::vector<std::unique_ptr<TKarte>> Vorrat;    // replaced, free for reuse
};
