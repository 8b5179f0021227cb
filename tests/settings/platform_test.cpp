// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: path joining, case-insensitive lookup, file tests, the program's own path.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "common/platform.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#endif

namespace marvkao {
namespace {

using platform::FindEntryIgnoringCase;

// Exercises the platform functions against real files in temporary folders, and the path functions
// on plain text. Lookups, reads and replacements are checked by their return value and often also
// by what is left in the folder, so a forgotten temporary file fails a test. Where the systems
// differ, the expectations are chosen at compile time, and this separator lets shared tests spell
// a joined path for either one. Tests that change the umask put it back before they end, because
// it belongs to the whole process.
const std::string kSeparator(1, platform::kPathSeparator);

// The separator is added without looking at the folder's last character, so a folder that already
// ends in one gets two. An empty folder gives a path at the root, which the lookup of "TMP" in ""
// further down relies on.
TEST(PlatformPaths, JoinUsesTheFolderAsGiven) {
    EXPECT_EQ(platform::JoinPath("marv", "KAODATA.MV"), "marv" + kSeparator + "KAODATA.MV");
    EXPECT_EQ(platform::JoinPath("marv" + kSeparator, "KAODATA.MV"),
              "marv" + kSeparator + kSeparator + "KAODATA.MV");
    EXPECT_EQ(platform::JoinPath("", "KAODATA.MV"), kSeparator + "KAODATA.MV");
}

TEST(PlatformPaths, AbsolutePathsBeginAtTheRoot) {
    struct Case {
        const char* path;
        bool absolute;
    };
#ifdef _WIN32
    // A drive letter alone is not enough: "C:Games" depends on the current folder of drive C, and
    // "\MarvKao.ini" on the current drive, so both count as relative.
    const Case cases[] = {
        {"C:\\Games\\MarvKao.ini", true}, {"c:/Games", true},
        {"\\\\server\\share", true},      {"//server/share", true},
        {"\\\\?\\C:\\x", true},           {"C:Games", false},
        {"\\MarvKao.ini", false},         {"/etc/MarvKao.ini", false},
        {"MarvKao.ini", false},           {"", false},
    };
#else
    // Only a leading slash counts here; "C:\Games" is an ordinary relative name on these systems.
    const Case cases[] = {
        {"/etc/MarvKao.ini", true}, {"/", true}, {"MarvKao.ini", false},
        {"./MarvKao.ini", false},   {"", false}, {"C:\\Games", false},
    };
#endif
    for (const Case& testCase : cases) {
        EXPECT_EQ(platform::IsAbsolutePath(testCase.path), testCase.absolute) << testCase.path;
    }
}

TEST(PlatformPaths, ExecutablePathNamesThisTestProgram) {
    const std::string path = platform::ExecutablePath();
    ASSERT_TRUE(platform::IsAbsolutePath(path)) << path;
#ifdef _WIN32
    EXPECT_EQ(test::PathFromUtf8(path).filename(), "platform_test.exe");
    EXPECT_TRUE(platform::IsExistingFile(path));
#else
    // Compares the identity of the files, not the text of the paths, so it holds even if the
    // program was reached through a link.
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
#endif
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

TEST(PlatformFiles, FindEntryIgnoresAsciiCaseAndGivesTheRealName) {
    test::TempFolder folder;
    const std::string base = folder.text();
    test::WriteText(folder.file("kaodata.mv"), "lower");
    // The answer must carry the name as the folder holds it, not as the caller spelled it.
    EXPECT_EQ(FindEntryIgnoringCase(base, "KAODATA.MV"), platform::JoinPath(base, "kaodata.mv"));
    EXPECT_EQ(FindEntryIgnoringCase(base, "KaoData.Mv"), platform::JoinPath(base, "kaodata.mv"));
}

TEST(PlatformFiles, FindEntryPrefersTheExactName) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder on Windows holds one entry per name whatever its case";
#endif
    test::TempFolder folder;
    const std::string base = folder.text();
    test::WriteText(folder.file("kaodata.mv"), "lower");

    // Three entries that differ in case alone, which needs a file system that tells case apart. By
    // byte value capitals sort before small letters, so KAODATA.MV is the smallest of the three
    // and KaoData.mv comes next.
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
    const std::string base = folder.text();
    test::WriteText(folder.file("KAODATA.MV"), "x");
    // A longer name and a shortened one: the whole name has to match, not a beginning of it.
    EXPECT_FALSE(FindEntryIgnoringCase(base, "KAODATAP.MV"));
    EXPECT_FALSE(FindEntryIgnoringCase(base, "KAODATA.M"));
    EXPECT_FALSE(FindEntryIgnoringCase(base, ""));
    // A folder that does not exist, and below it a file in the folder's place, give an empty
    // answer just as a name that is not there does.
    EXPECT_FALSE(FindEntryIgnoringCase(folder.file("missing"), "KAODATA.MV"));
    EXPECT_FALSE(FindEntryIgnoringCase(folder.file("KAODATA.MV"), "x"));
    // Only ASCII letters fold: a Korean (UTF-8) name must match byte for byte.
    test::WriteText(folder.file("\xEC\x96\xBC\xEA\xB5\xB4.txt"), "x");
    // The Korean bytes are equal and the extension differs in ASCII case alone, so this one
    // matches.
    EXPECT_TRUE(FindEntryIgnoringCase(base, "\xEC\x96\xBC\xEA\xB5\xB4.TXT"));
    // The last byte of the second syllable is B5 instead of B4, which is a different character and
    // not another case of the same one.
    EXPECT_FALSE(FindEntryIgnoringCase(base, "\xEC\x96\xBC\xEA\xB5\xB5.txt"));
}

TEST(PlatformFiles, FindEntryCountsFoldersAndReadsTheRoot) {
    test::TempFolder folder;
    const std::string base = folder.text();
    std::filesystem::create_directory(folder.file("Data"));
    EXPECT_EQ(FindEntryIgnoringCase(base, "DATA"), platform::JoinPath(base, "Data"));
#ifdef _WIN32
    // The root of the current drive: the Windows folder lies on drive C, where Wine starts too.
    ASSERT_TRUE(std::filesystem::exists("C:\\Windows"));
    // The lookup has to read the root for "C:", although that text by itself means the current
    // folder of the drive; the expected paths show the separator added.
    const std::optional<std::string> windows = FindEntryIgnoringCase("C:", "WINDOWS");
    ASSERT_TRUE(windows);
    EXPECT_TRUE(*windows == "C:\\windows" || *windows == "C:\\Windows") << *windows;
#else
    // An empty base stands for the root, and the answer is "/tmp" without a doubled slash.
    EXPECT_EQ(FindEntryIgnoringCase("", "TMP"), std::optional<std::string>("/tmp"));
#endif
}

// The limit is inclusive: 100 bytes pass with a limit of 100 and are TooLarge with 99, and an
// empty file passes with a limit of 0. A file over the limit gives an error and not a shortened
// text.
TEST(PlatformFiles, ReadWholeFileTellsMissingUnreadableAndTooLarge) {
    test::TempFolder folder;
    const std::string path = folder.file("MarvKao.ini");
    EXPECT_EQ(platform::ReadWholeFile(path, 100).error(), platform::FileReadError::Missing);
    // A missing parent folder counts as Missing too, the same as a missing file.
    EXPECT_EQ(platform::ReadWholeFile(folder.file("no/such/folder"), 100).error(),
              platform::FileReadError::Missing);
    EXPECT_EQ(platform::ReadWholeFile(folder.text(), 100).error(),
              platform::FileReadError::Unreadable);
#ifdef _WIN32
    // A device is no regular file.
    EXPECT_EQ(platform::ReadWholeFile(folder.file(test::kDeviceName), 100).error(),
              platform::FileReadError::Unreadable);
#else
    // A named pipe without a writer must not stall the read.
    const std::string pipe = folder.file("pipe");
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
    // guard against it would hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(platform::ReadWholeFile(pipe, 100).error(), platform::FileReadError::Unreadable);
#endif

    const std::string hundred(100, 'x');
    test::WriteText(path, hundred);
    EXPECT_EQ(platform::ReadWholeFile(path, 100).value(), hundred);
#ifdef _WIN32
    {
        // The hold has to end with this scope, because the reads below expect to open the same
        // file again.
        const test::FileHeldByAnotherProgram holder(path);
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(platform::ReadWholeFile(path, 100).error(), platform::FileReadError::Unreadable);
    }
#endif
    EXPECT_EQ(platform::ReadWholeFile(path, 99).error(), platform::FileReadError::TooLarge);
    test::WriteText(path, "");
    EXPECT_EQ(platform::ReadWholeFile(path, 0).value(), "");

    // Longer than one read, and a size the system gives wrong: every byte, no more.
    std::string large(200 * 1024 + 7, 'a');
    // Marks one byte in each 4093 with a letter that depends on its offset: 'b' at 0, 'o' at 4093.
    // As 4093 is no divisor of the usual buffer sizes, the marks fall at shifting places in
    // successive blocks, and a block lost, repeated or swapped changes the text.
    for (std::size_t i = 0; i < large.size(); i += 4093) large[i] = static_cast<char>('b' + i % 20);
    test::WriteText(path, large);
    EXPECT_EQ(platform::ReadWholeFile(path, large.size()).value(), large);
    EXPECT_EQ(platform::ReadWholeFile(path, large.size() - 1).error(),
              platform::FileReadError::TooLarge);
#ifndef _WIN32
    // The system says 0 bytes for this file, which has more.
    ASSERT_EQ(platform::StatusOfEntry("/proc/self/status").size, 0u);
    // With a reported size of 0, a reader that trusted the size would return nothing; it has to
    // read on until the end of the file. The limit of 1048576 bytes leaves ample room.
    const auto status = platform::ReadWholeFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.ok());
    EXPECT_TRUE(status.value().starts_with("Name:"));
    // A field from further down shows that the read went on past the first line.
    EXPECT_NE(status.value().find("\nPid:"), std::string::npos);
#endif
}

#ifdef _WIN32
TEST(PlatformFiles, ReplaceFileContentsRefusesFoldersAndFilesInUse) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.file("sub"));
    EXPECT_FALSE(platform::ReplaceFileContents(folder.file("sub"), "x"));
    EXPECT_FALSE(platform::ReplaceFileContents(folder.file("missing\\file"), "x"));
    const std::string path = folder.file("held.ini");
    test::WriteText(path, "old");
    {
        const test::FileHeldByAnotherProgram holder(path);
        ASSERT_TRUE(holder.held());
        EXPECT_FALSE(platform::ReplaceFileContents(path, "new"));
    }
    {
        const test::ReadOnlyAttribute readOnly(path);
        ASSERT_TRUE(readOnly.set());
        EXPECT_FALSE(platform::ReplaceFileContents(path, "new"));
    }
    EXPECT_EQ(test::ReadAllBytes(path), std::vector<std::uint8_t>({'o', 'l', 'd'}));
    // The refused replacements must not leave a temporary file beside the two entries made here.
    EXPECT_EQ(platform::FolderEntryNames(folder.text()),
              (std::vector<std::string>{"held.ini", "sub"}));
}
#else
TEST(PlatformFiles, ReplaceFileContentsRefusesFoldersAndPipes) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.file("sub"));
    EXPECT_FALSE(platform::ReplaceFileContents(folder.file("sub"), "x"));
    const std::string pipe = folder.file("pipe");
    // Renaming a new file over a pipe would succeed and destroy it, so the refusal must come from
    // looking at what the target is. The check below that it is still a pipe covers this.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(platform::ReplaceFileContents(pipe, "x"));
    EXPECT_FALSE(platform::ReplaceFileContents(folder.file("missing/file"), "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // Just "sub" and "pipe" remain, so the refused calls left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

// Whatever the creation mask, the file replaced keeps its permission bits (0666 as well, the
// bits a new file asks for before the mask narrows them).
TEST(PlatformFiles, ReplaceFileContentsKeepsThePermissionBitsOfTheFileItReplaces) {
    test::TempFolder folder;
    // A fixed mask makes the outcome independent of the caller's environment. Up to the restore
    // after the loop the checks are EXPECT, because a failed ASSERT returns from the test at once
    // and would leave the changed mask to later tests.
    const mode_t mask = ::umask(022);
    // With the mask 022 a file created with 0666 ends up as 0644, so the 0666 round passes only if
    // the bits are set explicitly after creation.
    for (const mode_t mode : {0600, 0640, 0666, 0755}) {
        SCOPED_TRACE(mode);
        const std::string path = folder.file("kept.ini");
        test::WriteText(path, "old");
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_TRUE(platform::ReplaceFileContents(path, "new"));
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        // Masking with 07777 drops the file type bits that st_mode also holds.
        EXPECT_EQ(status.st_mode & 07777, mode);  // the mask is given back after the loop
    }
    ::umask(mask);
}

TEST(PlatformFiles, ReplaceFileContentsGivesNewFilesTheUsualPermissions) {
    test::TempFolder folder;
    const mode_t mask = ::umask(022);
    const std::string path = folder.file("new.ini");
    // The result is kept and checked after the mask is restored, so a failure cannot skip the
    // restore. A new file is expected to have 0666 without the bits of 022, which is 0644.
    const bool written = platform::ReplaceFileContents(path, "[GENERAL]\r\n");
    ::umask(mask);
    ASSERT_TRUE(written);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}
#endif

// Lets text literals serve both as data for WriteAt and as expected values for ReadAllBytes, which
// deals in bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Counts the direct entries of the folder, temporary files included, which is how leftovers of a
// replacement are noticed. The cast makes the signed distance comparable with unsigned counts.
std::size_t EntriesIn(const test::TempFolder& folder) {
    return static_cast<std::size_t>(std::distance(
        std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()));
}

// A file written in pieces (an archive whose headers are completed after its data) takes the
// name only when committed; until then the old file stays, and a replacement dropped before
// leaves nothing of itself.
TEST(PlatformFiles, FileReplacementTakesTheNameOnlyWhenCommitted) {
    test::TempFolder folder;
    const std::string path = folder.file("pack.mkpack");
    test::WriteText(path, "old");
    {
        auto replacement = platform::FileReplacement::Start(path);
        ASSERT_TRUE(replacement);
        // The pieces arrive out of order and overlap: "5678" at 4 leaves a gap at the front,
        // "1234" at 0 fills it, and "ab" at 2 overwrites the "34". The result is "12ab5678".
        ASSERT_TRUE(replacement->WriteAt(4, Bytes("5678")));
        ASSERT_TRUE(replacement->WriteAt(0, Bytes("1234")));
        ASSERT_TRUE(replacement->WriteAt(2, Bytes("ab")));
        EXPECT_EQ(test::ReadAllBytes(path), Bytes("old"));
        EXPECT_EQ(EntriesIn(folder), 2u);  // beside it, the file being written
        ASSERT_TRUE(replacement->Commit());
        EXPECT_FALSE(replacement->Commit());  // once only
    }
    EXPECT_EQ(test::ReadAllBytes(path), Bytes("12ab5678"));
    EXPECT_EQ(EntriesIn(folder), 1u);

    const std::string fresh = folder.file("new.mkpack");
    // One target exists and the other does not. Each replacement is destroyed at the end of its
    // round without a Commit, after which the old file must be intact and the new name must not
    // have appeared.
    for (const std::string& target : {path, fresh}) {
        auto dropped = platform::FileReplacement::Start(target);
        ASSERT_TRUE(dropped);
        ASSERT_TRUE(dropped->WriteAt(0, Bytes("never seen")));
    }
    EXPECT_EQ(test::ReadAllBytes(path), Bytes("12ab5678"));
    EXPECT_FALSE(platform::EntryExists(fresh));
    EXPECT_EQ(EntriesIn(folder), 1u);
}

// A game folder named in Korean, deep enough that the full paths pass the classic limit of 260
// characters: every file function reaches it through the same UTF-8 text.
TEST(PlatformFiles, KoreanFolderBeyondTheClassicPathLimit) {
    test::TempFolder folder;
    std::string deep = folder.text();
    // Each round adds 45 bytes, a separator and a name of 44. size() counts UTF-8 bytes, and a
    // Hangul syllable takes three of them but a single UTF-16 unit, so the length Windows sees is
    // smaller than the one tested here.
    while (deep.size() <= 300) {
        deep = platform::JoinPath(deep,
                                  "\xEB\xA7\x88\xEB\xB8\x8C \xEA\xB2\x8C\xEC\x9E\x84 "
                                  "Marvolen saved games and faces");  // "마브 게임 ..."
        // Made one level at a time with the system's own long-path form.
        std::filesystem::path systemForm = test::PathFromUtf8(deep);
#ifdef _WIN32
        systemForm = L"\\\\?\\" + systemForm.wstring();
#endif
        ASSERT_TRUE(std::filesystem::create_directory(systemForm)) << deep;
    }
    const std::string faceFile = platform::JoinPath(deep, "KAODATA.MV");
    const std::string record(1920, '\x5A');

    ASSERT_TRUE(platform::ReplaceFileContents(faceFile, record + record));
    EXPECT_TRUE(platform::IsExistingFile(faceFile));
    EXPECT_EQ(platform::FindEntryIgnoringCase(deep, "kaodata.mv"), faceFile);
    EXPECT_EQ(platform::FolderEntryNames(deep), std::vector<std::string>{"KAODATA.MV"});
    EXPECT_EQ(platform::ReadWholeFile(faceFile, 4000).value(), record + record);

    auto file = platform::File::OpenExistingForWriting(faceFile);
    ASSERT_TRUE(file.ok());
    const std::vector<std::uint8_t> changed(1920, 0x33);
    // Overwrites the second of the two records, so the size must stay at 3840 and the first record
    // must keep its 0x5A bytes.
    ASSERT_TRUE(file.value().WriteAt(1920, changed));
    ASSERT_TRUE(file.value().SyncToDisk());
    EXPECT_EQ(file.value().Size(), 3840u);

    const std::string copy = platform::JoinPath(deep, "KAODATA.MV.bak");
    // The file opened for writing above is still open here, so the copy has to work beside that
    // handle. The second call must report the existing target and leave it as it is.
    ASSERT_EQ(platform::CopyFileWithoutReplacing(faceFile, copy), platform::CopyResult::Copied);
    EXPECT_EQ(platform::CopyFileWithoutReplacing(faceFile, copy),
              platform::CopyResult::TargetExists);
    const auto copied = platform::ReadWholeFile(copy, 4000);
    ASSERT_TRUE(copied.ok());
    EXPECT_EQ(copied.value(), record + std::string(1920, '\x33'));

    auto reader = platform::File::OpenForReading(copy);
    ASSERT_TRUE(reader.ok());
    std::vector<std::uint8_t> bytes(4);
    // Offset 1918 is two bytes before the boundary between the records, so the four bytes read are
    // two of 0x5A and two of 0x33.
    EXPECT_EQ(reader.value().ReadAt(1918, bytes), 4u);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x5A, 0x5A, 0x33, 0x33}));
    // ReadAt leaves the position where it was: a plain read still starts at the front.
    EXPECT_EQ(reader.value().Read(bytes), 4u);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x5A, 0x5A, 0x5A, 0x5A}));
}

