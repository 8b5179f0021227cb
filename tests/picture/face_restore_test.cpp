// Comparing a face file with its backup, writing faces back from the backup, and the checked
// rewrite of one record that undo and redo use. Every refusal is checked with whole-file
// compares of both files.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <random>

#include "facedata/face_codec.h"
#include "picture/face_backup.h"
#include "picture/face_file_compare.h"
#include "picture/face_restore.h"
#ifndef _WIN32
#include "support/child_process.h"
#endif
#include "support/temp_folder.h"

namespace marvkao {
namespace {

// Tests three layers over the same file layout, records of kRecord bytes numbered from 1 with
// possibly an incomplete one at the end: CountDifferingPixels on two records, CompareFaceRecords
// on two file contents, and RestoreFaces on files on disk. MakeFaceFile and WithPixelsChanged
// produce inputs whose differences are known exactly, and RecordOf and WithRecord assemble the
// expected file from them. The restore tests set up the files, call RestoreFaces, then check its
// outcome and the bytes on disk. Permission cases run in a child without root's rights and come
// back as exit codes.
constexpr std::size_t kRecord = kPlanarFaceBytes;

using Bytes = std::vector<std::uint8_t>;

// A face file of `faces` records and `extra` bytes after them, each record distinct.
Bytes MakeFaceFile(std::size_t faces, std::size_t extra = 0) {
    Bytes bytes(faces * kRecord + extra);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A byte depends only on its index, so a longer file begins with the whole of a shorter
        // one: MakeFaceFile(23) and MakeFaceFile(20) agree in records 1 to 20, which the cases
        // with a shorter or longer backup rely on. Records start 145 apart modulo 256 (0, 145, 34,
        // ...), so neighbours differ.
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / kRecord * 17);
    }
    return bytes;
}

// `file` with record `id` changed in `pixels` pixels of its first row (pixel x gets another
// colour in plane x mod 3, so some pixels differ in one plane and the count is exact).
Bytes WithPixelsChanged(Bytes file, int id, int pixels) {
    const std::size_t start = (static_cast<std::size_t>(id) - 1) * kRecord;
    for (int x = 0; x < pixels; ++x) {
        const std::size_t group = start + static_cast<std::size_t>(x / 8) * 3;
        // Eight pixels share a group of three bytes, one byte per plane, with the leftmost pixel
        // in the top bit. Pixel 9 is in group 1 (bytes 3 to 5), plane 9 % 3 = 0, bit 0x80 >> 1 =
        // 0x40. Flipping one bit always changes the colour. Up to 64 pixels stay in the first row,
        // and a second call with the same arguments would undo the first.
        file[group + static_cast<std::size_t>(x % 3)] ^= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    return file;
}

// Keeps the length and any zero bytes, since the string is built from an iterator range and not
// from a terminated pointer.
std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Needs an `id` of at least 1 whose record is complete in `file`; the range is taken as given.
PlanarFaceImage RecordOf(const Bytes& file, int id) {
    PlanarFaceImage record{};
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecord), kRecord,
                record.begin());
    return record;
}

Bytes WithRecord(Bytes file, int id, const PlanarFaceImage& record) {
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<std::ptrdiff_t>((id - 1) * kRecord));
    return file;
}

::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected) {
    // Sizes go first: std::mismatch walks as far as `actual` reaches and would read past the end
    // of a shorter `expected`.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "size " << actual.size() << ", expected " << expected.size();
    }
    const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (mismatch.first == actual.end()) return ::testing::AssertionSuccess();
    // Names the first wrong byte and its record instead of printing tens of thousands of bytes:
    // byte 5760 gives 5760 / 1920 + 1 = record 4.
    return ::testing::AssertionFailure()
           << "byte " << (mismatch.first - actual.begin()) << " differs (record "
           << ((mismatch.first - actual.begin()) / kRecord + 1) << ")";
}

// Lets the user "nobody" into a test folder (root's temporary folders are 0700).
void OpenFolderToOthers([[maybe_unused]] const test::TempFolder& folder) {
#ifndef _WIN32
    // Mode 0711: others can open files here by name, but cannot list the folder or add to it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
#endif
}

// --- comparing -----------------------------------------------------------------------------

TEST(FaceFileCompare, CountsDifferingPixelsAsTheDecodedPicturesDo) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    // `round` is the threshold for replacing a byte: in round 0 none is replaced and the count
    // must be 0, in round 199 nearly all are drawn anew.
    for (int round = 0; round < 200; ++round) {
        PlanarFaceImage a{};
        PlanarFaceImage b{};
        for (std::size_t i = 0; i < kRecord; ++i) {
            a[i] = static_cast<std::uint8_t>(byte(random));
            // Rounds range from few changed bytes to all of them.
            b[i] = (byte(random) % 200 < round) ? static_cast<std::uint8_t>(byte(random)) : a[i];
        }
        IndexedFaceImage decodedA{};
        IndexedFaceImage decodedB{};
        DecodePlanarFace(a, decodedA);
        DecodePlanarFace(b, decodedB);
        int expected = 0;
        // Comparing decoded colours counts a pixel once even when it differs in two or three
        // planes, which a count of differing bits would not.
        for (std::size_t i = 0; i < kIndexedFaceBytes; ++i) expected += decodedA[i] != decodedB[i];
        ASSERT_EQ(CountDifferingPixels(a.data(), b.data()), expected) << "round " << round;
    }
}

