// The card editor: the nine cards of a set drawn as the field draws them,
// each side chosen with the mouse or the keyboard, every change undoable, the
// number of solutions and the difficulty always current, an ambiguous set's
// solutions side by side with the single changes that make it unique (or,
// where none does, that bring it closer), the set's code, opening and saving
// card files, and putting the set onto the field.
#pragma once

#include "mEindeutig.h"
#include "mKartensatz.h"
#include "mZellbild.h"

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
class QScrollArea;
class QSplitter;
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
    TAnsicht Ansicht;                // the figures' symbols and colours, as the field draws them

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
    void setAnsicht(const TAnsicht& ansicht);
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

// Pictures of one size, each with its name below, as many side by side as
// the width holds and row after row: four in a row where there is room,
// one where there is little. The hidden ones take no place.
class TBilderreihe : public QWidget {
    Q_OBJECT
public:
    TBilderreihe(int32_t anzahl, int32_t groesse, QWidget* parent);

    std::vector<QLabel*> Bilder;
    std::vector<QLabel*> Namen;

    // Shows the first n pictures and their names.
    void zeigen(int32_t n);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    static constexpr int Abstand = 6;
    int32_t Groesse;
    int32_t Gezeigt = 0;
    int spalten(int breite) const;
    int zeilenhoehe() const;
    QSize fuer(int spalten) const;  // so many in a row, the rows of the pictures shown
};

class TKartenEditor : public QDialog {
    Q_OBJECT
public:
    // uebernehmen puts a set onto the field and says whether it did.
    TKartenEditor(const TKartensatz& satz, std::function<bool(const TKartensatz&)> uebernehmen, QWidget* parent);
    ~TKartenEditor() override;

    static constexpr int32_t Bilderzahl = 8;  // solutions shown side by side at the most
    static constexpr int32_t Bildgroesse = 120;

    // The cards with the counts beside the ambiguity part, each scrolling
    // where the window is too small for it; the user moves the border.
    QSplitter* Teiler = nullptr;
    QScrollArea* Karten = nullptr;
    QScrollArea* Mehrdeutig = nullptr;  // shown with gbMehrdeutig
    TKartenbilder* imKarten = nullptr;
    QLabel* laBedienung = nullptr;
    QLabel* laLoesungen = nullptr;      // "n Lösungen (m bis auf Drehung des ganzen Feldes)"
    QLabel* laSchwierigkeit = nullptr;  // "Schwierigkeit g von 10", below it the search tree and near-solutions
    QLabel* laHinweis = nullptr;        // why the heads and feet cannot pair up, or empty
    QLabel* laSuchbaum = nullptr;       // the trees of the backtracking and the complete search by depth
    // Shown while the set has more than one solution up to turning.
    QGroupBox* gbMehrdeutig = nullptr;
    QLabel* laVergleich = nullptr;
    TBilderreihe* Loesungsbilder = nullptr;
    std::array<QLabel*, Bilderzahl> imLoesungen{};      // the small pictures, the first solution first
    std::array<QLabel*, Bilderzahl> laLoesungsnamen{};  // "Lösung k" below each
    QLabel* laEindeutig = nullptr;
    // One line per change of Vorschlaege, wrapped where the list is narrow;
    // a click applies it. It takes the height the window gives the part.
    QListWidget* lbVorschlaege = nullptr;
    QLabel* laKeinVorschlag = nullptr;     // instead of the list when no single change helps
    std::vector<TVorschlag> Vorschlaege;
    // Then, step by step: the changes after which the fewest solutions are
    // left, "… – 12 Lösungen danach"; a click applies one as a step that can
    // be undone. The heading says when no change leaves fewer.
    QLabel* laSchritte = nullptr;
    QListWidget* lbSchritte = nullptr;
    std::vector<TSchritt> Schritte;
    QLabel* laCode = nullptr;  // "Code: OPL1-…", the code of the set as it is now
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

    // The figures' symbols and colours of the cards and of the solutions' pictures.
    void setAnsicht(const TAnsicht& ansicht);

    // Abbrechen, Escape and closing the window: asks first when there are changes.
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    // With its frame known: whole on the screen's free area.
    void showEvent(QShowEvent* e) override;

signals:
    // A card file was opened or saved.
    void dateiBenutzt(const QString& datei);

private:
    // Every fixed text and the figures of the set, in the language chosen.
    void texteSetzen();
    // The size the window opens with; after that it keeps the size it has.
    void ersteGroesse();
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
