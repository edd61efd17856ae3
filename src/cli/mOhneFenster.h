// The runs without a window: a search (--loesen), a hint (--tipp) and a new
// card set (--erzeugen), each with its result as text or as one JSON object.
#pragma once

#include "mKommandozeile.h"

#include <QJsonObject>
#include <QTextStream>

#include <optional>

// The card set of a call: the built-in one, or read from the file of
// --karten (or standard input); its name for the text and its source for the
// JSON. A fault in the file is printed on fehler, with the help line.
struct TQuelle {
    TKartensatz Satz = TKartensatz::standard();
    QString Name;  // for the text: "Standardkarten", the file or "Standardeingabe"
    QJsonObject Json;
};
std::optional<TQuelle> kartenLesen(const TAufruf& aufruf, QTextStream& fehler);

// The field as a 3 x 3 grid of text, each cell with the card's number and
// orientation in the middle and its four edges around them.
QString feldText(const TKartensatz& satz, const TLoesung& feld);

// Runs the search of a Loesen call on a field nobody shows and prints the
// result to aus, faults to fehler; "Starte Algorithmus..." and the progress
// line (cut to the terminal's width) go to fehler when fortschritt says so.
// Ctrl+C or SIGTERM (taken over by signaleUebernehmen) and the limits stop the search,
// which then prints the field as it is, marked "abgebrochen". Returns the
// exit code: 0 the target reached (alle: a solution), 1 not, 2 a faulty card
// file, 3 a limit reached, 130 after SIGINT, 143 after SIGTERM.
int loesen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt);

// A hint towards the nearest solution that keeps the held cards, from the
// field of --feld. Returns 0 with a hint or on a solved field, 1 when no
// solution keeps the held cards, 2 on a faulty card file.
int tippen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler);

// Compares the searches (--vergleichen) from the field of --feld: every
// search once, the random ones Wiederholungen times with the seeds S, S + 1
// ..., each run within the time limit (10 s unless --zeitlimit), in worker
// threads; prints the table, or every run as CSV, or JSON. A line on fehler
// counts the runs ended when fortschritt says so. Ctrl+C or SIGTERM stop
// every run; the runs are printed as they ended, marked "abgebrochen".
// Returns 0, 2 on a faulty card file, 130 or 143 after a signal.
int vergleichen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt);

// A new set of the difficulty asked for, as a card file on aus or written to
// the file of --ausgabe (whole or not at all); the line that names its seed
// and difficulty goes to fehler unless --leise. With --vorgabe the card file
// with open sides completed, within the time limit; with --anzahl that many
// sets as files in the folder of --ausgabe with index.csv, a line on fehler
// counting them when fortschritt says so; Ctrl+C or SIGTERM keep what was
// written and its index. Returns 0, 1 when a prescription cannot be
// completed, 2 when a file cannot be read or written, 130 or 143 after a signal.
int raetselErzeugen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt);
int raetselErzeugen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler);

// The time the completion of a prescription may take: --zeitlimit, else 10 s; in microseconds.
int64_t vorgabeZeitlimit(const TAufruf& aufruf);

// The code of the set (--code), with --kanonisch the one that every ordering
// and turning of its cards shares. Returns 0, or 2 on a faulty card file.
int codeAusgeben(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler);

// The single changes that make the set unique, or where none does those that
// leave the fewest solutions (--eindeutig), as text or JSON. Returns 0 when
// the set is unique or changes are listed, 1 without a solution or when no
// change helps, 2 on a faulty card file.
int eindeutigAusgeben(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler);
