// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of a face file kept beside it before its first write.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <filesystem>
#include <set>

#include "common/platform.h"
#include "facedata/face_image.h"
#include "picture/face_backup.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#else
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

// Checks EnsureFaceFileBackup on real files: the copying tests write a face file into a temporary
// folder, make the call and compare the bytes under BackupPathFor with what was there before. The
// byte pattern depends on a seed, so files of different seeds differ at each index and a second
// copy would show. EntriesOf adds the check that no other file is left in the folder. The
// permission case runs in a child without root's rights, which hands its result back as an exit
// code.
std::vector<std::uint8_t> FaceFileBytes(std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(5 * kPlanarFaceBytes + 7);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
    }
    return bytes;
}

// Returns bare names in a set, so the order in which the folder is listed does not matter, and a
// comparison with the expected set also finds a leftover file under an unforeseen name.
std::set<std::string> EntriesOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(test::Utf8Of(entry.path().filename()));
    }
    return names;
}

TEST(FaceBackup, PathIsTheFilePathWithBak) {
    const std::string face = platform::JoinPath("marv", "KAODATA.MV");
    EXPECT_EQ(BackupPathFor(face), face + ".bak");
}

TEST(FaceBackup, CopiesTheFileOnceAndNeverOverwritesTheCopy) {
    test::TempFolder folder;
    const std::string face = folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> original = FaceFileBytes(1);
    test::WriteAllBytes(face, original);

    ASSERT_TRUE(EnsureFaceFileBackup(face).ok());
    EXPECT_EQ(test::ReadAllBytes(BackupPathFor(face)), original);
    EXPECT_EQ(EntriesOf(folder.path()), (std::set<std::string>{"KAODATA.MV", "KAODATA.MV.bak"}));

    // Seed 2 makes each byte one higher than seed 1 does (modulo 256), so a backup taken again
    // here could not pass for the first.
    test::WriteAllBytes(face, FaceFileBytes(2));
    ASSERT_TRUE(EnsureFaceFileBackup(face).ok());
    EXPECT_EQ(test::ReadAllBytes(BackupPathFor(face)), original);
}

TEST(FaceBackup, KeepsACopyThatWasThereBefore) {
    test::TempFolder folder;
    const std::string face = folder.file("KAOEX.MV");
    test::WriteAllBytes(face, FaceFileBytes(1));
    // Ten bytes of text are less than one record: the copy is kept because a file has the name,
    // whatever its content.
    test::WriteText(BackupPathFor(face), "older copy");
    ASSERT_TRUE(EnsureFaceFileBackup(face).ok());
    EXPECT_EQ(test::ReadAllBytes(BackupPathFor(face)),
              std::vector<std::uint8_t>({'o', 'l', 'd', 'e', 'r', ' ', 'c', 'o', 'p', 'y'}));
}

TEST(FaceBackup, CopiesAnEmptyFile) {
    test::TempFolder folder;
    const std::string face = folder.file("KAOEX.MV");
    test::WriteAllBytes(face, {});
    ASSERT_TRUE(EnsureFaceFileBackup(face).ok());
    EXPECT_TRUE(test::ReadAllBytes(BackupPathFor(face)).empty());
}

TEST(FaceBackup, RefusesWhenThereIsNothingToCopyOrNoPlaceForTheCopy) {
    test::TempFolder folder;
    const std::string missing = folder.file("KAODATAP.MV");
    const auto noSource = EnsureFaceFileBackup(missing);
    ASSERT_FALSE(noSource.ok());
    EXPECT_EQ(noSource.error(), BackupError::SourceUnreadable);
    EXPECT_FALSE(std::filesystem::exists(BackupPathFor(missing)));

    // A folder in the place of the copy is no copy.
    const std::string face = folder.file("KAODATA.MV");
    test::WriteAllBytes(face, FaceFileBytes(1));
    std::filesystem::create_directory(BackupPathFor(face));
    const auto folderInTheWay = EnsureFaceFileBackup(face);
    ASSERT_FALSE(folderInTheWay.ok());
    EXPECT_EQ(folderInTheWay.error(), BackupError::CannotWrite);
}

#ifdef _WIN32
TEST(FaceBackup, RefusesAFileHeldByAnotherProgramAndLeavesNothingBehind) {
    test::TempFolder folder;
    const std::string face = folder.file("KAODATA.MV");
    test::WriteAllBytes(face, FaceFileBytes(1));
    // Must stay alive over the call below; declared after the folder, it is destroyed before it.
    const test::FileHeldByAnotherProgram holder(face);
    ASSERT_TRUE(holder.held());
    const auto status = EnsureFaceFileBackup(face);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error(), BackupError::SourceUnreadable);
    EXPECT_EQ(EntriesOf(folder.path()), std::set<std::string>{"KAODATA.MV"});
}

TEST(FaceBackup, RefusesWhenTheFolderCannotTakeTheCopy) {
    GTEST_SKIP() << "a folder that refuses new files needs an access control list on Windows, "
                    "which Wine does not enforce";
}
#else
TEST(FaceBackup, RefusesWhenTheFolderCannotTakeTheCopy) {
    test::TempFolder folder;
    // Mode 0711: others may pass through the folder and open a file whose name they know, but may
    // not create one in it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
    const std::string face = folder.file("KAODATA.MV");
    test::WriteAllBytes(face, FaceFileBytes(1));
    ASSERT_EQ(::chmod(face.c_str(), 0666), 0);  // the face file itself stays writable

    const int code = test::RunUnprivileged([&] {
        // The precondition: this user can read the face file but create nothing beside it.
        if (::access(face.c_str(), R_OK) != 0) return test::kChildPreconditionFailed;
        const std::string probe = folder.file("probe");
        const int created = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        // O_EXCL fails on an existing name, so a successful open means that a file was created.
        // EACCES is required because another failure, such as a full disk, would not show that
        // permissions are the obstacle.
        if (created >= 0 || errno != EACCES) return test::kChildPreconditionFailed;
        const auto status = EnsureFaceFileBackup(face);
        // 10 marks an unexpected success; errors start at 20, so error number 0 is not mistaken
        // for one.
        return status.ok() ? 10 : 20 + static_cast<int>(status.error());
    });
    EXPECT_EQ(code, 20 + static_cast<int>(BackupError::CannotWrite))
        << test::DescribeChildExit(code);
    EXPECT_EQ(EntriesOf(folder.path()), std::set<std::string>{"KAODATA.MV"});
}
#endif

}  // namespace
}  // namespace marvkao
