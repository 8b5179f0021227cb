#include "settings/program_files.h"

#include <cstdlib>
#include <filesystem>
#include <random>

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

bool Exists(const std::string& path) { return platform::EntryExists(path); }

// ../share/marvkao seen from the program's folder (bin/). The path goes through UTF-8 both ways:
// std::filesystem's own std::string forms use the ANSI code page on Windows.
std::string SharedDataFolder() {
    const std::string programFolderText = GetProgramFolder();
    const std::filesystem::path programFolder(
        std::u8string(programFolderText.begin(), programFolderText.end()));
    const std::u8string shared =
        (programFolder.parent_path().parent_path() / "share" / kUserFolderName).u8string();
    return std::string(shared.begin(), shared.end());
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
    // Fails rather than opening a file that is already there.
    if (!platform::File::CreateNew(probe)) return false;
    platform::RemoveFile(probe);
    return true;
}

std::string SettingsFilePath() {
    const std::string besideProgram = GetProgramFolder() + std::string(kSettingsFileName);
    if (Exists(besideProgram) || CanCreateFilesIn(GetProgramFolder())) return besideProgram;
    const std::string userFolder = UserConfigFolder();
    if (userFolder.empty()) return besideProgram;
    // A folder that cannot be made shows as a failed write later.
    platform::CreateFolders(userFolder);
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

std::string UserCopyPathFor(std::string_view fileName, const std::string& readPath) {
    if (Exists(GetProgramFolder() + std::string(fileName))) return std::string();
    const std::string userFolder = UserConfigFolder();
    if (userFolder.empty()) return std::string();
    const std::string userCopy = platform::JoinPath(userFolder, fileName);
    return userCopy == readPath ? std::string() : userCopy;
}

}  // namespace marvkao
