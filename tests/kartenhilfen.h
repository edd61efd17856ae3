// Helpers for the tests of card sets: the shipped sets, files written on the
// fly, and a fixture that puts the built-in set back after each test.
#pragma once

#include "mKartensatz.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The sets shipped in assets/karten/.
inline QString mitgeliefert(const char* name) { return QStringLiteral(OPLIN_ASSETS "/karten/") + QLatin1String(name); }

// Loads a shipped set, or fails the test.
inline TKartensatz satzAus(const char* name)
{
    QString fehler;
    const std::optional<TKartensatz> satz = TKartensatz::laden(mitgeliefert(name), fehler);
    EXPECT_TRUE(satz) << fehler.toStdString();
    return satz.value_or(TKartensatz::standard());
}

struct KartensatzTest : testing::Test {
    QTemporaryDir ordner;

    ~KartensatzTest() override { setzeKartensatz(TKartensatz::standard()); }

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
