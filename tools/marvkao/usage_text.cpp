// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage_text.h"

#include <algorithm>

#include "command_table.h"

namespace marvkao::cli {
namespace {

constexpr std::string_view kHeading =
    "usage: marvkao COMMAND ARGUMENTS [OPTIONS]\n"
    "\n"
    "Reads and writes the faces of Marvolen's face files (KAODATA.MV, KAODATAP.MV, KAOEX.MV).\n";

constexpr std::string_view kExitStatus =
    "Exit status 0 on success, 1 with one line on standard error otherwise.";

// "--names FILE", "--map".
std::string Synopsis(const OptionSpec& option) {
    std::string text = "--" + std::string(option.name);
    if (!option.valueName.empty()) text += " " + std::string(option.valueName);
    return text;
}

// Every line of `text` after `indent`.
std::string Indented(std::string_view text, std::string_view indent) {
    std::string result;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        result += std::string(indent) + std::string(text.substr(0, end)) + "\n";
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return result;
}

std::string CommandsPart() {
    std::string text = "commands:\n";
    for (const CommandSpec& command : CommandTable()) {
        text += "  " + std::string(command.name) + " " + std::string(command.operands);
        for (std::string_view name : command.options) {
            text += " [" + Synopsis(*FindOption(name)) + "]";
        }
        text += "\n" + Indented(command.description, "      ");
    }
    return text;
}

// The options with a line of their own, their descriptions in one column.
std::string OptionsPart() {
    std::size_t width = 0;
    for (const OptionSpec& option : OptionTable()) {
        if (!option.help.empty()) width = std::max(width, Synopsis(option).size());
    }
    std::string text = "options:\n";
    for (const OptionSpec& option : OptionTable()) {
        if (option.help.empty()) continue;
        std::string synopsis = Synopsis(option);
        synopsis.resize(width, ' ');
        text += "  " + synopsis + "  " + std::string(option.help) + "\n";
    }
    return text;
}

}  // namespace

std::string UsageText() {
    return std::string(kHeading) + "\n" + CommandsPart() + "\n" + OptionsPart() + "\n" +
           std::string(kExitStatus);
}

}  // namespace marvkao::cli
