// Helpers for the search tests: reading a main window's field, and callbacks
// that run nested inside a search's message processing.
#pragma once

#include "hilfen.h"
#include "mOplin.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <array>
#include <functional>
#include <utility>

using Neun = std::array<int, 9>;

inline Neun karten(const TSpielfeld& feld)
{
    Neun n;
    for (int p = 0; p < 9; ++p)
        n[p] = feld.getKarte(p)->getNummer();
    return n;
}

inline Neun drehungen(const TSpielfeld& feld)
{
    Neun n;
    for (int p = 0; p < 9; ++p)
        n[p] = feld.getKarte(p)->getDrehung();
    return n;
}

inline Neun passzahlen(const TSpielfeld& feld)
{
    Neun n;
    for (int p = 0; p < 9; ++p)
        n[p] = feld.getKarte(p)->getPasszahl();
    return n;
}

// Lays the cards at orientation 0 with fresh counts.
inline void lege(TSpielfeld& feld, const Neun& nummern)
{
    for (int p = 0; p < 9; ++p)
        feld.setKarte(p, nummern[p]);
    for (int p = 0; p < 9; ++p)
        feld.refreshPasszahl(p);
}

// Runs schritt in every message processing from now on, once per processing,
// as long as it returns true. A processing handles only the events posted
// before it began, so the chain moves on by one link per processing. The
// window is the context: whatever is still queued goes with it.
inline void inJederNachricht(TOplin& o, std::function<bool()> schritt)
{
    QMetaObject::invokeMethod(
        &o,
        [&o, schritt = std::move(schritt)]() mutable {
            if (schritt())
                inJederNachricht(o, std::move(schritt));
        },
        Qt::QueuedConnection);
}

// Runs aktion in the n-th message processing from now (1: the next one).
inline void inNachricht(TOplin& o, int n, std::function<void()> aktion)
{
    inJederNachricht(o, [n, aktion = std::move(aktion)]() mutable {
        if (--n > 0)
            return true;
        aktion();
        return false;
    });
}

// Drops the callbacks that are still waiting.
inline void verwerfeWartende(TOplin& o) { QCoreApplication::removePostedEvents(&o, QEvent::MetaCall); }
