// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include "common/platform.h"
#include "settings/program_folder.h"

namespace marvkao {

std::string ResolveSettingsPath(std::string iniFile) {
    const bool hasColon = iniFile.find(':') != std::string::npos;
    const bool isNetworkPath = iniFile.starts_with("\\\\");
    if (hasColon || isNetworkPath || platform::IsAbsolutePath(iniFile)) return iniFile;
    return GetProgramFolder() + iniFile;
}

std::string ReadSetting(std::string_view section, std::string_view key, std::string iniFile,
                        std::string defaultValue) {
    const std::string path = ResolveSettingsPath(std::move(iniFile));
    const auto text = platform::ReadWholeFile(path, kMaxSettingsFileBytes);
    if (!text) return defaultValue;
    std::optional<std::string> value = FindProfileValue(text.value(), section, key);
    if (!value) return defaultValue;
    if (value->size() > kMaxSettingValueBytes) value->resize(kMaxSettingValueBytes);
    return std::move(*value);
}

bool WriteSetting(std::string_view section, std::string_view key, std::string_view value,
                  std::string iniFile) {
    if (!IsStorableProfileEntry(section, key, value)) return false;
    const std::string path = ResolveSettingsPath(std::move(iniFile));

    std::string oldText;
    auto existing = platform::ReadWholeFile(path, kMaxSettingsFileBytes);
    if (existing) {
        oldText = std::move(existing).value();
    } else if (existing.error() != platform::FileReadError::Missing) {
        // A file we cannot read whole would lose its other lines if we wrote it.
        return false;
    }

    const std::string newText = SetProfileValue(oldText, section, key, value);
    if (newText.size() > kMaxSettingsFileBytes) return false;
    return platform::ReplaceFileContents(path, newText);
}

}  // namespace marvkao
