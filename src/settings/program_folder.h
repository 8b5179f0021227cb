// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace marvkao {

// The folder of the running program, ending in the path separator. The system is asked once per
// process; later calls return a copy of the cached text.
std::string GetProgramFolder();

// Points the program folder elsewhere for the rest of the process (tests, tools). `folder` gets a
// trailing separator if it lacks one.
void SetProgramFolderForTesting(const std::string& folder);

// How often the system was asked for the program's path in this process.
int ProgramFolderQueryCount();

}  // namespace marvkao
