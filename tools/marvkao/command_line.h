#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

namespace marvkao::cli {

// What the user asked for, before any file is touched.
struct CommandLine {
    bool help = false;                     // --help or -h anywhere
    bool version = false;                  // --version anywhere
    std::string command;                   // list, export, import, sheet, convert
    std::vector<std::string> operands;     // the arguments after the command that are no options
    std::optional<std::string> namesPath;  // --names FILE
    std::optional<int> scale;              // --scale N
    bool map = false;                      // --map
};

// Splits the arguments (without the program name). Options may stand anywhere after the
// command, as "--names FILE" or "--names=FILE"; "--" ends the options. Checks that the command
// exists, that it takes the options given and that the number of operands fits. Fails with a
// one-line message.
Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

// True for the commands that draw text and therefore need a GUI application object.
bool CommandNeedsGui(const CommandLine& commandLine);

}  // namespace marvkao::cli
