// Tests of a headless run in a terminal: the progress line on standard error
// only when it is a terminal and never wider than it, --leise, and Ctrl+C or
// SIGTERM printing the field, twice in a row still one request, with the
// result written whole; a batch of sets counted on the terminal, and Ctrl+C
// keeping the sets written and an index of exactly them.
#include "kartenhilfen.h"
#include "kartensaetze.h"
#include "mCode.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// The program with standard error on a pseudo terminal and standard output
// on a pipe; a random search on the set without a solution never ends by itself.
// term: the variable TERM of the program, unless empty. mitSigint: SIGINT
// follows at once, even before the program runs; it waits, blocked, until
// the program takes it (as a signal at a process's very start, at any speed).
struct Terminal {
    pid_t pid = -1;
    int terminal = -1;
    int ausgabe = -1;
    std::string fehler, aus;

    explicit Terminal(std::vector<std::string> argumente, unsigned short spalten = 80, const char* term = "",
                      bool mitSigint = false)
    {
        int seite = -1, rohr[2];
        winsize groesse{24, spalten, 0, 0};
        if (openpty(&terminal, &seite, nullptr, nullptr, &groesse) != 0 || pipe(rohr) != 0)
            return;
        argumente.insert(argumente.begin(), OPLIN_PROGRAMM);
        sigset_t sigint, vorher;
        sigemptyset(&sigint);
        sigaddset(&sigint, SIGINT);
        if (mitSigint)
            pthread_sigmask(SIG_BLOCK, &sigint, &vorher);  // the child inherits the mask
        pid = fork();
        if (pid == 0) {
            if (*term)
                setenv("TERM", term, 1);
            dup2(seite, STDERR_FILENO);
            dup2(rohr[1], STDOUT_FILENO);
            std::vector<char*> argv;
            for (std::string& a : argumente)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (mitSigint) {
            kill(pid, SIGINT);
            pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
        }
        close(seite);
        close(rohr[1]);
        ausgabe = rohr[0];
    }
    ~Terminal()
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(terminal);
        close(ausgabe);
    }

    // Reads what the terminal shows until it holds text (so many times) or the time is up.
    bool zeigt(const std::string& text, std::chrono::seconds frist, std::size_t mal = 1)
    {
        const auto gezeigt = [&] {
            std::size_t n = 0;
            for (std::size_t i = fehler.find(text); i != std::string::npos && n < mal; i = fehler.find(text, i + 1))
                ++n;
            return n >= mal;
        };
        const auto ende = std::chrono::steady_clock::now() + frist;
        while (!gezeigt() && std::chrono::steady_clock::now() < ende) {
            pollfd p{terminal, POLLIN, 0};
            if (poll(&p, 1, 100) > 0) {
                char puffer[4096];
                const ssize_t n = read(terminal, puffer, sizeof puffer);
                if (n <= 0)
                    break;
                fehler.append(puffer, static_cast<std::size_t>(n));
            }
        }
        return gezeigt();
    }

