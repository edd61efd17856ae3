// The 3 x 3 playing field: the model side (cards by position, neighbours,
// fit counts, turning, swapping, shuffling) and, in view/, its drawing into
// a 500 x 500 picture and its mouse handling.
#pragma once

#include "mKarte.h"
#include "mZellbild.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;

struct TPartner {
    int32_t Seite;    // side of this position that touches the neighbour
    int32_t Nachbar;  // the neighbour's position
};
using TPartnerarray = std::vector<TPartner>;

// Cell of a point of the picture: truncating division, not clamped, so
// points beyond the grid give numbers outside 0..8 or wrap into the next row.
constexpr int32_t positionVon(int32_t x, int32_t y) { return (y / 166) * 3 + (x / 166); }

class TSpielfeld : public QWidget {
    Q_OBJECT
public:
    static constexpr int Zellgroesse = 166;
    static constexpr int Bildgroesse = 500;

    TSpielfeld(QWidget* owner, QLabel* tablepointsLabel, QListWidget* log);
    ~TSpielfeld() override;

    // --- UI state: selection and display flags
    int32_t Auswahl = 0;  // may lie outside 0..8 (no cell selected)
    bool ZeigeNummer = true;
    bool ZeigePasszahl = true;
    bool ZeigeSeiten = true;
    bool Aktualisieren = false;  // live display: draw a card after each turn

    // --- borrowed: the main window's log list and field-total label
    QPointer<QListWidget> Log;
    int LogBreite = 0;  // the widest log line so far, in pixels
    QPointer<QLabel> TablepointsLabel;

    // --- model data: cards by position and the cache of neighbour lists
    std::array<std::unique_ptr<TKarte>, 9> Karten;
    std::array<TPartnerarray, 9> Partner;
    // The set new cards take their edges from.
    TKartensatz Kartensatz = TKartensatz::standard();

    // Only stores the set: the cards lying on the field keep their edges
    // until they are replaced (reset() makes all of them anew).
    void setKartensatz(const TKartensatz& satz) { Kartensatz = satz; }

    void reset();
    TKarte* getKarte(int32_t pos) const { return Karten[pos].get(); }
    void setKarte(int32_t pos, int32_t nummer);
    int32_t getAuswahl() const { return Auswahl; }
    void setAuswahl(int32_t pos) { Auswahl = pos; }
    void setZeigeNummer(bool b) { ZeigeNummer = b; }
    void setZeigePasszahl(bool b) { ZeigePasszahl = b; }
    void setZeigeSeiten(bool b) { ZeigeSeiten = b; }
    void setAktualisieren(bool b) { Aktualisieren = b; }

    // Inline: every fit count asks for it.
    const TPartnerarray& getPartner(int32_t pos)
    {
        const TPartnerarray& liste = Partner[pos];
        return liste.front().Seite != -1 ? liste : neuePartner(pos);
    }
    void refreshPasszahl(int32_t pos);
    int32_t tablepoints();
    void drehen(int32_t pos);
    void orientieren(int32_t pos, int32_t a);
    void tauschen(int32_t a, int32_t b);
    void mischen();

    // Appends one line to the log.
    void logge(const QString& zeile);

    // --- drawing and mouse handling (view/)
    void drawkarte(int32_t pos);
    void drawfield();
    // A watched search's step: every cell that no longer shows its card as
    // it lies now is drawn again, the cards at the positions given (bit p
    // for position p) with a frame, and the label shows the stored total.
    // Lets no message in.
    void zeigeSchritt(uint32_t geaendert);
    // The black frame round the whole picture, drawn once at start-up.
    void rahmenZeichnen();
    void SpielfeldMouseDown(int32_t x, int32_t y);
    void SpielfeldMouseUp(int32_t x, int32_t y);

    const QImage& bild() const { return Bild; }

signals:
    // A press or release of the mouse on the field was handled: it may have turned or swapped cards.
    void vonHandBewegt();

public:
    // Replaced cards kept alive for calls suspended beneath a nested handler.
    std::size_t abgelegteKarten() const { return Abgelegt.size(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Puts a new card at pos. The old one may still be in use by an outer
    // call while a nested handler runs (see nachrichtenVerarbeiten), so it is
    // only reused or freed once no message processing is under way.
    void ersetzeKarte(int32_t pos, int32_t nummer);
    // Keeps a card nobody holds any more for reuse, or frees it.
    void zuruecklegen(std::unique_ptr<TKarte> karte);
    // Builds the neighbour list of pos into its cache entry.
    const TPartnerarray& neuePartner(int32_t pos);
    // What the cell of pos shows of its card, as the flags say now.
    TZellbild zellbild(int32_t pos) const;
    void zelleZeichnen(int32_t pos, const TZellbild& zelle);

    std::vector<std::unique_ptr<TKarte>> Abgelegt;  // replaced, possibly still held
    std::vector<std::unique_ptr<TKarte>> Vorrat;    // replaced, free for reuse
    int32_t AngezeigteSumme = -1;                   // what the label shows now
    QImage Bild;
    std::array<TZellbild, 9> Gezeigt;               // what each cell of the picture shows now
};
