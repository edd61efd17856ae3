// Tests of a headless run in a terminal: the progress line on standard error
// only when it is a terminal, --leise, and Ctrl+C printing the field with 130.
#include "kartenhilfen.h"

#include <gtest/gtest.h>

#include <poll.h>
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
struct Terminal {
    pid_t pid = -1;
    int terminal = -1;
    int ausgabe = -1;
    std::string fehler, aus;

    explicit Terminal(std::vector<std::string> argumente)
    {
        int seite = -1, rohr[2];
        if (openpty(&terminal, &seite, nullptr, nullptr, nullptr) != 0 || pipe(rohr) != 0)
            return;
        argumente.insert(argumente.begin(), OPLIN_PROGRAMM);
        pid = fork();
        if (pid == 0) {
            dup2(seite, STDERR_FILENO);
            dup2(rohr[1], STDOUT_FILENO);
            std::vector<char*> argv;
            for (std::string& a : argumente)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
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

    // Reads what the terminal shows until it holds text or the time is up.
    bool zeigt(const std::string& text, std::chrono::seconds frist)
    {
        const auto ende = std::chrono::steady_clock::now() + frist;
        while (fehler.find(text) == std::string::npos && std::chrono::steady_clock::now() < ende) {
            pollfd p{terminal, POLLIN, 0};
            if (poll(&p, 1, 100) > 0) {
                char puffer[4096];
                const ssize_t n = read(terminal, puffer, sizeof puffer);
                if (n <= 0)
                    break;
                fehler.append(puffer, static_cast<std::size_t>(n));
            }
        }
        return fehler.find(text) != std::string::npos;
    }

    // Ctrl+C, then the exit code once the program has printed and ended.
    int unterbrechen()
    {
        kill(pid, SIGINT);
        char puffer[4096];
        for (ssize_t n; (n = read(ausgabe, puffer, sizeof puffer)) > 0;)
            aus.append(puffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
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
    EXPECT_EQ(t.unterbrechen(), 130);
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

}  // namespace
