// The program folder: asked of the system once, then cached. Alone in its program, so that no
// other test has filled the cache before.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform.h"
#include "settings/program_folder.h"

namespace marvkao {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderAskedOfTheSystemOnce) {
    ASSERT_EQ(ProgramFolderQueryCount(), 0);
    const std::string first = GetProgramFolder();
    const std::string second = GetProgramFolder();
    EXPECT_EQ(ProgramFolderQueryCount(), 1);
    EXPECT_EQ(first, second);

    const std::filesystem::path executable = platform::ExecutablePath();
    EXPECT_EQ(first, executable.parent_path().string() + "/");

    SetProgramFolderForTesting("/opt/marv");
    EXPECT_EQ(GetProgramFolder(), "/opt/marv/");
    SetProgramFolderForTesting("/opt/other/");
    EXPECT_EQ(GetProgramFolder(), "/opt/other/");
    EXPECT_EQ(ProgramFolderQueryCount(), 1);
}

}  // namespace
}  // namespace marvkao
