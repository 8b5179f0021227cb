// SPDX-License-Identifier: GPL-3.0-or-later
// The progress line of long work: on standard error when it is a terminal (here a
// pseudo-terminal), rewritten in place with "\r", the share done and the faces per second, and
// wiped at the end; nothing when standard error is no terminal or --quiet is given. The
// one-second wait before it shows is shortened through MARVKAO_PROGRESS_AFTER_MS, so the work
// need not last a second; the rest is the program's own path.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "support/temp_folder.h"

extern char** environ;

namespace marvkao::test {
namespace {

struct TerminalRun {
    int exitCode = -1;
    std::string terminal;  // what the program wrote to standard error, a pseudo-terminal
};

// Runs marvkao with standard error on a new pseudo-terminal (standard output to /dev/null) and
// `variables` added to the environment; collects what reached the terminal.
TerminalRun RunOnTerminal(const std::vector<std::string>& arguments,
                          const std::vector<std::string>& variables) {
    TerminalRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return run;
    const std::string slavePath = ::ptsname(master);

    std::vector<std::string> argumentTexts = {MARVKAO_CLI_PATH};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = variables;  // first: the first of a name counts
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (!text.starts_with("LANG=") && !text.starts_with("LC_") &&
            !text.starts_with("LANGUAGE=")) {
            environmentTexts.push_back(text);
        }
    }
    environmentTexts.push_back("LANG=C.UTF-8");
    std::vector<char*> argv, envp;
    for (std::string& text : argumentTexts) argv.push_back(text.data());
    for (std::string& text : environmentTexts) envp.push_back(text.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::close(master);
        const int slave = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (slave < 0 || nowhere < 0 || ::dup2(slave, STDERR_FILENO) < 0 ||
            ::dup2(nowhere, STDOUT_FILENO) < 0) {
            ::_exit(126);
        }
        ::close(slave);
        ::close(nowhere);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // Read until the program's end closes the terminal (EIO once no one holds the other side).
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got > 0) {
            run.terminal.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::close(master);
    return run;
}

class CliProgress : public ::testing::Test {
protected:
    void SetUp() override {
        WriteAllBytes(m_faces, FaceFileBytes(40));
        std::vector<std::uint8_t> original = FaceFileBytes(40);
        for (int id = 1; id <= 40; ++id) original[(id - 1) * kPlanarFaceBytes] ^= 0x80;
        WriteAllBytes(m_faces + ".bak", original);
    }

    TempFolder m_folder;
    const std::string m_faces = m_folder.file("KAODATA.MV");
};

TEST_F(CliProgress, LongWorkShowsOneLineRewrittenInPlaceAndWipedAtTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> variables;
        std::string start;  // how the line starts after "\r"
        std::string rate;   // the faces-per-second part
    };
    const Case cases[] = {
        {"export",
         {"export", m_faces, "all", m_folder.file("out")},
         {},
         "\rexporting: 2% (1 of 40 faces, ",
         " faces/s)\033[K"},
        {"restore",
         {"restore", m_faces, "all"},
         {},
         "\rrestoring: 2% (1 of 40 faces, ",
         " faces/s)\033[K"},
        {"export in Korean",
         {"export", m_faces, "--ids", "1-40", m_folder.file("out2")},
         {"LANG=ko_KR.UTF-8"},
         "\r내보내는 중: 2%(얼굴 40개 중 1개, 초당 ",
         "개)\033[K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> variables = c.variables;
        variables.push_back("MARVKAO_PROGRESS_AFTER_MS=0");
        const TerminalRun run = RunOnTerminal(c.arguments, variables);
        if (run.exitCode == -1) GTEST_SKIP() << "no pseudo-terminal could be made here";
        EXPECT_EQ(run.exitCode, 0) << run.terminal;
        // The first update shows at once; later ones within the refresh time do not.
        ASSERT_TRUE(run.terminal.starts_with(c.start)) << run.terminal;
        EXPECT_NE(run.terminal.find(c.rate), std::string::npos) << run.terminal;
        EXPECT_TRUE(run.terminal.ends_with("\r\033[K")) << run.terminal;  // wiped
        EXPECT_EQ(run.terminal.find('\n'), std::string::npos) << run.terminal;
    }
}

TEST_F(CliProgress, NothingWhenQuietOrShortOrNoTerminal) {
    // --quiet, and work shorter than the wait (the real one second).
    for (const auto& [arguments, variables] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"export", m_faces, "all", m_folder.file("q"), "--quiet"},
              {"MARVKAO_PROGRESS_AFTER_MS=0"}},
             {{"restore", m_faces, "all", "-q"}, {"MARVKAO_PROGRESS_AFTER_MS=0"}},
             {{"export", m_faces, "all", m_folder.file("short")}, {}},
         }) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        SetUp();
        const TerminalRun run = RunOnTerminal(arguments, variables);
        if (run.exitCode == -1) GTEST_SKIP() << "no pseudo-terminal could be made here";
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.terminal, "");
    }
    // Standard error a pipe: no line, however soon it would show.
    const CliRun piped = RunMarvkao({"export", m_faces, "all", m_folder.file("piped")},
                                    WithVariables({"MARVKAO_PROGRESS_AFTER_MS=0"}));
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.err, "");
}

}  // namespace
}  // namespace marvkao::test
