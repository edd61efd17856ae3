// Small helpers shared by the tests.
#pragma once

#include "mSpielfeld.h"

#include <QLabel>
#include <QListWidget>
#include <QString>

#include <array>
#include <utility>

// A menu item's text as the menu shows it: without the "&" before the
// letter that chooses it ("&&" shows as "&").
inline QString angezeigt(const QString& text)
{
    QString t;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        t += text[i];
    }
    return t;
}

// Recomputes all nine counts, as a full redraw does, and returns the total.
inline int exakteSumme(TSpielfeld& feld)
{
    for (int p = 0; p < 9; ++p)
        feld.refreshPasszahl(p);
    return feld.tablepoints();
}

// A field with its own label and log, outside any main window.
struct FeldFixture {
    QLabel label;
    QListWidget log;
    TSpielfeld feld{nullptr, &label, &log};

    // (card number, orientation) at each position
    std::array<std::pair<int, int>, 9> belegung() const
    {
        std::array<std::pair<int, int>, 9> b;
        for (int p = 0; p < 9; ++p)
            b[p] = {feld.getKarte(p)->getNummer(), feld.getKarte(p)->getDrehung()};
        return b;
    }
    void lege(const std::array<std::pair<int, int>, 9>& b)
    {
        for (int p = 0; p < 9; ++p)
            feld.setKarte(p, b[p].first);
        for (int p = 0; p < 9; ++p)
            feld.orientieren(p, b[p].second);
    }
    int exakteSumme() { return ::exakteSumme(feld); }
    QString letzteLogzeile() const { return log.count() ? log.item(log.count() - 1)->text() : QString(); }
};