    // The exit code once the program has printed and ended; 128 + the
    // signal when one ended it.
    int ende()
    {
        char puffer[4096];
        for (ssize_t n; (n = read(ausgabe, puffer, sizeof puffer)) > 0;)
            aus.append(puffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }

    // Ctrl+C, then the exit code.
    int unterbrechen()
    {
        kill(pid, SIGINT);
        return ende();
    }

    // Waits until standard output's pipe is full and the program blocks
    // writing: the pipe holds all but a page, or it has stopped filling.
    bool ausgabeVoll(std::chrono::seconds frist)
    {
        const int fassung = fcntl(ausgabe, F_GETPIPE_SZ);
        const auto ende = std::chrono::steady_clock::now() + frist;
        int vorher = -1;
        for (int n = 0; std::chrono::steady_clock::now() < ende; vorher = n) {
            if (ioctl(ausgabe, FIONREAD, &n) != 0)
                return false;
            if (n >= fassung - 4096 || (n > 0 && n == vorher))
                return true;
            usleep(n > 0 ? 500000 : 20000);
        }
        return false;
    }

    // Whether it has ended by itself.
    bool beendet() { return waitpid(pid, &letzterStatus, WNOHANG) == pid; }
    int letzterStatus = 0;
};

std::vector<std::string> endlos(bool leise)
{
    std::vector<std::string> a = {"--loesen", "randomsolve", "--ziel", "36", "--seed", "3", "--karten",
                                  mitgeliefert("unloesbar.json").toStdString()};
    if (leise)
        a.push_back("--leise");
    return a;
}

TEST(Fortschritt, ImTerminalUndStrgCDruecktDasFeld)
{
    Terminal t(endlos(false));
    ASSERT_GT(t.pid, 0);
    // The line is rewritten in place, so it starts with a carriage return.
    EXPECT_TRUE(t.zeigt("\rrandomsolve: ", std::chrono::seconds(30))) << t.fehler;
    EXPECT_TRUE(t.zeigt(" Schritte, ", std::chrono::seconds(30))) << t.fehler;
    EXPECT_EQ(t.fehler.find("Starte Algorithmus...\r\n"), 0u) << t.fehler;  // with the progress, not with the result
    EXPECT_EQ(t.unterbrechen(), 130);
    EXPECT_EQ(t.aus.find("Starte"), std::string::npos);
    EXPECT_NE(t.aus.find("Suche: randomsolve – abgebrochen"), std::string::npos) << t.aus;
    EXPECT_NE(t.aus.find("+-----------+-----------+-----------+"), std::string::npos);
    EXPECT_NE(t.aus.find("Tabelpoints: "), std::string::npos);
}

TEST(Fortschritt, LeiseZeigtKeinenFortschritt)
{
    Terminal t(endlos(true));
    ASSERT_GT(t.pid, 0);
    EXPECT_FALSE(t.zeigt("randomsolve: ", std::chrono::seconds(2)));
    EXPECT_EQ(t.unterbrechen(), 130);
    EXPECT_EQ(t.fehler.find("randomsolve: "), std::string::npos) << t.fehler;
    EXPECT_NE(t.aus.find("– abgebrochen"), std::string::npos);
}

// The line is rewritten in place: wider than the terminal it would wrap and
// leave a trail of lines behind.
TEST(Fortschritt, NieBreiterAlsDasTerminal)
{
    Terminal t(endlos(false), 40);
    ASSERT_GT(t.pid, 0);
    EXPECT_TRUE(t.zeigt("\x1b[K", std::chrono::seconds(30), 3)) << t.fehler;  // three lines
    EXPECT_EQ(t.unterbrechen(), 130);
    // Each line: from the last carriage return before the erasure to the end of the line.
    std::size_t zeilen = 0;
    for (std::size_t ende = t.fehler.find("\x1b[K"); ende != std::string::npos; ende = t.fehler.find("\x1b[K", ende + 1)) {
        const std::size_t anfang = t.fehler.rfind('\r', ende);
        ASSERT_NE(anfang, std::string::npos);
        const QString zeile = QString::fromUtf8(t.fehler.substr(anfang + 1, ende - anfang - 1));
        EXPECT_LE(zeile.size(), 39) << zeile.toStdString();
        zeilen += zeile.startsWith(QStringLiteral("randomsolve: "));
    }
    EXPECT_GE(zeilen, 2u);
}

// TERM=dumb: the line is still rewritten in place, with a carriage return
// and blanks, but without an escape sequence.
TEST(Fortschritt, DummesTerminalOhneSteuerzeichen)
{
    Terminal t(endlos(false), 80, "dumb");
    ASSERT_GT(t.pid, 0);
    EXPECT_TRUE(t.zeigt("\rrandomsolve: ", std::chrono::seconds(30), 3)) << t.fehler;
    EXPECT_EQ(t.unterbrechen(), 130);
    EXPECT_EQ(t.fehler.find('\x1b'), std::string::npos) << t.fehler;
    EXPECT_NE(t.aus.find("Suche: randomsolve – abgebrochen"), std::string::npos) << t.aus;
}

std::vector<std::string> mitJson(std::vector<std::string> a)
{
    a.push_back("--json");
    return a;
}

QJsonObject ergebnis(const std::string& aus)
{
    QJsonParseError fehler;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(aus), &fehler).object();
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << aus;
    return o;
}

