#include "command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

#include "command_table.h"

namespace marvkao::cli {
namespace {

// The arguments go to Qt one byte a character (Latin-1) and come back the same way, so a path in
// any encoding reaches the command with exactly the bytes the user gave. Option names are ASCII.
QString AsLatin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string BytesOf(const QString& latin1) { return latin1.toLatin1().toStdString(); }

std::string SeeHelp(const std::string& message) { return message + "; see marvkao --help"; }

void AddOptions(QCommandLineParser& parser) {
    // "-h" and "--help" alike; a single dash never joins several one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& option : OptionTable()) {
        QStringList names{AsLatin1(option.name)};
        if (!option.alias.empty()) names.append(AsLatin1(option.alias));
        parser.addOption(QCommandLineOption(names, QString(), AsLatin1(option.valueName)));
    }
}

bool IsOptionArgument(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

// The option written as `spelled` ("--names", "-h"): a name after two dashes, an alias after
// one. Qt would also take "-names" and "--h"; the tool never did.
const OptionSpec* FindSpelledOption(std::string_view spelled) {
    if (spelled.starts_with("--")) {
        const OptionSpec* option = FindOption(spelled.substr(2));
        return option != nullptr && option->name == spelled.substr(2) ? option : nullptr;
    }
    const OptionSpec* option = FindOption(spelled.substr(1));
    return option != nullptr && option->alias == spelled.substr(1) ? option : nullptr;
}

// QCommandLineParser tells the names it did not know, but not which option lacked its value or
// had one it does not take, and it takes either number of dashes. The options and their values
// are therefore checked first, in the order typed, walked as the parser walks them: the first
// fault, if any.
std::optional<std::string> FirstOptionFault(const std::vector<std::string>& arguments) {
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "--") break;
        if (!IsOptionArgument(argument)) continue;
        const std::size_t equals = argument.find('=');
        const std::string spelled = argument.substr(0, equals);
        const OptionSpec* option = FindSpelledOption(spelled);
        if (option == nullptr) return SeeHelp("unknown option '" + spelled + "'");
        const bool valueAttached = equals != std::string::npos;
        if (option->valueName.empty()) {
            if (valueAttached) return spelled + " takes no value";
            continue;
        }
        if (!valueAttached && at + 1 == arguments.size()) return spelled + " needs a value";
        // The value after "=" or the next argument, whatever it looks like.
        const std::string value = valueAttached ? argument.substr(equals + 1) : arguments[++at];
        if (option->checkValue != nullptr) {
            if (auto fault = option->checkValue(value)) return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckAgainstCommand(const CommandLine& commandLine) {
    const CommandSpec& command = *commandLine.command;
    const std::string name(command.name);
    for (const OptionSpec& option : OptionTable()) {
        if (!commandLine.Has(option.name)) continue;
        const auto& taken = command.options;
        if (std::find(taken.begin(), taken.end(), option.name) == taken.end()) {
            return name + " takes no --" + std::string(option.name) + " option";
        }
    }
    const std::size_t wanted = OperandCount(command);
    const bool enough = TakesMoreOperands(command) ? commandLine.operands.size() + 1 >= wanted
                                                   : commandLine.operands.size() == wanted;
    if (!enough) {
        return SeeHelp("usage: marvkao " + name + " " + std::string(command.operands));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CommandLine::Value(std::string_view option) const {
    const auto found = options.find(option);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    QStringList qtArguments{QStringLiteral("marvkao")};
    for (const std::string& argument : arguments) qtArguments.append(AsLatin1(argument));
    if (auto fault = FirstOptionFault(arguments)) return *fault;
    if (!parser.parse(qtArguments)) return SeeHelp(parser.errorText().toStdString());

    CommandLine commandLine;
    commandLine.help = parser.isSet(QStringLiteral("help"));
    commandLine.version = parser.isSet(QStringLiteral("version"));
    if (commandLine.help || commandLine.version) return commandLine;

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) return SeeHelp("no command given");
    const std::string commandName = BytesOf(positional.front());
    commandLine.command = FindCommand(commandName);
    if (commandLine.command == nullptr) return SeeHelp("unknown command '" + commandName + "'");
    for (qsizetype at = 1; at < positional.size(); ++at) {
        commandLine.operands.push_back(BytesOf(positional[at]));
    }
    for (const OptionSpec& option : OptionTable()) {
        const QString name = AsLatin1(option.name);
        if (parser.isSet(name)) {
            commandLine.options[std::string(option.name)] = BytesOf(parser.value(name));
        }
    }
    if (auto fault = CheckAgainstCommand(commandLine)) return *fault;
    return commandLine;
}

}  // namespace marvkao::cli
