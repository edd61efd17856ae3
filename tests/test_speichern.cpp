// Tests of what a save may replace: a regular file (or none yet), whole or
// not at all, also behind a symbolic link that stays a link; a device, a
// named pipe or a socket is written to as a stream and stays what it was;
// anything else is refused and left unchanged.
#include "mGanzSchreiben.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray Inhalt = "{\"karten\": []}\n";

bool schreibe(const QString& datei, QString& grund)
{
    return ganzSchreiben(datei, [](QIODevice& d) { return d.write(Inhalt) == Inhalt.size(); }, grund);
}

// The kind of the node itself (a link as a link): S_IFREG, S_IFLNK …; 0 when there is none.
mode_t art(const QString& pfad)
{
    struct stat info {};
    return lstat(QFile::encodeName(pfad).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nicht lesbar)");
}

TEST(Speichern, GewoehnlicheDateiUndVerknuepfung)
{
    QTemporaryDir ordner;
    const QString neu = ordner.filePath("neu.json"), alt = ordner.filePath("alt.json"), ziel = ordner.filePath("ziel.json"),
                  verweis = ordner.filePath("verweis.json"), ins_leere = ordner.filePath("ins-leere.json");
    for (const QString& datei : {alt, ziel}) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alter Inhalt, länger als der neue, der ihn ganz ersetzt\n");
    }
    ASSERT_EQ(symlink("ziel.json", QFile::encodeName(verweis).constData()), 0);
    ASSERT_EQ(symlink("neues-ziel.json", QFile::encodeName(ins_leere).constData()), 0);
    const struct {
        QString datei;   // written
        QString gelesen; // where the content then is
        mode_t danach;   // the kind of datei afterwards
    } faelle[] = {
        {neu, neu, S_IFREG},
        {alt, alt, S_IFREG},
        {verweis, ziel, S_IFLNK},
        {ins_leere, ordner.filePath("neues-ziel.json"), S_IFLNK},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        QString grund;
        EXPECT_TRUE(schreibe(f.datei, grund)) << grund.toStdString();
        EXPECT_EQ(lies(f.gelesen), Inhalt);
        EXPECT_EQ(art(f.datei), f.danach);
        EXPECT_EQ(art(f.gelesen), static_cast<mode_t>(S_IFREG));
    }
}

// A named pipe with a reader, /dev/null and a listening socket take the
// content as a stream; /dev/full fails with its reason; none becomes a file.
TEST(Speichern, StroemeBleibenWasSieSind)
{
    QTemporaryDir ordner;
    const QString rohr = ordner.filePath("rohr"), steckdose = ordner.filePath("steckdose");
    ASSERT_EQ(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    // Opened first without waiting, so that the save finds its reader.
    const int leser = open(QFile::encodeName(rohr).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, QFile::encodeName(steckdose).constData(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(listen(server, 1), 0);

    QString grund;
    EXPECT_TRUE(schreibe(rohr, grund)) << grund.toStdString();
    char puffer[256] = {};
    EXPECT_EQ(QByteArray(puffer, static_cast<qsizetype>(read(leser, puffer, sizeof puffer))), Inhalt);
    EXPECT_EQ(art(rohr), static_cast<mode_t>(S_IFIFO));

    EXPECT_TRUE(schreibe(steckdose, grund)) << grund.toStdString();
    const int verbindung = accept(server, nullptr, nullptr);
    ASSERT_GE(verbindung, 0);
    EXPECT_EQ(QByteArray(puffer, static_cast<qsizetype>(read(verbindung, puffer, sizeof puffer))), Inhalt);
    EXPECT_EQ(art(steckdose), static_cast<mode_t>(S_IFSOCK));

    EXPECT_TRUE(schreibe(QStringLiteral("/dev/null"), grund)) << grund.toStdString();
    EXPECT_EQ(art(QStringLiteral("/dev/null")), static_cast<mode_t>(S_IFCHR));
    if (art(QStringLiteral("/dev/full")) == S_IFCHR) {
        EXPECT_FALSE(schreibe(QStringLiteral("/dev/full"), grund));
        EXPECT_EQ(grund, QStringLiteral("auf dem Datenträger ist kein Platz mehr"));
        EXPECT_EQ(art(QStringLiteral("/dev/full")), static_cast<mode_t>(S_IFCHR));
    }
    close(verbindung);
    close(server);
    close(leser);
}

TEST(Speichern, OrdnerWirdAbgelehnt)
{
    QTemporaryDir ordner;
    QString grund;
    EXPECT_FALSE(schreibe(ordner.path(), grund));
    EXPECT_EQ(grund, QStringLiteral("das ist ein Ordner"));
    EXPECT_EQ(art(ordner.path()), static_cast<mode_t>(S_IFDIR));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

// As root a save could replace a device node by a file. Private nodes in a
// temporary folder, as /dev/null (1, 3) and /dev/full (1, 7) are, and a
// block device (the loop device 7, 0), which is refused.
TEST(Speichern, GeraeteAlsRootBleibenGeraete)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes device nodes";
    QTemporaryDir ordner;
    const struct {
        const char* name;
        mode_t art;
        unsigned haupt, neben;
        bool geschrieben;
        const char* grund;
    } faelle[] = {
        {"null", S_IFCHR, 1, 3, true, ""},
        {"full", S_IFCHR, 1, 7, false, "auf dem Datenträger ist kein Platz mehr"},
        {"block", S_IFBLK, 7, 0, false, "das ist keine gewöhnliche Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString knoten = ordner.filePath(QString::fromLatin1(f.name));
        if (mknod(QFile::encodeName(knoten).constData(), f.art | 0600, makedev(f.haupt, f.neben)) != 0)
            GTEST_SKIP() << "mknod: " << std::strerror(errno);
        QString grund;
        EXPECT_EQ(schreibe(knoten, grund), f.geschrieben) << grund.toStdString();
        if (!f.geschrieben) {
            EXPECT_EQ(grund, QString::fromUtf8(f.grund));
        }
        struct stat info {};
        ASSERT_EQ(lstat(QFile::encodeName(knoten).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, f.art);
        EXPECT_EQ(info.st_rdev, makedev(f.haupt, f.neben));
    }
}

}  // namespace
