// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/game_folder.h"

#include "settings/program_files.h"
#include "settings/settings_file.h"

namespace marvkao {

GameFolder::GameFolder(QObject* parent) : QObject(parent) {}

GameFolder::~GameFolder() = default;

std::string GameFolder::FileOf(FaceSourceId source) const {
    return SourceFileForLabel(m_path, SourceOf(source).label);
}

std::string GameFolder::Stored() {
    // Beside the program, or in the user's configuration folder when the program's folder is
    // read-only (an installed program).
    return ReadSetting(kGeneralSection, kGameFolderKey, SettingsFilePath(), std::string());
}

bool GameFolder::Store(const std::string& folder) {
    return WriteSetting(kGeneralSection, kGameFolderKey, folder, SettingsFilePath());
}

void GameFolder::Use(std::string folder) {
    m_path = std::move(folder);
    std::vector<FaceSourceId> present;
    for (std::size_t row = 0; row < FaceSources.size(); ++row) {
        const auto source = static_cast<FaceSourceId>(row);
        if (FileExists(FileOf(source))) present.push_back(source);
    }
    if (present == m_sources) return;
    m_sources = std::move(present);
    emit sourcesChanged();
}

}  // namespace marvkao
