// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing one setting: name resolution, defaults, the file form kept byte for byte,
// whole-file replacement that never leaves a half-written or temporary file.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <filesystem>
#include <set>

#include "settings/program_folder.h"
#include "settings/settings_file.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#else
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

// Reads and writes settings through real files and compares the complete bytes, so that any change
// outside the wanted value shows. The fixture makes a temporary folder the program folder before
// each test body, which lets bare file names resolve into it. Several tests also list that folder
// afterwards, to catch a temporary file left by a write. The path table stands outside the fixture
// and sets program folders of its own. The last tests differ by platform, because read-only files,
// links and folder permissions do.
std::string FileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = test::ReadAllBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Lists names only, without going into subfolders. A set makes the comparison independent of the
// order in which the system returns the entries.
std::set<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(test::Utf8Of(entry.path().filename()));
    }
    return names;
}

// Each test works in its own folder, which is also the program folder.
class SettingsFile : public ::testing::Test {
protected:
    // The program folder is shared by the whole process, so it is set anew here for each test;
    // otherwise a folder set by an earlier one, such as the path table, would still apply.
    SettingsFile() { SetProgramFolderForTesting(m_folder.text()); }

    std::string SettingsPath() const { return m_folder.file("MarvKao.ini"); }
    const std::filesystem::path& Folder() const { return m_folder.path(); }

private:
    test::TempFolder m_folder;
};

TEST(SettingsPath, ResolutionTable) {
    struct Case {
        const char* given;
        const char* used;
    };
#ifdef _WIN32
    // The folder is given without a trailing separator and one is added when a name is joined to
    // it. Names with a colon and names starting with two separators are used as given in these
    // rows.
    SetProgramFolderForTesting("C:\\Games\\Marv");
    const Case cases[] = {
        {"MarvKao.ini", "C:\\Games\\Marv\\MarvKao.ini"},
        {"sub\\MarvKao.ini", "C:\\Games\\Marv\\sub\\MarvKao.ini"},
        {"C:\\Tools\\MarvKao.ini", "C:\\Tools\\MarvKao.ini"},
        {"C:/Tools/MarvKao.ini", "C:/Tools/MarvKao.ini"},
        {"MarvKao.ini:stream", "MarvKao.ini:stream"},
        {"a:", "a:"},
        {"\\\\server\\share\\MarvKao.ini", "\\\\server\\share\\MarvKao.ini"},
        {"//server/share/MarvKao.ini", "//server/share/MarvKao.ini"},
        // The root of whichever drive is current is no full path.
        {"\\MarvKao.ini", "C:\\Games\\Marv\\\\MarvKao.ini"},
        {"/etc/MarvKao.ini", "C:\\Games\\Marv\\/etc/MarvKao.ini"},
        {"", "C:\\Games\\Marv\\"},
    };
#else
    // Here one leading slash makes a full path, while one leading backslash is just a character of
    // a file name and gets the folder put before it. The Windows forms with a drive or a server
    // are still left as they stand.
    SetProgramFolderForTesting("/opt/marv");
    const Case cases[] = {
        {"MarvKao.ini", "/opt/marv/MarvKao.ini"},
        {"sub/MarvKao.ini", "/opt/marv/sub/MarvKao.ini"},
        {"C:\\Tools\\MarvKao.ini", "C:\\Tools\\MarvKao.ini"},
        {"MarvKao.ini:stream", "MarvKao.ini:stream"},
        {"a:", "a:"},
        {"\\\\server\\share\\MarvKao.ini", "\\\\server\\share\\MarvKao.ini"},
        {"\\MarvKao.ini", "/opt/marv/\\MarvKao.ini"},
        {"/etc/marv/MarvKao.ini", "/etc/marv/MarvKao.ini"},
        {"", "/opt/marv/"},
    };
#endif
    for (const Case& testCase : cases) {
        EXPECT_EQ(ResolveSettingsPath(testCase.given), testCase.used) << "given " << testCase.given;
    }
}

