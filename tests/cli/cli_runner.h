// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built marvkao program as a child process and collects what it said.

#include <optional>
#include <string>
#include <vector>

namespace marvkao::test {

struct CliRun {
    int exitCode = -1;  // -(signal number) when a signal ended it
    std::string out;    // standard output
    std::string err;    // standard error
};

struct CliEnvironment {
    bool withoutPlatformVariable = false;  // run with QT_QPA_PLATFORM unset
    bool unprivileged = false;  // run as the user "nobody" (when the test is root), from a copy
                                // of the program that user can reach
    int heapFill = 0;  // not 0: MALLOC_PERTURB_ for the program, so glibc fills its heap blocks
    std::optional<std::string> input;  // standard input's bytes (default: the test's own)
    // "NAME=value", set for the program. Without LANG, LC_ALL, LC_MESSAGES or LANGUAGE among
    // them the program runs under LANG=C.UTF-8 alone (English), whatever the test's locale.
    std::vector<std::string> extraVariables;
};

// The default environment with `variables` ("NAME=value") set for the program.
inline CliEnvironment WithVariables(std::vector<std::string> variables) {
    CliEnvironment environment;
    environment.extraVariables = std::move(variables);
    return environment;
}

// Runs marvkao with `arguments` and waits for it. A child that could not become unprivileged
// exits with 120, one that could not start the program with 127 (122 with a message on
// standard error when that was the unprivileged user).
CliRun RunMarvkao(const std::vector<std::string>& arguments, CliEnvironment environment = {});

// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace marvkao::test
