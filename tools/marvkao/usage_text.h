// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace marvkao::cli {

struct CommandSpec;

// What --help prints, made from the command and option tables.
std::string UsageText();

// What "marvkao help COMMAND" and "marvkao COMMAND --help" print: that command's synopsis, its
// description and its options.
std::string CommandUsageText(const CommandSpec& command);

}  // namespace marvkao::cli
