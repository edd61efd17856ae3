// The playing field as the window shows it: a 500 x 500 picture of the
// field's model, drawn cell by cell, and the mouse gestures and keys that
// select, turn and swap its cards, sparing the pinned ones. The model (mFeldmodell.h) holds the cards and their
// rules; the field keeps its operations under their names as thin calls,
// draws the cards the model reports moved and writes its total and its log
// lines.
#pragma once

#include "mFarbe.h"
#include "mFeldmodell.h"
#include "mZellbild.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QListWidget;

// Cell of a point of the picture: truncating division, not clamped, so
// points beyond the grid give numbers outside 0..8 or wrap into the next row.
constexpr int32_t positionVon(int32_t x, int32_t y) { return (y / Zellgroesse) * 3 + (x / Zellgroesse); }

class TSpielfeld : public QWidget, private TFeldmodell::TAnzeige {
    Q_OBJECT
public:
    TSpielfeld(QWidget* owner, QLabel* tablepointsLabel, QListWidget* log);
    ~TSpielfeld() override;

    // --- model data: cards by position, neighbours, the card set, the
    // selection and the live display, all held by the model
    TFeldmodell Modell;
    std::array<std::unique_ptr<TKarte>, 9>& Karten = Modell.Karten;
    std::array<TPartnerarray, 9>& Partner = Modell.Partner;
    TKartensatz& Kartensatz = Modell.Kartensatz;
    int32_t& Auswahl = Modell.Auswahl;  // may lie outside 0..8 (no cell selected)
    bool& Aktualisieren = Modell.Aktualisieren;  // live display: draw a card after each turn

    // --- UI state: display flags
    bool ZeigeNummer = true;
    bool ZeigePasszahl = true;
    bool ZeigeSeiten = true;
    bool ZeigeSymbole = false;     // "Figurensymbole"
    bool Farbfehlsichtig = false;  // "Farben für Farbfehlsichtige"

    // --- playing by hand: the positions whose cards are pinned (bit p for
    // position p). Neither the mouse nor the keys move a pinned card.
    uint32_t FestePlaetze = 0;

    // --- borrowed: the main window's log list and field-total label
    QPointer<QListWidget> Log;
    int LogBreite = 0;  // the widest log line so far, in pixels
    QPointer<QLabel> TablepointsLabel;

    // --- the model's operations
    void setKartensatz(const TKartensatz& satz) { Modell.setKartensatz(satz); }
    void reset() { Modell.reset(); }
    TKarte* getKarte(int32_t pos) const { return Modell.getKarte(pos); }
    void setKarte(int32_t pos, int32_t nummer) { Modell.setKarte(pos, nummer); }
    int32_t getAuswahl() const { return Modell.getAuswahl(); }
    void setAuswahl(int32_t pos) { Modell.setAuswahl(pos); }
    void setZeigeNummer(bool b) { ZeigeNummer = b; }
    void setZeigePasszahl(bool b) { ZeigePasszahl = b; }
    void setZeigeSeiten(bool b) { ZeigeSeiten = b; }
    void setZeigeSymbole(bool b) { ZeigeSymbole = b; }
    void setFarbfehlsichtig(bool b) { Farbfehlsichtig = b; }
    // The display flags together.
    TAnsicht ansicht() const { return {ZeigeNummer, ZeigePasszahl, ZeigeSeiten, ZeigeSymbole, Farbfehlsichtig}; }
    void setAktualisieren(bool b) { Modell.setAktualisieren(b); }
    const TPartnerarray& getPartner(int32_t pos) { return Modell.getPartner(pos); }
    void refreshPasszahl(int32_t pos) { Modell.refreshPasszahl(pos); }
    int32_t tablepoints() { return Modell.tablepoints(); }
    void drehen(int32_t pos) { Modell.drehen(pos); }
    void orientieren(int32_t pos, int32_t a) { Modell.orientieren(pos, a); }
    void tauschen(int32_t a, int32_t b) { Modell.tauschen(a, b); }
    void mischen() { Modell.mischen(); }
    // Replaced cards kept alive for calls suspended beneath a nested handler.
    std::size_t abgelegteKarten() const { return Modell.abgelegteKarten(); }

    // Appends one line to the log.
    void logge(const QString& zeile) override;