TEST_F(SettingsFile, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "fallback");
    // The key exists, but in another section, which must not answer for GENERAL.
    test::WriteText(SettingsPath(), "[OTHER]\r\nMarvPath=elsewhere\r\n");
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "fallback");
    test::WriteText(SettingsPath(), "[GENERAL]\r\nOther=1\r\n");
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "fallback");
}

TEST_F(SettingsFile, WriteCreatesTheFileInProfileForm) {
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "C:\\Games\\Data", SettingsPath()));
    EXPECT_EQ(FileText(SettingsPath()), "[GENERAL]\r\nMarvPath=C:\\Games\\Data\r\n");
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), ""), "C:\\Games\\Data");
    // The settings file is the only entry, so whatever the write used on its way is gone.
    EXPECT_EQ(EntriesOf(Folder()), std::set<std::string>{"MarvKao.ini"});
}

TEST_F(SettingsFile, BareNamesAreReadAndWrittenInTheProgramFolder) {
    // Written by bare name, then read by full path in the next check, which proves where the file
    // went.
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "/games/marv", "MarvKao.ini"));
    EXPECT_EQ(FileText(SettingsPath()), "[GENERAL]\r\nMarvPath=/games/marv\r\n");
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", "MarvKao.ini", ""), "/games/marv");
}

TEST_F(SettingsFile, WriteKeepsEveryOtherLineOfACrLfFile) {
    // A heading and key in another case, a line without =, and a last line without ending: each
    // could be lost or tidied up by a writer that parses the file and prints it again.
    const std::string before =
        "; written by hand\r\n"
        "[Window]\r\n"
        "Left=10\r\n"
        "\r\n"
        "[general]\r\n"
        "  marvpath = C:\\Old\r\n"
        "Other=1\r\n"
        "junk without equals sign\r\n"
        "\r\n"
        "[Last]\r\n"
        "x=y";
    test::WriteText(SettingsPath(), before);
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "D:\\New", SettingsPath()));
    std::string expected = before;
    // The 7 bytes are the blank and C:\Old. The blank goes too because the value begins right
    // after the =, leaving "  marvpath =D:\New".
    expected.replace(expected.find(" C:\\Old"), 7, "D:\\New");
    EXPECT_EQ(FileText(SettingsPath()), expected);
}

TEST_F(SettingsFile, WriteKeepsTheLineEndingsOfAnLfFile) {
    test::WriteText(SettingsPath(), "[Window]\nLeft=10\n");
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "/games", SettingsPath()));
    // GENERAL was added at the end by the write before, so Top must be put in the middle of the
    // file, after Left=10 and ahead of the new heading.
    ASSERT_TRUE(WriteSetting("Window", "Top", "20", SettingsPath()));
    EXPECT_EQ(FileText(SettingsPath()), "[Window]\nLeft=10\nTop=20\n[GENERAL]\nMarvPath=/games\n");
}

TEST_F(SettingsFile, ValuesAreStoredByteForByte) {
    // Each of these would be changed by a reader that strips quotes or blanks, expands percent
    // signs, cuts at a comment sign or converts the encoding. The last one needs its length of 8
    // (3 + 1 + 4), since a string built from the bare literal would end at the NUL.
    const std::string values[] = {
        "C:\\Games\\Data",
        "C:\\Program Files\\Marvolen\\",
        "\\\\server\\share",
        "a, b",
        "\"quoted\"",
        "'single'",
        " blanks around ",
        "%41%25",
        "=;#[x]",
        "\xC6\x52\xB0\xA1 \xC7\xD1\xB1\xDB",     // code page 949 bytes
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",  // UTF-8
        std::string("nul\0byte", 8),
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(testing::PrintToString(value));
        ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", value, SettingsPath()));
        // The file is kept from one value to the next, so from the second round on this also
        // checks that nothing of the previous value remains, even when the new one is shorter.
        EXPECT_EQ(FileText(SettingsPath()), "[GENERAL]\r\nMarvPath=" + value + "\r\n");
        EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), value);
    }
}

