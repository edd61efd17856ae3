// Helpers for the tests of card sets: the shipped sets, files written on the
// fly, and laying a field anew with another set.
#pragma once

#include "kartensaetze.h"
#include "mKartensatz.h"
#include "mSpielfeld.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <functional>
#include <random>

// The sets shipped in assets/karten/.
inline QString mitgeliefert(const char* name) { return QStringLiteral(OPLIN_ASSETS "/karten/") + QLatin1String(name); }

// Runs schreiben as on a full disk: no file may grow beyond hoechstens
// bytes, and a write beyond fails with EFBIG instead of ending the program.
inline bool aufVollerPlatte(rlim_t hoechstens, const std::function<bool()>& schreiben)
{
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorher;
    klein.rlim_cur = hoechstens;
    setrlimit(RLIMIT_FSIZE, &klein);
    const bool ergebnis = schreiben();
    setrlimit(RLIMIT_FSIZE, &vorher);
    return ergebnis;
}

// Loads a shipped set, or fails the test.
inline TKartensatz satzAus(const char* name)
{
    QString fehler;
    const std::optional<TKartensatz> satz = TKartensatz::laden(mitgeliefert(name), fehler);
    EXPECT_TRUE(satz) << fehler.toStdString();
    return satz.value_or(TKartensatz::standard());
}

// A set that the cards karten[p] solve when they lie at positions p in
// orientation 0; the edges of the contacts and borders are drawn with seed.
inline TKartensatz satzGeloestIn(const std::array<int, 9>& karten, uint32_t seed)
{
    std::mt19937 zufall(seed);
    const auto kante = [&zufall] { return TKantenbild{static_cast<int32_t>(zufall() % 4), static_cast<int32_t>(zufall() % 2)}; };
    TKartensatz satz;
    for (int p = 0; p < 9; ++p)
        for (int s = 0; s < 4; ++s)
            satz.Karten[karten[p]][s] = kante();
    // Every inner contact: the same figure, opposite halves.
    for (int p = 0; p < 9; ++p)
        for (const auto& [seite, nachbar] : {std::pair{2, p + 1}, std::pair{3, p + 3}})
            if ((seite == 2 && p % 3 != 2) || (seite == 3 && p <= 5)) {
                TKantenbild& hier = satz.Karten[karten[p]][seite];
                satz.Karten[karten[nachbar]][seite - 2] = {hier.Figur, 1 - hier.Haelfte};
            }
    return satz;
}

constexpr int32_t Kopf = 1, Fuss = 0;

// The field as its constructor leaves it, but with satz: card n at position
// n, drawn. Unlike loading a set in the window it writes no log line.
inline void legeSatz(TSpielfeld& feld, const TKartensatz& satz)
{
    feld.setKartensatz(satz);
    feld.reset();
    feld.drawfield();
}

struct KartensatzTest : testing::Test {
    QTemporaryDir ordner;

    // Writes inhalt to a new file of the temporary folder and returns its path.
    QString datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
};