    // --- drawing and mouse handling
    void drawkarte(int32_t pos);
    void drawfield();
    // A watched search's step: every cell that no longer shows its card as
    // it lies now is drawn again, the cards at the positions given (bit p
    // for position p) with a frame, and the label shows the stored total.
    // Lets no message in.
    void zeigeSchritt(uint32_t geaendert);
    // What the cells of the picture show now.
    const std::array<TZellbild, 9>& gezeigt() const { return Gezeigt; }
    // Shows cells as they were shown once, and a total in the label, the
    // model untouched (a watched run's earlier step); the next redraw or
    // step draws the model again. Lets no message in.
    void zellenZeigen(const std::array<TZellbild, 9>& zellen, const QString& summe);
    // The black frame round the whole picture, drawn once at start-up.
    void rahmenZeichnen();
    void SpielfeldMouseDown(int32_t x, int32_t y);
    void SpielfeldMouseUp(int32_t x, int32_t y);
    // The keys of the field: an arrow moves the selection, Space turns the
    // selected card a quarter turn clockwise, Shift+arrow swaps it with its
    // neighbour there and the selection follows it. Any of them first puts
    // a selection outside 0..8 on 0. False for any other key.
    bool SpielfeldTaste(int taste, Qt::KeyboardModifiers tasten);

    bool istFest(int32_t pos) const { return pos >= 0 && pos <= 8 && (FestePlaetze >> pos & 1); }
    // Pins exactly these positions; the cells whose mark changes are drawn again.
    void setFestePlaetze(uint32_t plaetze);

    // What playing by hand says of the cards as they lie now: a hint, a
    // check, a field solved. It holds until a redraw finds the cards moved
    // or another card set, or until hinweisBeenden; then its frames and its
    // message go and hinweisVorbei is signalled. The cells at plaetze are
    // framed in farbe (a hint's card and target in Tippfarbe, the wrong
    // cards of a check in Prueffarbe); meldung, unless empty, shows in a
    // small box over the picture, which itself stays as it is.
    void hinweisZeigen(uint32_t plaetze, uint32_t farbe = Tippfarbe, const QString& meldung = {});
    void tippZeigen(uint32_t plaetze) { hinweisZeigen(plaetze, Tippfarbe); }
    void hinweisBeenden();
    bool hinweisGilt() const { return HinweisGilt; }
    uint32_t tippmarken() const { return Tippmarken; }
    // The message over the picture; empty while none shows.
    QString meldung() const;
    // A mouse button is down on the field: its gesture is not complete yet.
    bool gedrueckt() const { return Gedrueckt; }

    // --- for assistive technology (mSpielfeldZugang.h): each place in words,
    // and what the field says aloud
    QString platzName(int32_t pos) const;
    QString platzBeschreibung(int32_t pos) const;
    // The field's accessible description becomes text, and a screen reader
    // on the field speaks it, also when it is the same as before.
    void ansagen(const QString& text);

    const QImage& bild() const { return Bild; }
    // What the cell of pos shows of its card, as the flags and the selection say now.
    TZellbild zellbild(int32_t pos) const;

signals:
    // A press or release of the mouse on the field was handled: it may have turned or swapped cards.
    void vonHandBewegt();
    // A press, a release or a key of the field begins to act, and has acted.
    // They pair up, also when one arrives nested in another's drawing.
    void handBeginnt();
    void handFertig();
    // The context menu was asked for on the card at pos.
    void kontextmenue(int32_t pos, QPoint global);
    // What hinweisZeigen said of the cards holds no more.
    void hinweisVorbei();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    // What the model reports: a card moved under the live display, a total added up.
    void karteBewegt(int32_t pos) override { drawkarte(pos); }
    void summeGezeigt(int32_t summe) override;
    void zelleZeichnen(int32_t pos, const TZellbild& zelle);
    // Draws again every cell that no longer shows what it should, those at
    // the positions given framed as a watched step's.
    void zellenAuffrischen(uint32_t markiert);

    // Forgets the hint without drawing, and signals that it is gone.
    void hinweisVergessen();

    int32_t AngezeigteSumme = -1;      // what the label shows now
    bool HinweisGilt = false;          // a hint, check or message holds for the cards as they lie
    uint32_t Tippmarken = 0;           // the cells it frames
    uint32_t Hinweisfarbe = Tippfarbe; // in this colour
    TLoesung Tippfeld{};               // the cards as they lay then
    TKartensatz Tippsatz{};            // and their set
    QLabel* Meldung = nullptr;         // the box over the picture, hidden while no message shows
    // A press turned the selected card: where, and the card as it then lay;
    // a release onto a pinned card takes that turn back. Pos -1: none.
    struct TDruckdrehung {
        int32_t Pos = -1;
        TLage Lage{};
    } Druckdrehung;
    bool Gedrueckt = false;
    QImage Bild;
    std::array<TZellbild, 9> Gezeigt;  // what each cell of the picture shows now
};
