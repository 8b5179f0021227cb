// SPDX-License-Identifier: GPL-3.0-or-later
// Writing one face record in place: only its 1920 bytes change, refusals change nothing, and a
// write that fails part way (a file size limit) never goes past the record.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <climits>
#include <csignal>
#include <filesystem>

#include "picture/record_write.h"
#include "support/face_file_bytes.h"
#include "support/temp_folder.h"
#ifdef _WIN32
#include "support/windows_files.h"
#else
#include "support/child_process.h"
#endif

namespace marvkao {
namespace {

// Runs WriteFaceRecord on real files and compares the whole file afterwards, so a stray byte
// outside the record fails a test as surely as a wrong one inside it. MakeFaceFile supplies the
// starting bytes, RecordUnlike a record that differs from what is there, and SameBytes compares
// the file read back with the expected one. Results pass through Describe, or through a child's
// exit code where the write must run as another user or under a file size limit. Windows and the
// other systems have separate tests for files that cannot be opened.
constexpr std::size_t kRecord = kPlanarFaceBytes;
constexpr int kRecordsInFile = 20;

// A face file of `size` bytes, each record's bytes distinct from the others'.
std::vector<std::uint8_t> MakeFaceFile(std::size_t size) {
    // The 17 added per record is what keeps the records apart: 1920 * 131 is 128 modulo 256, so
    // without it records 1 and 3 would be identical and a write to the wrong one could go unseen.
    // With it each record starts 145 higher modulo 256: record 1 at 0, record 2 at 145.
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / kRecord * 17);
    }
    return bytes;
}

// A record that differs in every byte from what `file` holds at record `id`.
PlanarFaceImage RecordUnlike(const std::vector<std::uint8_t>& file, int id) {
    PlanarFaceImage record{};
    // Ids count from 1, so id 16 starts at 15 * 1920 = 28800. The id must be at least 1 here,
    // since 0 would wrap round in the unsigned subtraction.
    const std::size_t start = (static_cast<std::size_t>(id) - 1) * kRecord;
    for (std::size_t i = 0; i < kRecord; ++i) {
        const std::size_t at = start + i;
        // A complement differs from its source in all eight bits, so a byte that was not written
        // shows up. Past the end of the file there is nothing to differ from, and the index fills
        // the record instead.
        record[i] = static_cast<std::uint8_t>(at < file.size() ? ~file[at] : i);
    }
    return record;
}

// Names the first differing byte of two whole files.
::testing::AssertionResult SameBytes(const std::vector<std::uint8_t>& actual,
                                     const std::vector<std::uint8_t>& expected) {
    // The sizes are compared first because std::mismatch below gets no end for the expected bytes
    // and would read past them if they were shorter.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "size " << actual.size() << ", expected " << expected.size();
    }
    const auto mismatch = std::mismatch(actual.begin(), actual.end(), expected.begin());
    if (mismatch.first == actual.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "byte " << (mismatch.first - actual.begin()) << " is " << int{*mismatch.first}
           << ", expected " << int{*mismatch.second};
}

// What a write reports, as text for readable failures.
std::string Describe(const Status<RecordWriteError>& status) {
    if (status.ok()) return "ok";
    switch (status.error()) {
        case RecordWriteError::CannotOpen:
            return "CannotOpen";
        case RecordWriteError::NoSuchRecord:
            return "NoSuchRecord";
        case RecordWriteError::WriteFailed:
            return "WriteFailed";
        case RecordWriteError::SyncFailed:
            return "SyncFailed";
    }
    // Reached only by a value outside the four enumerators; the switch has no default, so a
    // compiler can warn when a new error is not named here.
    return "?";
}

TEST(RecordWrite, ChangesExactlyTheRecordOfTheId) {
    struct Case {
        const char* name;
        int id;
        std::size_t offset;
    };
    // The offsets are given apart from the id so that the id arithmetic is really tested: 16 must
    // land at 28800. The first two cases lie on either side of a page boundary, 15 slots to a
    // page.
    const Case cases[] = {
        {"slot 0 of page 2", 16, 28800},
        {"slot 14 of page 1", 15, 14 * kRecord},
        {"first record", 1, 0},
        {"last record", kRecordsInFile, (kRecordsInFile - 1) * kRecord},
    };
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Built afresh for each case, so the record changed by the case before does not carry
        // over.
        const std::vector<std::uint8_t> before = MakeFaceFile(kRecordsInFile * kRecord);
        test::WriteAllBytes(path, before);
        const PlanarFaceImage record = RecordUnlike(before, testCase.id);

        EXPECT_EQ(Describe(WriteFaceRecord(path, testCase.id, record)), "ok");
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(path),
                              test::WithBytesAt(before, testCase.offset, record)));
    }
}

