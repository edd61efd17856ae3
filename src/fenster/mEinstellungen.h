// The settings that last from one start to the next: what the window shows
// and how it was left, read at start and written whenever it changes. The
// program's own start keeps them in ~/.config/oplin/oplin.ini (organisation
// and program as the desktop entry's name oplin); a window without a settings
// file (the tests, --ohne-einstellungen) keeps and writes nothing.
#pragma once

#include <QPoint>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

// Everything kept, as plain values; a value missing or out of range in the
// file is left out, and the window keeps what it shows for it.
struct TEinstellungswerte {
    std::optional<bool> Nummer, Passzahl, Seiten;  // "Ansicht"
    std::optional<bool> Symbole, Farbfehlsichtig;  // "Figurensymbole", "Farben für Farbfehlsichtige"
    std::optional<int32_t> Tempo;                  // steps a second while watching; 0: unbounded
    std::optional<bool> Doublebuffered, Process;   // the option items of "Optionen"
    std::optional<bool> DoubleBuffered;            // what either item set last
    std::optional<int32_t> Algorithmus;
    std::optional<int32_t> Genauigkeit;            // the slider, 1..12
    std::optional<int32_t> Drehalgorithmus;
    std::optional<bool> LogAusgeklappt;
    std::optional<QPoint> Fensterlage;             // top-left corner of the window's frame
    QString Kartendatei;                           // the set loaded last; empty: the built-in one
    QStringList Zuletzt;                           // "Zuletzt geöffnet", newest first
    std::optional<QString> Sprache;                // "de" or "en"
};

class TEinstellungen {
public:
    explicit TEinstellungen(std::unique_ptr<QSettings> datei);
    // The program's own settings file.
    static std::unique_ptr<TEinstellungen> programm();

    // What the file holds. A file that cannot be read as settings gives
    // nothing and a line saying why in fehler, in the program's language.
    TEinstellungswerte lesen(QString& fehler) const;
    // Writes all of them at once, whole or not at all.
    void schreiben(const TEinstellungswerte& werte);
    // Forgets everything: the next start is a first start.
    void loeschen();
    QString dateiname() const { return Datei->fileName(); }

private:
    std::unique_ptr<QSettings> Datei;
};
