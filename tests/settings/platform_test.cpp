// The platform layer: path joining, case-insensitive lookup, file tests, the program's own path.

#include <gtest/gtest.h>
#include <sys/stat.h>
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

TEST(PlatformFiles, ReadWholeFileTellsMissingUnreadableAndTooLarge) {
    test::TempFolder folder;
    const std::string path = folder.file("MarvKao.ini");
    EXPECT_EQ(platform::ReadWholeFile(path, 100).error(), platform::FileReadError::Missing);
    EXPECT_EQ(platform::ReadWholeFile(folder.file("no/such/folder"), 100).error(),
              platform::FileReadError::Missing);
    EXPECT_EQ(platform::ReadWholeFile(folder.path().string(), 100).error(),
              platform::FileReadError::Unreadable);
    // A named pipe without a writer must not stall the read.
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(platform::ReadWholeFile(pipe, 100).error(), platform::FileReadError::Unreadable);

    const std::string hundred(100, 'x');
    test::WriteText(path, hundred);
    EXPECT_EQ(platform::ReadWholeFile(path, 100).value(), hundred);
    EXPECT_EQ(platform::ReadWholeFile(path, 99).error(), platform::FileReadError::TooLarge);
    test::WriteText(path, "");
    EXPECT_EQ(platform::ReadWholeFile(path, 0).value(), "");
}

TEST(PlatformFiles, ReplaceFileContentsRefusesFoldersAndPipes) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.file("sub"));
    EXPECT_FALSE(platform::ReplaceFileContents(folder.file("sub"), "x"));
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(platform::ReplaceFileContents(pipe, "x"));
    EXPECT_FALSE(platform::ReplaceFileContents(folder.file("missing/file"), "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(PlatformFiles, ReplaceFileContentsGivesNewFilesTheUsualPermissions) {
    test::TempFolder folder;
    const mode_t mask = ::umask(022);
    const std::string path = folder.file("new.ini");
    const bool written = platform::ReplaceFileContents(path, "[GENERAL]\r\n");
    ::umask(mask);
    ASSERT_TRUE(written);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace marvkao