// SIGTERM (plain timeout, kill) as Ctrl+C, but with 143.
TEST(Signale, SigtermDruecktDasFeldMit143)
{
    Terminal t(mitJson(endlos(false)));
    ASSERT_GT(t.pid, 0);
    ASSERT_TRUE(t.zeigt(" Schritte, ", std::chrono::seconds(30))) << t.fehler;  // searching, the handler in place
    kill(t.pid, SIGTERM);
    EXPECT_EQ(t.ende(), 143);
    const QJsonObject o = ergebnis(t.aus);
    EXPECT_TRUE(o.value(QStringLiteral("abgebrochen")).toBool());
    EXPECT_EQ(o.value(QStringLiteral("abbruch")).toString(), QStringLiteral("sigterm"));
}

// GNU timeout signals the program and then its process group: the second
// signal right after the first is the same request and loses nothing.
TEST(Signale, ZweimalGleichIstEinAuftrag)
{
    for (const int zweites : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(zweites);
        Terminal t(mitJson(endlos(false)));
        ASSERT_GT(t.pid, 0);
        ASSERT_TRUE(t.zeigt(" Schritte, ", std::chrono::seconds(30))) << t.fehler;
        kill(t.pid, SIGINT);
        kill(t.pid, zweites);
        EXPECT_EQ(t.ende(), 130);
        const QJsonObject o = ergebnis(t.aus);
        EXPECT_EQ(o.value(QStringLiteral("abbruch")).toString(), QStringLiteral("sigint"));
        EXPECT_EQ(o.value(QStringLiteral("feld")).toArray().size(), 9);
    }
}

// A signal at the very start, before the program has done anything, is the
// same request as one during the search: the field is printed, exit 130.
TEST(Signale, SigintGleichNachDemStart)
{
    for (int mal = 0; mal < 5; ++mal) {
        SCOPED_TRACE(mal);
        Terminal t(mitJson(endlos(false)), 80, "", true);
        ASSERT_GT(t.pid, 0);
        EXPECT_EQ(t.ende(), 130);
        const QJsonObject o = ergebnis(t.aus);
        EXPECT_EQ(o.value(QStringLiteral("abbruch")).toString(), QStringLiteral("sigint"));
        EXPECT_EQ(o.value(QStringLiteral("feld")).toArray().size(), 9);
    }
}

// Every solution of nine alike cards: far more than the pipe holds while
// nobody reads it, so the program waits in the middle of writing.
struct Stau : KartensatzTest {
    std::vector<std::string> argumente()
    {
        const QString datei = this->datei(QStringLiteral("gleich.json"), neunGleiche({{{0, K}, {0, F}, {0, K}, {0, F}}}).json());
        return {"--loesen", "alle", "--alle-auflisten", "--json", "--karten", datei.toStdString()};
    }
};

