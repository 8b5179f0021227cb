#include "settings/program_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "common/platform.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"

namespace marvkao {

namespace {

constexpr const char* kUserFolderName = "marvkao";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// ../share/marvkao seen from the program's folder (bin/).
std::string SharedDataFolder() {
    const std::filesystem::path programFolder(GetProgramFolder());
    return (programFolder.parent_path().parent_path() / "share" / kUserFolderName).string();
}

}  // namespace

std::string UserConfigFolder() {
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    if (platform::IsAbsolutePath(configHome))
        return platform::JoinPath(configHome, kUserFolderName);
    const std::string home = Environment("HOME");
    if (home.empty()) return std::string();
    return platform::JoinPath(platform::JoinPath(home, ".config"), kUserFolderName);
}

bool CanCreateFilesIn(const std::string& folder) {
    std::random_device random;
    const std::string probe =
        platform::JoinPath(folder, ".MarvKao-probe-" + std::to_string(random()));
    // "x": fails rather than opening a file that is already there.
    std::FILE* file = std::fopen(probe.c_str(), "wbx");
    if (file == nullptr) return false;
    std::fclose(file);
    std::remove(probe.c_str());
    return true;
}

std::string SettingsFilePath() {
    const std::string besideProgram = GetProgramFolder() + std::string(kSettingsFileName);
    if (Exists(besideProgram) || CanCreateFilesIn(GetProgramFolder())) return besideProgram;
    const std::string userFolder = UserConfigFolder();
    if (userFolder.empty()) return besideProgram;
    std::error_code ignored;  // a folder that cannot be made shows as a failed write later
    std::filesystem::create_directories(userFolder, ignored);
    return platform::JoinPath(userFolder, kSettingsFileName);
}

std::string ProgramDataFilePath(std::string_view fileName) {
    const std::string besideProgram = GetProgramFolder() + std::string(fileName);
    if (Exists(besideProgram)) return besideProgram;
    for (const std::string& folder : {UserConfigFolder(), SharedDataFolder()}) {
        if (folder.empty()) continue;
        const std::string candidate = platform::JoinPath(folder, fileName);
        if (Exists(candidate)) return candidate;
    }
    return besideProgram;
}

}  // namespace marvkao