TEST_F(SettingsFile, EmptyValueIsStoredAndReadsAsEmpty) {
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "/games", SettingsPath()));
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "", SettingsPath()));
    EXPECT_EQ(FileText(SettingsPath()), "[GENERAL]\r\nMarvPath=\r\n");
    // A stored empty value counts as found, so the default is not used.
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "");
}

TEST_F(SettingsFile, LongValuesReadBackCut) {
    // The limit cuts what is read and does not make the write fail: 50 bytes too many are
    // accepted, and reading returns the first kMaxSettingValueBytes of them.
    const std::string value(kMaxSettingValueBytes + 50, 'v');
    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", value, SettingsPath()));
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), ""),
              value.substr(0, kMaxSettingValueBytes));
}

TEST_F(SettingsFile, EmptyNameMeansTheProgramFolder) {
    // An empty name resolves to the program folder itself, as the path table shows. That is no
    // file, so reading falls back to the default and writing fails.
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", "", "fallback"), "fallback");
    EXPECT_FALSE(WriteSetting("GENERAL", "MarvPath", "/games", ""));
    EXPECT_TRUE(EntriesOf(Folder()).empty());
}

TEST_F(SettingsFile, RefusesWhatWouldNotReadBackAndLeavesTheFile) {
    const std::string before = "[GENERAL]\r\nMarvPath=/games\r\n";
    test::WriteText(SettingsPath(), before);
    // The second line would be read as a line of its own, and in the next call the key would end
    // at its first =. Both writes must report failure without touching the file.
    EXPECT_FALSE(WriteSetting("GENERAL", "MarvPath", "two\r\nlines", SettingsPath()));
    EXPECT_FALSE(WriteSetting("GENERAL", "Marv=Path", "x", SettingsPath()));
    EXPECT_EQ(FileText(SettingsPath()), before);
}

TEST_F(SettingsFile, AFolderOrAnOversizedFileIsNeitherReadNorReplaced) {
    // A folder takes the place of the settings file. It is empty, so a careless replacement could
    // remove it unnoticed, hence the check that it is still there.
    std::filesystem::create_directory(SettingsPath());
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "fallback");
    EXPECT_FALSE(WriteSetting("GENERAL", "MarvPath", "/games", SettingsPath()));
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
    // The folder has to go before the second half can create a file under the same name.
    std::filesystem::remove(SettingsPath());

    std::string large = "[GENERAL]\r\nMarvPath=/games\r\n";
    // The text starts with a valid entry and is padded to one byte over the limit, so only its
    // size can be the reason for the default below.
    large.resize(kMaxSettingsFileBytes + 1, ';');
    test::WriteText(SettingsPath(), large);
    EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "fallback");
    EXPECT_FALSE(WriteSetting("GENERAL", "MarvPath", "/other", SettingsPath()));
    EXPECT_EQ(FileText(SettingsPath()), large);
}

#ifdef _WIN32
// Windows keeps a read-only file from being replaced, and a file another program holds without
// sharing cannot be read: either way nothing changes.
TEST_F(SettingsFile, AReadOnlyOrHeldFileIsNotReplaced) {
    const std::string before = "; mine\r\n[GENERAL]\r\nMarvPath=/games\r\n";
    test::WriteText(SettingsPath(), before);
    {
        // The inner blocks end the life of each holder before the next step, so the file is
        // neither marked nor held by this test when its bytes are compared at the end.
        const test::ReadOnlyAttribute readOnly(SettingsPath());
        ASSERT_TRUE(readOnly.set());
        // Read-only stops the replacement, not the reading; a held file below refuses both.
        EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), ""), "/games");
        EXPECT_FALSE(WriteSetting("GENERAL", "MarvPath", "/elsewhere", SettingsPath()));
    }
    {
        const test::FileHeldByAnotherProgram holder(SettingsPath());
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(ReadSetting("GENERAL", "MarvPath", SettingsPath(), "fallback"), "fallback");
        EXPECT_FALSE(WriteSetting("GENERAL", "MarvPath", "/elsewhere", SettingsPath()));
    }
    EXPECT_EQ(FileText(SettingsPath()), before);
    // A failed replacement must clean up after itself as well.
    EXPECT_EQ(EntriesOf(Folder()), std::set<std::string>{"MarvKao.ini"});
}