// A signal while the result is being written stops the listing; what was
// begun is written whole, a valid object to its end.
TEST_F(Stau, ErgebnisWirdGanzGeschrieben)
{
    Terminal t(argumente());
    ASSERT_GT(t.pid, 0);
    ASSERT_TRUE(t.zeigt("Starte Algorithmus", std::chrono::seconds(30))) << t.fehler;  // the handler in place
    ASSERT_TRUE(t.ausgabeVoll(std::chrono::seconds(120)));
    ASSERT_FALSE(t.beendet());
    kill(t.pid, SIGINT);
    usleep(100000);
    EXPECT_EQ(t.ende(), 130);
    const QJsonObject o = ergebnis(t.aus);
    EXPECT_EQ(o.value(QStringLiteral("abbruch")).toString(), QStringLiteral("sigint"));
    EXPECT_FALSE(o.value(QStringLiteral("liste_vollstaendig")).toBool());
    // Stopped, the counts are those of the solutions listed, a lower bound.
    const qsizetype gelistet = o.value(QStringLiteral("liste")).toArray().size();
    EXPECT_GT(gelistet, 1000);
    EXPECT_EQ(o.value(QStringLiteral("loesungen_bis_auf_drehung")).toInteger(), gelistet);
    EXPECT_EQ(o.value(QStringLiteral("loesungen")).toInteger(), 4 * gelistet);
    EXPECT_TRUE(o.value(QStringLiteral("loesungen_untergrenze")).toBool());
    EXPECT_FALSE(o.value(QStringLiteral("vollstaendig")).toBool());
}

// Only a signal more than a second after the first ends the program at once.
TEST_F(Stau, EinSpaeteresSignalBeendetSofort)
{
    Terminal t(argumente());
    ASSERT_GT(t.pid, 0);
    ASSERT_TRUE(t.zeigt("Starte Algorithmus", std::chrono::seconds(30))) << t.fehler;
    ASSERT_TRUE(t.ausgabeVoll(std::chrono::seconds(120)));
    kill(t.pid, SIGINT);
    usleep(1200000);
    ASSERT_FALSE(t.beendet());  // still waiting to write
    kill(t.pid, SIGINT);
    EXPECT_EQ(t.ende(), 128 + SIGINT);  // ended by the signal itself
}

// A batch on a terminal: a line counts the sets made. Ctrl+C in the middle
// keeps every set written, each a whole file, and an index that lists
// exactly them, with their seeds from the first on and their codes.
TEST(Stapel, ImTerminalUndStrgCBehaeltDasGeschriebene)
{
    QTemporaryDir tmp;
    const QString ordner = tmp.filePath(QStringLiteral("heft"));
    Terminal t({"--erzeugen", "--anzahl", "100000", "--seed", "1", "--ausgabe", ordner.toStdString()});
    ASSERT_GT(t.pid, 0);
    ASSERT_TRUE(t.zeigt(" von 100000 Rätseln erzeugt", std::chrono::seconds(60))) << t.fehler;
    EXPECT_NE(t.fehler.find('\r'), std::string::npos);  // rewritten in place
    EXPECT_EQ(t.unterbrechen(), 130);
    EXPECT_TRUE(t.aus.empty());
    const QDir d(ordner);
    QStringList dateien = d.entryList({QStringLiteral("raetsel-*.json")}, QDir::Files);
    ASSERT_FALSE(dateien.isEmpty());
    QFile index(d.filePath(QStringLiteral("index.csv")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), dateien.size() + 1);
    EXPECT_EQ(zeilen.front(), QStringLiteral("datei,seed,schwierigkeit,suchbaum,beinahe_loesungen,code"));
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QStringList felder = zeilen[i].split(QLatin1Char(','));
        ASSERT_EQ(felder.size(), 6);
        EXPECT_EQ(felder[0], QStringLiteral("raetsel-%1.json").arg(i));
        EXPECT_EQ(felder[1], QString::number(i));
        QString fehler;
        const std::optional<TKartensatz> satz = TKartensatz::laden(d.filePath(felder[0]), fehler);
        ASSERT_TRUE(satz) << fehler.toStdString();
        EXPECT_EQ(felder[5], code(*satz));
    }
    const QString zeile = QStringLiteral("%1 Rätsel erzeugt (mittel, Seeds 1 bis %1) in „%2“ – abgebrochen (Strg+C).")
                              .arg(dateien.size())
                              .arg(ordner);
    EXPECT_TRUE(t.zeigt(zeile.toStdString(), std::chrono::seconds(10))) << t.fehler;
}

}  // namespace
