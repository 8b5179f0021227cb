// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_program.h"

#include "common/platform.h"
#include "support/temp_folder.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>

// Starts a program, waits for it and returns its exit code, with one implementation for Windows
// and one for POSIX systems. Windows takes a single command line, so each argument is quoted and
// joined there, while POSIX takes an array of strings and the environment declared here.
// ProgramBesideThisOne supplies a path in the running program's own folder.
extern char** environ;
#endif

namespace marvkao::test {

#ifdef _WIN32
namespace {

// One argument quoted as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows, so they are held back until the next
        // character is known. One backslash before a quote becomes three: two for itself and one
        // to escape the quote.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // The closing quote comes next, so trailing backslashes are doubled to keep them from escaping
    // it.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring commandLine = Quoted(PathFromUtf8(program).wstring());
    for (const std::string& argument : arguments) {
        commandLine += L" " + Quoted(PathFromUtf8(argument).wstring());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // With no application name given, Windows takes the program from the start of the command
    // line, which is why that is quoted too. The call may write to the buffer, so it must be
    // modifiable.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    const bool known = GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return known ? static_cast<int>(code) : -1;
}

std::string ProgramBesideThisOne(const std::string& name) {
    const std::string self = platform::ExecutablePath();
    // Without a separator the search gives npos, and adding 1 wraps to 0, leaving the bare name.
    return self.substr(0, self.find_last_of("\\/") + 1) + name + ".exe";
}
#else
int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string programCopy = program;
    // The argument array needs pointers to modifiable characters. Both copies must outlive the
    // spawn and stay unresized once pointers are taken.
    std::vector<std::string> copies = arguments;
    argv.push_back(programCopy.data());
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string ProgramBesideThisOne(const std::string& name) {
    const std::string self = platform::ExecutablePath();
    return self.substr(0, self.rfind('/') + 1) + name;
}
#endif

}  // namespace marvkao::test
