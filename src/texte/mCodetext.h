// A card set given as a code, as people read it: why a text is no code, in
// the program's language, and reading what --karten and the window take, a
// card file or "oplin:" and a code.
#pragma once

#include "mCode.h"

#include <QString>

#include <optional>

// "Zeichen 9 ist kein gültiges Zeichen („U“ …)", "die Prüfsumme stimmt nicht
// — vielleicht ein Tippfehler" …: what is wrong, without the code itself.
QString codefehlerText(const TCodefehler& fehler);

// The whole message: "Code „OPL1-…“: " and what is wrong, with a full stop.
QString codeMeldung(QStringView text, const TCodefehler& fehler);

// A card file (TKartensatz::laden, "-" for standard input) or "oplin:" and a
// code. On a fault nothing, and the message naming the file or the code in fehler.
std::optional<TKartensatz> kartenangabeLaden(const QString& angabe, QString& fehler);

// How messages and the text of a run name the set given so: the file as
// TKartensatz::anzeigename names it, or "Code OPL1-…" with the code as it
// reads, in groups.
QString kartenangabeName(const QString& angabe);
