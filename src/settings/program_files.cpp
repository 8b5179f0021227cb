// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/program_files.h"

#include <filesystem>
#include <random>
#include <vector>

#include "common/platform.h"
#include "settings/program_folder.h"
#include "settings/settings_file.h"

namespace marvkao {

namespace {

constexpr const char* kUserFolderName = "marvkao";

bool Exists(const std::string& path) { return platform::EntryExists(path); }

// The program's own folder below one of the user's folders; empty when that is unknown.
std::string OwnFolderIn(const std::string& userFolder) {
    if (userFolder.empty()) return {};
    return platform::JoinPath(userFolder, kUserFolderName);
}

}  // namespace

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

std::string UserConfigFolder() { return OwnFolderIn(platform::UserConfigHome()); }
std::string UserDataFolder() { return OwnFolderIn(platform::UserDataHome()); }
std::string UserStateFolder() { return OwnFolderIn(platform::UserStateHome()); }

std::string DraftJournalFolder() {
    const std::string state = UserStateFolder();
    return state.empty() ? std::string() : platform::JoinPath(state, "drafts");
}

bool IsSystemProgramFolder(const std::string& programFolder, const std::string& installPrefix) {
    std::vector<std::string> systemFolders = platform::SystemProgramFolders();
    // A prefix of the whole file system ("/", "C:\\") would make every copy an installed one.
    const bool wholeSystem = installPrefix.find_first_not_of("/\\:") == std::string::npos ||
                             (installPrefix.size() <= 3 && installPrefix.find(':') == 1);
    if (!wholeSystem) systemFolders.push_back(installPrefix);
    for (const std::string& folder : systemFolders) {
        if (platform::IsPathUnder(programFolder, folder)) return true;
    }
    return false;
}

namespace {

std::string& InstallPrefix() {
    static std::string prefix = MARVKAO_INSTALL_PREFIX;
    return prefix;
}

}  // namespace

bool IsInstalledProgram() { return IsSystemProgramFolder(GetProgramFolder(), InstallPrefix()); }

void SetInstallPrefixForTesting(const std::string& prefix) { InstallPrefix() = prefix; }

Result<std::string, DemoCopyError> CopyDemoGameForUser() {
    constexpr const char* kDemoFolderName = "demo-game";
    const std::string source = platform::JoinPath(SharedDataFolder(), kDemoFolderName);
    const auto names = platform::FolderEntryNames(source);
    if (!names || names->empty()) return DemoCopyError::NoDemoGame;
    const std::string userFolder = UserDataFolder();
    if (userFolder.empty()) return DemoCopyError::NoUserFolder;
    const std::string target = platform::JoinPath(userFolder, kDemoFolderName);
    if (!platform::CreateFolders(target)) return DemoCopyError::CannotWrite;
    for (const std::string& name : *names) {
        const std::string file = platform::JoinPath(source, name);
        if (!platform::IsExistingFile(file)) continue;
        const platform::CopyResult copied =
            platform::CopyFileWithoutReplacing(file, platform::JoinPath(target, name));
        if (copied == platform::CopyResult::TargetExists) continue;
        if (copied == platform::CopyResult::SourceUnreadable) return DemoCopyError::NoDemoGame;
        if (copied != platform::CopyResult::Copied) return DemoCopyError::CannotWrite;
    }
    return target;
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
    if (!IsInstalledProgram() && (Exists(besideProgram) || CanCreateFilesIn(GetProgramFolder()))) {
        return besideProgram;
    }
    const std::string userFolder = UserConfigFolder();
    // No user folder known: a copy in its own folder still has the file beside it; an installed
    // program has nowhere to keep settings (the program folder itself, which no write can replace).
    if (userFolder.empty()) return IsInstalledProgram() ? GetProgramFolder() : besideProgram;
    // A folder that cannot be made shows as a failed write later.
    platform::CreateFolders(userFolder);
    return platform::JoinPath(userFolder, kSettingsFileName);
}

std::string ProgramDataFilePath(std::string_view fileName) {
    const std::string besideProgram = GetProgramFolder() + std::string(fileName);
    if (!IsInstalledProgram() && Exists(besideProgram)) return besideProgram;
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
