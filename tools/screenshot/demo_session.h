// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A ready-made start for the editor on the demo game: a game folder with the demo face files and
// a program folder whose settings point at it. Used by the screenshot tool, the benchmarks and
// the start-up tests.

#include <string>

#include "common/result.h"

namespace marvkao::demo {

struct DemoSession {
    std::string gameFolder;     // the demo face files and names list
    std::string programFolder;  // "MarvKao.ini" naming gameFolder, and the names list; ends in '/'
};

enum class DemoSessionError {
    CannotWriteGame,      // the demo game folder could not be written
    CannotWriteNames,     // the names list could not be put into the program folder
    CannotWriteSettings,  // the settings file could not be written
};

// Writes "<root>/game" (the demo game) and "<root>/program" (settings file and names list),
// creating both. The program folder is not switched: pass programFolder to
// SetProgramFolderForTesting before the editor starts.
Result<DemoSession, DemoSessionError> PrepareDemoSession(const std::string& root);

}  // namespace marvkao::demo