// A folder counts as lying under another by whole names only; on Windows without regard to case
// and with either separator.
TEST(PlatformPaths, PathUnderAFolderByWholeNames) {
    struct Case {
        const char* path;
        const char* folder;
        bool under;
    };
#ifdef _WIN32
    // "Program Files (x86)" begins with the same text as "Program Files", so a plain prefix
    // comparison would wrongly accept it. A trailing separator on either side makes no difference.
    const Case cases[] = {
        {"C:\\Program Files\\MarvKao\\", "C:\\Program Files", true},
        {"c:\\program files\\MarvKao", "C:\\Program Files\\", true},
        {"C:/Program Files/MarvKao", "C:\\Program Files", true},
        {"C:\\Program Files (x86)\\MarvKao", "C:\\Program Files", false},
        {"D:\\Games\\MarvKao", "C:\\Program Files", false},
    };
#else
    // A folder counts as lying under itself, with or without the trailing slash, while "/usrx"
    // merely shares its first letters with "/usr". Case matters here.
    const Case cases[] = {
        {"/usr/bin/", "/usr", true}, {"/usr", "/usr/", true},        {"/usrx/bin", "/usr", false},
        {"/USR/bin", "/usr", false}, {"/home/u/bin", "/usr", false},
    };
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsPathUnder(c.path, c.folder), c.under) << c.path << " in " << c.folder;
    }
}