TEST(FaceFileCompare, ReportsChangedFacesAndFacesInOneFileOnly) {
    struct Case {
        const char* name;
        Bytes current;
        Bytes original;
        std::vector<std::pair<int, int>> changed;  // id, differing pixels
        // Faces are the whole records in a file and trailing bytes the remainder: 19 faces and
        // 1000 bytes make 37480 bytes, so the cut 20th record is not a face and is not reported as
        // changed.
        std::size_t currentFaces, originalFaces, currentTrailing, originalTrailing;
    };
    const Bytes base = MakeFaceFile(20);
    const Case cases[] = {
        {"identical", base, base, {}, 20, 20, 0, 0},
        {"two faces changed",
         WithPixelsChanged(WithPixelsChanged(base, 3, 5), 20, 64),
         base,
         {{3, 5}, {20, 64}},
         20,
         20,
         0,
         0},
        {"backup shorter", MakeFaceFile(23), base, {}, 23, 20, 0, 0},
        {"backup longer, a face changed",
         WithPixelsChanged(base, 1, 1),
         MakeFaceFile(25),
         {{1, 1}},
         20,
         25,
         0,
         0},
        {"backup with a partial record", base, MakeFaceFile(20, 100), {}, 20, 20, 0, 100},
        {"partial record cut into a face", MakeFaceFile(19, 1000), base, {}, 19, 20, 1000, 0},
        {"empty backup", base, {}, {}, 20, 0, 0, 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const FaceFileComparison comparison =
            CompareFaceRecords(AsText(testCase.current), AsText(testCase.original));
        std::vector<std::pair<int, int>> changed;
        for (const ChangedFace& face : comparison.changed) {
            changed.emplace_back(face.id, face.differingPixels);
        }
        EXPECT_EQ(changed, testCase.changed);
        EXPECT_EQ(comparison.currentFaces, testCase.currentFaces);
        EXPECT_EQ(comparison.originalFaces, testCase.originalFaces);
        EXPECT_EQ(comparison.currentTrailingBytes, testCase.currentTrailing);
        EXPECT_EQ(comparison.originalTrailingBytes, testCase.originalTrailing);
        // An empty `changed` is not enough to be identical: a shorter backup leaves it empty too,
        // yet the files differ.
        EXPECT_EQ(comparison.Identical(), std::string(testCase.name) == "identical");
    }
}

// --- writing faces back from the backup ----------------------------------------------------

struct RestoreCase {
    const char* name;
    Bytes current;
    Bytes backup;
    // An id, or std::nullopt for every face that differs.
    RestoreSelection selection;
    // The ids expected to be written, in order; empty for a refusal, and also when the chosen face
    // already equals the backup, which is no error.
    std::vector<int> written;
    std::optional<RestoreError> error;
};

TEST(FaceRestore, WritesBackExactlyTheSelectedDifferingFaces) {
    const Bytes original = MakeFaceFile(20);
    const Bytes edited = WithPixelsChanged(WithPixelsChanged(original, 4, 9), 17, 2);
    // `original` and `edited` differ in faces 4 and 17 only. Where the file has 24 faces and the
    // backup 20, faces 21 to 24 have no source and stay; 700 trailing bytes on either side are not
    // treated as a face.
    const RestoreCase cases[] = {
        {"one face", edited, original, 4, {4}, {}},
        {"every face", edited, original, std::nullopt, {4, 17}, {}},
        {"a face equal to the backup", edited, original, 5, {}, {}},
        {"backup shorter: faces beyond it stay",
         WithPixelsChanged(MakeFaceFile(24), 2, 1),
         original,
         std::nullopt,
         {2},
         {}},
        {"backup longer", edited, MakeFaceFile(30), std::nullopt, {4, 17}, {}},
        {"backup with a partial record", edited, MakeFaceFile(20, 700), 17, {17}, {}},
        {"file with a partial record",
         MakeFaceFile(20, 700),
         WithPixelsChanged(original, 20, 3),
         std::nullopt,
         {20},
         {}},
    };
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    const std::string backupPath = BackupPathFor(path);
    for (const RestoreCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The cases share one pair of paths, so both files are rewritten in full before each call.
        test::WriteAllBytes(path, testCase.current);
        test::WriteAllBytes(backupPath, testCase.backup);

        const RestoreOutcome outcome = RestoreFaces(path, backupPath, testCase.selection);
        EXPECT_FALSE(outcome.error.has_value());
        EXPECT_EQ(outcome.written, testCase.written);
        // Starts from the current file, not the backup, so unselected faces and trailing bytes
        // must come through unchanged: with id 17 selected, the edit in face 4 stays.
        Bytes expected = testCase.current;
        for (const int id : testCase.written)
            expected = WithRecord(expected, id, RecordOf(testCase.backup, id));
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), expected));
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(backupPath), testCase.backup));
    }
}

