// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"
#include "messages.h"

namespace marvkao::cli {

// The face pack commands (rows of the command table). Their logic lives in pack_*.cpp.

// The exit status of apply, revert and merge when faces are in conflict and nothing was written.
inline constexpr int kPackConflictStatus = 2;

// pack GAMEDIR OUT.mkpack [--against BASEDIR] [--ids LIST] [--title T] [--author A]
//      [--names FILE]
CommandStatus RunPack(const CommandLine& commandLine);
// apply PACK GAMEDIR [--dry-run] [--skip-conflicts]: exit status 2 for conflicts.
CommandStatus RunApply(const CommandLine& commandLine);
// revert PACK GAMEDIR [--dry-run] [--skip-conflicts]
CommandStatus RunRevert(const CommandLine& commandLine);
// merge PACK1 PACK2 ... -o OUT.mkpack [--prefer first|last]: exit status 2 for conflicts.
CommandStatus RunMerge(const CommandLine& commandLine);
// show PACK [--png OUT.png] [--game GAMEDIR]
CommandStatus RunShow(const CommandLine& commandLine);

}  // namespace marvkao::cli