#ifdef _WIN32
// The user's folders on Windows are the roaming and the local application data folders, Korean
// user names included (read through the wide environment).
TEST(PlatformUserFolders, AreTheApplicationDataFolders) {
    // "마브", in UTF-16 and UTF-8.
    ASSERT_EQ(_wputenv_s(L"APPDATA", L"C:\\Users\\\uB9C8\uBE0C\\AppData\\Roaming"), 0);
    ASSERT_EQ(_wputenv_s(L"LOCALAPPDATA", L"C:\\Users\\\uB9C8\uBE0C\\AppData\\Local"), 0);
    // The value was set as UTF-16 and must come back as UTF-8: U+B9C8 becomes EB A7 88. Reading
    // the narrow environment could give the bytes of the system's code page instead.
    EXPECT_EQ(platform::UserConfigHome(), "C:\\Users\\\xEB\xA7\x88\xEB\xB8\x8C\\AppData\\Roaming");
    EXPECT_EQ(platform::UserDataHome(), "C:\\Users\\\xEB\xA7\x88\xEB\xB8\x8C\\AppData\\Local");
    // State has no folder of its own on Windows and shares the local one with the data.
    EXPECT_EQ(platform::UserStateHome(), platform::UserDataHome());
}
#endif

}  // namespace
}  // namespace marvkao
