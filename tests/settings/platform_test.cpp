// The platform layer: path joining, case-insensitive lookup, file tests, the program's own path.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/platform.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

using platform::FindEntryIgnoringCase;

TEST(PlatformPaths, JoinUsesTheFolderAsGiven) {
    EXPECT_EQ(platform::JoinPath("/games/marv", "KAODATA.MV"), "/games/marv/KAODATA.MV");
    EXPECT_EQ(platform::JoinPath("/games/marv/", "KAODATA.MV"), "/games/marv//KAODATA.MV");
    EXPECT_EQ(platform::JoinPath("", "KAODATA.MV"), "/KAODATA.MV");
}

TEST(PlatformPaths, AbsolutePathsBeginAtTheRoot) {
    EXPECT_TRUE(platform::IsAbsolutePath("/etc/MarvKao.ini"));
    EXPECT_TRUE(platform::IsAbsolutePath("/"));
    EXPECT_FALSE(platform::IsAbsolutePath("MarvKao.ini"));
    EXPECT_FALSE(platform::IsAbsolutePath("./MarvKao.ini"));
    EXPECT_FALSE(platform::IsAbsolutePath(""));
    EXPECT_FALSE(platform::IsAbsolutePath("C:\\Games"));
}

TEST(PlatformPaths, ExecutablePathNamesThisTestProgram) {
    const std::string path = platform::ExecutablePath();
    ASSERT_TRUE(platform::IsAbsolutePath(path)) << path;
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

TEST(PlatformFiles, IsExistingFileRefusesFoldersAndMissingPaths) {
    test::TempFolder folder;
    test::WriteText(folder.file("a.txt"), "x");
    std::filesystem::create_directory(folder.file("sub"));
    EXPECT_TRUE(platform::IsExistingFile(folder.file("a.txt")));
    EXPECT_FALSE(platform::IsExistingFile(folder.file("sub")));
    EXPECT_FALSE(platform::IsExistingFile(folder.file("missing")));
    EXPECT_FALSE(platform::IsExistingFile(""));
}

TEST(PlatformFiles, FindEntryIgnoresAsciiCaseAndPrefersTheExactName) {
    test::TempFolder folder;
    const std::string base = folder.path().string();
    test::WriteText(folder.file("kaodata.mv"), "lower");
    EXPECT_EQ(FindEntryIgnoringCase(base, "KAODATA.MV"), base + "/kaodata.mv");
    EXPECT_EQ(FindEntryIgnoringCase(base, "KaoData.Mv"), base + "/kaodata.mv");

    test::WriteText(folder.file("KAODATA.MV"), "upper");
    test::WriteText(folder.file("KaoData.mv"), "mixed");
    EXPECT_EQ(FindEntryIgnoringCase(base, "KAODATA.MV"), base + "/KAODATA.MV");
    EXPECT_EQ(FindEntryIgnoringCase(base, "kaodata.mv"), base + "/kaodata.mv");
    EXPECT_EQ(FindEntryIgnoringCase(base, "KaoData.mv"), base + "/KaoData.mv");
    // Without an exact match the choice among variants is stable: the smallest name.
    EXPECT_EQ(FindEntryIgnoringCase(base, "kaoDATA.mv"), base + "/KAODATA.MV");
}

TEST(PlatformFiles, FindEntryAnswersNothingWhenNothingMatches) {
    test::TempFolder folder;
    const std::string base = folder.path().string();
    test::WriteText(folder.file("KAODATA.MV"), "x");
    EXPECT_FALSE(FindEntryIgnoringCase(base, "KAODATAP.MV"));
    EXPECT_FALSE(FindEntryIgnoringCase(base, "KAODATA.M"));
    EXPECT_FALSE(FindEntryIgnoringCase(base, ""));
    EXPECT_FALSE(FindEntryIgnoringCase(base + "/missing", "KAODATA.MV"));
    EXPECT_FALSE(FindEntryIgnoringCase(folder.file("KAODATA.MV"), "x"));
    // Only ASCII letters fold: a Korean (UTF-8) name must match byte for byte.
    test::WriteText(folder.file("\xEC\x96\xBC\xEA\xB5\xB4.txt"), "x");
    EXPECT_TRUE(FindEntryIgnoringCase(base, "\xEC\x96\xBC\xEA\xB5\xB4.TXT"));
    EXPECT_FALSE(FindEntryIgnoringCase(base, "\xEC\x96\xBC\xEA\xB5\xB5.txt"));
}

TEST(PlatformFiles, FindEntryCountsFoldersAndReadsTheRootForAnEmptyFolder) {
    test::TempFolder folder;
    const std::string base = folder.path().string();
    std::filesystem::create_directory(folder.file("Data"));
    EXPECT_EQ(FindEntryIgnoringCase(base, "DATA"), base + "/Data");
    EXPECT_EQ(FindEntryIgnoringCase("", "TMP"), std::optional<std::string>("/tmp"));
}

}  // namespace
}  // namespace marvkao
