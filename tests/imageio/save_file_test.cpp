// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all, with the reason when it cannot be saved.

#include "imageio/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Writes through WriteFileAtomically into a real temporary folder, then inspects the folder itself
// and not just the returned status. One test follows a successful replacement, the other a table
// of targets that must fail. Both count the folder's entries at the end, so a leftover temporary
// file shows up as a second entry.
QString QtPath(const std::string& path) { return QString::fromStdString(path); }

TEST(SaveFile, ReplacesAnExistingFileWholeAndKeepsItsPermissionBits) {
    test::TempFolder folder;
    const std::string path = folder.file("face.bmp");
    // The old text is longer than the new, so a write over it without truncation would leave a
    // tail.
    test::WriteText(path, "an older, longer file that is replaced whole");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(QtPath(path), QByteArray("new")).ok());
    EXPECT_EQ(test::ReadAllBytes(path), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file may stay behind";
}

TEST(SaveFile, SaysWhyNothingWasWrittenAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        const char* target;
        std::string expected;
    };
    const Case cases[] = {
        {"a folder of that name", "taken", "Is a directory"},
        {"a folder that does not exist", "missing/face.png", "No such file or directory"},
        {"no name at all", nullptr, "no file name"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::TempFolder folder;
        // Made for every case, so that one entry is the right count after each failure.
        std::filesystem::create_directory(folder.file("taken"));
        // A null target stands for a null QString, which never reaches the folder.
        const QString path =
            testCase.target != nullptr ? QtPath(folder.file(testCase.target)) : QString();
        const Status<QString> written = WriteFileAtomically(path, QByteArray("bytes"));
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().toStdString(), testCase.expected);
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("taken")));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

}  // namespace
}  // namespace marvkao
