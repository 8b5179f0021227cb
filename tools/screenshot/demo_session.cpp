// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshot/demo_session.h"

#include <filesystem>
#include <system_error>

#include "demo/demo_faces.h"
#include "settings/settings_file.h"

namespace marvkao::demo {

namespace {

// Lays out a demo game and a program folder under one root. The order matters: WriteDemoGame comes
// first because the names list is copied out of its folder, and CopyNamesList creates the program
// folder that the settings file is then written into. The first failing step ends the work with
// its own error, and what was already written stays.
bool CopyNamesList(const std::filesystem::path& gameFolder,
                   const std::filesystem::path& programFolder) {
    std::error_code error;
    std::filesystem::create_directories(programFolder, error);
    if (error) {
        return false;
    }
    const std::string namesFile(kDemoNamesFileName);
    // Overwriting lets the same root be prepared again; without it an existing list would make the
    // copy fail.
    return std::filesystem::copy_file(gameFolder / namesFile, programFolder / namesFile,
                                      std::filesystem::copy_options::overwrite_existing, error) &&
           !error;
}

}  // namespace

Result<DemoSession, DemoSessionError> PrepareDemoSession(const std::string& root) {
    const std::filesystem::path gameFolder = std::filesystem::path(root) / "game";
    const std::filesystem::path programFolder = std::filesystem::path(root) / "program";
    if (!WriteDemoGame(gameFolder.string())) {
        return DemoSessionError::CannotWriteGame;
    }
    if (!CopyNamesList(gameFolder, programFolder)) {
        return DemoSessionError::CannotWriteNames;
    }
    const std::string settingsFile = (programFolder / std::string(kSettingsFileName)).string();
    if (!WriteSetting(kGeneralSection, kGameFolderKey, gameFolder.string(), settingsFile)) {
        return DemoSessionError::CannotWriteSettings;
    }
    return DemoSession{gameFolder.string(), programFolder.string() + "/"};
}

}  // namespace marvkao::demo