TEST(RecordWrite, RefusesIdsWithoutAWholeRecordAndWritesNothing) {
    struct Case {
        const char* name;
        std::size_t fileSize;
        int id;
    };
    // The extreme ids catch arithmetic done before the range check: INT_MIN - 1 does not fit an
    // int, and INT_MAX * 1920 does not fit 32 bits. In the last case record 4 would start at byte
    // 5760 of a 5860 byte file, so just 100 of its 1920 bytes exist.
    const Case cases[] = {
        {"id 0", kRecordsInFile * kRecord, 0},
        {"id -1", kRecordsInFile * kRecord, -1},
        {"smallest int", kRecordsInFile * kRecord, INT_MIN},
        {"one past the last", kRecordsInFile * kRecord, kRecordsInFile + 1},
        {"largest int", kRecordsInFile * kRecord, INT_MAX},
        {"empty file", 0, 1},
        {"file shorter than one record", kRecord - 1, 1},
        {"trailing partial record", 3 * kRecord + 100, 4},
    };
    test::TempFolder folder;
    const std::string path = folder.file("KAOEX.MV");
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::vector<std::uint8_t> before = MakeFaceFile(testCase.fileSize);
        test::WriteAllBytes(path, before);
        EXPECT_EQ(Describe(WriteFaceRecord(path, testCase.id, PlanarFaceImage{})), "NoSuchRecord");
        // Comparing sizes too matters for the short files, where a write that was not refused
        // would make the file longer.
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), before));
    }
}

TEST(RecordWrite, WritesTheWholeRecordBeforeATrailingPartialOne) {
    test::TempFolder folder;
    const std::string path = folder.file("KAOEX.MV");
    const std::vector<std::uint8_t> before = MakeFaceFile(3 * kRecord + 100);
    test::WriteAllBytes(path, before);
    // Record 3 covers bytes 3840 to 5759 and is whole; the 100 bytes after it must survive
    // unchanged.
    const PlanarFaceImage record = RecordUnlike(before, 3);
    EXPECT_EQ(Describe(WriteFaceRecord(path, 3, record)), "ok");
    EXPECT_TRUE(
        SameBytes(test::ReadAllBytes(path), test::WithBytesAt(before, 2 * kRecord, record)));
}

TEST(RecordWrite, CannotOpenFoldersMissingFilesAndEmptyPaths) {
    test::TempFolder folder;
    EXPECT_EQ(Describe(WriteFaceRecord(folder.text(), 1, PlanarFaceImage{})), "CannotOpen");
    EXPECT_EQ(Describe(WriteFaceRecord("", 1, PlanarFaceImage{})), "CannotOpen");
    const std::string missing = folder.file("KAODATAP.MV");
    EXPECT_EQ(Describe(WriteFaceRecord(missing, 1, PlanarFaceImage{})), "CannotOpen");
    EXPECT_FALSE(std::filesystem::exists(missing)) << "the write must not create the file";
#ifdef _WIN32
    // A device is no face file.
    EXPECT_EQ(Describe(WriteFaceRecord(folder.file(test::kDeviceName), 1, PlanarFaceImage{})),
              "CannotOpen");
#else
    // A named pipe without a reader: refused at once rather than waited on.
    const std::string pipe = folder.file("KAOEX.MV");
    // A blocking open of a pipe for writing waits until a reader comes, so a writer that opened it
    // that way would hang this test rather than fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Describe(WriteFaceRecord(pipe, 1, PlanarFaceImage{})), "CannotOpen");
#endif
}

#ifdef _WIN32
TEST(RecordWrite, CannotOpenAFileHeldByAnotherProgram) {
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> before = MakeFaceFile(kRecordsInFile * kRecord);
    test::WriteAllBytes(path, before);
    {
        // The inner scope ends the hold before the file is read back for the comparison.
        const test::FileHeldByAnotherProgram holder(path);
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(Describe(WriteFaceRecord(path, 16, RecordUnlike(before, 16))), "CannotOpen");
    }
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), before));
}

