// Passing a puzzle on: "Rätsel teilen …" shows the code of the field's set
// with a button that copies it and its QR code; "Rätsel aus Code …" takes a
// typed or pasted code and says at once what is wrong with it.
#pragma once

#include "mKartensatz.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TTeilenDialog : public QDialog {
    Q_OBJECT
public:
    TTeilenDialog(const TKartensatz& satz, QWidget* parent);

    static constexpr int Modulpixel = 6;  // of the QR code on the screen

    QLabel* laErklaerung = nullptr;
    QLineEdit* edCode = nullptr;  // read only, the whole code selectable
    QPushButton* btKopieren = nullptr;
    QLabel* imQr = nullptr;
    QPushButton* btSchliessen = nullptr;

protected:
    void changeEvent(QEvent* e) override;

private:
    void texteSetzen();
    bool Kopiert = false;
};

class TCodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCodeDialog(QWidget* parent);

    QLabel* laErklaerung = nullptr;
    QLineEdit* edCode = nullptr;
    QLabel* laFehler = nullptr;  // what is wrong with the code typed so far; empty while it reads
    QPushButton* btLaden = nullptr;  // only with a code that reads
    QPushButton* btAbbrechen = nullptr;

    // The set of the code typed, while it reads.
    std::optional<TKartensatz> Satz;

protected:
    void changeEvent(QEvent* e) override;

private:
    void texteSetzen();
    void pruefen();
};
