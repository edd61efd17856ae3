// The card editor: the nine cards of a set drawn as the field draws them,
// each side chosen with the mouse or the keyboard, every change undoable, the
// number of solutions and the difficulty always current, an ambiguous set's
// solutions side by side with the single changes that make it unique,
// opening and saving card files, and putting the set onto the field.
#pragma once

#include "mEindeutig.h"
#include "mKartensatz.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMessageBox;
class QPushButton;
class QUndoStack;

// The nine cards in orientation 0, card n in cell n, numbered; one side
// (card * 4 + side) has the focus and is shaded.
class TKartenbilder : public QWidget {
    Q_OBJECT
public:
    explicit TKartenbilder(QWidget* parent);

    TKartensatz Satz = TKartensatz::standard();
    int32_t Fokus = 0;               // card * 4 + side, 0..35
    QPointer<QMenu> Auswahlmenue;    // the menu of the last click while it is open
    QUndoStack* Stapel = nullptr;    // every change of the set, as a step that can be undone

    // Without a step and without telling geaendert: the set the editor starts with.
    void setSatz(const TKartensatz& satz);
    // Puts neu in place of the set as one step named text and tells
    // geaendert; nothing when they are equal.
    void aendern(const TKartensatz& neu, const QString& text);
    // The same for the edge at card * 4 + side.
    void setKante(int32_t seite, TKantenbild kante);
    // What the steps do and undo: sets, draws and tells geaendert.
    void zeigen(const TKartensatz& satz);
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
    ~TKartenEditor() override;

    static constexpr int32_t Bilderzahl = 8;  // solutions shown side by side at the most
    static constexpr int32_t Bildgroesse = 120;

    TKartenbilder* imKarten = nullptr;
    QLabel* laBedienung = nullptr;
    QLabel* laLoesungen = nullptr;      // "n Lösungen (m bis auf Drehung des ganzen Feldes)"
    QLabel* laSchwierigkeit = nullptr;  // "Schwierigkeit g von 10", below it the search tree and near-solutions
    QLabel* laHinweis = nullptr;        // why the heads and feet cannot pair up, or empty
    QLabel* laSuchbaum = nullptr;       // the trees of the backtracking and the complete search by depth
    // Shown while the set has more than one solution up to turning.
    QGroupBox* gbMehrdeutig = nullptr;
    QLabel* laVergleich = nullptr;
    std::array<QLabel*, Bilderzahl> imLoesungen{};      // the small pictures, the first solution first
    std::array<QLabel*, Bilderzahl> laLoesungsnamen{};  // "Lösung k" below each
    QLabel* laEindeutig = nullptr;
    QListWidget* lbVorschlaege = nullptr;  // one line per change of Vorschlaege; a click applies it
    QLabel* laKeinVorschlag = nullptr;     // instead of the list when no single change helps
    std::vector<TVorschlag> Vorschlaege;
    QAction* acRueckgaengig = nullptr;  // Ctrl+Z
    QAction* acWiederholen = nullptr;
    QPushButton* btOeffnen = nullptr;
    QPushButton* btSpeichern = nullptr;
    QPushButton* btUebernehmen = nullptr;
    QPushButton* btAbbrechen = nullptr;
    QPointer<QMessageBox> Nachfrage;  // the question before dropping changes, while it is open
    // Changed since opening, saving or putting onto the field: the undo
    // stack is not at the step it was then.
    bool Geaendert = false;

    const TKartensatz& satz() const { return imKarten->Satz; }
    // Reads a card file (as "Karten laden …" does) or shows why not.
    bool oeffnen(const QString& datei);
    // Writes the set as a card file, whole or not at all; a failure keeps
    // the old file and shows a message.
    bool speichern(const QString& datei);
    // The card set loaded or saved last, as the main window keeps it: its
    // folder and name are where the file dialogs open. None: they open in
    // the working directory. Opening or saving a file reports it (dateiBenutzt).
    const QString* LetzteDatei = nullptr;

    // A line of the list "Eindeutig machen": which sides become what, and the difficulty then.
    static QString vorschlagText(const TKartensatz& satz, const TVorschlag& v);

    // Abbrechen, Escape and closing the window: asks first when there are changes.
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;

signals:
    // A card file was opened or saved.
    void dateiBenutzt(const QString& datei);

private:
    // Every fixed text and the figures of the set, in the language chosen.
    void texteSetzen();
    void merken(const QString& datei);
    QString letzteDatei() const;
    void neuZaehlen();
    void mehrdeutigZeigen(const TAlleLoesungen& alle);
    void btOeffnenClick();
    void btSpeichernClick();
    void btUebernehmenClick();
    void melden(const QString& text);

    std::function<bool(const TKartensatz&)> Uebernehmen;
};
