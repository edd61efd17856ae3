// Standard output of the runs without a window as a device that writes at
// once and keeps the reason of a failed write, so that a result lost on a
// full disk ends the program with an error instead of 0.
#pragma once

#include <QIODevice>

class TAusgabe : public QIODevice {
public:
    // Writes to the open file descriptor datei (STDOUT_FILENO), which stays open.
    explicit TAusgabe(int datei);
    bool isSequential() const override { return true; }
    // errno of the first failed write; 0 while every write succeeded.
    int fehler() const { return Fehler; }
    // The message of that failure, in the program's language.
    QString fehlerText() const;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    const int Datei;
    const bool Geschlossen;  // closed when the program started (standardkanaeleSichern)
    int Fehler = 0;
};

class QTextStream;

// The progress line on standard error, a terminal, rewritten in place: a
// carriage return, the text cut to the terminal's width so that it never
// wraps, and the rest of the old line erased, with the escape sequence
// "ESC [K" or, where TERM says the terminal knows none ("dumb"), with blanks.
class TFortschrittszeile {
public:
    explicit TFortschrittszeile(QTextStream& fehler);
    void zeigen(const QString& text);
    // Leaves the line empty, the cursor at its start.
    void loeschen();

private:
    QTextStream& Fehler;
    const bool Steuerzeichen;
    qsizetype Laenge = 0;  // of the line shown, for the blanks
};
