// SPDX-License-Identifier: GPL-3.0-or-later
// make-demo-game OUTDIR [--settings-if-absent INI]: writes a demo game folder with the three face
// files and the names list, replacing the files of those names in OUTDIR. With
// --settings-if-absent, a settings file INI that does not exist yet is written with OUTDIR as the
// game folder, so the editor opens on the demo game; an existing INI is never touched.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/platform.h"
#include "demo/demo_faces.h"
#include "settings/settings_file.h"

namespace {

constexpr std::string_view kSettingsOption = "--settings-if-absent";

int Usage() {
    std::fprintf(stderr, "usage: make-demo-game OUTDIR [--settings-if-absent INI]\n");
    return 2;
}

// The full path of `path` (UTF-8), so that the settings hold a folder that does not depend on
// where the program was started and the settings code does not take a relative name as one
// beside itself. Through UTF-8 both ways: std::filesystem's std::string forms use the ANSI code
// page on Windows, which loses a Korean folder name.
std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::absolute(std::u8string(path.begin(), path.end()), error);
    if (error) return path;
    const std::u8string text = full.lexically_normal().u8string();
    return std::string(text.begin(), text.end());
}

// A dangling link counts as taken: it is left alone.
bool PathIsTaken(const std::string& path) { return marvkao::platform::EntryExists(path); }

int WriteGame(const std::string& folder) {
    const auto written = marvkao::demo::WriteDemoGame(folder);
    if (!written) {
        const bool folderFailed =
            written.error() == marvkao::demo::DemoGameError::CannotCreateFolder;
        std::fprintf(stderr, "make-demo-game: cannot %s %s\n",
                     folderFailed ? "create the folder" : "write the files in", folder.c_str());
        return 1;
    }
    for (const auto& file : marvkao::demo::kDemoFaceFiles) {
        std::printf("%s/%.*s: %d faces\n", folder.c_str(), static_cast<int>(file.fileName.size()),
                    file.fileName.data(), file.faceCount);
    }
    std::printf("%s/%.*s: names list\n", folder.c_str(),
                static_cast<int>(marvkao::demo::kDemoNamesFileName.size()),
                marvkao::demo::kDemoNamesFileName.data());
    return 0;
}

int PointSettingsAtGame(const std::string& settingsFile, const std::string& folder) {
    if (PathIsTaken(settingsFile)) {
        std::printf("%s: kept as it is (its game folder stays chosen)\n", settingsFile.c_str());
        return 0;
    }
    const std::string gameFolder = FullPath(folder);
    if (!marvkao::WriteSetting(marvkao::kGeneralSection, marvkao::kGameFolderKey, gameFolder,
                               FullPath(settingsFile))) {
        std::fprintf(stderr, "make-demo-game: cannot write the settings file %s\n",
                     settingsFile.c_str());
        return 1;
    }
    std::printf("%s: written, the game folder is %s\n", settingsFile.c_str(), gameFolder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // UTF-8 on Windows from the wide command line, whatever the ANSI code page.
    const std::vector<std::string> arguments = marvkao::platform::CommandLineArguments(argc, argv);
    const bool withSettings = arguments.size() == 3 && arguments[1] == kSettingsOption;
    if (arguments.size() != 1 && !withSettings) {
        return Usage();
    }
    const std::string& folder = arguments[0];
    if (const int status = WriteGame(folder); status != 0) {
        return status;
    }
    return withSettings ? PointSettingsAtGame(arguments[2], folder) : 0;
}
