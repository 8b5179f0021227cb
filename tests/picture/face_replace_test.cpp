// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing one face on disk: the backup copy first, then exactly the record of the id; a
// failure says how far it got, and nothing is written once the backup copy is missing.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <filesystem>

#include "picture/face_backup.h"
#include "picture/face_replace.h"
#ifndef _WIN32
#include "support/child_process.h"
#endif
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Drives ReplaceFace on files of 20 records and compares whole files afterwards, so a byte written
// outside the chosen record shows as well. FaceFileBytes gives the starting content, Picture the
// new face, and test::WithRecord with test::Encoded builds the expected file. Describe turns a
// status into a name, which lets tables and failure messages use plain text. The size limit case
// runs in a forked child, since a lowered limit would otherwise bind the test process for its
// remaining tests.
constexpr int kFaceCount = 20;

std::vector<std::uint8_t> FaceFileBytes(std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(kFaceCount * kPlanarFaceBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The record number in the sum and the step of 7 make the records start differently: with
        // seed 1 the first three begin with 1, 130 and 3, so a write that lands one record off
        // shows.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / kPlanarFaceBytes + seed);
    }
    return bytes;
}

// A picture using all eight colours in a pattern no record of FaceFileBytes happens to hold.
IndexedFaceImage Picture() {
    IndexedFaceImage picture{};
    for (std::size_t i = 0; i < picture.size(); ++i) {
        // Runs of three pixels, moved on by one colour with each row: pixels 0 to 2 get 0, pixel 3
        // gets 1, and pixel 64, the first of the second row, gets (21 + 1) % 8 = 6.
        picture[i] = static_cast<std::uint8_t>((i / 3 + i / 64) % 8);
    }
    return picture;
}

std::string Describe(const Status<ReplaceFaceError>& status) {
    if (status.ok()) return "ok";
    // There is no default, so a compiler that warns about unhandled enumerators points here when
    // one is added; "?" is left for a value that has no case.
    switch (status.error()) {
        case ReplaceFaceError::BackupSourceUnreadable:
            return "BackupSourceUnreadable";
        case ReplaceFaceError::BackupCannotWrite:
            return "BackupCannotWrite";
        case ReplaceFaceError::CannotOpen:
            return "CannotOpen";
        case ReplaceFaceError::NoSuchRecord:
            return "NoSuchRecord";
        case ReplaceFaceError::WriteFailed:
            return "WriteFailed";
        case ReplaceFaceError::SyncFailed:
            return "SyncFailed";
    }
    return "?";
}

TEST(FaceReplace, KeepsTheFirstBackupAndWritesExactlyTheRecordOfTheId) {
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> original = FaceFileBytes(1);
    test::WriteAllBytes(path, original);

    ASSERT_EQ(Describe(ReplaceFace(path, 16, Picture())), "ok");
    const std::vector<std::uint8_t> once = test::WithRecord(original, 16, test::Encoded(Picture()));
    EXPECT_EQ(test::ReadAllBytes(path), once);
    EXPECT_EQ(test::ReadAllBytes(BackupPathFor(path)), original);

    IndexedFaceImage blank{};
    // Id 20 is the last valid one, covering bytes 36480 to 38399. The expected file starts from
    // `once`, so the face written by the first call has to survive the second.
    ASSERT_EQ(Describe(ReplaceFace(path, kFaceCount, blank)), "ok");
    EXPECT_EQ(test::ReadAllBytes(path), test::WithRecord(once, kFaceCount, test::Encoded(blank)));
    EXPECT_EQ(test::ReadAllBytes(BackupPathFor(path)), original) << "the copy is made only once";
}

