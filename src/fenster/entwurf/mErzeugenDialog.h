// The small dialog "Neues Rätsel erzeugen": the difficulty, a seed (a random
// one to begin with) and "Erzeugen", which generates the set and closes.
#pragma once

#include "mErzeugen.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TErzeugenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TErzeugenDialog(QWidget* parent);

    QComboBox* cbSchwierigkeit = nullptr;  // leicht, mittel, schwer, beliebig
    QLineEdit* edSeed = nullptr;           // a whole number from 0 to 18446744073709551615
    QPushButton* btErzeugen = nullptr;     // only with a good seed
    QPushButton* btAbbrechen = nullptr;

    TErzeugt Ergebnis;  // once accepted
    TStufe stufe() const;
    std::optional<uint64_t> seed() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    void btErzeugenClick();
    // Every fixed text, in the language chosen.
    void texteSetzen();
    QLabel* laSchwierigkeit = nullptr;
    QLabel* laSeed = nullptr;
};
