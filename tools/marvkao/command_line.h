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
    bool help = false;                     // --help or -h anywhere, or "help [COMMAND]"
    bool version = false;                  // --version anywhere
    const CommandSpec* command = nullptr;  // the command's row; null only with help or version
    std::vector<std::string> operands;     // the arguments after the command that are no options
    // The options given, by name without dashes ("names"): the value given, or empty text for a
    // switch such as "map".
    std::map<std::string, std::string, std::less<>> options;

    bool Has(std::string_view option) const { return options.contains(option); }
    std::optional<std::string> Value(std::string_view option) const;
};

// A command line that cannot be understood: the one-line message, and the command it was meant
// for when that much was clear (its exit status on failure applies).
struct CommandLineFault {
    std::string message;
    const CommandSpec* command = nullptr;
};

// Splits the arguments (without the program name) by the rows of the command table. Options may
// stand anywhere, as "--names FILE" or "--names=FILE"; "--" ends the options. An argument that
// starts with a dash and a digit ("-1") is an operand, so that it is refused as the id it was
// meant to be; so is "-" alone (standard input or output). Checks the option values, that no
// option is given twice, that the command exists, that it takes the options given and that the
// number of operands fits. Every argument reaches the command with its bytes as given,
// whatever their encoding.
Result<CommandLine, CommandLineFault> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace marvkao::cli
