#include "command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "imageio/contact_sheet.h"

namespace marvkao::cli {
namespace {

enum Option : unsigned { kNamesOption = 1, kScaleOption = 2, kMapOption = 4 };

struct CommandShape {
    std::string_view name;
    std::size_t operandCount;
    unsigned allowedOptions;
    std::string_view operandsText;  // for the message when the count is wrong
};

constexpr std::array<CommandShape, 5> kCommands = {{
    {"list", 1, kNamesOption, "FACEFILE"},
    {"export", 3, 0, "FACEFILE ID|all OUT"},
    {"import", 3, kMapOption, "FACEFILE ID PICTURE"},
    {"sheet", 2, kNamesOption | kScaleOption, "FACEFILE OUT.png"},
    {"convert", 2, 0, "PICTURE OUT.bmp"},
}};

const CommandShape* FindCommand(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const CommandShape& shape) { return shape.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

std::optional<int> ParseScale(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kMaxContactSheetScale) return std::nullopt;
    return value;
}

// Walks the arguments, filling `commandLine`; the first fault ends the walk.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : m_arguments(arguments) {}

    Result<CommandLine, std::string> read() {
        for (m_next = 0; m_next < m_arguments.size();) {
            const std::string& argument = m_arguments[m_next++];
            const std::optional<std::string> fault = take(argument);
            if (fault) return *fault;
        }
        return m_commandLine;
    }

private:
    std::optional<std::string> take(const std::string& argument) {
        if (m_onlyOperands || argument == "-" || !argument.starts_with("-")) {
            addOperand(argument);
            return std::nullopt;
        }
        if (argument == "--") {
            m_onlyOperands = true;
            return std::nullopt;
        }
        return takeOption(argument);
    }

    void addOperand(const std::string& argument) {
        if (m_commandLine.command.empty()) {
            m_commandLine.command = argument;
        } else {
            m_commandLine.operands.push_back(argument);
        }
    }

    std::optional<std::string> takeOption(const std::string& argument) {
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos) attached = argument.substr(equals + 1);

        if (name == "--help" || name == "-h") return flag(name, attached, m_commandLine.help);
        if (name == "--version") return flag(name, attached, m_commandLine.version);
        if (name == "--map") return flag(name, attached, m_commandLine.map);
        if (name == "--names") return valueOf(name, attached, m_commandLine.namesPath);
        if (name == "--scale") {
            std::optional<std::string> text;
            if (auto fault = valueOf(name, attached, text)) return fault;
            m_commandLine.scale = ParseScale(*text);
            if (!m_commandLine.scale) {
                return "--scale wants a whole number from 1 to " +
                       std::to_string(kMaxContactSheetScale) + ", not '" + *text + "'";
            }
            return std::nullopt;
        }
        return "unknown option '" + name + "'; see marvkao --help";
    }

    static std::optional<std::string> flag(const std::string& name,
                                           const std::optional<std::string>& attached,
                                           bool& target) {
        if (attached) return name + " takes no value";
        target = true;
        return std::nullopt;
    }

    std::optional<std::string> valueOf(const std::string& name,
                                       const std::optional<std::string>& attached,
                                       std::optional<std::string>& target) {
        if (attached) {
            target = *attached;
        } else if (m_next < m_arguments.size()) {
            target = m_arguments[m_next++];
        } else {
            return name + " needs a value";
        }
        return std::nullopt;
    }

    const std::vector<std::string>& m_arguments;
    std::size_t m_next = 0;
    bool m_onlyOperands = false;
    CommandLine m_commandLine;
};

std::optional<std::string> CheckAgainstShape(const CommandLine& commandLine) {
    const CommandShape* shape = FindCommand(commandLine.command);
    if (shape == nullptr) {
        return "unknown command '" + commandLine.command + "'; see marvkao --help";
    }
    const std::string command(shape->name);
    const auto refuse = [&](unsigned option,
                            std::string_view optionName) -> std::optional<std::string> {
        if ((shape->allowedOptions & option) != 0) return std::nullopt;
        return command + " takes no " + std::string(optionName) + " option";
    };
    if (commandLine.namesPath) {
        if (auto fault = refuse(kNamesOption, "--names")) return fault;
    }
    if (commandLine.scale) {
        if (auto fault = refuse(kScaleOption, "--scale")) return fault;
    }
    if (commandLine.map) {
        if (auto fault = refuse(kMapOption, "--map")) return fault;
    }
    if (commandLine.operands.size() != shape->operandCount) {
        return "usage: marvkao " + command + " " + std::string(shape->operandsText) +
               "; see marvkao --help";
    }
    return std::nullopt;
}

}  // namespace

Result<CommandLine, std::string> ParseCommandLine(const std::vector<std::string>& arguments) {
    auto commandLine = ArgumentReader(arguments).read();
    if (!commandLine) return commandLine.error();
    const CommandLine& parsed = commandLine.value();
    if (parsed.help || parsed.version) return commandLine;
    if (parsed.command.empty()) return std::string("no command given; see marvkao --help");
    if (auto fault = CheckAgainstShape(parsed)) return *fault;
    return commandLine;
}

bool CommandNeedsGui(const CommandLine& commandLine) { return commandLine.command == "sheet"; }

}  // namespace marvkao::cli
