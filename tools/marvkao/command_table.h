// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every command and option of marvkao, in the order --help lists them. A new command is one row
// of CommandTable() (its runner declared in commands.h, its file in CMakeLists.txt); the
// parser, the checks, the usage text and the dispatch all read the table. A new option is one
// row of OptionTable().

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "messages.h"

namespace marvkao::cli {

struct OptionSpec {
    std::string_view name;       // without dashes: "names" is typed --names
    std::string_view alias;      // another name, such as "h" for help; may be empty
    std::string_view valueName;  // "FILE" in "--names FILE"; empty for a switch
    // The line under "options:" in the usage text; empty for options that the commands taking
    // them explain themselves.
    std::string_view help;
    // Checks one value of the option: the one-line refusal, or nothing. Null: any value goes.
    std::optional<std::string> (*checkValue)(std::string_view value);
};

struct CommandSpec {
    std::string_view name;
    // One word per operand: "FACEFILE ID|all OUT"; a word in brackets may be left out
    // ("FACEFILE [ID|all] OUT"), which the command then tells from the count.
    std::string_view operands;
    std::vector<std::string_view> options;  // names of the options it takes, in usage order
    std::string_view description;           // lines of the usage text under the command's synopsis
    bool needsGui;                          // draws text, so it needs a GUI application object
    CommandStatus (*run)(const CommandLine& commandLine);
    int failureStatus =
        1;  // the exit status when it fails (find, diff: 2, as grep and cmp have it)
};

const std::vector<OptionSpec>& OptionTable();
const std::vector<CommandSpec>& CommandTable();

// The row of that name, or null.
const OptionSpec* FindOption(std::string_view name);
const CommandSpec* FindCommand(std::string_view name);

// The most operands the command takes (the words of its operands text), and the fewest (the
// words not in brackets).
std::size_t OperandCount(const CommandSpec& command);
std::size_t RequiredOperandCount(const CommandSpec& command);
// Whether the operands text ends in "...": the last operand may be given any number of times,
// and OperandCount - 1 operands is the least the command takes.
bool TakesMoreOperands(const CommandSpec& command);

// The value of --scale: a whole number from 1 to the largest contact sheet scale.
std::optional<int> ParseScale(std::string_view text);

// A whole number written in decimal digits only (no sign, no spaces, no "0x", no exponent),
// from 1 to INT32_MAX; nothing for anything else.
std::optional<int> ParsePositiveNumber(std::string_view text);

}  // namespace marvkao::cli
