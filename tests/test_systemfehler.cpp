// Tests of the German texts of the system's failures: failures a save can
// really meet, and no errno passed on in the C library's English.
#include "mSystemfehler.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(Systemfehler, WasEinSpeichernTrifft)
{
    // A plain file in a fresh directory gives each row its own cause: a missing parent folder, a
    // path that runs through "datei" as if it were a folder, and the directory itself as target.
    QTemporaryDir ordner;
    QFile datei(ordner.filePath("datei"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const struct {
        QString ziel;
        const char* text;
    } faelle[] = {
        {ordner.filePath("fehlt/karten.json"), "die Datei oder der Ordner existiert nicht"},
        {ordner.filePath("datei/karten.json"), "ein Teil des Pfades ist kein Ordner"},
        {ordner.path(), "das ist ein Ordner"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ziel.toStdString());
        QSaveFile f(fall.ziel);
        // A failing call sets errno but a successful one need not clear it, so zeroing it keeps an
        // older failure from passing as the cause of this open.
        errno = 0;
        ASSERT_FALSE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(dateifehlerText(f, errno), QString::fromUtf8(fall.text));
    }
}

TEST(Systemfehler, KeinEnglischerText)
{
    // 4242 is no assigned errno, so its row pins the fallback, which carries the bare number.
    const struct {
        int fehler;
        const char* text;
    } faelle[] = {
        {EROFS, "das Dateisystem ist nur lesbar"},
        {ENOSPC, "auf dem Datenträger ist kein Platz mehr"},
        {EACCES, "keine Berechtigung"},
        {4242, "Systemfehler 4242"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(systemfehlerText(fall.fehler), QString::fromUtf8(fall.text));
    // Covers 1 to 133; on Linux 133 is the highest assigned errno.
    for (int fehler = 1; fehler < 134; ++fehler)
        EXPECT_NE(systemfehlerText(fehler), QString::fromLocal8Bit(std::strerror(fehler))) << fehler;
}

}  // namespace
