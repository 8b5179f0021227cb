// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace marvkao::test {
namespace {

// Runs the program in a forked child and returns its exit status with everything it wrote.
// RunMarvkao prepares argument list, environment, files and user before the fork, because the
// child may do little more than redirect, change user and exec. Output goes to temporary files
// instead of pipes, so the parent can wait first and read afterwards without the child blocking on
// a full pipe. The pointers in ChildPlan refer to strings owned by RunMarvkao, which must stay
// unchanged until the child has been forked.
std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// How the child runs the program.
struct ChildPlan {
    std::vector<char*> argv;  // the program first
    std::vector<char*> envp;  // its environment
    int inFd = -1;            // -1: the test's standard input
    int outFd = -1;
    int errFd = -1;
    std::optional<UnprivilegedUser> unprivileged;  // the user to become, when set
    std::string whyUnreachable;                    // said on standard error when exec fails
};

// Everything the child does after fork: only async-signal-safe calls until exec.
[[noreturn]] void RunInChildProcess(const ChildPlan& plan) {
    // The copies dup2 makes do not inherit close-on-exec, so the program keeps its standard
    // streams while the original descriptors close at exec. Redirecting comes first so that later
    // messages are captured too.
    if (::dup2(plan.outFd, STDOUT_FILENO) < 0 || ::dup2(plan.errFd, STDERR_FILENO) < 0) {
        ::_exit(127);
    }
    if (plan.inFd >= 0 && ::dup2(plan.inFd, STDIN_FILENO) < 0) ::_exit(127);
    if (plan.unprivileged && !BecomeUnprivileged(plan.unprivileged)) {
        ::_exit(kChildCannotDropPrivileges);
    }
    ::execve(plan.argv[0], plan.argv.data(), plan.envp.data());
    // Reached only when execve failed, since on success it does not return.
    if (plan.unprivileged) {
        // The result is stored just to satisfy compilers that warn when it is dropped; the exit
        // status tells of the failure even if the write fails.
        const ssize_t ignored =
            ::write(STDERR_FILENO, plan.whyUnreachable.data(), plan.whyUnreachable.size());
        static_cast<void>(ignored);
        ::_exit(kChildCannotReachProgram);
    }
    ::_exit(127);
}

// The variables that choose the language of messages.
bool IsLanguageVariable(const std::string& text) {
    // The "=" belongs to each name, so "LANG=" does not match LANGUAGE, which needs its own entry.
    for (const char* name : {"LC_ALL=", "LC_MESSAGES=", "LANG=", "LANGUAGE="}) {
        if (text.starts_with(name)) return true;
    }
    return false;
}

// The test's environment with the changes `environment` asks for. The program speaks English
// (LANG=C.UTF-8, whatever the test's own locale) unless the test sets a language itself.
std::vector<std::string> ProgramEnvironment(const CliEnvironment& environment) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (environment.withoutPlatformVariable && text.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
        // An inherited entry is dropped first, since with two of the same name the program could
        // read the old value.
        if (environment.heapFill != 0 && text.rfind("MALLOC_PERTURB_=", 0) == 0) continue;
        if (IsLanguageVariable(text)) continue;
        variables.push_back(text);
    }
    variables.push_back("LANG=C.UTF-8");
    if (environment.heapFill != 0) {
        variables.push_back("MALLOC_PERTURB_=" + std::to_string(environment.heapFill));
    }
    for (const std::string& extra : environment.extraVariables) {
        // The name keeps its "=": "LANG=ko_KR.UTF-8" gives "LANG=", which removes the default LANG
        // added above but would leave a LANGUAGE entry alone. If a name is given twice, the later
        // one wins.
        const std::string name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(variables, [&](const std::string& v) { return v.starts_with(name); });
        variables.push_back(extra);
    }
    return variables;
}

// Gives 0 to 255 for a normal exit, the negated signal number when a signal ended the child (-11
// for SIGSEGV on Linux), and -1000, outside both ranges, when waiting itself failed.
int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        // A signal that interrupts the wait says nothing about the child, so the wait is repeated.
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

    // As another user the program runs from a copy that user can reach: the build folder may
    // lie in a checkout only its owner can enter.
    std::optional<ProgramCopyForAnyUser> copy;
    if (environment.unprivileged) copy.emplace(MARVKAO_CLI_PATH);
    std::vector<std::string> words = {copy ? copy->path() : std::string(MARVKAO_CLI_PATH)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    ChildPlan plan;
    // Pointers are taken once the list of words is complete, because adding words could move the
    // strings. The null pointer after them ends the list for execve.
    for (std::string& word : words) plan.argv.push_back(word.data());
    plan.argv.push_back(nullptr);
    std::vector<std::string> variables = ProgramEnvironment(environment);
    for (std::string& variable : variables) plan.envp.push_back(variable.data());
    plan.envp.push_back(nullptr);
    plan.outFd = outFd;
    plan.errFd = errFd;
    // An empty string still counts as input and gives the program an empty stream; without a value
    // it inherits the test's own.
    if (environment.input) {
        const std::string inPath = capture.file("stdin");
        WriteAllBytes(inPath, std::vector<std::uint8_t>(environment.input->begin(),
                                                        environment.input->end()));
        plan.inFd = ::open(inPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (plan.inFd < 0) throw std::runtime_error("cannot give the program its input");
    }
    if (copy) {
        // The user is looked up before the fork, as such a lookup is not async-signal-safe. If
        // none is found, root stops here, while an ordinary user runs the copy under their own
        // account.
        plan.unprivileged = FindUnprivilegedUser();
        if (!plan.unprivileged && ::geteuid() == 0) {
            throw std::runtime_error("no user \"nobody\" to run the program as");
        }
        plan.whyUnreachable = copy->WhyUnreachable();
    }

    const pid_t child = ::fork();
    // The child never comes back from this call, so the lines below run in the parent alone.
    if (child == 0) RunInChildProcess(plan);
    ::close(outFd);
    ::close(errFd);
    if (plan.inFd >= 0) ::close(plan.inFd);
    // A failed fork is reported after the descriptors are closed, so they do not leak.
    if (child < 0) throw std::runtime_error("cannot start the program");

    CliRun run;
    // The files are complete only once the child has ended, so waiting must come before reading.
    run.exitCode = WaitFor(child);
    run.out = ReadText(outPath);
    run.err = ReadText(errPath);
    return run;
}

// Empty text gives no lines, and a final line end adds none: "a\n" gives one line, "a\n\n" gives
// "a" and an empty one.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace marvkao::test
