// One step of playing by hand on the undo stack.
#include "mSpielzug.h"

#include <utility>

TSpielzug::TSpielzug(const TSpielstand& vorher, const TSpielstand& nachher, TSetzen setzen)
    : Vorher(vorher), Nachher(nachher), Setzen(std::move(setzen))
{
}

void TSpielzug::undo() { Setzen(Vorher); }

void TSpielzug::redo()
{
    if (!std::exchange(Gemacht, false))
        Setzen(Nachher);
}
