// The small dialog "Neues Rätsel erzeugen": the difficulty, a seed (a random
// one to begin with) and "Erzeugen", which generates the set and closes. It
// can also start from the card editor's set: the sides chosen in its small
// picture are kept, the others completed to a set with one solution.
#pragma once

#include "mErzeugen.h"
#include "mKartensatz.h"
#include "mVorgabe.h"
#include "mZellbild.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <atomic>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

// The nine cards of a set, small, each side kept (drawn as it is) or left
// open (hatched); a click on a side switches it. By keyboard the arrows move
// from side to side as in the card editor (the card with the focus looks
// selected, its side shaded) and Space switches the side.
class TSeitenwahl : public QWidget {
    Q_OBJECT
public:
    explicit TSeitenwahl(QWidget* parent);

    static constexpr int Groesse = 240;  // pixels of the picture, the cards' 500 scaled down

    TKartensatz Satz = TKartensatz::standard();
    std::array<std::array<bool, 4>, 9> Behalten{};  // by card and side as the card lies in orientation 0
    int32_t Fokus = 0;                               // the side (card * 4 + side) the keys act on
    TAnsicht Ansicht;                                // the figures' symbols and colours, as the field draws them

    void setSatz(const TKartensatz& satz);
    void setAnsicht(const TAnsicht& ansicht);
    void alleBehalten(bool behalten);
    void umschalten(int32_t seite);  // card * 4 + side
    // The side (card * 4 + side) under a point of the picture; -1 on the frame or a diagonal.
    static int32_t seiteVon(QPoint punkt);
    const QImage& bild() const { return Bild; }

signals:
    void geaendert();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void zeichnen();
    void setFokus(int32_t seite);
    QImage Bild;
};

class TErzeugenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TErzeugenDialog(QWidget* parent);
    ~TErzeugenDialog() override;

    QComboBox* cbSchwierigkeit = nullptr;  // leicht, mittel, schwer, beliebig
    QLineEdit* edSeed = nullptr;           // a whole number from 0 to 18446744073709551615
    QCheckBox* cbVorlage = nullptr;        // start from the editor's set, keeping the sides chosen
    TSeitenwahl* imSeiten = nullptr;       // shown with cbVorlage
    QPushButton* btAlle = nullptr;         // keep every side
    QPushButton* btKeine = nullptr;        // leave every side open
    QLabel* laMeldung = nullptr;           // why the sides kept could not be completed, or the search at work
    QPushButton* btErzeugen = nullptr;     // only with a good seed
    QPushButton* btAbbrechen = nullptr;

    // The completion of a prescription may take this long at most, in seconds.
    static constexpr int Zeitlimit = 10;

    TErzeugt Ergebnis;  // once accepted
    TStufe stufe() const;
    std::optional<uint64_t> seed() const;
    // The set the sides are chosen from: the card editor's. At first every side is kept.
    void setVorlage(const TKartensatz& satz);
    // The sides kept, the others open; none while cbVorlage is not checked.
    std::optional<TVorgabe> vorgabe() const;
    // A completion is being searched for.
    bool sucht() const { return Suche != nullptr; }

    void reject() override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void btErzeugenClick();
    void suchen(const TVorgabe& vorgabe, uint64_t seed);
    void sucheBeenden();
    void zustandSetzen();
    // Every fixed text, in the language chosen.
    void texteSetzen();
    QLabel* laSchwierigkeit = nullptr;
    QLabel* laSeed = nullptr;
    QThread* Suche = nullptr;  // the completion at work in a thread of its own
    std::atomic<bool> Stopp{false};
    TErgaenzung Gefunden;      // what it found, read when it has finished
};
