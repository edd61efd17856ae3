// The command line: the options with their German help, and one search run
// on a field and the search engine without a window, with its result as text.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <cstdint>
#include <optional>

class TFeldmodell;

struct TAufruf {
    enum class TArt { Fenster, Hilfe, Version, Loesen, Fehler };
    TArt Art = TArt::Fenster;
    QString Text;     // the help text, or the fault for Fehler
    QString Karten;   // a card file; empty: the built-in cards
    QString Loesen;   // the search's name as given
    int32_t Ziel = 36;
    QString Drehen;   // the turning strategy's name as given; empty: Bruteturn
    std::optional<uint64_t> Seed;
    bool Leise = false;   // no progress line on standard error
    bool Json = false;    // the result as one JSON object
    int32_t Zuschauen = 0;  // the window opens watching at so many steps a second; 0: not watching
};

// Reads the arguments (the program's name first). Without an application
// object the parser's own texts stay English; main reads them twice, the
// second time with TDeutsch installed.
TAufruf auswerten(const QStringList& argumente);

// The parser's own texts in German.
class TDeutsch : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* kontext, const char* text, const char* unterscheidung, int n) const override;
};

// The field as a 3 x 3 grid of text, each cell with the card's number and
// orientation in the middle and its four edges around them.
QString feldText(const TFeldmodell& feld);

// Runs the search of a Loesen call and prints the result to aus, faults to
// fehler; progress goes to fehler when fortschritt says so. Ctrl+C stops the
// search, which then prints the field as it is. Returns the exit code: 0
// target reached, 1 not, 2 bad name or file, 130 interrupted.
int loesen(const TAufruf& aufruf, QTextStream& aus, QTextStream& fehler, bool fortschritt);
