// SPDX-License-Identifier: GPL-3.0-or-later
// make-demo-game given a folder named in Korean on its command line: on Windows the name reaches
// the program through the wide command line whatever the ANSI code page, and the game and the
// settings file land in that folder, not in one whose name lost its Korean letters.

#include <gtest/gtest.h>

#include <string>

#include "common/platform.h"
#include "settings/settings_file.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// "마브 게임" and "설정.ini", in UTF-8.
constexpr const char* kGameFolderName = "\xEB\xA7\x88\xEB\xB8\x8C \xEA\xB2\x8C\xEC\x9E\x84";
constexpr const char* kSettingsName = "\xEC\x84\xA4\xEC\xA0\x95.ini";

TEST(MakeDemoGame, WritesIntoAFolderNamedInKoreanOnItsCommandLine) {
    test::TempFolder root;
    const std::string game = root.file(kGameFolderName);
    const std::string settings = root.file(kSettingsName);
    const int code = test::RunProgram(test::ProgramBesideThisOne("make-demo-game"),
                                      {game, "--settings-if-absent", settings});
    ASSERT_EQ(code, 0);
    for (const char* file : {"KAODATA.MV", "KAODATAP.MV", "KAOEX.MV", "MarvData.txt"}) {
        EXPECT_TRUE(platform::IsExistingFile(platform::JoinPath(game, file))) << file;
    }
    // The one entry in the root besides the settings file: no second folder with a lost name.
    const auto names = platform::FolderEntryNames(root.text());
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->size(), 2u);
    const std::string stored = ReadSetting(kGeneralSection, kGameFolderKey, settings, "");
    EXPECT_NE(stored.find(kGameFolderName), std::string::npos) << stored;
    EXPECT_TRUE(platform::IsExistingFile(platform::JoinPath(stored, "KAODATA.MV"))) << stored;
}

TEST(MakeDemoGame, RefusesAWrongCommandLine) {
    EXPECT_EQ(test::RunProgram(test::ProgramBesideThisOne("make-demo-game"), {}), 2);
    EXPECT_EQ(test::RunProgram(test::ProgramBesideThisOne("make-demo-game"), {"a", "b"}), 2);
}

}  // namespace
}  // namespace marvkao