// The test exists under the same name on both platforms, so a Windows run reports it as skipped,
// with the reason, instead of not listing it.
TEST_F(SettingsFile, RewriteKeepsPermissionBitsAndFollowsALink) {
    GTEST_SKIP() << "permission bits are access control lists on Windows, and symbolic links "
                    "need a privilege there";
}

TEST_F(SettingsFile, WriteIntoAnUnwritableFolderFailsAndKeepsTheFile) {
    GTEST_SKIP() << "a folder that refuses new files needs an access control list on Windows, "
                    "which Wine does not enforce";
}
#else
TEST_F(SettingsFile, RewriteKeepsPermissionBitsAndFollowsALink) {
    const std::string target = (Folder() / "real.ini").string();
    test::WriteText(target, "[GENERAL]\nMarvPath=old\n");
    // A new file commonly gets 0644 (0666 under a umask of 022), so 0640 shows that the bits were
    // carried over.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // The target is relative, so it is looked up in the folder that holds the link.
    std::filesystem::create_symlink("real.ini", SettingsPath());

    ASSERT_TRUE(WriteSetting("GENERAL", "MarvPath", "new", SettingsPath()));
    // Replacing the path as given would put a plain file where the link was and leave real.ini
    // with the old value.
    EXPECT_TRUE(std::filesystem::is_symlink(SettingsPath()));
    EXPECT_EQ(FileText(target), "[GENERAL]\nMarvPath=new\n");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // st_mode also holds the file type; the mask leaves the permission bits with setuid, setgid
    // and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesOf(Folder()), (std::set<std::string>{"MarvKao.ini", "real.ini"}));
}

// Writing needs a new file beside the settings file; when its folder refuses one, the write
// fails and the file stays whole, even when the file itself could be written.
TEST_F(SettingsFile, WriteIntoAnUnwritableFolderFailsAndKeepsTheFile) {
    // Mode 0755: the owner can still prepare the file for each round, while other users can read
    // and enter the folder but create nothing in it.
    std::filesystem::permissions(
        Folder(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
    const std::string before = "; mine\r\n[GENERAL]\r\nMarvPath=/games\r\n";
    const std::string path = SettingsPath();
    // With 0644 the child cannot write the file either; with 0666 it could, so this round shows
    // that the write does not fall back to changing the file in place.
    for (const mode_t fileMode : {0644, 0666}) {
        SCOPED_TRACE(fileMode);
        test::WriteText(path, before);
        ASSERT_EQ(::chmod(path.c_str(), fileMode), 0);
        const int code = test::RunUnprivileged([&] {
            // The precondition: this user can read the settings file but create nothing beside
            // it.
            if (::access(path.c_str(), R_OK) != 0) return test::kChildPreconditionFailed;
            const std::string probe = (Folder() / "probe").string();
            // O_EXCL makes an existing probe fail with EEXIST, so only a real refusal by the
            // folder gives the EACCES wanted here. A user who can create files, such as root, ends
            // as a failed precondition.
            const int created = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (created >= 0 || errno != EACCES) return test::kChildPreconditionFailed;
            if (ReadSetting("GENERAL", "MarvPath", path, "") != "/games") return 30;
            // The refused write is the wanted result and returns 20; 10 means it went through and
            // 30 that the value could not be read. As 0 is not used, a child that merely ends
            // normally does not pass.
            return WriteSetting("GENERAL", "MarvPath", "/elsewhere", path) ? 10 : 20;
        });
        EXPECT_EQ(code, 20) << test::DescribeChildExit(code);
        EXPECT_EQ(FileText(path), before);
        EXPECT_EQ(EntriesOf(Folder()), std::set<std::string>{"MarvKao.ini"});
    }
}
#endif

}  // namespace
}  // namespace marvkao
