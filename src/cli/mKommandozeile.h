// The command line: the options with their help, and reading them into one
// call of the program, every fault refused with a message; the texts in the
// program's language.
#pragma once

#include "mAlleLoesungen.h"
#include "mErzeugen.h"
#include "mSprache.h"
#include "mSuchmaschine.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <optional>

// The program's version (the project's in CMakeLists.txt), as --version
// shows it: "oplin 1.0.0".
extern const char* const Programmversion;

struct TAufruf {
    enum class TArt { Fenster, Hilfe, HilfeMitQt, Version, Loesen, Tipp, Erzeugen, Vergleichen, Pdf, Code, Eindeutig, Fehler };
    TArt Art = TArt::Fenster;
    QString Text;    // the fault, for Fehler
    QString Karten;  // a card file, "-" for standard input, "oplin:" and a code; empty: the built-in cards
    int32_t Suche = -1;  // --loesen: the index of the search
    int32_t Ziel = 36;   // of the random searches
    int32_t Drehstrategie = 0;  // of randomswitchsolve: 0 bruteturn, 1 autoturn
    std::optional<uint64_t> Seed;
    TSuchmaschine::TGrenzen Grenzen;
    std::optional<TLoesung> Feld;  // the starting field; none: card n at position n, unturned
    TFestgehalten Fest{};          // cards held for --loesen alle and --tipp
    bool AlleAuflisten = false;    // --loesen alle lists every solution, not only the first 1 000
    bool NurZaehlen = false;       // --loesen alle prints only the counts
    TStufe Stufe = TStufe::Mittel; // of --erzeugen
    QString Ausgabe;               // --erzeugen writes the set there (with --anzahl: the folder); empty: to standard output
    int32_t Anzahl = 0;            // --erzeugen: sets of a batch, seeds S to S + N - 1; 0: one set
    QString Vorgabe;               // --erzeugen completes the card file with open sides; empty: none
    bool Kanonisch = false;        // --code: the code of every ordering and turning of the cards
    int32_t Wiederholungen = 5;    // --vergleichen: runs of each random search
    bool Csv = false;              // --vergleichen: one line of comma-separated values a run
    QString Pdf;                   // --pdf: the file written
    double KartenCm = 6.0;         // --pdf: the edge of a card
    bool Leise = false;   // no progress line, no line of --erzeugen on standard error
    bool Json = false;    // the result as one JSON object
    int32_t Zuschauen = 0;  // the window opens watching at so many steps a second; 0: not watching
    bool OhneEinstellungen = false;  // the window reads and writes no settings
    std::optional<TSprache> Sprache;  // --sprache; on a fault the one chosen before it, if any
    QString Plattform;  // Qt's options -platform and -display, for the window
    QString Anzeige;
};

// Reads the arguments (the program's name first). Options are written with
// two dashes or one ("--loesen", "-loesen"), values after a blank or "=";
// every option at most once. The messages come in the language set now
// (spracheSetzen); Sprache tells the caller which one the call asks for.
TAufruf auswerten(const QStringList& argumente);

// The text of --help; with Qt's options of the window for --help-all.
QString hilfeText(bool mitQt);

// The last line of every fault that ends the program with 2: "„oplin --help“
// zeigt alle Optionen." in the program's language.
QString hilfezeile();

// Prints a fault and the line hilfezeile(); returns 2, the exit code of faults.
int fehlerMelden(QTextStream& fehler, const QString& text);
