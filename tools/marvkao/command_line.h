// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace marvkao::cli {

struct CommandSpec;

// What the user asked for, before any file is touched.
struct CommandLine {
    bool help = false;                     // --help or -h anywhere
    bool version = false;                  // --version anywhere
    const CommandSpec* command = nullptr;  // the command's row; null only with help or version
    std::vector<std::string> operands;     // the arguments after the command that are no options
    // The options given, by name without dashes ("names"): the last value given, or empty text
    // for a switch such as "map".
    std::map<std::string, std::string, std::less<>> options;

    bool Has(std::string_view option) const { return options.contains(option); }
    std::optional<std::string> Value(std::string_view option) const;
};

// Splits the arguments (without the program name) with QCommandLineParser, by the rows of the
// command table. Options may stand anywhere, as "--names FILE" or "--names=FILE"; "--" ends the
// options. Checks the option values, that the command exists, that it takes the options given
// and that the number of operands fits. Fails with a one-line message. Every argument reaches
// the command with its bytes as given, whatever their encoding.
Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace marvkao::cli
