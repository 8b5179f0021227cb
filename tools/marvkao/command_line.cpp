// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <algorithm>
#include <cctype>

#include "command_table.h"
#include "run_language.h"

namespace marvkao::cli {
namespace {

// Turns the argument list into a CommandLine or into a fault with a message. ParseCommandLine
// makes one pass, handing options to TakeOption and collecting everything else as words, the first
// of which names the command. Only after that pass does CheckAgainstCommand test options and
// operands against the command, so options may stand before or after its name. Help and version
// requests leave before that check.
std::string SeeHelp(const std::string& message) {
    return Fill(Tr("marvkao", "%1; see marvkao --help"), {message});
}

// An option, as opposed to an operand: a dash and something that is not a digit.
bool IsOptionArgument(std::string_view argument) {
    // A lone "-" and "-5" are operands, "-h" is an option. "--" would pass as an option too, so
    // ParseCommandLine tests for it first.
    return argument.size() > 1 && argument.front() == '-' &&
           std::isdigit(static_cast<unsigned char>(argument[1])) == 0;
}

// The option written as `spelled` ("--names", "-h"): a name after two dashes, an alias after
// one.
const OptionSpec* FindSpelledOption(std::string_view spelled) {
    if (spelled.starts_with("--")) {
        const OptionSpec* option = FindOption(spelled.substr(2));
        // The found option must match by its name here and by its alias below, so a full name
        // after one dash is refused.
        return option != nullptr && option->name == spelled.substr(2) ? option : nullptr;
    }
    const OptionSpec* option = FindOption(spelled.substr(1));
    return option != nullptr && option->alias == spelled.substr(1) ? option : nullptr;
}

// Reads the option at `arguments[at]` (and its value) into `commandLine`; moves `at` past what
// it took. The refusal, or nothing.
std::optional<std::string> TakeOption(const std::vector<std::string>& arguments, std::size_t& at,
                                      CommandLine& commandLine) {
    const std::string& argument = arguments[at];
    // Only the first "=" splits, so "--x=a=b" has the value "a=b". Without one, substr takes the
    // whole argument.
    const std::size_t equals = argument.find('=');
    const std::string spelled = argument.substr(0, equals);
    const OptionSpec* option = FindSpelledOption(spelled);
    if (option == nullptr) return SeeHelp(Fill(Tr("marvkao", "unknown option '%1'"), {spelled}));
    const bool valueAttached = equals != std::string::npos;
    std::string value;
    if (option->valueName.empty()) {
        if (valueAttached) return Fill(Tr("marvkao", "%1 takes no value"), {spelled});
    } else {
        // Guards the ++at below, which would otherwise read past the last argument.
        if (!valueAttached && at + 1 == arguments.size()) {
            return Fill(Tr("marvkao", "%1 needs a value"), {spelled});
        }
        // The value after "=" or the next argument, whatever it looks like.
        value = valueAttached ? argument.substr(equals + 1) : arguments[++at];
        if (option->checkValue != nullptr) {
            if (auto fault = option->checkValue(value)) return fault;
        }
    }
    const std::string name(option->name);
    // Options are stored under their full name, so an alias and the long spelling count as the
    // same option. Options without a value may be repeated.
    if (commandLine.Has(name) && !option->valueName.empty()) {
        return Fill(Tr("marvkao", "--%1 is given more than once"), {name});
    }
    commandLine.options[name] = value;
    return std::nullopt;
}

// Needs a command that is not null. Returns the first refusal, or nothing when the line fits.
std::optional<std::string> CheckAgainstCommand(const CommandLine& commandLine) {
    const CommandSpec& command = *commandLine.command;
    const std::string name(command.name);
    for (const auto& [option, value] : commandLine.options) {
        if (option == "help" || option == "version") continue;
        const auto& taken = command.options;
        if (std::find(taken.begin(), taken.end(), option) == taken.end()) {
            return Fill(Tr("marvkao", "%1 takes no --%2 option"), {name, option});
        }
    }
    const std::size_t given = commandLine.operands.size();
    // An open-ended command accepts one operand fewer than it names, and has no upper limit: with
    // an OperandCount of 2, both 1 and 5 operands pass. Adding 1 to `given` avoids the unsigned
    // wrap that subtracting from a count of 0 would cause.
    const bool enough = TakesMoreOperands(command) ? given + 1 >= OperandCount(command)
                                                   : given >= RequiredOperandCount(command) &&
                                                         given <= OperandCount(command);
    if (!enough) {
        return SeeHelp(Fill(Tr("marvkao", "usage: marvkao %1 %2"), {name, command.operands}));
    }
    return std::nullopt;
}

// "help" and "help COMMAND": the usage text, of one command when it is named.
Result<CommandLine, CommandLineFault> HelpRequest(CommandLine commandLine) {
    commandLine.help = true;
    // The command stays null here, which tells general help from the help of one command.
    if (commandLine.operands.empty()) return commandLine;
    commandLine.command = FindCommand(commandLine.operands.front());
    if (commandLine.command == nullptr || commandLine.operands.size() > 1) {
        return CommandLineFault{
            SeeHelp(Fill(Tr("marvkao", "unknown command '%1'"), {commandLine.operands.front()}))};
    }
    commandLine.operands.clear();
    return commandLine;
}

}  // namespace

// An option without a value is stored as an empty string, so a given flag yields "" and an absent
// option yields nothing.
std::optional<std::string> CommandLine::Value(std::string_view option) const {
    const auto found = options.find(option);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

Result<CommandLine, CommandLineFault> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (!optionsEnded && arguments[at] == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && IsOptionArgument(arguments[at])) {
            if (auto fault = TakeOption(arguments, at, commandLine)) {
                // The fault carries the command only if its name came before the bad option;
                // otherwise this is null.
                const CommandSpec* meant = words.empty() ? nullptr : FindCommand(words.front());
                return CommandLineFault{*fault, meant};
            }
        } else {
            words.push_back(arguments[at]);
        }
    }
    commandLine.version = commandLine.Has("version");
    if (!words.empty() && words.front() == "help") {
        commandLine.operands.assign(words.begin() + 1, words.end());
        return HelpRequest(std::move(commandLine));
    }
    commandLine.help = commandLine.Has("help");
    if (!words.empty()) commandLine.command = FindCommand(words.front());
    // Returns before the checks below, so --help works without a command, and with an unknown one
    // it leaves the command null. The operands are not filled in either.
    if (commandLine.help || commandLine.version) return commandLine;

    if (words.empty()) return CommandLineFault{SeeHelp(Tr("marvkao", "no command given"))};
    if (commandLine.command == nullptr) {
        return CommandLineFault{
            SeeHelp(Fill(Tr("marvkao", "unknown command '%1'"), {words.front()}))};
    }
    commandLine.operands.assign(words.begin() + 1, words.end());
    if (auto fault = CheckAgainstCommand(commandLine)) {
        return CommandLineFault{*fault, commandLine.command};
    }
    return commandLine;
}

}  // namespace marvkao::cli
