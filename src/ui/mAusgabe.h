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
    int Fehler = 0;
};