TEST(FaceReplace, RefusalsLeaveTheFaceFileAsItIs) {
    struct Case {
        const char* name;
        int id;
        bool backupNameIsAFolder;
        const char* expected;
    };
    // Id 21 would begin at byte 38400, exactly the file's size, and id 0 one record before its
    // start: the two nearest ids outside 1 to 20.
    const Case cases[] = {
        {"the backup name is taken by a folder", 1, true, "BackupCannotWrite"},
        {"a record past the end of the file", kFaceCount + 1, false, "NoSuchRecord"},
        {"id 0", 0, false, "NoSuchRecord"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new folder for each case, so a backup made in one cannot influence the next.
        test::TempFolder folder;
        const std::string path = folder.file("KAOEX.MV");
        const std::vector<std::uint8_t> original = FaceFileBytes(3);
        test::WriteAllBytes(path, original);
        if (testCase.backupNameIsAFolder) {
            std::filesystem::create_directory(BackupPathFor(path));
        }
        EXPECT_EQ(Describe(ReplaceFace(path, testCase.id, Picture())), testCase.expected);
        EXPECT_EQ(test::ReadAllBytes(path), original);
    }
}

TEST(FaceReplace, AMissingFaceFileOrAFolderIsNotCopiedNorCreated) {
    test::TempFolder folder;
    const std::string missing = folder.file("KAODATAP.MV");
    EXPECT_EQ(Describe(ReplaceFace(missing, 1, Picture())), "BackupSourceUnreadable");
    const std::string faceFolder = folder.file("KAODATA.MV");
    std::filesystem::create_directory(faceFolder);
    EXPECT_EQ(Describe(ReplaceFace(faceFolder, 1, Picture())), "BackupSourceUnreadable");
    // The one entry allowed is the folder created above; {} becomes the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "neither a face file nor a copy may appear";
}

// A file size limit below the file's size, in a child that ignores SIGXFSZ: the backup copy
// cannot be completed, so the face file must stay untouched; with a copy already there, the
// write of record 16 (bytes 28800 ... 30719) is cut short and reported as possibly changed.
#ifdef _WIN32
TEST(FaceReplace, ASizeLimitStopsTheBackupBeforeAnyWriteOrCutsTheWriteItself) {
    GTEST_SKIP() << "needs a per-process file size limit (setrlimit), which Windows does not have";
}
#else
TEST(FaceReplace, ASizeLimitStopsTheBackupBeforeAnyWriteOrCutsTheWriteItself) {
    struct Case {
        const char* name;
        bool backupExists;
        ReplaceFaceError expected;
        bool mayHaveChanged;
    };
    const Case cases[] = {
        {"no copy yet", false, ReplaceFaceError::BackupCannotWrite, false},
        {"copy already kept", true, ReplaceFaceError::WriteFailed, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::TempFolder folder;
        const std::string path = folder.file("KAODATA.MV");
        const std::vector<std::uint8_t> original = FaceFileBytes(5);
        test::WriteAllBytes(path, original);
        // With a file already under the backup name no copy is made, so the limit first takes
        // effect at the face file.
        if (testCase.backupExists) test::WriteText(BackupPathFor(path), "kept");

        const int code = test::RunInChild([&] {
            // With its default action the signal would kill the child at the first write past the
            // limit; ignored, it lets the write fail with EFBIG, which ReplaceFace can report.
            if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return test::kChildPreconditionFailed;
            // 29696 is 896 bytes into record 16 and below the file's 38400 bytes: a full copy
            // cannot fit, while a write of the record in place can get 896 bytes through before it
            // stops.
            const rlimit limit{29696, 29696};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return test::kChildPreconditionFailed;
            const auto status = ReplaceFace(path, 16, Picture());
            if (status.ok()) return 10;
            // One exit code carries two answers: the error number, and 50 more when
            // RecordMayHaveChanged says so.
            return 20 + static_cast<int>(status.error()) +
                   (RecordMayHaveChanged(status.error()) ? 50 : 0);
        });
        EXPECT_EQ(code,
                  20 + static_cast<int>(testCase.expected) + (testCase.mayHaveChanged ? 50 : 0))
            << test::DescribeChildExit(code);
        if (!testCase.backupExists) {
            EXPECT_EQ(test::ReadAllBytes(path), original);
            // A truncated copy left under this name would be taken for a finished one by later
            // calls, since an existing copy is not replaced.
            EXPECT_FALSE(std::filesystem::exists(BackupPathFor(path)));
        } else {
            EXPECT_NE(test::ReadAllBytes(path), original) << "the limit did not cut the write";
        }
    }
}
#endif

}  // namespace
}  // namespace marvkao
