// SPDX-License-Identifier: GPL-3.0-or-later
#include "usage_text.h"

#include <algorithm>

#include "command_table.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Builds the help texts from the command and option tables. UsageText joins the heading, all
// commands, the options and the exit statuses; CommandUsageText does the same for a single
// command. Both get option spellings from Synopsis and lay out descriptions with Indented, after
// translating them. Indented ends each line with a newline, and the code that joins the parts
// relies on that for its blank lines.
std::string Heading() {
    return Tr("marvkao",
              "usage: marvkao COMMAND ARGUMENTS [OPTIONS]\n"
              "\n"
              "Reads and writes the faces of Marvolen's face files (KAODATA.MV, KAODATAP.MV, "
              "KAOEX.MV).\n");
}

std::string ExitStatus() {
    return Tr("marvkao",
              "Exit status 0 on success, 1 with one line on standard error otherwise; diff: 0 "
              "when\n"
              "nothing differs, 1 when faces differ, 2 on an error.\n"
              "\"marvkao help COMMAND\" or \"marvkao COMMAND --help\" shows the help of one "
              "command.");
}

// "--names FILE", "--map".
std::string Synopsis(const OptionSpec& option) {
    std::string text = "--" + std::string(option.name);
    // An empty `valueName` marks a switch that takes no value.
    if (!option.valueName.empty()) text += " " + std::string(option.valueName);
    return text;
}

// Every line of `text` after `indent`.
std::string Indented(std::string_view text, std::string_view indent) {
    std::string result;
    while (!text.empty()) {
        // Without a further newline find gives npos, which min turns into the rest of the text. So
        // "a\nb" and "a\nb\n" give the same two lines.
        const std::size_t end = std::min(text.find('\n'), text.size());
        result += std::string(indent) + std::string(text.substr(0, end)) + "\n";
        // The last line may have no newline to skip, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return result;
}

// Each name in `command.options` must be known to FindOption, whose result is dereferenced
// unchecked.
std::string CommandPart(const CommandSpec& command) {
    std::string text = "  " + std::string(command.name) + " " + std::string(command.operands);
    for (std::string_view name : command.options) {
        text += " [" + Synopsis(*FindOption(name)) + "]";
    }
    return text + "\n" + Indented(Translated(command.description), "      ");
}

std::string CommandsPart() {
    std::string text = Tr("marvkao", "commands:") + "\n";
    for (const CommandSpec& command : CommandTable()) text += CommandPart(command);
    return text;
}

// The options with a line of their own, their descriptions in one column.
std::string OptionsPart() {
    std::size_t width = 0;
    for (const OptionSpec& option : OptionTable()) {
        // Options without help get no line below, so they do not widen the column.
        if (!option.help.empty()) width = std::max(width, Synopsis(option).size());
    }
    std::string text = Tr("marvkao", "options:") + "\n";
    for (const OptionSpec& option : OptionTable()) {
        if (option.help.empty()) continue;
        std::string synopsis = Synopsis(option);
        // Only pads, as `width` is the longest synopsis: with "--names FILE" (12) the longest,
        // "--map" (5) gets 7 spaces.
        synopsis.resize(width, ' ');
        text += "  " + synopsis + "  " + Translated(option.help) + "\n";
    }
    return text;
}

}  // namespace

std::string CommandUsageText(const CommandSpec& command) {
    std::string text =
        Fill(Tr("marvkao", "usage: marvkao %1 %2 [OPTIONS]"), {command.name, command.operands}) +
        "\n\n" + Indented(Translated(command.description), "");
    std::size_t width = 0;
    for (std::string_view name : command.options) {
        width = std::max(width, Synopsis(*FindOption(name)).size());
    }
    // Collected apart from `text`, so that the heading is added only when some option has help to
    // show.
    std::string options;
    for (std::string_view name : command.options) {
        const OptionSpec& option = *FindOption(name);
        if (option.help.empty()) continue;
        std::string synopsis = Synopsis(option);
        synopsis.resize(width, ' ');
        options += "  " + synopsis + "  " + Translated(option.help) + "\n";
    }
    if (!options.empty()) text += "\n" + Tr("marvkao", "options:") + "\n" + options;
    // A command with exit statuses of its own (diff, find) states them in its description.
    if (command.failureStatus == 1) {
        text += "\n" + Tr("marvkao",
                          "Exit status 0 on success, 1 with one line on standard error otherwise.");
    } else if (text.ends_with('\n')) {
        // Drops the newline left by the description or the option lines, so that this branch ends
        // without one, like the exit status text above.
        text.pop_back();
    }
    return text;
}

// The first three parts end in a newline, so each "\n" between them makes a blank line.
std::string UsageText() {
    return Heading() + "\n" + CommandsPart() + "\n" + OptionsPart() + "\n" + ExitStatus();
}

}  // namespace marvkao::cli