TEST(RecordWrite, CannotOpenAReadOnlyFile) {
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> before = MakeFaceFile(kRecordsInFile * kRecord);
    test::WriteAllBytes(path, before);
    const test::ReadOnlyAttribute readOnly(path);
    ASSERT_TRUE(readOnly.set());
    if (!test::OpeningForWritingIsRefused(path)) {
        GTEST_SKIP() << "this system opens a read-only file for writing (Wine run by root does)";
    }
    EXPECT_EQ(Describe(WriteFaceRecord(path, 16, RecordUnlike(before, 16))), "CannotOpen");
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), before));
}

// Has the same name as the test in the other branch, so the case is reported as skipped on Windows
// rather than being absent.
TEST(RecordWrite, WriteThatFailsPartWayNeverGoesPastTheRecord) {
    GTEST_SKIP() << "needs a per-process file size limit (setrlimit), which Windows does not have";
}
#else
TEST(RecordWrite, CannotOpenAFileTheUserMayNotWrite) {
    test::TempFolder folder;
    // Execute permission for the others lets the unprivileged user pass through the folder to the
    // file, so a refusal comes from the file's own mode.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_exec);
    const std::string path = folder.file("KAODATA.MV");
    const std::vector<std::uint8_t> before = MakeFaceFile(kRecordsInFile * kRecord);
    test::WriteAllBytes(path, before);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    const int code = test::RunUnprivileged([&] {
        // The precondition: this user can read the file but not open it for writing.
        if (::access(path.c_str(), R_OK) != 0) return test::kChildPreconditionFailed;
        // Anything but EACCES means the setup is not the one under test, for instance a user who
        // may write after all. That ends with its own exit code and is not mistaken for a result
        // of WriteFaceRecord.
        const int probe = ::open(path.c_str(), O_WRONLY);
        if (probe >= 0 || errno != EACCES) return test::kChildPreconditionFailed;
        const auto status = WriteFaceRecord(path, 16, RecordUnlike(before, 16));
        // An exit code is what comes back from the child, so success becomes 10 and an error
        // becomes 20 plus its enumerator, which keeps the two apart.
        return status.ok() ? 10 : 20 + static_cast<int>(status.error());
    });
    EXPECT_EQ(code, 20 + static_cast<int>(RecordWriteError::CannotOpen))
        << test::DescribeChildExit(code);
    EXPECT_TRUE(SameBytes(test::ReadAllBytes(path), before));
}

// A file size limit in a child makes the write of record 16 (bytes 28800 ... 30719) fail where
// the limit lies. The child ignores SIGXFSZ, which would otherwise end it.
TEST(RecordWrite, WriteThatFailsPartWayNeverGoesPastTheRecord) {
    struct Case {
        const char* name;
        rlim_t limit;
        std::size_t bytesThatLand;
    };
    // With the limit at 29696, the first 896 bytes of the record land and the other 1024 do not.
    // With it at 28800 the very first byte is refused and the file stays as it was.
    const Case cases[] = {
        {"limit inside the record", 29696, 29696 - 28800},
        {"limit at the start of the record", 28800, 0},
    };
    test::TempFolder folder;
    const std::string path = folder.file("KAODATA.MV");
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::vector<std::uint8_t> before = MakeFaceFile(kRecordsInFile * kRecord);
        test::WriteAllBytes(path, before);
        const PlanarFaceImage record = RecordUnlike(before, 16);

        // The limit holds for the rest of the process's life, so it is set in a child. The test
        // process itself must still write the full 38400 bytes for the next case.
        const int code = test::RunInChild([&] {
            if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) return test::kChildPreconditionFailed;
            const rlimit limit{testCase.limit, testCase.limit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return test::kChildPreconditionFailed;
            const auto status = WriteFaceRecord(path, 16, record);
            return status.ok() ? 10 : 20 + static_cast<int>(status.error());
        });
        EXPECT_EQ(code, 20 + static_cast<int>(RecordWriteError::WriteFailed))
            << test::DescribeChildExit(code);
        // The bytes before the limit show that the limit did cut the write where intended.
        EXPECT_TRUE(SameBytes(test::ReadAllBytes(path),
                              test::WithBytesAt(before, 28800, record, testCase.bytesThatLand)));
    }
}
#endif

}  // namespace
}  // namespace marvkao
