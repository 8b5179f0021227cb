// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder: asked of the system once, then cached. Alone in its program, so that no
// other test has filled the cache before.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform.h"
#include "settings/program_folder.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderAskedOfTheSystemOnce) {
    ASSERT_EQ(ProgramFolderQueryCount(), 0);
    const std::string first = GetProgramFolder();
    const std::string second = GetProgramFolder();
    EXPECT_EQ(ProgramFolderQueryCount(), 1);
    EXPECT_EQ(first, second);

    const std::filesystem::path executable = test::PathFromUtf8(platform::ExecutablePath());
    const std::string separator(1, platform::kPathSeparator);
    EXPECT_EQ(first, test::Utf8Of(executable.parent_path()) + separator);

    SetProgramFolderForTesting("marv");
    EXPECT_EQ(GetProgramFolder(), "marv" + separator);
    SetProgramFolderForTesting("other" + separator);
    EXPECT_EQ(GetProgramFolder(), "other" + separator);
    EXPECT_EQ(ProgramFolderQueryCount(), 1);
}

}  // namespace
}  // namespace marvkao
