// The card editor: the nine cards of a set drawn as the field draws them,
// each side chosen with the mouse or the keyboard, the number of solutions
// always current, opening and saving card files, and putting the set onto
// the field.
#pragma once

#include "mKartensatz.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <cstdint>
#include <functional>

class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;

// The nine cards in orientation 0, card n in cell n, numbered; one side
// (card * 4 + side) has the focus and is shaded.
class TKartenbilder : public QWidget {
    Q_OBJECT
public:
    explicit TKartenbilder(QWidget* parent);

    TKartensatz Satz = TKartensatz::standard();
    int32_t Fokus = 0;               // card * 4 + side, 0..35
    QPointer<QMenu> Auswahlmenue;    // the menu of the last click while it is open

    void setSatz(const TKartensatz& satz);
    // Sets the edge at card * 4 + side and tells geaendert.
    void setKante(int32_t seite, TKantenbild kante);
    void setFokus(int32_t seite);
    // The side (card * 4 + side) under a point of the picture; -1 on the frame or a diagonal.
    static int32_t seiteVon(QPoint punkt);
    const QImage& bild() const { return Bild; }

signals:
    void geaendert();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab and Shift+Tab go through the 36 sides before they leave the cards.
    bool focusNextPrevChild(bool weiter) override;

private:
    void zeichnen();
    QImage Bild;
};

class TKartenEditor : public QDialog {
    Q_OBJECT
public:
    // uebernehmen puts a set onto the field and says whether it did.
    TKartenEditor(const TKartensatz& satz, std::function<bool(const TKartensatz&)> uebernehmen, QWidget* parent);

    TKartenbilder* imKarten = nullptr;
    QLabel* laBedienung = nullptr;
    QLabel* laLoesungen = nullptr;  // "n Lösungen (m bis auf Drehung des ganzen Feldes)"
    QLabel* laHinweis = nullptr;    // why the heads and feet cannot pair up, or empty
    QPushButton* btOeffnen = nullptr;
    QPushButton* btSpeichern = nullptr;
    QPushButton* btUebernehmen = nullptr;
    QPushButton* btAbbrechen = nullptr;
    QPointer<QMessageBox> Nachfrage;  // the question before dropping changes, while it is open
    bool Geaendert = false;           // changed since opening, saving or putting onto the field

    const TKartensatz& satz() const { return imKarten->Satz; }
    // Reads a card file (as "Karten laden …" does) or shows why not.
    bool oeffnen(const QString& datei);
    // Writes the set as a card file, whole or not at all; a failure keeps
    // the old file and shows a message.
    bool speichern(const QString& datei);

    // A German hint when the heads and feet of the set cannot pair up on
    // the twelve inner contacts; empty when they can.
    static QString hinweis(const TKartensatz& satz);

    // Abbrechen, Escape and closing the window: asks first when there are changes.
    void reject() override;

private:
    void neuZaehlen();
    void btOeffnenClick();
    void btSpeichernClick();
    void btUebernehmenClick();
    void melden(const QString& text);

    std::function<bool(const TKartensatz&)> Uebernehmen;
};
