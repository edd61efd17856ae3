// A set of nine cards: for each card number, the figure and the half on each
// side in orientation 0. The built-in set is the default; another one can be
// read from a JSON file. New cards take their edges from their field's set.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct TKantenbild {
    int32_t Figur;    // 0..3
    int32_t Haelfte;  // 1 = head ("Kopf"), 0 = foot ("Fuss")
    bool operator==(const TKantenbild&) const = default;
};

// A half as card files and the field write it.
constexpr const char* kopfFuss(int32_t haelfte) { return haelfte == 1 ? "Kopf" : "Fuss"; }

// Sides 0..3 as messages name them; translated in the context Kartensatz.
inline constexpr const char* Seitennamen[4] = {QT_TRANSLATE_NOOP("Kartensatz", "links"), QT_TRANSLATE_NOOP("Kartensatz", "oben"),
                                               QT_TRANSLATE_NOOP("Kartensatz", "rechts"), QT_TRANSLATE_NOOP("Kartensatz", "unten")};

// A card and its orientation, as a field holds it at a position.
struct TLage {
    int32_t Karte;    // card number 0..8
    int32_t Drehung;  // orientation 0..3
    bool operator==(const TLage&) const = default;
    auto operator<=>(const TLage&) const = default;
};

// A field by position 0..8, the card and its orientation at each; a solved
// one where the complete search lists it.
using TLoesung = std::array<TLage, 9>;

// A card set in which some sides may be left open: what --erzeugen
// --vorgabe completes. By card number, then by side as in TKartensatz.
using TVorgabe = std::array<std::array<std::optional<TKantenbild>, 4>, 9>;

struct TKartensatz {
    // By card number, then by side (0 left, 1 top, 2 right, 3 bottom).
    std::array<std::array<TKantenbild, 4>, 9> Karten;
    bool operator==(const TKartensatz&) const = default;

    static const TKartensatz& standard();

    // Reads and checks the whole file first; the name "-" stands for
    // standard input. A file of more than 64 KiB is refused after reading
    // 64 KiB and one byte of it. On any fault it returns nothing and puts a
    // message naming the file, and the card and side at fault where
    // there is one, into fehler.
    static std::optional<TKartensatz> laden(const QString& datei, QString& fehler);
    // The same for a card file in which a side may be null: left open.
    static std::optional<TVorgabe> vorgabeLaden(const QString& datei, QString& fehler);
    // The file's name as messages show it: "Standardeingabe" (translated) for "-".
    static QString anzeigename(const QString& datei);

    // The set as a card file holds it, one card a line.
    QByteArray json() const;
    // Writes json() to the file, whole or not at all: a missing folder, a
    // full disk or a crash leave an old file as it was. On a failure it puts
    // a message naming the file into fehler.
    bool speichern(const QString& datei, QString& fehler) const;
    // What the file dialogs that open a card set offer; translated in the context Kartensatz.
    static constexpr const char* Oeffnenfilter = QT_TRANSLATE_NOOP("Kartensatz", "Kartensätze (*.json);;Alle Dateien (*)");

private:
    static std::optional<TVorgabe> lesen(const QString& datei, QString& fehler, bool offeneSeiten);
};
