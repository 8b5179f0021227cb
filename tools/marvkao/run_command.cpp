/*
 * Picks the function for a parsed command by comparing its name exactly, case included, and
 * returns that function's status; an unmatched name becomes an error text.
 */
#include "commands.h"

namespace marvkao::cli {

CommandStatus RunCommand(const CommandLine& commandLine) {
    const std::string& command = commandLine.command;
    if (command == "list") return RunList(commandLine);
    if (command == "export") return RunExport(commandLine);
    if (command == "import") return RunImport(commandLine);
    if (command == "sheet") return RunSheet(commandLine);
    if (command == "convert") return RunConvert(commandLine);
    return "unknown command '" + command + "'";
}

}  // namespace marvkao::cli
