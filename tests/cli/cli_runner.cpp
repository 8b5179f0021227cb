#include "cli_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "picture/child_process.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Everything the child does after fork: only async-signal-safe calls until exec.
[[noreturn]] void RunInChildProcess(const std::vector<char*>& argv, int outFd, int errFd,
                                    const CliEnvironment& environment) {
    if (::dup2(outFd, STDOUT_FILENO) < 0 || ::dup2(errFd, STDERR_FILENO) < 0) ::_exit(127);
    if (environment.withoutPlatformVariable) ::unsetenv("QT_QPA_PLATFORM");
    if (environment.unprivileged && !DropToUnprivilegedUser()) ::_exit(kChildCannotDropPrivileges);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1000;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

}  // namespace

CliRun RunMarvkao(const std::vector<std::string>& arguments, CliEnvironment environment) {
    TempFolder capture;
    const std::string outPath = capture.file("stdout");
    const std::string errPath = capture.file("stderr");
    const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const int errFd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (outFd < 0 || errFd < 0) throw std::runtime_error("cannot capture the program's output");

    std::string program = MARVKAO_CLI_PATH;
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) RunInChildProcess(argv, outFd, errFd, environment);
    ::close(outFd);
    ::close(errFd);
    if (child < 0) throw std::runtime_error("cannot start the program");

    CliRun run;
    run.exitCode = WaitFor(child);
    run.out = ReadText(outPath);
    run.err = ReadText(errPath);
    return run;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace marvkao::test
