// A card set as a short code that a person can read aloud, type and paste:
// "OPL1-" and 24 characters in groups of four, from Crockford's Base32
// alphabet (no I, L, O or U), so that it uses only characters of a QR code's
// compact alphanumeric mode. The 36 sides take 22 characters, two more are a
// check that catches every wrong character and every swap of two. What went
// wrong with a code is a value here; the words for it are the caller's.
#pragma once

#include "mKartensatz.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// What comes before the groups: "OPL" and the version of the code, "1".
inline constexpr char Codekennung[] = "OPL";
inline constexpr char Codeversion = '1';
// A code as the command line and the window's text take it: "oplin:OPL1-…".
inline constexpr char Codeschema[] = "oplin:";

// The code of the set as entered: card 0 to 8, each side left, top, right,
// bottom, 3 bits a side. The same set always gives the same code.
QString code(const TKartensatz& satz);

// The same nine cards put in one order and each in one orientation: every
// ordering and turning of the cards gives the same set. Each card is turned
// so that its sides, read as numbers, are least, then the cards are sorted.
TKartensatz kanonisch(const TKartensatz& satz);

// Why a text is no code.
struct TCodefehler {
    enum TArt {
        Keiner,
        KeinCode,        // it does not begin with "OPL"
        FremdeVersion,   // a version this program does not know
        Zeichen,         // a character that is neither of the alphabet nor a separator
        ZuKurz,          // fewer than 24 characters after the version
        ZuLang,          // more
        Pruefsumme,      // the check does not fit: a character typed wrong or two swapped
        Unmoeglich,      // the check fits, but the character cannot stand there
    };
    TArt Art = Keiner;
    int32_t Stelle = 0;  // the character at fault, from 1, in the text as given; 0: none
    int32_t Anzahl = 0;  // ZuKurz, ZuLang: the characters of the alphabet found after the version
    QChar Version;       // Version: the one found
};

struct TCodelesung {
    std::optional<TKartensatz> Satz;
    TCodefehler Fehler;
};

// Reads a code: upper or lower case, with or without the hyphens, blanks
// anywhere between the groups, and O, I and L read as 0, 1 and 1 as
// Crockford's alphabet does; a leading "oplin:" is passed over and not
// counted. It gives back exactly the set the code was made of.
TCodelesung ausCode(QStringView text);

// Whether a card set is given as a code, "oplin:…", rather than a file.
bool istCodeangabe(QStringView angabe);