TEST(FaceRestore, RefusalsLeaveBothFilesAsTheyWere) {
    const Bytes original = MakeFaceFile(20);
    const Bytes edited = WithPixelsChanged(original, 4, 9);
    // 1919 trailing bytes are one short of a 20th record, the closest a partial one can come to
    // being restorable. In the last case the backup does hold face 15 but the file ends after 10,
    // which separates NotInFile from NotInBackup.
    const RestoreCase cases[] = {
        {"id beyond the backup", MakeFaceFile(25), original, 21, {}, RestoreError::NotInBackup},
        {"id in a partial record of the backup",
         edited,
         MakeFaceFile(19, 1919),
         20,
         {},
         RestoreError::NotInBackup},
        {"id 0", edited, original, 0, {}, RestoreError::NotInBackup},
        {"id beyond the file", MakeFaceFile(10), original, 15, {}, RestoreError::NotInFile},
    };
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    const std::string backupPath = BackupPathFor(path);
    for (const RestoreCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::WriteAllBytes(path, testCase.current);
        test::WriteAllBytes(backupPath, testCase.backup);
        const RestoreOutcome outcome = RestoreFaces(path, backupPath, testCase.selection);
        EXPECT_EQ(outcome.error, testCase.error);
        EXPECT_TRUE(outcome.written.empty());
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), testCase.current));
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(backupPath), testCase.backup));
    }
}

TEST(FaceRestore, UnreadableBackupsAndReadOnlyFilesWriteNothing) {
    test::TempFolder folder;
    OpenFolderToOthers(folder);
    const std::string path = folder.file("KAODATA.MV");
    const std::string backupPath = BackupPathFor(path);
    const Bytes original = MakeFaceFile(20);
    const Bytes edited = WithPixelsChanged(original, 4, 9);
    test::WriteAllBytes(path, edited);

    EXPECT_EQ(RestoreFaces(path, folder.file("missing.bak"), 4).error,
              RestoreError::BackupUnreadable);
    EXPECT_EQ(RestoreFaces(path, folder.path().string(), 4).error, RestoreError::BackupUnreadable);
    // A successful restore from another copy creates this file, so its absence shows that an
    // unreadable source is refused before that step.
    EXPECT_FALSE(std::filesystem::exists(backupPath)) << "a refused restore keeps no backup";

    // As an unprivileged user: a backup without read permission, then a read-only face file.
#ifdef _WIN32
    GTEST_SKIP() << "the unreadable backup and read-only file cases run as another user (fork, "
                    "setuid, permission bits), which Windows does not have";
#else
    test::WriteAllBytes(backupPath, original);
    // The face file is open to all and only the backup is closed to reading, so the refusal can be
    // put down to the backup.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(backupPath.c_str(), 0200), 0);
    int code = test::RunUnprivileged([&] {
        // access() asks with the real user id, which DropToUnprivilegedUser changes together with
        // the effective one, so the answer holds for the restore as well.
        if (::access(backupPath.c_str(), R_OK) == 0) return test::kChildPreconditionFailed;
        // 99 stands for no error at all, so a restore that went through is not mistaken for error
        // number 0.
        return static_cast<int>(RestoreFaces(path, backupPath, 4).error.value_or(RestoreError{99}));
    });
    EXPECT_EQ(code, static_cast<int>(RestoreError::BackupUnreadable))
        << test::DescribeChildExit(code);

    // The roles swap: now the backup is readable and the face file is read-only, so the refusal
    // has to come from opening the face file.
    ASSERT_EQ(::chmod(backupPath.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    code = test::RunUnprivileged([&] {
        if (::access(path.c_str(), W_OK) == 0) return test::kChildPreconditionFailed;
        const RestoreOutcome outcome = RestoreFaces(path, backupPath, std::nullopt);
        // 98 separates a call that reports written faces from a plain refusal.
        if (!outcome.written.empty()) return 98;
        return static_cast<int>(outcome.error.value_or(RestoreError{99}));
    });
    EXPECT_EQ(code, static_cast<int>(RestoreError::CannotOpen)) << test::DescribeChildExit(code);
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), edited));
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(backupPath), original));
#endif
}

TEST(FaceRestore, FromAnotherCopyKeepsTheFilesOwnBackupFirst) {
    test::TempFolder folder;
    const std::string path = folder.file("KAOEX.MV");
    // This is not the name BackupPathFor(path) gives, so at the start the face file has no backup
    // of its own.
    const std::string other = folder.file("older.MV");
    const Bytes original = MakeFaceFile(7);
    const Bytes edited = WithPixelsChanged(original, 7, 30);
    test::WriteAllBytes(path, edited);
    test::WriteAllBytes(other, original);

    const RestoreOutcome outcome = RestoreFaces(path, other, std::nullopt);
    EXPECT_EQ(outcome.written, std::vector<int>{7});
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), original));
    // The file's own backup holds the state just before the restore, so the 30 changed pixels of
    // face 7 survive there although the face file no longer has them.
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(BackupPathFor(path)), edited));
}

}  // namespace
}  // namespace marvkao
